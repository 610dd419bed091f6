#pragma once
// Reading a whole program's draw log from a replay: key scripts, the log lines of the menus and
// waits, and "moments" (a text at a place in a colour, or a line beginning with a prefix) that
// must stand in the log in a given order.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/test_orvane_unit1_support.h"

namespace replay {

inline std::string Repeat(const std::string& key, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += key;
  return out;
}

// Log lines that every program's menus and waits draw.
// Each character of an item menu's line is a text of its own, from (16, 666) on, 16 apart.
inline const std::string kItemLineStart = "text 16 666 mx=1 my=1 c=0 font=ゴシック size=16 bold=1 italic=0 ";
inline const std::string kItemLine = kItemLineStart + "\"①\"";
inline const std::string kMainMenu = "fill 22 10 1342 610 c=15 f=10";  // the main menu's panel
inline const std::string kKeyWaitBox = "fill 96 657 400 693 c=13 f=4 w=3";
inline const std::string kNextStepBox = "fill 96 639 400 675 c=13 f=12 w=2";
inline const std::string kArrowHintBox = "fill 16 657 496 693 c=13 f=4 w=3";  // the number lines' arrow keys
inline const std::string kPageErase = "fill 0 0 1760 1300 c=15 f=15";
inline const std::string kItemBarErase = "fill 0 657 992 720 c=15 f=15";

inline std::vector<int> Indices(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<int> out;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].compare(0, prefix.size(), prefix) == 0) out.push_back(static_cast<int>(i));
  return out;
}
inline size_t Count(const std::vector<std::string>& lines, const std::string& prefix) {
  return Indices(lines, prefix).size();
}
inline int FirstAfter(const std::vector<std::string>& lines, const std::string& prefix, int from) {
  for (int i : Indices(lines, prefix))
    if (i > from) return i;
  return -1;
}
inline int Last(const std::vector<std::string>& lines, const std::string& prefix) {
  const auto at = Indices(lines, prefix);
  return at.empty() ? -1 : at.back();
}

// A moment of a page: a rich text at (x, y) in colour c, or a log line that begins with `prefix`.
struct Moment {
  std::vector<std::string> block;
  std::string prefix;
  std::string what;
  bool anyPen = false;  // the block's pen widths are not compared (strokes take the page's pen)
};

// A log line without its pen width.
inline std::string WithoutPen(std::string line) {
  const size_t at = line.find(" w=");
  if (at != std::string::npos) line.erase(at, line.find(' ', at + 1) - at);
  return line;
}
inline Moment T(float x, float y, float c, const std::string& cp932) {
  std::ostringstream what;
  what << "text at " << x << "," << y << " c=" << c;
  return {TextOps(x, y, c, cp932), "", what.str()};
}
inline Moment T(float x, float y, float c, const char* utf8) { return T(x, y, c, pf::J(utf8)); }
// A text whose strokes ("+", "-", bars) take whatever pen width the page left in force.
inline Moment TAnyPen(float x, float y, float c, const std::string& cp932) {
  Moment m = T(x, y, c, cp932);
  for (std::string& l : m.block) l = WithoutPen(l);
  m.anyPen = true;
  return m;
}
inline Moment TAnyPen(float x, float y, float c, const char* utf8) { return TAnyPen(x, y, c, pf::J(utf8)); }
inline Moment L(const std::string& prefix) { return {{}, prefix, prefix}; }

inline int Find(const std::vector<std::string>& lines, const Moment& m, int from) {
  if (!m.prefix.empty()) {
    for (size_t i = static_cast<size_t>(from); i < lines.size(); ++i)
      if (lines[i].compare(0, m.prefix.size(), m.prefix) == 0) return static_cast<int>(i);
    return -1;
  }
  if (!m.anyPen) return FindBlock(lines, m.block, from);
  for (size_t i = static_cast<size_t>(std::max(from, 0)); i + m.block.size() <= lines.size(); ++i) {
    size_t k = 0;
    while (k < m.block.size() && WithoutPen(lines[i + k]) == m.block[k]) ++k;
    if (k == m.block.size()) return static_cast<int>(i);
  }
  return -1;
}

// The moments stand in the log in the order given, all after `from`; returns where the last ends.
inline int ExpectInOrder(const std::vector<std::string>& lines, const std::vector<Moment>& moments, int from = 0) {
  for (const Moment& m : moments) {
    const int at = Find(lines, m, from);
    EXPECT_GE(at, 0) << m.what << " not found after line " << from;
    if (at < 0) return from;
    from = at + 1;
  }
  return from;
}

// The x after a rich text drawn from x (a UTF-8 literal, or CP932 bytes made with pf::ToCp932).
inline float After(float x, const char* utf8) { return TextEnd(x, utf8); }
inline float After(float x, const std::string& cp932) { return TextEnd(x, cp932); }

// A whole program run from start-up that ends waiting for a key the script does not hold.
inline Replay Waiting(const std::string& program, const std::string& keys, const std::string& time = "12:00:00") {
  Replay r = RunReplay(program, keys, time);
  EXPECT_EQ(r.result.end, RunEnd::kWaiting) << keys;
  return r;
}

// A page that an item reveals on `keys` key presses: run by `unit` on the item's choice and the
// keys, it shows `moments` in order (after line `from`), waits exactly `keys` times and goes back to
// its item menu, which it has not reached one key earlier.
inline void ExpectPageOnKeys(const std::function<Replay(const std::string&)>& unit, const std::string& item, int keys,
                             const std::vector<Moment>& moments) {
  SCOPED_TRACE("item " + item);
  const Replay r = unit(item + "{enter}" + Repeat("x", keys));
  ExpectInOrder(r.lines, moments, std::max(Last(r.lines, kMainMenu), 0));
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), static_cast<size_t>(keys));
  EXPECT_EQ(Count(r.lines, kItemLine), 2u);
  EXPECT_EQ(Count(unit(item + "{enter}" + Repeat("x", keys - 1)).lines, kItemLine), 1u);
}

}  // namespace replay
