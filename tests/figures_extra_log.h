#pragma once
// Reading the draw log of the library's figure routines back as numbers: lines, circles, arcs and
// sectors, and texts with their place, magnification, colour and font.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/harness.h"

namespace extra_log {

struct Seg {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int c = -1;
  float w = 0;
};

struct Round {  // a circle, arc or sector
  float x = 0, y = 0, r = 0, start = 0, end = 0;
  int c = -1, f = -1;
  float w = 0;
};

struct Glyphs {
  float x = 0, y = 0, mx = 0, my = 0;
  int c = -1;
  std::string font;
  float size = 0;
  int bold = -1, italic = -1;
  std::string text;  // UTF-8, as the log writes it
};

inline std::vector<Seg> Segs(const std::vector<std::string>& log) {
  std::vector<Seg> out;
  for (const std::string& l : LinesStartingWith(log, "line ")) {
    Seg s;
    EXPECT_EQ(std::sscanf(l.c_str(), "line %f %f %f %f c=%d w=%f", &s.x1, &s.y1, &s.x2, &s.y2, &s.c, &s.w), 6) << l;
    out.push_back(s);
  }
  return out;
}

inline std::vector<Round> Arcs(const std::vector<std::string>& log, const char* kind = "arc ") {
  std::vector<Round> out;
  for (const std::string& l : LinesStartingWith(log, kind)) {
    Round r;
    const std::string format = std::string(kind) + "%f %f %f %f %f c=%d";
    EXPECT_EQ(std::sscanf(l.c_str(), format.c_str(), &r.x, &r.y, &r.r, &r.start, &r.end, &r.c), 6) << l;
    const size_t f = l.find(" f=");
    if (f != std::string::npos) r.f = std::stoi(l.substr(f + 3));
    r.w = std::stof(l.substr(l.find(" w=") + 3));
    out.push_back(r);
  }
  return out;
}

inline std::vector<Round> Circles(const std::vector<std::string>& log) {
  std::vector<Round> out;
  for (const std::string& l : LinesStartingWith(log, "circle ")) {
    Round r;
    int fill = 0;
    EXPECT_EQ(std::sscanf(l.c_str(), "circle %f %f %f c=%d fill=%d", &r.x, &r.y, &r.r, &r.c, &fill), 5) << l;
    r.f = fill;
    r.w = std::stof(l.substr(l.find(" w=") + 3));
    out.push_back(r);
  }
  return out;
}

inline std::vector<Glyphs> Texts(const std::vector<std::string>& log) {
  std::vector<Glyphs> out;
  for (const std::string& l : LinesStartingWith(log, "text ")) {
    Glyphs g;
    char font[64] = {0};
    EXPECT_EQ(std::sscanf(l.c_str(), "text %f %f mx=%f my=%f c=%d font=%63s size=%f bold=%d italic=%d", &g.x, &g.y,
                          &g.mx, &g.my, &g.c, font, &g.size, &g.bold, &g.italic),
              9)
        << l;
    g.font = font;
    const size_t q = l.find('"');
    g.text = l.substr(q + 1, l.size() - q - 2);
    out.push_back(g);
  }
  return out;
}

// The texts drawn on the page, without those that measuring draws on the row y 1800 below it.
inline std::vector<Glyphs> PageTexts(const std::vector<std::string>& log) {
  std::vector<Glyphs> out;
  for (const Glyphs& g : Texts(log))
    if (g.y < 1500) out.push_back(g);
  return out;
}

// The texts of a log joined in order, the way a reader sees a label drawn glyph by glyph.
inline std::string Joined(const std::vector<Glyphs>& texts) {
  std::string out;
  for (const Glyphs& g : texts) out += g.text;
  return out;
}

}  // namespace extra_log
