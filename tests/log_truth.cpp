#include "tests/log_truth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace truth {

namespace {

constexpr double kTurn = 2 * M_PI;
// Past how many pen widths a sharp corner is cut off (a mitre longer than that is bevelled).
constexpr float kMitreReach = 5;
// A pen's end, round or square, reaches no further than this many pen widths from its point.
constexpr float kCapReach = 0.75f;
// The grid of the index, in logical units.
constexpr float kCell = 32;
constexpr int kCols = static_cast<int>((pf::kAreaWidth + kCell - 1) / kCell);
constexpr int kRows = static_cast<int>((pf::kAreaHeight + kCell - 1) / kCell);

float Number(std::string_view token, const std::string& line) {
  float v = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), v);
  if (token.empty() || error != std::errc() || end != token.data() + token.size())
    throw std::invalid_argument("not a number \"" + std::string(token) + "\" in: " + line);
  return v;
}

// The fields of a line: its numbers in order, its name=value settings, and a poly's points.
struct Fields {
  std::vector<float> numbers;
  std::vector<std::pair<std::string_view, std::string_view>> named;
  std::vector<pf::Point> points;
  const std::string* line;

  float At(size_t i) const {
    if (i >= numbers.size()) throw std::invalid_argument("too few numbers in: " + *line);
    return numbers[i];
  }
  const std::string_view* Find(std::string_view key) const {
    for (const auto& [k, v] : named)
      if (k == key) return &v;
    return nullptr;
  }
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  float Get(std::string_view key) const {
    const std::string_view* v = Find(key);
    if (!v) throw std::invalid_argument("no " + std::string(key) + "= in: " + *line);
    return Number(*v, *line);
  }
};

// Splits `fields`, a part of `line`, at its blanks.
Fields Split(const std::string& line, std::string_view fields) {
  Fields f;
  f.line = &line;
  while (!fields.empty()) {
    const size_t blank = fields.find(' ');
    const std::string_view t = fields.substr(0, blank);
    fields = blank == std::string_view::npos ? std::string_view() : fields.substr(blank + 1);
    if (t.empty()) continue;
    const size_t eq = t.find('='), comma = t.find(',');
    if (eq != std::string_view::npos) f.named.emplace_back(t.substr(0, eq), t.substr(eq + 1));
    else if (comma != std::string_view::npos)
      f.points.push_back({Number(t.substr(0, comma), line), Number(t.substr(comma + 1), line)});
    else f.numbers.push_back(Number(t, line));
  }
  return f;
}

// The cells of a text, as its glyphs stand: a character of one byte on the page (ASCII and the
// half-width kana) has a half-width cell, every other a full one.
float TextCells(const std::string& utf8) {
  float cells = 0;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    const int bytes = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    char32_t cp = b;
    if (bytes == 3 && i + 2 < utf8.size())
      cp = ((b & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F);
    cells += cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F) ? 0.5f : 1;
    i += bytes;
  }
  return cells;
}

// The text between the quotes that end a text line, unescaped.
std::string QuotedText(const std::string& line, size_t* quote) {
  const size_t italic = line.find(" italic=");
  *quote = italic == std::string::npos ? std::string::npos : line.find(" \"", italic);
  if (*quote == std::string::npos || line.back() != '"' || line.size() < *quote + 3)
    throw std::invalid_argument("no quoted text in: " + line);
  std::string out;
  for (size_t i = *quote + 2; i + 1 < line.size(); ++i) {
    if (line[i] == '\\' && i + 2 < line.size()) ++i;
    out += line[i];
  }
  return out;
}

float Hypot(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }

float SegmentDistance(float x, float y, pf::Point a, pf::Point b) {
  const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  float t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return Hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

// How far from a corner, where the path comes in from `a` and leaves towards `b`, the pen's
// corner can reach: the tip of a mitre, unless so sharp a corner is bevelled, or a round end.
float CornerReach(pf::Point a, pf::Point v, pf::Point b, float pen) {
  const float la = Hypot(a.x - v.x, a.y - v.y), lb = Hypot(b.x - v.x, b.y - v.y);
  if (la == 0 || lb == 0) return kCapReach * pen;
  const float cosine = std::clamp(((a.x - v.x) * (b.x - v.x) + (a.y - v.y) * (b.y - v.y)) / (la * lb), -1.0f, 1.0f);
  const float halfSine = std::sin(std::acos(cosine) / 2);
  const float tip = halfSine > 0 ? pen / 2 / halfSine : 1e30f;
  return std::max(tip <= kMitreReach * pen ? tip : pen / 2, kCapReach * pen);
}

// The turns an arc runs through, clockwise on the screen: where it starts and how far it goes.
void ArcSpan(const Op& op, double* start, double* span) {
  *start = kTurn * op.from;
  double end = kTurn * op.to;
  if (end < *start) end += kTurn * std::ceil((*start - end) / kTurn);
  *span = end - *start;
}

pf::Point ArcPoint(const Op& op, double angle) {
  return {op.x1 + op.r * static_cast<float>(std::cos(angle)), op.y1 + op.r * static_cast<float>(std::sin(angle))};
}

// Whether the direction from the arc's centre to (x, y) lies within the turns the arc runs.
bool WithinSpan(const Op& op, float x, float y) {
  double start, span;
  ArcSpan(op, &start, &span);
  if (span >= kTurn) return true;
  double t = std::fmod(std::atan2(y - op.y1, x - op.x1) - start, kTurn);
  if (t < 0) t += kTurn;
  return t <= span;
}

float ArcDistance(const Op& op, float x, float y) {
  double start, span;
  ArcSpan(op, &start, &span);
  if (WithinSpan(op, x, y)) return std::fabs(Hypot(x - op.x1, y - op.y1) - op.r);
  const pf::Point a = ArcPoint(op, start), b = ArcPoint(op, start + span);
  return std::min(Hypot(x - a.x, y - a.y), Hypot(x - b.x, y - b.y));
}

// Non-zero winding: the polygon as it is filled, self-crossings included.
bool InsidePolygon(const std::vector<pf::Point>& p, float x, float y) {
  int winding = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const pf::Point a = p[i], b = p[(i + 1) % p.size()];
    const float side = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
    if (a.y <= y && b.y > y && side > 0) ++winding;
    else if (a.y > y && b.y <= y && side < 0) --winding;
  }
  return winding != 0;
}

bool Finite(const Op& op) {
  for (float v : {op.x1, op.y1, op.x2, op.y2, op.r, op.from, op.to, op.pen, op.width, op.height, op.cell})
    if (!std::isfinite(v)) return false;
  for (const pf::Point& p : op.points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

std::string Hex(uint32_t rgb) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%06x", rgb);
  return buf;
}

// Where an operation's footprint may reach at the most, with `p` for anti-aliasing, before the
// shape's own test.
void SetReach(Op& op, float p) {
  const float pen = op.pen;
  switch (op.kind) {
    case Op::kCls:
      break;
    case Op::kLine:
      op.bx0 = std::min(op.x1, op.x2) - kCapReach * pen - p; op.bx1 = std::max(op.x1, op.x2) + kCapReach * pen + p;
      op.by0 = std::min(op.y1, op.y2) - kCapReach * pen - p; op.by1 = std::max(op.y1, op.y2) + kCapReach * pen + p;
      break;
    case Op::kBox:
    case Op::kFill:
      op.bx0 = op.x1 - pen / 2 - p; op.bx1 = op.x2 + pen / 2 + p;
      op.by0 = op.y1 - pen / 2 - p; op.by1 = op.y2 + pen / 2 + p;
      break;
    case Op::kCircle:
    case Op::kArc:
    case Op::kSector: {
      const float reach = op.r + kMitreReach * pen + p;
      op.bx0 = op.x1 - reach; op.bx1 = op.x1 + reach; op.by0 = op.y1 - reach; op.by1 = op.y1 + reach;
      break;
    }
    case Op::kPoly:
      op.bx0 = op.by0 = 1e30f; op.bx1 = op.by1 = -1e30f;
      for (const pf::Point& q : op.points) {
        op.bx0 = std::min(op.bx0, q.x); op.bx1 = std::max(op.bx1, q.x);
        op.by0 = std::min(op.by0, q.y); op.by1 = std::max(op.by1, q.y);
      }
      op.bx0 -= kMitreReach * pen + p; op.bx1 += kMitreReach * pen + p;
      op.by0 -= kMitreReach * pen + p; op.by1 += kMitreReach * pen + p;
      break;
    case Op::kText: {
      // Glyphs keep to their cells but for slant, accents, descenders, and letters set on a
      // body a little larger than the size: half a cell's height or width round them, and
      // below them three quarters of the body.
      const float body = op.height + 2 * std::fabs(op.height / std::max(op.size, 1e-3f));
      const float side = std::max(body, op.cell) / 2 + p;
      op.bx0 = op.x1 - side; op.bx1 = op.x1 + op.width + side;
      op.by0 = op.y1 - body / 2 - p; op.by1 = op.y1 + body * 1.75f + p;
      break;
    }
  }
  op.known = Finite(op);
  if (!op.known) {
    // Nothing can be said of what it paints: it may have painted anything.
    op.bx0 = op.by0 = -1e30f;
    op.bx1 = op.by1 = 1e30f;
  }
}

}  // namespace

Op ReadLine(const std::string& line) {
  Op op;
  op.line = line;
  const size_t blank = line.find(' ');
  const std::string name = line.substr(0, blank);
  if (name == "cls" && blank == std::string::npos) return op;
  size_t quote = line.size();
  std::string text;
  if (name == "text") text = QuotedText(line, &quote);
  const std::string_view fields =
      blank == std::string::npos ? std::string_view() : std::string_view(line).substr(blank + 1, quote - blank - 1);
  const Fields f = Split(line, fields);
  op.colour = static_cast<int>(f.Get("c"));
  if (name != "text") {
    // A pen of no width still paints a hairline of one unit.
    const float w = f.Get("w");
    op.pen = w > 1 ? w : 1;
  }
  if (name == "line" || name == "box" || name == "fill") {
    op.kind = name == "line" ? Op::kLine : name == "box" ? Op::kBox : Op::kFill;
    op.x1 = f.At(0); op.y1 = f.At(1); op.x2 = f.At(2); op.y2 = f.At(3);
    // A box's corners in order, the top-left first.
    if (name != "line") {
      if (op.x1 > op.x2) std::swap(op.x1, op.x2);
      if (op.y1 > op.y2) std::swap(op.y1, op.y2);
    }
    if (name == "fill") { op.filled = true; op.fillColour = static_cast<int>(f.Get("f")); }
  } else if (name == "circle") {
    op.kind = Op::kCircle;
    op.x1 = f.At(0); op.y1 = f.At(1);
    op.r = std::max(f.At(2), 0.0f);
    op.filled = f.Get("fill") != 0;
    op.fillColour = f.Has("f") ? static_cast<int>(f.Get("f")) : op.colour;
  } else if (name == "poly") {
    op.kind = Op::kPoly;
    op.points = f.points;
    op.filled = f.Has("f");
    if (op.filled) op.fillColour = static_cast<int>(f.Get("f"));
    if (op.points.empty()) throw std::invalid_argument("a poly without points: " + line);
  } else if (name == "arc" || name == "sector") {
    op.kind = name == "arc" ? Op::kArc : Op::kSector;
    op.x1 = f.At(0); op.y1 = f.At(1); op.r = std::max(f.At(2), 0.0f);
    op.from = f.At(3); op.to = f.At(4);
    op.filled = name == "sector";
    if (op.filled) op.fillColour = static_cast<int>(f.Get("f"));
  } else if (name == "text") {
    op.kind = Op::kText;
    op.x1 = f.At(0); op.y1 = f.At(1);
    op.size = f.Get("size");
    op.cell = std::fabs(op.size * f.Get("mx"));
    op.width = TextCells(text) * op.cell;
    op.height = std::fabs(op.size * f.Get("my"));
    if (!f.Has("font") || !f.Has("bold") || !f.Has("italic"))
      throw std::invalid_argument("a text without its font: " + line);
  } else {
    throw std::invalid_argument("a log line of no known kind: " + line);
  }
  return op;
}

std::string Describe(const Mismatch& m) {
  std::ostringstream out;
  out << "at (" << m.x << ", " << m.y << "), pixel " << m.px << "," << m.py << ": the fill's colour "
      << m.fill->fillColour << " is " << Hex(m.expected) << ", the screen shows " << Hex(m.actual)
      << "; log line " << m.fill->lineNo << ": " << m.fill->line;
  return out.str();
}

Page::Page(double scale) : scale_(scale), pad_(static_cast<float>(2 / scale)), cells_(kCols * kRows) {
  for (int k = 0; k < 16; ++k) palette_[k] = plain::Rgb(k);
}

Page::Page(const std::vector<std::string>& log, double scale) : Page(scale) {
  for (const std::string& line : log) Add(line);
}

void Page::Add(Op op) {
  ++lines_;
  if (op.kind == Op::kCls) {
    Empty();
    return;
  }
  op.lineNo = lines_;
  SetReach(op, pad_);
  ops_.push_back(std::move(op));
  held_.push_back(0);
  Index(ops_.size() - 1);
}

void Page::Empty() {
  ops_.clear();
  held_.clear();
  for (auto& cell : cells_) cell.clear();
}

void Page::Restart() {
  Empty();
  lines_ = 0;
}

void Page::Index(size_t i) {
  const Op& op = ops_[i];
  if (op.bx1 < 0 || op.by1 < 0 || op.bx0 > pf::kAreaWidth || op.by0 > pf::kAreaHeight) return;
  const int c0 = std::max(0, static_cast<int>(std::floor(std::max(op.bx0, -1.0f) / kCell)));
  const int r0 = std::max(0, static_cast<int>(std::floor(std::max(op.by0, -1.0f) / kCell)));
  const int c1 = std::min(kCols - 1, static_cast<int>(std::min(op.bx1, pf::kAreaWidth) / kCell));
  const int r1 = std::min(kRows - 1, static_cast<int>(std::min(op.by1, pf::kAreaHeight) / kCell));
  for (int row = r0; row <= r1; ++row)
    for (int col = c0; col <= c1; ++col) {
      std::vector<uint32_t>& cell = cells_[row * kCols + col];
      // A fill whose footprint holds the whole cell is the last to touch any point of it.
      if (op.kind == Op::kFill && op.known && op.bx0 <= col * kCell && op.by0 <= row * kCell &&
          op.bx1 >= (col + 1) * kCell && op.by1 >= (row + 1) * kCell) {
        for (uint32_t under : cell) --held_[under];
        cell.clear();
      }
      cell.push_back(static_cast<uint32_t>(i));
      ++held_[i];
    }
}

bool Page::Touches(const Op& op, float x, float y) const {
  if (x < op.bx0 || x > op.bx1 || y < op.by0 || y > op.by1) return false;
  if (!op.known) return true;
  const float p = pad_, pen = op.pen, half = pen / 2 + p, cap = kCapReach * pen + p;
  switch (op.kind) {
    case Op::kCls:
    case Op::kFill:
    case Op::kText:
      return true;
    case Op::kBox:
      // The pen along the box's edges: all but the inside away from them.
      return !(x > op.x1 + half && x < op.x2 - half && y > op.y1 + half && y < op.y2 - half);
    case Op::kLine: {
      const pf::Point a{op.x1, op.y1}, b{op.x2, op.y2};
      return SegmentDistance(x, y, a, b) <= half || Hypot(x - a.x, y - a.y) <= cap || Hypot(x - b.x, y - b.y) <= cap;
    }
    case Op::kCircle: {
      const float d = Hypot(x - op.x1, y - op.y1);
      // The outline starts and ends at the rightmost point, where its pen's end may stand.
      if (Hypot(x - (op.x1 + op.r), y - op.y1) <= cap) return true;
      return op.filled ? d <= op.r + half : std::fabs(d - op.r) <= half;
    }
    case Op::kArc:
    case Op::kSector: {
      if (ArcDistance(op, x, y) <= half) return true;
      double start, span;
      ArcSpan(op, &start, &span);
      const pf::Point c{op.x1, op.y1}, a = ArcPoint(op, start), b = ArcPoint(op, start + span);
      if (Hypot(x - a.x, y - a.y) <= cap || Hypot(x - b.x, y - b.y) <= cap) return true;
      if (op.kind == Op::kArc) return false;
      // A sector: its wedge, its two radii and the corner at the centre.
      if (Hypot(x - c.x, y - c.y) <= op.r && WithinSpan(op, x, y)) return true;
      if (SegmentDistance(x, y, c, a) <= half || SegmentDistance(x, y, b, c) <= half) return true;
      return Hypot(x - c.x, y - c.y) <= CornerReach(a, c, b, pen) + p;
    }
    case Op::kPoly: {
      const std::vector<pf::Point>& q = op.points;
      const size_t n = q.size();
      if (op.filled && n >= 3 && InsidePolygon(q, x, y)) return true;
      const size_t segments = op.filled ? n : n - 1;
      for (size_t i = 0; i < segments; ++i)
        if (SegmentDistance(x, y, q[i], q[(i + 1) % n]) <= half) return true;
      for (size_t i = 0; i < n; ++i) {
        const bool end = !op.filled && (i == 0 || i == n - 1);
        const float reach = end || n < 3 ? kCapReach * pen : CornerReach(q[(i + n - 1) % n], q[i], q[(i + 1) % n], pen);
        if (Hypot(x - q[i].x, y - q[i].y) <= reach + p) return true;
      }
      return false;
    }
  }
  return true;
}

const Op* Page::LastToTouch(float x, float y) const {
  if (!(x >= 0 && y >= 0 && x < pf::kAreaWidth && y < pf::kAreaHeight)) return nullptr;
  const int row = std::min(static_cast<int>(y / kCell), kRows - 1);
  const int col = std::min(static_cast<int>(x / kCell), kCols - 1);
  const std::vector<uint32_t>& cell = cells_[row * kCols + col];
  for (size_t k = cell.size(); k-- > 0;)
    if (Touches(ops_[cell[k]], x, y)) return &ops_[cell[k]];
  return nullptr;
}

bool Page::Inside(const Op& fill, float x, float y) const {
  const float m = fill.pen / 2 + pad_;
  return fill.kind == Op::kFill && fill.known && x > fill.x1 + m && x < fill.x2 - m && y > fill.y1 + m &&
         y < fill.y2 - m;
}

void Page::CheckPoint(const plain::Image& screen, float x, float y, std::vector<Mismatch>* out) const {
  const int px = static_cast<int>(std::floor(x * scale_)), py = static_cast<int>(std::floor(y * scale_));
  // Only pixels wholly within the area: the page ends at its edge, partway through a pixel.
  if (px < 0 || py < 0 || px >= screen.w || py >= screen.h || (px + 1) / scale_ > pf::kAreaWidth ||
      (py + 1) / scale_ > pf::kAreaHeight)
    return;
  // The pixel's centre: every shape that tints the pixel reaches within the pad of it.
  const float cx = static_cast<float>((px + 0.5) / scale_), cy = static_cast<float>((py + 0.5) / scale_);
  const Op* op = LastToTouch(cx, cy);
  if (!op || !Inside(*op, cx, cy)) return;
  ++compared_;
  const uint32_t expected = palette_[op->fillColour & 15], actual = screen.At(px, py);
  if (expected != actual) out->push_back({cx, cy, px, py, expected, actual, op});
}

std::vector<Mismatch> Page::Check(const plain::Image& screen, float grid) const {
  std::vector<Mismatch> out;
  compared_ = 0;
  for (float y = grid / 2; y < pf::kAreaHeight; y += grid)
    for (float x = grid / 2; x < pf::kAreaWidth; x += grid) CheckPoint(screen, x, y, &out);
  // A small fill may fall between the grid's points: each is looked at within its inside too.
  for (size_t i = 0; i < ops_.size(); ++i) {
    const Op& op = ops_[i];
    if (op.kind != Op::kFill || !held_[i] || !op.known) continue;
    const float m = op.pen / 2 + pad_ + 1 / static_cast<float>(scale_);
    const float x0 = std::max(op.x1 + m, 0.0f), x1 = std::min(op.x2 - m, pf::kAreaWidth);
    const float y0 = std::max(op.y1 + m, 0.0f), y1 = std::min(op.y2 - m, pf::kAreaHeight);
    if (x0 > x1 || y0 > y1) continue;
    for (float fy : {y0, (y0 + y1) / 2, y1})
      for (float fx : {x0, (x0 + x1) / 2, x1}) CheckPoint(screen, fx, fy, &out);
  }
  return out;
}

std::string Page::Report(const std::vector<Mismatch>& found) const {
  if (found.empty()) return "";
  std::ostringstream out;
  out << found.size() << " of " << compared_ << " points inside fills differ at scale " << scale_ << ":";
  // One example for each of the first few fills that do not show.
  std::set<const Op*> named;
  for (const Mismatch& m : found)
    if (named.size() < 5 && named.insert(m.fill).second) out << "\n  " << Describe(m);
  return out.str();
}

std::string CheckScreen(const std::vector<std::string>& log, const pf::Canvas& canvas, double scale) {
  Page page(log, scale);
  return page.Report(page.Check(plain::Redraw(canvas, scale)));
}

}  // namespace truth
