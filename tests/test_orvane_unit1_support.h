#pragma once
// What the suites of Orvane's unit 1 share: a started Orvane state with a key script, and the
// draw log of a text as the renderer draws it, so that a page can be checked for "this text at
// this place in this colour" whatever glyph rules the renderer follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lessons/orvane/orvane.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "render/say.h"
#include "tests/harness.h"

using Orvane = Started<OrvaneState>;

// The log lines of one rich text drawn at (x, y) in colour c on a fresh state.
inline std::vector<std::string> TextOps(float x, float y, float c, const std::string& cp932) {
  Orvane h;
  Say(h.s, x, y, c, cp932);
  return h.LogLines();
}
inline std::vector<std::string> TextOps(float x, float y, float c, const char* utf8) {
  return TextOps(x, y, c, pf::J(utf8));
}

// The x at which a rich text drawn from x ends.
inline float TextEnd(float x, const std::string& cp932) {
  Orvane h;
  return Say(h.s, x, 100, 0, cp932);
}
inline float TextEnd(float x, const char* utf8) { return TextEnd(x, pf::J(utf8)); }

// Index of the first place at or after `from` where `block` stands as consecutive lines of
// `lines`, or -1.
inline int FindBlock(const std::vector<std::string>& lines, const std::vector<std::string>& block, int from = 0) {
  if (block.empty()) return from;
  for (size_t i = static_cast<size_t>(std::max(from, 0)); i + block.size() <= lines.size(); ++i)
    if (std::equal(block.begin(), block.end(), lines.begin() + static_cast<long>(i))) return static_cast<int>(i);
  return -1;
}

// Index of the text drawn at (x, y) in colour c, searched from `from`; -1 when it is not there.
inline int FindText(const std::vector<std::string>& lines, float x, float y, float c, const char* utf8, int from = 0) {
  return FindBlock(lines, TextOps(x, y, c, utf8), from);
}
inline int FindText(const std::vector<std::string>& lines, float x, float y, float c, const std::string& cp932,
                    int from = 0) {
  return FindBlock(lines, TextOps(x, y, c, cp932), from);
}

// Runs `body` on the state until the key script runs out (the end of a test's keys).
template <typename F>
void RunUntilKeysRunOut(F body) {
  try {
    body();
  } catch (const pf::KeysExhausted&) {
  }
}
