#pragma once
// What the Pelliq suites share: reference renderings of a text to find in a page's draw log.
#include <string>

#include "lessons/pelliq/pelliq.h"
#include "render/say.h"
#include "tests/harness.h"

// The draw ops of one rich text at (x, y) in colour c, drawn with pen width `pen`.
inline std::string Rendered(float x, float y, float c, const std::string& cp932, float pen = 3) {
  Started<PelliqState> t;
  t.rt.SetDrawWidth(pen);
  Say(t.s, x, y, c, cp932);
  return t.Log();
}
inline std::string Rendered(float x, float y, float c, const char* utf8, float pen = 3) {
  return Rendered(x, y, c, pf::J(utf8), pen);
}
// The x after a rich text drawn from x.
inline float EndOf(float x, const std::string& cp932) {
  Started<PelliqState> t;
  return Say(t.s, x, 0, 0, cp932);
}
inline float EndOf(float x, const char* utf8) { return EndOf(x, pf::J(utf8)); }

inline bool Shows(const std::string& log, float x, float y, float c, const char* utf8, float pen = 3) {
  return log.find(Rendered(x, y, c, utf8, pen)) != std::string::npos;
}
inline bool Shows(const std::string& log, float x, float y, float c, const std::string& cp932, float pen = 3) {
  return log.find(Rendered(x, y, c, cp932, pen)) != std::string::npos;
}

inline size_t Count(const std::string& log, const std::string& what) {
  size_t n = 0;
  for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
  return n;
}
