#pragma once
// The draw log as the last word on what a pupil sees. From the log alone, and without asking how
// the canvas keeps or redraws its page: each operation since the last cls is given a footprint
// that surely holds every pixel it can paint (its pen, caps and corners, anti-aliasing at the
// scale, a text's glyphs with their overhang), and wherever the last operation to touch a point
// is a filled box, well inside its border, the screen must show that box's fill colour there.
// A generous footprint only leaves a point unchecked; it never makes a true screen fail.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/plain_painter.h"

namespace truth {

// One operation of the log and what it may paint.
struct Op {
  enum Kind { kCls, kLine, kBox, kFill, kCircle, kPoly, kArc, kSector, kText } kind = kCls;
  // line, box, fill: two corners; circle: centre and radius; arc, sector: centre, radius, and
  // the fractions of a turn it runs from and to; text: its cell's top-left corner.
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0, from = 0, to = 0;
  std::vector<pf::Point> points;  // poly
  bool filled = false;            // a disc, a closed polygon, a sector, a filled box
  int colour = 0, fillColour = 0;
  float pen = 1;                  // the width a stroke is painted with (at least one unit)
  // text: its size, a full-width cell's width, and the width and height of all its cells
  float size = 0, cell = 0, width = 0, height = 0;
  // Where its footprint may reach, however the pen and glyphs fall.
  float bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
  bool known = true;  // false when a number of it is not finite: it may have painted anything
  size_t lineNo = 0;  // from 1
  std::string line;
};

// A log line as an operation. Throws std::invalid_argument for a line of no known kind or with
// a field missing.
Op ReadLine(const std::string& line);

// A fill of the log whose inside the screen does not show in its colour (`fill` points into the
// page, until more is added to it).
struct Mismatch {
  float x, y;  // logical units
  int px, py;  // the pixel at the scale
  uint32_t expected, actual;
  const Op* fill;
};
std::string Describe(const Mismatch& m);

class Page {
 public:
  // An empty page as rendered at `scale` device pixels a unit; then the lines of a log in order.
  explicit Page(double scale);
  Page(const std::vector<std::string>& log, double scale);
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;
  void Add(const std::string& line) { Add(ReadLine(line)); }
  void Add(Op op);
  // Empty again, for the log of another run.
  void Restart();

  // The last operation of the page whose footprint holds (x, y), or null.
  const Op* LastToTouch(float x, float y) const;
  // Whether (x, y) lies inside the filled box `fill`, away from its border and its anti-aliasing.
  bool Inside(const Op& fill, float x, float y) const;
  // Every sampled point of the screen (a grid every `grid` units, and points inside each fill
  // that still shows somewhere) where the last operation to touch it is a fill that the screen
  // does not show.
  std::vector<Mismatch> Check(const plain::Image& screen, float grid = 4) const;
  // How many points the last Check compared.
  size_t Compared() const { return compared_; }
  // The mismatches of the last Check as a failure text: one for each of the first few fills.
  std::string Report(const std::vector<Mismatch>& found) const;

  const std::vector<Op>& Ops() const { return ops_; }
  bool Touches(const Op& op, float x, float y) const;

 private:
  void CheckPoint(const plain::Image& screen, float x, float y, std::vector<Mismatch>* out) const;
  void Index(size_t i);
  void Empty();

  double scale_;
  float pad_;  // how far past its geometry anti-aliasing may tint a pixel, in logical units
  size_t lines_ = 0;
  std::vector<Op> ops_;
  // The operations by the cells of a grid that their footprints meet, in painting order; a cell
  // drops what a later fill paints over all of it. How many cells still hold each operation.
  std::vector<std::vector<uint32_t>> cells_;
  std::vector<uint32_t> held_;
  mutable size_t compared_ = 0;
  uint32_t palette_[16];  // each colour as a pixel, looked up once
};

// Checks the screen of `canvas` against `log` at `scale`: a failure text that names up to a few
// mismatches (point, colours, the fill's log line), empty when the screen shows the log.
std::string CheckScreen(const std::vector<std::string>& log, const pf::Canvas& canvas, double scale);

}  // namespace truth
