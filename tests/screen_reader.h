#pragma once
// Reading back what a page shows from its draw log: every rich-text character lands in a cell of
// the screen (a glyph where it is drawn, "=" 4 units left of its glyph, "+" and "-" from their
// strokes), a later character in a cell covers the earlier one, and a background box erases the
// cells whose corner lies inside it (a cell that starts on its bottom edge stands below it). A row
// then reads as the characters of one y from left to right, without the blanks, which draw
// nothing: "-6-(-4)+8+(-3)", "①(+5)+(-3)+(+2)".
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace screen {

struct Glyph {
  std::string text;  // UTF-8
  int colour;
};

class Reader {
 public:
  // Reads lines [from, to) of a log into the screen.
  void Read(const std::vector<std::string>& lines, size_t from = 0, size_t to = static_cast<size_t>(-1)) {
    for (size_t i = from; i < lines.size() && i < to; ++i) {
      const std::string& l = lines[i];
      std::istringstream in(l);
      std::string op;
      in >> op;
      if (op == "fill") {
        float x1, y1, x2, y2;
        in >> x1 >> y1 >> x2 >> y2;
        if (l.find(" c=15 f=15") != std::string::npos) Erase(x1, y1, x2, y2);
      } else if (op == "text" && l.find(" mx=1 ") == std::string::npos) {
        float x, y;
        in >> x >> y;
        const size_t q = l.find('"');
        const std::string ch = l.substr(q + 1, l.size() - q - 2);
        if (ch == "=") x -= 4;
        cells_[{y, x}] = {ch, Colour(l)};
      } else if (op == "line") {
        float x1, y1, x2, y2;
        in >> x1 >> y1 >> x2 >> y2;
        if (y1 != y2 || x2 - x1 != 19) continue;
        // A "+" is its bar and then its upright, 9 units right of the bar's start.
        std::ostringstream upright;
        upright << "line " << x1 + 9 << " " << y1 - 12 << " " << x1 + 9 << " " << y1 + 12 << " ";
        const bool plus = i + 1 < lines.size() && lines[i + 1].compare(0, upright.str().size(), upright.str()) == 0;
        cells_[{y1 - (plus ? 22 : 20), x1 - 4}] = {plus ? "+" : "-", Colour(l)};
        if (plus) ++i;
      }
    }
  }

  // The characters of row y from x0 up to x1, left to right.
  std::string Row(float y, float x0 = 0, float x1 = 1440) const {
    std::string out;
    for (const auto& [at, g] : cells_)
      if (at.first == y && at.second >= x0 && at.second < x1) out += g.text;
    return out;
  }
  // The colours of the same characters; -1 when the row is empty, -2 when they differ.
  int RowColour(float y, float x0 = 0, float x1 = 1440) const {
    int colour = -1;
    for (const auto& [at, g] : cells_)
      if (at.first == y && at.second >= x0 && at.second < x1) colour = colour == -1 || colour == g.colour ? g.colour : -2;
    return colour;
  }
  // The character at a cell, "" when none.
  std::string At(float x, float y) const {
    const auto it = cells_.find({y, x});
    return it == cells_.end() ? "" : it->second.text;
  }
  bool EmptyIn(float x1, float y1, float x2, float y2) const {
    for (const auto& [at, g] : cells_)
      if (at.second >= x1 && at.second < x2 && at.first >= y1 && at.first < y2) return false;
    return true;
  }

 private:
  static int Colour(const std::string& l) { return std::stoi(l.substr(l.find(" c=") + 3)); }
  void Erase(float x1, float y1, float x2, float y2) {
    for (auto it = cells_.begin(); it != cells_.end();)
      it = it->first.second >= x1 && it->first.second < x2 && it->first.first >= y1 && it->first.first < y2
               ? cells_.erase(it)
               : std::next(it);
  }
  std::map<std::pair<float, float>, Glyph> cells_;  // (y, x) of a cell: its character
};

// The screen as the log leaves it at each line that begins with `prefix` (e.g. the next-step
// prompt's box): one reader a moment.
inline std::vector<Reader> At(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<Reader> out;
  Reader r;
  size_t done = 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].compare(0, prefix.size(), prefix) == 0) {
      r.Read(lines, done, i);
      done = i;
      out.push_back(r);
    }
  return out;
}

}  // namespace screen
