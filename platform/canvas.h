#pragma once
// The persistent drawing of one program window, in the logical units of the 1440 x 900 drawing
// area. Every platform drawing operation lands here: it is written to the draw log (when one is
// open) and kept in a display list from which either backend renders the page at any pixel
// size. An operation that repaints exactly what an earlier one painted (the same shape, or the
// same text in the same place) replaces it, and a filled box drops what it covers, so erasing by
// redrawing in colour 15 leaves no fringe and the list stays small however long a pupil works.
#include <cstdio>
#include <memory>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _cairo cairo_t;

namespace pf {

constexpr float kAreaWidth = 1440.0f;
constexpr float kAreaHeight = 900.0f;

struct Point {
  float x, y;
};

// Drawing settings that the program changes with the font and pen operations.
struct DrawState {
  std::string fontName;  // CP932, as the program selected it
  float fontSize = 16;
  bool bold = false;
  bool italic = false;
  float penWidth = 1;
};

struct DrawOp {
  enum Kind { kLine, kBox, kFill, kCircle, kPoly, kArc, kText } kind = kLine;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // circle and arc: x1,y1 centre, x2 radius
  int colour = 0;
  int fillColour = 0;       // kFill; a filled circle, polygon or arc (a disc, a closed polygon, a sector)
  bool filled = false;      // kCircle, kPoly (closed), kArc (a sector)
  bool ownFill = false;     // kCircle, kPoly, kArc: filled with fillColour, outlined with colour
  float start = 0, end = 0; // kArc: fractions of a turn, clockwise from the positive x direction
  float penWidth = 1;
  std::vector<Point> points;  // kPoly
  // kText
  std::string text;  // CP932
  float magH = 1, magV = 1;
  std::string fontName;
  float fontSize = 16;
  bool bold = false, italic = false;
  bool live = true;
};

// Whether `later`, drawn after `earlier`, paints over all that `earlier` painted, so that the
// display list drops `earlier`: the same shape in the same place, or a filled box over all of it.
bool Covers(const DrawOp& later, const DrawOp& earlier);

// Paints one operation as it stands, with nothing skipped or stamped (the display list's plain
// meaning; tests paint a page this way to check Render's shortcuts).
void DrawOperation(cairo_t* cr, const DrawOp& op);

// Clips `cr`, scaled to the page, to the drawing area, its edges on whole device pixels.
void ClipToArea(cairo_t* cr);

// Told of every operation that lands on the page (one wholly outside the area never does) and of
// every clear: tests keep their own plain list with it.
class CanvasObserver {
 public:
  virtual ~CanvasObserver() = default;
  virtual void Drawn(const DrawOp& op) = 0;
  virtual void Cleared() = 0;
};

class Canvas {
 public:
  Canvas();
  ~Canvas();

  // Drawing operations (colours are palette numbers 0 to 15).
  void Clear();
  void Line(float x1, float y1, float x2, float y2, int colour);
  void Box(float x1, float y1, float x2, float y2, int colour);
  void Fill(float x1, float y1, float x2, float y2, int colour, int fillColour);
  void Circle(float x, float y, float r, int colour, bool filled);
  void Poly(const std::vector<Point>& pts, int colour);
  // A closed polygon filled with `fillColour` and outlined in `colour`; fewer than three points
  // draw nothing.
  void FilledPoly(const std::vector<Point>& pts, int colour, int fillColour);
  // A disc filled with `fillColour` and outlined in `colour` at the pen width; a radius of 0 or
  // less draws nothing.
  void Disc(float x, float y, float r, int colour, int fillColour);
  // An arc about (x, y), clockwise on the screen from `start` to `end`, each a fraction of a full
  // turn from the positive x direction; a radius of 0 or less draws nothing.
  void Arc(float x, float y, float r, float start, float end, int colour);
  // The same arc closed through the centre, filled with `fillColour` and outlined in `colour`.
  void Sector(float x, float y, float r, float start, float end, int colour, int fillColour);
  // Text with the top-left corner of its first glyph cell at (x, y).
  void Text(float x, float y, float magH, float magV, int colour, const std::string& cp932);

  DrawState& State() { return st_; }
  const DrawState& State() const { return st_; }

  // The draw log: one line per operation, in the format the replay driver writes.
  void OpenLog(std::FILE* f) { log_ = f; }
  // Also collect the log in memory (tests read it back).
  void CaptureLog(bool on) { capture_ = on; captured_.clear(); }
  const std::string& CapturedLog() const { return captured_; }
  void ClearCapturedLog() { captured_.clear(); }

  // Renders the whole page onto `cr`, which the caller has scaled so that one logical unit is
  // `scale` device pixels.
  void Render(cairo_t* cr, double scale) const;
  // Writes the page at 1440 x 900 pixels as PNG; returns false when the file cannot be written.
  bool WritePng(const std::string& path, double scale = 1.0) const;

  // The display list in painting order, dropped operations marked not live.
  const std::vector<DrawOp>& Operations() const { return ops_; }
  void Observe(CanvasObserver* observer) { observer_ = observer; }

  // Bumped by every change, so a window presents only when something changed.
  unsigned long Generation() const { return generation_; }
  size_t LiveOps() const;

  // The part of the page that changed since the last call (logical units), so that a window
  // repaints only that part: empty when nothing changed, the whole area after a clear.
  struct Damage {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  Damage TakeDamage();
  // `part` widened so that every shape meeting it lies wholly inside, but boxes: cairo paints a
  // glyph, a slanted stroke or a curve cut by the edge of a clip a little differently from the
  // same shape whole, so a part repainted alone is painted with its shapes whole.
  Damage WithWholeShapes(Damage part) const;

 private:
  void Add(DrawOp op);
  void AddArc(const char* name, float x, float y, float r, float start, float end, int colour, bool filled,
              int fillColour);
  void AddTwoPoint(DrawOp::Kind kind, const char* name, float x1, float y1, float x2, float y2, int colour,
                   int fillColour);
  bool Logging() const { return log_ || capture_; }
  void Log(const std::string& line);
  void Touch(float x0, float y0, float x1, float y1);

  DrawState st_;
  // The colour under everything drawn: the white page, until the window is cleared (only the
  // error screen clears it), which leaves it dark so that the message in yellow reads.
  int ground_ = 15;
  std::vector<DrawOp> ops_;
  size_t dead_ = 0;
  // Indexes of the display list, so that adding an operation costs about the same on a full page
  // as on an empty one: the operations by their exact geometry (what a repaint in place
  // replaces), and by the grid cell that holds the top-left corner of what each paints (all that
  // a fill covers has its corner in a cell the fill meets). Entries of dead operations are
  // dropped when met, and both are rebuilt when the list is compacted.
  std::unordered_map<uint64_t, std::vector<uint32_t>> byGeometry_;
  std::vector<std::vector<uint32_t>> cells_;
  void Index(uint32_t i);
  void Reindex();
  CanvasObserver* observer_ = nullptr;
  std::FILE* log_ = nullptr;
  bool capture_ = false;
  std::string captured_;
  unsigned long generation_ = 0;
  Damage damage_;
};

// The RGB of a palette colour (0-15).
void PaletteRgb(int colour, double* r, double* g, double* b);

}  // namespace pf
