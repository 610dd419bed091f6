#pragma once
// Reads back the text and fill operations of a draw log, for the suites of plain text, cells and
// compact text, which assert where each glyph and box went.
#include <sstream>
#include <string>
#include <vector>

struct LoggedGlyph {
  float x = 0, y = 0, mx = 0, my = 0;
  int c = 0;
  std::string font;
  float size = 0;
  bool bold = false, italic = false;
  std::string text;  // UTF-8
};

struct LoggedFill {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int c = 0, f = 0;
};

// The value after "key=" in `line`, "" when absent.
inline std::string LogField(const std::string& line, const std::string& key) {
  size_t p = line.find(" " + key + "=");
  if (p == std::string::npos) return "";
  p += key.size() + 2;
  return line.substr(p, line.find(' ', p) - p);
}

inline std::vector<LoggedGlyph> LoggedGlyphs(const std::vector<std::string>& lines) {
  std::vector<LoggedGlyph> out;
  for (const std::string& l : lines) {
    if (l.rfind("text ", 0) != 0) continue;
    LoggedGlyph g;
    std::istringstream(l.substr(5)) >> g.x >> g.y;
    g.mx = std::stof(LogField(l, "mx"));
    g.my = std::stof(LogField(l, "my"));
    g.c = std::stoi(LogField(l, "c"));
    g.font = LogField(l, "font");
    g.size = std::stof(LogField(l, "size"));
    g.bold = LogField(l, "bold") == "1";
    g.italic = LogField(l, "italic") == "1";
    size_t q = l.find('"');
    for (size_t i = q + 1; i + 1 < l.size(); ++i) {
      if (l[i] == '\\') ++i;
      g.text += l[i];
    }
    out.push_back(g);
  }
  return out;
}

inline std::vector<LoggedFill> LoggedFills(const std::vector<std::string>& lines) {
  std::vector<LoggedFill> out;
  for (const std::string& l : lines) {
    if (l.rfind("fill ", 0) != 0) continue;
    LoggedFill f;
    std::istringstream(l.substr(5)) >> f.x1 >> f.y1 >> f.x2 >> f.y2;
    f.c = std::stoi(LogField(l, "c"));
    f.f = std::stoi(LogField(l, "f"));
    out.push_back(f);
  }
  return out;
}
