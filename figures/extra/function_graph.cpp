// Graphs of y = a/x, y = a x^2, y = a x + b and a x + b y = c on a coordinate plane, as rows of
// 5001 dots (or one stroke for a vertical line), with a label after the graph.
#include "figures/colour.h"
#include "figures/extra/extra.h"
#include "figures/extra/plane.h"

namespace {

constexpr float kSteps = 5000;

float FunctionValue(const SharedState& s, float x) {
  if (s.R1B1 == 1.0f) return s.P2 / x;
  if (s.R1B1 == 2.0f) return s.P2 * (x * x);  // a times the square of x
  return s.P2 * x + s.RABM;
}

// Every kind but the straight line y = a x + b steps over x = 0 (a/x has no value there).
bool AvoidsZero(const SharedState& s) { return s.R1B1 != 3.0f; }

}  // namespace

void PlotFunctionDots(SharedState& s) {
  const float xScale = ScaleOrOne(s.DrawCoordinateGrid_R1B), yScale = ScaleOrOne(s.RTASKAI2);
  float x = s.TBSI;
  s.TANI = kSteps;
  if (AvoidsZero(s) && x == 0.0f) x = 0.002f;
  s.DS1 = x;
  float y = FunctionValue(s, x);
  const float step = (s.JYOUK - s.TBSI) / s.TANI;
  const int c = FigureColour(s.X14);
  CountedLoop(s.XI0, 0, s.TANI, [&](float) {
    const float px = s.HH + s.NAKA * x / xScale;
    const float py = s.GX1 - s.NAKA * y / yScale;
    if (s.LT1 <= py && py <= s.ZY) {
      s.DSM1 = px;
      s.DSM2 = py;
      s.rt->Circle(px, py, 1, c, true);
    }
    x = x + step;
    if (AvoidsZero(s) && x == 0.0f) x = x + step;
    y = FunctionValue(s, x);
  });
}

void DrawVerticalGraphLine(SharedState& s) {
  s.rt->SetDrawWidth(5);
  // The line stands where a dot of x = BAIX would: its x is scaled as the dots' x are.
  const float x = s.HH + s.NAKA * s.BAIX / ScaleOrOne(s.DrawCoordinateGrid_R1B);
  const float yScale = ScaleOrOne(s.RTASKAI2);
  const float top = s.GX1 - s.NAKA * s.t000C / yScale;
  s.rt->Line(x, s.GX1 - s.NAKA * s.TBSIYAKY / yScale, x, top, FigureColour(s.X14));
  s.DSM1 = x + 10.0f;
  s.DSM2 = top;
}

void DrawFunctionGraph(SharedState& s) {
  const float pen = s.rt->GetDrawWidth();
  s.DrawCoordinateGrid_R1B = ScaleOrOne(s.DrawCoordinateGrid_R1B);
  s.RTASKAI2 = ScaleOrOne(s.RTASKAI2);
  bool drawn = true;
  if (s.R1B1 == 4.0f && s.RABM == 0.0f) {
    // a x = c: the vertical line x = c/a; with a = 0 as well there is no line at all.
    if (s.P2 == 0.0f) {
      drawn = false;
    } else {
      s.BAIX = s.BAIX / s.P2;
      DrawVerticalGraphLine(s);
    }
  } else if (s.R1B1 == 4.0f) {
    const float b = s.RABM;
    s.P2 = -s.P2 / b;
    s.RABM = s.BAIX / b;
    s.R1B1 = 3;
    PlotFunctionDots(s);
  } else {
    PlotFunctionDots(s);
  }
  // The label follows the graph: at its last dot, or beside the line's upper end.
  if (drawn) PlaneLabel(s, s.DSM1, s.DSM2);
  ResetShiftAndScales(s);
  s.rt->SetDrawWidth(pen);
}
