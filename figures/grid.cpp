#include <cmath>

#include "figures/colour.h"
#include "figures/figures.h"

namespace {

// One family of grid lines: index 0 first (drawn whatever the count), then 1, 2, ... while the
// index stays within `count`, read once; every fifth line heavy. `line` draws line i.
template <typename DrawLine>
void GridLines(SharedState& s, float& index, float count, DrawLine line) {
  for (index = 0;;) {
    const bool heavy = std::fmod(index, 5.0f) == 0.0f;
    s.rt->SetDrawWidth(heavy ? 3.0f : 1.0f);
    line(index, FigureColour(heavy ? s.X14 : s.X13));
    const float next = index + 1.0f;
    // A count too large for the counter to pass would never end.
    if (next == index) break;
    index = next;
    if (!(index <= count)) break;
  }
}

}  // namespace

void DrawSquareGrid(SharedState& s) {
  s.KAI = s.rt->GetDrawWidth();
  s.R = s.TA1;
  s.LT1 = s.TA2;
  s.GY1 = s.R + s.NAKA * s.RR;
  s.ZY = s.LT1 + s.NAKA * s.X8;
  s.HH = s.R;
  s.GX1 = s.ZY;
  // The light colour of the background leaves only the cell frame: nothing is drawn.
  if (s.X13 != 15.0f) {
    s.X14 = 14;
    float column = 0;
    GridLines(s, column, s.RR, [&](float i, int c) {
      const float x = s.R + s.NAKA * i;
      s.rt->Line(x, s.LT1, x, s.ZY, c);
    });
    GridLines(s, s.XI0, s.X8, [&](float j, int c) {
      const float y = s.ZY - s.NAKA * j;
      s.rt->Line(s.R, y, s.GY1, y, c);
    });
  }
  s.rt->SetDrawWidth(s.KAI);
}

namespace {

// A line through two points as slope and intercept; a vertical one keeps its x instead.
struct LineForm {
  float slope = 0, intercept = 0;
  bool vertical = false;
};

LineForm FormOf(SharedState& s, float xa, float ya, float xb, float yb) {
  LineForm f;
  if (yb == ya) {
    f.intercept = ya;  // horizontal, or the two points coincide
  } else if (xb == xa) {
    f.vertical = true;
    f.slope = 1000;  // the mark the figures keep for a vertical line
    s.AY1 = xa;
  } else {
    f.slope = (yb - ya) / (xb - xa);
    f.intercept = ya - f.slope * xa;
  }
  return f;
}

}  // namespace

void IntersectLines(SharedState& s) {
  const LineForm a = FormOf(s, s.TAKASA, s.BX, s.YA, s.CX);
  const LineForm b = FormOf(s, s.CCC0, s.DX, s.X21, s.XII1);
  // A vertical line has no intercept: the one held from before stays.
  s.GX2 = a.slope;
  if (!a.vertical) s.GY2 = a.intercept;
  s.IntersectLines_slopeB = b.slope;
  if (!b.vertical) s.IntersectLines_interceptB = b.intercept;
  // Vertical lines are told by their own mark, so a sloping line whose slope happens to come
  // out at the marker value still meets the others where it should.
  if (a.vertical && b.vertical) return;
  if (a.vertical) {
    s.BY1 = b.slope * s.AY1 + b.intercept;
    return;
  }
  if (b.vertical) {
    s.BY1 = a.slope * s.AY1 + a.intercept;
    return;
  }
  if (a.slope == b.slope) return;  // parallel: no crossing
  const float ds = b.slope - a.slope, di = b.intercept - a.intercept;
  s.AY1 = -di / ds;
  s.BY1 = (-a.slope * di + ds * a.intercept) / ds;
}
