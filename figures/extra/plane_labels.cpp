// On a coordinate plane just drawn: the values of the heavy lines to one decimal, and a point
// marked by a dot with its label.
#include <cmath>
#include <limits>

#include "figures/colour.h"
#include "figures/extra/extra.h"
#include "figures/extra/plane.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "render/say.h"
#include "shell/plain_text.h"

namespace {

std::string CleanNumber(SharedState& s, float v) {
  s.A_s = pf::Str(v);
  RemoveSpaces(s);
  return s.A_s;
}

// The tenths in the magnitude of v, cut off, not rounded: 1.25 holds 12. A whole number of
// tenths that single precision lands a hair below (0.02 times 10 gives 0.19999999) keeps that
// tenth; only such float error is forgiven, so a true 0.79 still holds 7. The scale, its product
// with the index and ten times that each round once, by at most half a unit in the last place.
float TenthsCut(float v) {
  const float tenths = 10.0f * std::fabs(v);
  const float nearest = std::nearbyint(tenths);
  const float floatError = 3.0f * (std::numeric_limits<float>::epsilon() / 2.0f) * nearest;
  return std::fabs(tenths - nearest) <= floatError ? nearest : pf::Int(tenths);
}

// The value v = k times the scale as its whole part P1_s (signed) and its tenths digit P2_s, cut
// off, not rounded.
void SplitValue(SharedState& s, float v) {
  const float tenths = TenthsCut(v);
  s.HHP = pf::Int(tenths / 10.0f);
  s.HH1 = std::fmod(tenths, 10.0f);
  s.P1_s = CleanNumber(s, s.HHP);
  if (v < 0.0f) s.P1_s = "-" + s.P1_s;
  s.P2_s = CleanNumber(s, s.HH1);
}

// The label of one heavy line: the whole part, or the whole part and the tenths digit with a
// point drawn apart between them, 4 lower. `place` gives the label's top-left from its length.
template <typename Place>
void ScaleLabel(SharedState& s, Place place) {
  s.YMOTO = 0;
  s.KKAI_s = s.HH1 == 0.0f ? s.P1_s : s.P1_s + s.P2_s;
  const pf::Point at = place(static_cast<float>(pf::KLen(s.KKAI_s)));
  s.DSM1 = at.x;
  s.DSM2 = at.y;
  PlaneText(s, s.DSM1, s.DSM2, 2, 1, s.KKAI_s);
  if (s.HH1 == 0.0f) return;
  const float wholeLength = static_cast<float>(pf::KLen(s.P1_s));
  PlaneText(s, at.x + s.NAGASA * wholeLength - 6.0f, at.y + 4.0f, 2, 1, ".");
}

}  // namespace

void DrawDecimalScaleLabels(SharedState& s) {
  s.rt->SetFontSize(s.NAGASA);
  CountedLoop(s.XI0, s.TBSI, s.JYOUK, [&](float k) {
    SplitValue(s, k * s.DrawCoordinateGrid_R1B);
    if (k == 0.0f || !IsMultipleOfFive(k)) return;
    const float x = s.HH + s.NAKA * k;
    ScaleLabel(s, [&](float n) { return pf::Point{x - s.NAGASA * n / 2.0f, s.GX1 + 4.0f}; });
  });
  CountedLoop(s.XI0, s.TBSIYAKY, s.t000C, [&](float k) {
    SplitValue(s, k * s.RTASKAI2);
    if (k == 0.0f || !IsMultipleOfFive(k)) return;
    const float y = s.GX1 - s.NAKA * k - s.NAGASA / 2.0f;
    ScaleLabel(s, [&](float n) { return pf::Point{s.HH - s.NAGASA * n, y}; });
  });
  s.rt->SetFontSize(16);
}

void DrawLabelledPoint(SharedState& s) {
  s.DrawCoordinateGrid_R1B = ScaleOrOne(s.DrawCoordinateGrid_R1B);
  s.RTASKAI2 = ScaleOrOne(s.RTASKAI2);
  s.FY = s.HH + s.NAKA * s.GX / s.DrawCoordinateGrid_R1B;
  s.N2 = s.GX1 - s.NAKA * s.GY / s.RTASKAI2;
  // A dot of no size shows nothing.
  if (s.AIDA > 0.0f) s.rt->Circle(s.FY, s.N2, s.AIDA, FigureColour(s.X14), true);
  PlaneLabel(s, s.FY - 20.0f, s.N2 - 40.0f);
  ResetShiftAndScales(s);
}

void PlaneLabel(SharedState& s, float x, float y) { Say(s, x + s.TBBO, y + s.TBBOYAKX, s.X14, s.ZX1_s); }

void ResetShiftAndScales(SharedState& s) {
  s.TBBO = 0;
  s.TBBOYAKX = 0;
  s.DrawCoordinateGrid_R1B = 1;
  s.RTASKAI2 = 1;
}
