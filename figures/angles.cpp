#include <cmath>
#include <utility>

#include "figures/colour.h"
#include "figures/figures.h"
#include "platform/numbers.h"
#include "shell/plain_text.h"

namespace {

constexpr float kPi = 3.14159f;

// The direction of (qx, qy) seen from (ox, oy): counter-clockwise as the screen is seen, the
// quarter turns taken from the toolkit's pi; a point level with and left of the origin, or the
// origin itself, lies at pi.
float Direction(float ox, float oy, float qx, float qy, float pi) {
  const float dx = qx - ox, dy = qy - oy;
  if (qy > oy) return 3.0f * pi / 2.0f + std::atan(dx / dy);
  if (qy < oy) return pi / 2.0f + std::atan(dx / dy);
  return qx > ox ? 0.0f : pi;
}

}  // namespace

void ComputeDirectionAngle(SharedState& s) {
  s.AX = kPi;
  s.NAGASA1 = Direction(s.FU5_ST_H, s.IB8, s.ZY0, s.F, s.AX);
}

void ComputeRayAngles(SharedState& s) {
  s.AX = kPi;
  s.NAGASA1 = Direction(s.FU5_ST_H, s.IB8, s.ZY0, s.F, s.AX);
  s.XX1 = 1.0f - s.NAGASA1 / (2.0f * s.AX);
  s.YY1 = s.NAGASA1;
  s.NAGASA1 = Direction(s.FU5_ST_H, s.IB8, s.T1, s.KAKKO1, s.AX);
  s.AIDA1 = 1.0f - s.NAGASA1 / (2.0f * s.AX);
  s.ZX2 = s.NAGASA1;
  if (s.A41 == -1.0f) {
    std::swap(s.XX1, s.AIDA1);
    std::swap(s.YY1, s.ZX2);
  }
  // Halfway along the counter-clockwise turn from the first ray to the second; when that turn
  // passes the direction to the right the plain mean lies opposite.
  s.ZY2 = (s.YY1 + s.ZX2) / 2.0f;
  if (s.YY1 > s.ZX2) s.ZY2 = s.ZY2 + s.AX;
}

void ComputeAngleDegrees(SharedState& s) {
  ComputeRayAngles(s);
  if (s.YY1 > s.ZX2) s.ZX2 = s.ZX2 + 2.0f * s.AX;
  s.ZY2 = s.ZX2 - s.YY1;
  s.t0004 = s.ZY2 * 180.0f / s.AX;
  // Tenths of a degree, to the nearest.
  const float tenths = std::nearbyint(10.0f * s.t0004);
  s.A_s = pf::Str(tenths / 10.0f);
  RemoveSpaces(s);
  s.HH2_s = s.A_s;
}

void DrawAngleCornerMark(SharedState& s) {
  ComputeRayAngles(s);
  const pf::Point q1{s.FU5_ST_H + s.P * std::cos(s.YY1), s.IB8 - s.P * std::sin(s.YY1)};
  const pf::Point q2{s.FU5_ST_H + s.P * std::cos(s.ZX2), s.IB8 - s.P * std::sin(s.ZX2)};
  const pf::Point corner{q1.x + s.P * std::cos(s.ZX2), q1.y - s.P * std::sin(s.ZX2)};
  s.rt->Poly({q1, corner, q2}, FigureColour(s.X13));
}
