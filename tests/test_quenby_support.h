#pragma once
// What the Quenby suites share: whole runs of Quenby from start-up, and the draw log of a cell as
// DrawTextCell draws it, so that a page can be checked for "this cell with this text" whatever
// the renderer's glyph rules are.
#include <string>
#include <vector>

#include "lessons/quenby/quenby.h"
#include "render/say.h"
#include "tests/replay_moments.h"

namespace quenby {

using namespace replay;

inline Replay Quenby(const std::string& keys) { return Waiting("quenby", keys); }

// The log lines of a cell at (x, y) as DrawTextCell draws it with pen width `pen`.
inline std::vector<std::string> CellOps(float x, float y, const CellStyle& style, const std::string& cp932,
                                        float pen) {
  Started<QuenbyState> h;
  h.rt.SetDrawWidth(pen);
  Cell(h.s, x, y, style, cp932);
  return h.LogLines();
}
inline Moment C(float x, float y, const CellStyle& style, const char* utf8, float pen) {
  std::ostringstream what;
  what << "cell at " << x << "," << y << " \"" << utf8 << "\"";
  return {CellOps(x, y, style, pf::J(utf8), pen), "", what.str()};
}

// The lines between the last two key-wait boxes: what one key showed.
inline std::vector<std::string> LastKeyShows(const std::vector<std::string>& lines) {
  const auto waits = Indices(lines, kKeyWaitBox);
  if (waits.size() < 2) return {};
  return {lines.begin() + waits[waits.size() - 2] + 1, lines.begin() + waits.back()};
}

// Counts the lines that begin with `prefix` and contain `part`.
inline size_t CountWith(const std::vector<std::string>& lines, const std::string& prefix, const std::string& part) {
  size_t n = 0;
  for (const std::string& l : lines)
    if (l.compare(0, prefix.size(), prefix) == 0 && l.find(part) != std::string::npos) ++n;
  return n;
}

}  // namespace quenby
