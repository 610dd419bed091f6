#include <cmath>
#include <utility>

#include "figures/colour.h"
#include "figures/figures.h"

namespace {

// One shaft and one head; the tip is (FU5_ST_H, IB8) after the head-end exchange.
void ArrowPass(SharedState& s) {
  if (s.Y != -1.0f) {
    std::swap(s.II, s.FU5_ST_H);
    std::swap(s.XI1, s.IB8);
  }
  s.CCC0 = s.FU5_ST_H - s.II;
  s.DX = s.IB8 - s.XI1;
  s.MOTOA = std::sqrt(s.CCC0 * s.CCC0 + s.DX * s.DX);
  // Two equal ends give no direction to set a head along: nothing to draw.
  if (!(s.MOTOA > 0.0f)) return;
  const int c = FigureColour(s.X13);
  s.rt->Line(s.II, s.XI1, s.FU5_ST_H, s.IB8, c);
  s.X21 = s.CCC0 / s.MOTOA;
  s.XII1 = s.DX / s.MOTOA;
  s.DY = s.FU5_ST_H - s.P * s.X21;
  s.XII2 = s.IB8 - s.P * s.XII1;
  const float half = s.P / 2.0f;
  s.ZY0 = s.DY - half * s.XII1;
  s.F = s.XII2 + half * s.X21;
  s.T1 = s.DY + half * s.XII1;
  s.KAKKO1 = s.XII2 - half * s.X21;
  s.rt->Line(s.ZY0, s.F, s.FU5_ST_H, s.IB8, c);
  s.rt->Line(s.T1, s.KAKKO1, s.FU5_ST_H, s.IB8, c);
}

}  // namespace

void DrawArrow(SharedState& s) {
  ArrowPass(s);
  if (s.HENK1 == 2.0f) {
    // The second head: the same arrow with its ends exchanged.
    std::swap(s.II, s.FU5_ST_H);
    std::swap(s.XI1, s.IB8);
    ArrowPass(s);
    s.HENK1 = 0;
  }
  s.Y = 0;
}

void Arrow(SharedState& s, float x0, float y0, float x1, float y1, float colour) {
  s.FU5_ST_H = x0;
  s.IB8 = y0;
  s.II = x1;
  s.XI1 = y1;
  s.Y = 1;
  s.HENK1 = 1;
  s.P = 16;
  s.X13 = colour;
  DrawArrow(s);
}
