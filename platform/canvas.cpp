#include "platform/canvas.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>

#include "platform/fonts.h"
#include "platform/text.h"

namespace pf {

namespace {

// Shortest decimal text that reads back as the same float.
std::string Num(float v) {
  if (v == 0.0f) return "0";
  char buf[32];
  for (int prec = 1; prec <= 9; ++prec) {
    std::snprintf(buf, sizeof buf, "%.*g", prec, static_cast<double>(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
  std::string s = buf;
  // Plain notation for the magnitudes a page uses.
  if (s.find('e') != std::string::npos && std::fabs(v) >= 1e-4f && std::fabs(v) < 1e9f) {
    std::snprintf(buf, sizeof buf, "%.9f", static_cast<double>(v));
    s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  return s;
}

std::string LogFont(const std::string& cp932) {
  std::string n = ToUtf8(cp932);
  for (char& c : n)
    if (c == ' ') c = '_';
  return n.empty() ? "-" : n;
}

std::string Quote(const std::string& utf8) {
  std::string q = "\"";
  for (char c : utf8) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

// The width strokes are drawn with: a pen of no width still draws a hairline.
float Pen(const DrawOp& op) { return op.penWidth > 0 ? op.penWidth : 1; }

// Bounding box of an operation in logical units, pen and glyph overhang included.
void Bounds(const DrawOp& op, float* x0, float* y0, float* x1, float* y1) {
  float m = Pen(op);
  switch (op.kind) {
    case DrawOp::kCircle:
    case DrawOp::kArc:
      if (op.kind == DrawOp::kArc && op.filled) m *= 5;  // a sector's mitred point at its centre
      *x0 = op.x1 - op.x2 - m; *x1 = op.x1 + op.x2 + m;
      *y0 = op.y1 - op.x2 - m; *y1 = op.y1 + op.x2 + m;
      return;
    case DrawOp::kPoly: {
      m *= 5;  // a sharp mitred corner reaches out up to five pen widths
      *x0 = *y0 = 1e30f; *x1 = *y1 = -1e30f;
      for (const Point& p : op.points) {
        *x0 = std::fmin(*x0, p.x - m); *x1 = std::fmax(*x1, p.x + m);
        *y0 = std::fmin(*y0, p.y - m); *y1 = std::fmax(*y1, p.y + m);
      }
      return;
    }
    case DrawOp::kText: {
      float w = TextCellsWidth(op.text, op.fontSize, op.magH);
      float h = op.fontSize * std::fabs(op.magV);
      // Glyphs keep to their cells but for italic slant, accents and descenders.
      *x0 = op.x1 - h / 4; *x1 = op.x1 + w + h / 4;
      *y0 = op.y1 - h / 4; *y1 = op.y1 + h * 5 / 4;
      return;
    }
    default:
      *x0 = std::fmin(op.x1, op.x2) - m; *x1 = std::fmax(op.x1, op.x2) + m;
      *y0 = std::fmin(op.y1, op.y2) - m; *y1 = std::fmax(op.y1, op.y2) + m;
  }
}

// What an operation paints, as tight as can be said: strokes reach half the pen past their line.
// A fill that paints over all of an earlier operation's extent replaces it, so an erase that
// shares an edge with the box it erases leaves no anti-aliased trace of it.
void PaintedBounds(const DrawOp& op, float* x0, float* y0, float* x1, float* y1) {
  float h = Pen(op) / 2;
  switch (op.kind) {
    case DrawOp::kLine:
    case DrawOp::kBox:
    case DrawOp::kFill:
      *x0 = std::fmin(op.x1, op.x2) - h; *x1 = std::fmax(op.x1, op.x2) + h;
      *y0 = std::fmin(op.y1, op.y2) - h; *y1 = std::fmax(op.y1, op.y2) + h;
      return;
    case DrawOp::kCircle:
      *x0 = op.x1 - op.x2 - h; *x1 = op.x1 + op.x2 + h;
      *y0 = op.y1 - op.x2 - h; *y1 = op.y1 + op.x2 + h;
      return;
    default:
      Bounds(op, x0, y0, x1, y1);
  }
}

// Same place and shape: a later one repaints every pixel the earlier one painted.
bool SameGeometry(const DrawOp& a, const DrawOp& b) {
  if (a.kind != b.kind || a.x1 != b.x1 || a.y1 != b.y1 || a.x2 != b.x2 || a.y2 != b.y2 ||
      a.penWidth != b.penWidth)
    return false;
  switch (a.kind) {
    case DrawOp::kCircle: return a.filled == b.filled;
    case DrawOp::kArc: return a.filled == b.filled && a.start == b.start && a.end == b.end;
    case DrawOp::kPoly:
      if (a.filled != b.filled || a.points.size() != b.points.size()) return false;
      for (size_t i = 0; i < a.points.size(); ++i)
        if (a.points[i].x != b.points[i].x || a.points[i].y != b.points[i].y) return false;
      return true;
    case DrawOp::kText:
      return a.text == b.text && a.magH == b.magH && a.magV == b.magV && a.fontName == b.fontName &&
             a.fontSize == b.fontSize && a.bold == b.bold && a.italic == b.italic;
    default: return true;
  }
}

}  // namespace

bool Covers(const DrawOp& later, const DrawOp& earlier) {
  if (SameGeometry(later, earlier)) return true;
  if (later.kind != DrawOp::kFill) return false;
  float nx0, ny0, nx1, ny1, x0, y0, x1, y1;
  PaintedBounds(later, &nx0, &ny0, &nx1, &ny1);
  PaintedBounds(earlier, &x0, &y0, &x1, &y1);
  return x0 >= nx0 && x1 <= nx1 && y0 >= ny0 && y1 <= ny1;
}

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::Log(const std::string& line) {
  if (log_) {
    std::fputs(line.c_str(), log_);
    std::fputc('\n', log_);
  }
  if (capture_) {
    captured_ += line;
    captured_ += '\n';
  }
}

size_t Canvas::LiveOps() const { return ops_.size() - dead_; }

void Canvas::Touch(float x0, float y0, float x1, float y1) {
  if (!damage_.any) {
    damage_ = Damage{true, x0, y0, x1, y1};
    return;
  }
  damage_.x0 = std::fmin(damage_.x0, x0); damage_.y0 = std::fmin(damage_.y0, y0);
  damage_.x1 = std::fmax(damage_.x1, x1); damage_.y1 = std::fmax(damage_.y1, y1);
}

Canvas::Damage Canvas::TakeDamage() {
  Damage d = damage_;
  damage_ = Damage();
  if (d.any) {
    d.x0 = std::fmax(d.x0, 0.0f); d.y0 = std::fmax(d.y0, 0.0f);
    d.x1 = std::fmin(d.x1, kAreaWidth); d.y1 = std::fmin(d.y1, kAreaHeight);
    d.any = d.x0 < d.x1 && d.y0 < d.y1;
  }
  return d;
}

Canvas::Damage Canvas::WithWholeShapes(Damage part) const {
  Damage out = part;
  for (const DrawOp& op : ops_) {
    if (!op.live || op.kind == DrawOp::kFill || op.kind == DrawOp::kBox) continue;
    float x0, y0, x1, y1;
    Bounds(op, &x0, &y0, &x1, &y1);
    if (x1 < part.x0 || y1 < part.y0 || x0 > part.x1 || y0 > part.y1) continue;
    out.x0 = std::fmin(out.x0, x0); out.y0 = std::fmin(out.y0, y0);
    out.x1 = std::fmax(out.x1, x1); out.y1 = std::fmax(out.y1, y1);
  }
  return out;
}

namespace {

// The grid of the fill index: cells of 64 units over the area, the outer ones also holding what
// lies beyond its edges.
constexpr float kCell = 64;
constexpr int kCols = static_cast<int>(kAreaWidth / kCell) + 1;
constexpr int kRows = static_cast<int>(kAreaHeight / kCell) + 1;

int CellOf(float v, int count) {
  if (!(v > 0)) return 0;  // NaN too
  if (v >= count * kCell) return count - 1;
  return static_cast<int>(v / kCell);
}
int CellCol(float x) { return CellOf(x, kCols); }
int CellRow(float y) { return CellOf(y, kRows); }

uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}
uint64_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

// A hash of exactly what SameGeometry compares.
uint64_t GeometryHash(const DrawOp& op) {
  uint64_t h = static_cast<uint64_t>(op.kind);
  for (float f : {op.x1, op.y1, op.x2, op.y2, op.penWidth}) h = Mix(h, Bits(f));
  switch (op.kind) {
    case DrawOp::kCircle: return Mix(h, op.filled);
    case DrawOp::kArc: return Mix(Mix(Mix(h, op.filled), Bits(op.start)), Bits(op.end));
    case DrawOp::kPoly:
      h = Mix(h, op.filled);
      for (const Point& p : op.points) h = Mix(Mix(h, Bits(p.x)), Bits(p.y));
      return h;
    case DrawOp::kText:
      h = Mix(h, std::hash<std::string>()(op.text));
      for (float f : {op.magH, op.magV, op.fontSize}) h = Mix(h, Bits(f));
      return Mix(Mix(Mix(h, std::hash<std::string>()(op.fontName)), op.bold), op.italic);
    default: return h;
  }
}

}  // namespace

void Canvas::Index(uint32_t i) {
  const DrawOp& op = ops_[i];
  byGeometry_[GeometryHash(op)].push_back(i);
  float x0, y0, x1, y1;
  PaintedBounds(op, &x0, &y0, &x1, &y1);
  cells_[CellRow(y0) * kCols + CellCol(x0)].push_back(i);
}

void Canvas::Reindex() {
  byGeometry_.clear();
  cells_.assign(kCols * kRows, {});
  for (uint32_t i = 0; i < ops_.size(); ++i)
    if (ops_[i].live) Index(i);
}

void Canvas::Add(DrawOp op) {
  // Nothing of an operation wholly outside the area can show: it costs no more than this test.
  float bx0, by0, bx1, by1;
  Bounds(op, &bx0, &by0, &bx1, &by1);
  if (bx1 < 0 || by1 < 0 || bx0 > kAreaWidth || by0 > kAreaHeight) return;
  if (observer_) observer_->Drawn(op);
  if (cells_.empty()) cells_.assign(kCols * kRows, {});
  ++generation_;
  Touch(bx0, by0, bx1, by1);
  auto drop = [&](DrawOp& old) {
    old.live = false;
    ++dead_;
    float x0, y0, x1, y1;
    Bounds(old, &x0, &y0, &x1, &y1);
    Touch(x0, y0, x1, y1);
  };
  // What the new one repaints in place goes; the entry keeps only the live ones of other shapes.
  std::vector<uint32_t>& same = byGeometry_[GeometryHash(op)];
  size_t kept = 0;
  for (uint32_t i : same) {
    DrawOp& old = ops_[i];
    if (!old.live) continue;
    if (Covers(op, old)) drop(old);
    else same[kept++] = i;
  }
  same.resize(kept);
  // A filled box drops all that it covers.
  if (op.kind == DrawOp::kFill) {
    float nx0, ny0, nx1, ny1;
    PaintedBounds(op, &nx0, &ny0, &nx1, &ny1);
    for (int row = CellRow(ny0); row <= CellRow(ny1); ++row)
      for (int col = CellCol(nx0); col <= CellCol(nx1); ++col) {
        std::vector<uint32_t>& cell = cells_[row * kCols + col];
        size_t live = 0;
        for (uint32_t i : cell) {
          DrawOp& old = ops_[i];
          if (!old.live) continue;
          if (Covers(op, old)) drop(old);
          else cell[live++] = i;
        }
        cell.resize(live);
      }
  }
  ops_.push_back(std::move(op));
  Index(static_cast<uint32_t>(ops_.size() - 1));
  if (dead_ > 256 && dead_ * 2 > ops_.size()) {
    std::vector<DrawOp> keep;
    keep.reserve(ops_.size() - dead_);
    for (DrawOp& o : ops_)
      if (o.live) keep.push_back(std::move(o));
    ops_.swap(keep);
    dead_ = 0;
    Reindex();
  }
}

void Canvas::Clear() {
  Log("cls");
  if (observer_) observer_->Cleared();
  ops_.clear();
  byGeometry_.clear();
  cells_.clear();
  ground_ = 0;
  dead_ = 0;
  ++generation_;
  damage_ = Damage{true, 0, 0, kAreaWidth, kAreaHeight};
}

// A line, box or filled box: two corners, a colour and, for a fill, the fill colour.
void Canvas::AddTwoPoint(DrawOp::Kind kind, const char* name, float x1, float y1, float x2, float y2, int colour,
                         int fillColour) {
  if (Logging()) {
    std::string line = std::string(name) + " " + Num(x1) + " " + Num(y1) + " " + Num(x2) + " " + Num(y2) +
                       " c=" + std::to_string(colour);
    if (kind == DrawOp::kFill) line += " f=" + std::to_string(fillColour);
    Log(line + " w=" + Num(st_.penWidth));
  }
  DrawOp op;
  op.kind = kind;
  op.x1 = x1; op.y1 = y1; op.x2 = x2; op.y2 = y2; op.colour = colour; op.fillColour = fillColour;
  op.penWidth = st_.penWidth;
  Add(std::move(op));
}

void Canvas::Line(float x1, float y1, float x2, float y2, int colour) {
  AddTwoPoint(DrawOp::kLine, "line", x1, y1, x2, y2, colour, 0);
}

void Canvas::Box(float x1, float y1, float x2, float y2, int colour) {
  AddTwoPoint(DrawOp::kBox, "box", x1, y1, x2, y2, colour, 0);
}

void Canvas::Fill(float x1, float y1, float x2, float y2, int colour, int fillColour) {
  AddTwoPoint(DrawOp::kFill, "fill", x1, y1, x2, y2, colour, fillColour);
}

void Canvas::Circle(float x, float y, float r, int colour, bool filled) {
  if (Logging()) Log("circle " + Num(x) + " " + Num(y) + " " + Num(r) + " c=" + std::to_string(colour) +
      " fill=" + (filled ? "1" : "0") + " w=" + Num(st_.penWidth));
  DrawOp op;
  op.kind = DrawOp::kCircle;
  op.x1 = x; op.y1 = y; op.x2 = r; op.colour = colour; op.filled = filled; op.penWidth = st_.penWidth;
  Add(std::move(op));
}

void Canvas::Poly(const std::vector<Point>& pts, int colour) {
  if (Logging()) {
    std::string line = "poly c=" + std::to_string(colour) + " w=" + Num(st_.penWidth);
    for (const Point& p : pts) line += " " + Num(p.x) + "," + Num(p.y);
    Log(line);
  }
  DrawOp op;
  op.kind = DrawOp::kPoly;
  op.points = pts; op.colour = colour; op.penWidth = st_.penWidth;
  if (!pts.empty()) { op.x1 = pts[0].x; op.y1 = pts[0].y; }
  Add(std::move(op));
}

void Canvas::FilledPoly(const std::vector<Point>& pts, int colour, int fillColour) {
  if (pts.size() < 3) return;
  if (Logging()) {
    std::string line = "poly c=" + std::to_string(colour) + " f=" + std::to_string(fillColour) + " w=" + Num(st_.penWidth);
    for (const Point& p : pts) line += " " + Num(p.x) + "," + Num(p.y);
    Log(line);
  }
  DrawOp op;
  op.kind = DrawOp::kPoly;
  op.points = pts; op.colour = colour; op.penWidth = st_.penWidth;
  op.filled = op.ownFill = true; op.fillColour = fillColour;
  op.x1 = pts[0].x; op.y1 = pts[0].y;
  Add(std::move(op));
}

void Canvas::Disc(float x, float y, float r, int colour, int fillColour) {
  if (!(r > 0)) return;
  if (Logging()) Log("circle " + Num(x) + " " + Num(y) + " " + Num(r) + " c=" + std::to_string(colour) +
      " fill=1 f=" + std::to_string(fillColour) + " w=" + Num(st_.penWidth));
  DrawOp op;
  op.kind = DrawOp::kCircle;
  op.x1 = x; op.y1 = y; op.x2 = r; op.colour = colour; op.penWidth = st_.penWidth;
  op.filled = op.ownFill = true; op.fillColour = fillColour;
  Add(std::move(op));
}

void Canvas::AddArc(const char* name, float x, float y, float r, float start, float end, int colour, bool filled,
                    int fillColour) {
  if (!(r > 0)) return;
  if (Logging()) {
    std::string line = std::string(name) + " " + Num(x) + " " + Num(y) + " " + Num(r) + " " + Num(start) + " " +
                       Num(end) + " c=" + std::to_string(colour);
    if (filled) line += " f=" + std::to_string(fillColour);
    Log(line + " w=" + Num(st_.penWidth));
  }
  DrawOp op;
  op.kind = DrawOp::kArc;
  op.x1 = x; op.y1 = y; op.x2 = r; op.start = start; op.end = end; op.colour = colour;
  op.penWidth = st_.penWidth;
  op.filled = op.ownFill = filled; op.fillColour = fillColour;
  Add(std::move(op));
}

void Canvas::Arc(float x, float y, float r, float start, float end, int colour) {
  AddArc("arc", x, y, r, start, end, colour, false, 0);
}

void Canvas::Sector(float x, float y, float r, float start, float end, int colour, int fillColour) {
  AddArc("sector", x, y, r, start, end, colour, true, fillColour);
}

void Canvas::Text(float x, float y, float magH, float magV, int colour, const std::string& cp932) {
  if (Logging()) Log("text " + Num(x) + " " + Num(y) + " mx=" + Num(magH) + " my=" + Num(magV) + " c=" + std::to_string(colour) +
      " font=" + LogFont(st_.fontName) + " size=" + Num(st_.fontSize) + " bold=" + (st_.bold ? "1" : "0") +
      " italic=" + (st_.italic ? "1" : "0") + " " + Quote(ToUtf8(cp932)));
  DrawOp op;
  op.kind = DrawOp::kText;
  op.x1 = x; op.y1 = y; op.magH = magH; op.magV = magV; op.colour = colour; op.text = cp932;
  op.fontName = st_.fontName; op.fontSize = st_.fontSize; op.bold = st_.bold; op.italic = st_.italic;
  op.penWidth = 0;
  Add(std::move(op));
}

void PaletteRgb(int colour, double* r, double* g, double* b) {
  // Chosen to read on the white page: 13 is yellow, 11 light blue. 9 is the small text of the
  // prompt bars and also draws points and arcs on the page, so it is a bright blue that keeps 3 to 1
  // on white, and the bars' fills 4 and 12 are dark enough for it to read at 4.5 to 1 from the back
  // of a classroom; 5 reads on 13, and 13 and 15 on the menu panel 10.
  static const unsigned char rgb[16][3] = {
      {0, 0, 0},       // 0 text
      {0, 0, 150},     // 1 navy
      {200, 90, 0},    // 2 orange
      {210, 0, 0},     // 3 red: answers, positive quantities
      {0, 40, 0},      // 4 dark green: key-wait bar
      {0, 0, 230},     // 5 blue: answers, negative quantities, typed input
      {0, 130, 130},   // 6 teal
      {160, 0, 160},   // 7 magenta: step headings, zero points
      {100, 100, 100}, // 8 grey
      {0, 140, 255},   // 9 bright blue: text of the prompt bars, points on the page
      {40, 40, 120},   // 10 dark blue: the menu panel
      {120, 200, 255}, // 11 light blue
      {64, 12, 52},    // 12 plum: next-step bar
      {255, 230, 0},   // 13 yellow
      {195, 195, 195}, // 14 light grey
      {255, 255, 255}};// 15 the page
  int c = colour & 15;
  *r = rgb[c][0] / 255.0;
  *g = rgb[c][1] / 255.0;
  *b = rgb[c][2] / 255.0;
}

namespace {

// Fills the current path (in the fill colour, or in the outline's own colour for a plain filled
// circle) when the operation is filled, then strokes it in the outline colour (r, g, b).
void FillThenStroke(cairo_t* cr, const DrawOp& op, double r, double g, double b) {
  if (op.filled) {
    if (op.ownFill) {
      double fr, fg, fb;
      PaletteRgb(op.fillColour, &fr, &fg, &fb);
      cairo_set_source_rgb(cr, fr, fg, fb);
    } else {
      cairo_set_source_rgb(cr, r, g, b);
    }
    cairo_fill_preserve(cr);
  }
  cairo_set_source_rgb(cr, r, g, b);
  cairo_stroke(cr);
}

}  // namespace

namespace {

// A dot: a circle filled in its own colour, which paints a disc out to half the pen past its
// radius. The dots of an arc or a graph come by the hundred, so a small one is drawn with its
// centre in the middle of the quarter of a device pixel that holds it (an eighth of a pixel off
// at most), which lets the redraw stamp it from a disc drawn once for each size and quarter.
bool IsDot(const DrawOp& op) { return op.kind == DrawOp::kCircle && op.filled && !op.ownFill; }

struct SmallDot {
  long qx, qy;    // the centre in quarter device pixels
  double radius;  // in device pixels
};
constexpr double kLargestStamp = 16;

// Where a dot lies on the device, when it is small enough to be stamped.
bool SmallDotOf(cairo_t* cr, const DrawOp& op, SmallDot* dot) {
  double dx = op.x2 + Pen(op) / 2, dy = 0;
  cairo_user_to_device_distance(cr, &dx, &dy);
  dot->radius = std::hypot(dx, dy);
  if (!(dot->radius <= kLargestStamp)) return false;
  double x = op.x1, y = op.y1;
  cairo_user_to_device(cr, &x, &y);
  const double qx = std::floor(x * 4), qy = std::floor(y * 4);
  if (!(std::fabs(qx) < 1e8 && std::fabs(qy) < 1e8)) return false;
  dot->qx = static_cast<long>(qx);
  dot->qy = static_cast<long>(qy);
  return true;
}

// A dot is painted through a mask of its disc at its quarter-pixel position.
int DotMaskSize(const SmallDot& dot) { return 2 * static_cast<int>(std::ceil(dot.radius)) + 4; }

cairo_surface_t* DotMask(const SmallDot& dot) {
  const int size = DotMaskSize(dot);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, size, size);
  cairo_t* m = cairo_create(mask);
  cairo_arc(m, size / 2 + static_cast<double>(dot.qx & 3) / 4 + 0.125,
            size / 2 + static_cast<double>(dot.qy & 3) / 4 + 0.125, dot.radius, 0, 2 * M_PI);
  cairo_fill(m);
  cairo_destroy(m);
  return mask;
}

// Paints `dot` in the current source through `mask`, a mask of a dot of its size and position
// within a pixel.
void PaintDot(cairo_t* cr, const SmallDot& dot, cairo_surface_t* mask) {
  const int size = DotMaskSize(dot);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_mask_surface(cr, mask, static_cast<double>((dot.qx >> 2) - size / 2),
                     static_cast<double>((dot.qy >> 2) - size / 2));
  cairo_restore(cr);
}

// The masks of the dots a redraw has met, one for each size and position within a pixel.
class DotStamps {
 public:
  ~DotStamps() {
    for (auto& [key, surface] : masks_) cairo_surface_destroy(surface);
  }
  void Stamp(cairo_t* cr, const SmallDot& dot) {
    const Key key{dot.radius, static_cast<int>(dot.qx & 3), static_cast<int>(dot.qy & 3)};
    auto it = masks_.find(key);
    if (it == masks_.end()) it = masks_.emplace(key, DotMask(dot)).first;
    PaintDot(cr, dot, it->second);
  }

 private:
  using Key = std::tuple<double, int, int>;
  std::map<Key, cairo_surface_t*> masks_;
};

}  // namespace

void DrawOperation(cairo_t* cr, const DrawOp& op) {
  double r, g, b;
  PaletteRgb(op.colour, &r, &g, &b);
  cairo_set_line_width(cr, Pen(op));
  // Every stroke sets its own ends and corners: left over from the operation before, they would
  // make an operation paint differently after different neighbours. Thick lines and polylines end
  // and bend round, so the strokes that meet at an arrow's tip close neatly; boxes keep square
  // corners and arcs square ends.
  const bool round = op.kind == DrawOp::kLine || op.kind == DrawOp::kPoly;
  cairo_set_line_cap(cr, round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
  cairo_new_path(cr);
  switch (op.kind) {
    case DrawOp::kLine:
      cairo_set_source_rgb(cr, r, g, b);
      cairo_move_to(cr, op.x1, op.y1);
      cairo_line_to(cr, op.x2, op.y2);
      cairo_stroke(cr);
      break;
    case DrawOp::kBox:
    case DrawOp::kFill: {
      double x = std::fmin(op.x1, op.x2), y = std::fmin(op.y1, op.y2);
      double w = std::fabs(op.x2 - op.x1), h = std::fabs(op.y2 - op.y1);
      if (op.kind == DrawOp::kFill) {
        double fr, fg, fb;
        PaletteRgb(op.fillColour, &fr, &fg, &fb);
        cairo_set_source_rgb(cr, fr, fg, fb);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
      }
      cairo_set_source_rgb(cr, r, g, b);
      cairo_rectangle(cr, x, y, w, h);
      cairo_stroke(cr);
      break;
    }
    case DrawOp::kCircle: {
      cairo_set_source_rgb(cr, r, g, b);
      SmallDot dot;
      if (IsDot(op) && SmallDotOf(cr, op, &dot)) {
        cairo_surface_t* mask = DotMask(dot);
        PaintDot(cr, dot, mask);
        cairo_surface_destroy(mask);
        break;
      }
      cairo_arc(cr, op.x1, op.y1, op.x2, 0, 2 * M_PI);
      cairo_close_path(cr);  // a ring, with no ends
      // A filled circle has its outline in the pen width too: the dots of a dotted arc are
      // circles of radius 0.5 drawn with a wide pen.
      FillThenStroke(cr, op, r, g, b);
      break;
    }
    case DrawOp::kArc:
      // Cairo's angles grow clockwise on a page whose y runs down, as the arc's fractions do.
      if (op.filled) cairo_move_to(cr, op.x1, op.y1);
      cairo_arc(cr, op.x1, op.y1, op.x2, 2 * M_PI * op.start, 2 * M_PI * op.end);
      if (op.filled) cairo_close_path(cr);
      FillThenStroke(cr, op, r, g, b);
      break;
    case DrawOp::kPoly:
      for (size_t i = 0; i < op.points.size(); ++i) {
        if (i == 0) cairo_move_to(cr, op.points[i].x, op.points[i].y);
        else cairo_line_to(cr, op.points[i].x, op.points[i].y);
      }
      if (op.filled) cairo_close_path(cr);
      FillThenStroke(cr, op, r, g, b);
      break;
    case DrawOp::kText:
      cairo_set_source_rgb(cr, r, g, b);
      DrawTextCells(cr, op);
      break;
  }
}

void ClipToArea(cairo_t* cr) {
  // Nothing outside the area: not the page's white either, so a window keeps its margins. The
  // edges lie on whole pixels: a pixel the page only partly covered would blend the page with
  // whatever lay under it, differently each time it is repainted.
  double x0 = 0, y0 = 0, x1 = kAreaWidth, y1 = kAreaHeight;
  cairo_user_to_device(cr, &x0, &y0);
  cairo_user_to_device(cr, &x1, &y1);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  x0 = std::round(x0); y0 = std::round(y0); x1 = std::round(x1); y1 = std::round(y1);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_restore(cr);
  cairo_clip(cr);
}

void Canvas::Render(cairo_t* cr, double scale) const {
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  double r, g, b;
  ClipToArea(cr);
  double cx0, cy0, cx1, cy1;
  cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
  // A page is erased by a filled box over all of it: what lies under the last such box is never
  // seen, so drawing starts there (at twice the size a page costs three whole paints otherwise).
  size_t first = ops_.size();
  bool covered = false;
  while (first > 0 && !covered) {
    const DrawOp& op = ops_[--first];
    covered = op.live && op.kind == DrawOp::kFill && std::fmin(op.x1, op.x2) <= cx0 &&
              std::fmin(op.y1, op.y2) <= cy0 && std::fmax(op.x1, op.x2) >= cx1 && std::fmax(op.y1, op.y2) >= cy1;
  }
  // The colour everything so far is painted in: the ground, or the covering fill's when its
  // border is of that colour too, so that one paint stands for the fill. A page's later erases
  // that meet nothing drawn since only paint it over itself, and a whole page costs several such
  // paints at twice the size. A covering fill with a border of another colour is drawn as it is.
  int base = ground_;
  const bool fillIsBase = covered && ops_[first].colour == ops_[first].fillColour;
  if (fillIsBase) {
    base = ops_[first].fillColour;
    ++first;
  }
  if (!covered || fillIsBase) {
    PaletteRgb(base, &r, &g, &b);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_paint(cr);
  }
  std::vector<std::array<float, 4>> painted;  // what has been drawn over the base colour
  auto paintsOnlyBase = [&](const DrawOp& op) {
    if (op.kind != DrawOp::kFill || op.colour != base || op.fillColour != base) return false;
    float x0, y0, x1, y1;
    Bounds(op, &x0, &y0, &x1, &y1);
    for (const auto& p : painted)
      if (!(p[2] < x0 || p[3] < y0 || p[0] > x1 || p[1] > y1)) return false;
    return true;
  };
  auto paint = [&](const DrawOp& op) {
    std::array<float, 4> p;
    Bounds(op, &p[0], &p[1], &p[2], &p[3]);
    painted.push_back(p);
  };
  // Only what meets the part being repainted is drawn.
  auto shows = [&](const DrawOp& op) {
    if (!op.live) return false;
    float x0, y0, x1, y1;
    Bounds(op, &x0, &y0, &x1, &y1);
    return !(x1 < cx0 || y1 < cy0 || x0 > cx1 || y0 > cy1);
  };
  DotStamps stamps;
  for (size_t i = first; i < ops_.size(); ++i) {
    const DrawOp& op = ops_[i];
    if (!shows(op) || paintsOnlyBase(op)) continue;
    paint(op);
    SmallDot dot;
    if (IsDot(op) && SmallDotOf(cr, op, &dot)) {
      PaletteRgb(op.colour, &r, &g, &b);
      cairo_set_source_rgb(cr, r, g, b);
      stamps.Stamp(cr, dot);
      continue;
    }
    DrawOperation(cr, op);
  }
  cairo_restore(cr);
}

bool Canvas::WritePng(const std::string& path, double scale) const {
  int w = static_cast<int>(std::lround(kAreaWidth * scale));
  int h = static_cast<int>(std::lround(kAreaHeight * scale));
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(surf);
  Render(cr, scale);
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(surf, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surf);
  return ok;
}

}  // namespace pf
