// Two constructions: the foot of a perpendicular, and a point of the half-ellipse over a segment.
#include <cmath>

#include "figures/extra/extra.h"
#include "figures/figures.h"

void DrawPerpendicularFoot(SharedState& s) {
  if (s.YA == s.TAKASA) {
    // Vertical, or the two points coincide: the foot is level with the point.
    s.DY = s.TAKASA;
    s.XII2 = s.DX;
  } else if (s.CX == s.BX) {
    s.DY = s.CCC0;
    s.XII2 = s.BX;
  } else {
    s.TBSI = (s.CX - s.BX) / (s.YA - s.TAKASA);
    s.TBSIYAKY = s.BX - s.TBSI * s.TAKASA;
    s.JYOUK = -1.0f / s.TBSI;
    s.t000C = s.DX - s.JYOUK * s.CCC0;
    // m - m' = m + 1/m never vanishes.
    s.DY = (s.t000C - s.TBSIYAKY) / (s.TBSI - s.JYOUK);
    s.XII2 = (s.TBSI * s.t000C - s.JYOUK * s.TBSIYAKY) / (s.TBSI - s.JYOUK);
  }
  s.rt->Circle(s.DY, s.XII2, 2, 15, true);
}

void ComputeArcPoint(SharedState& s) {
  s.DR = s.FU5_ST_H;
  s.MU_DO = s.IB8;
  s.ZY11 = s.ZY0;
  s.HAN = s.F;
  s.CCC0 = s.ZY0 - s.FU5_ST_H;
  s.DX = s.F - s.IB8;
  s.HH3 = std::sqrt(s.CCC0 * s.CCC0 + s.DX * s.DX) / 2.0f;
  s.T1 = s.FU5_ST_H + s.HH3;
  s.KAKKO1 = s.IB8;
  ComputeDirectionAngle(s);
  s.ZX4 = s.NAGASA1;
  s.t0004 = s.KAKUDO * s.AX / 180.0f;
  if (!(s.HH3 > 0.0f)) {
    // A chord of no length has no half-ellipse over it: its one point is the answer.
    s.II = s.FU5_ST_H;
    s.XI1 = s.IB8;
    return;
  }
  s.HH5 = s.T1 + s.HH3 * std::cos(s.t0004);
  s.ITI = s.KAKKO1 - (s.DrawDottedArc_Y / s.HH3) * s.HH3 * std::sin(s.t0004);
  s.ZY0 = s.HH5;
  s.F = s.ITI;
  ComputeDirectionAngle(s);
  const float ux = s.HH5 - s.FU5_ST_H, uy = s.ITI - s.IB8;
  s.AIDA = std::sqrt(ux * ux + uy * uy);
  s.II = s.FU5_ST_H + s.AIDA * std::cos(s.ZX4 + s.NAGASA1);
  s.XI1 = s.IB8 - s.AIDA * std::sin(s.ZX4 + s.NAGASA1);
}
