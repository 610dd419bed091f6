// The bar chart of the averages unit: bars on a horizontal axis, a grid of rows drawn over them
// (every fifth line heavier), the axes, the origin's value, the bars' labels, a scale label on
// every second line and the unit at the top of the vertical axis.
#include <cmath>

#include "lessons/quenby/quenby.h"
#include "render/rich_text.h"
#include "render/say.h"

void DrawBarChart(QuenbyState& s) {
  const float axisY = s.TA2 + s.X * s.X8;
  const float right = s.TA1 + s.B4 * s.RR + 20;
  s.X14 = 1;
  s.X13 = 0;
  s.R = s.TA1;
  s.LT1 = s.TA2;
  s.ZY = axisY;
  s.HH = s.TA1;
  s.GX1 = axisY;
  s.GY1 = right;
  // Bars with the pen the caller left; a gap of 20 at each slot's left.
  for (s.XI0 = 1; s.XI0 <= s.RR; ++s.XI0) {
    const int colour = static_cast<int>(s.HOUKOU);
    s.rt->Fill(s.TA1 + 20 + s.B4 * (s.XI0 - 1), axisY - s.X * s.t0014_a(s.XI0) / 10, s.TA1 + s.B4 * s.XI0, axisY,
               colour, colour);
  }
  // The grid over the bars: one row per 10 of value.
  for (s.XI0 = 0; s.XI0 <= s.X8; ++s.XI0) {
    const bool heavy = std::fmod(s.XI0, 5.0f) == 0;
    s.rt->SetDrawWidth(heavy ? 3 : 2);
    const float y = axisY - s.X * s.XI0;
    s.rt->Line(s.TA1, y, right, y, static_cast<int>(heavy ? s.X14 : s.X13));
  }
  s.rt->SetDrawWidth(5);
  s.rt->Line(s.TA1, axisY, right, axisY, 0);
  s.rt->Line(s.TA1, axisY, s.TA1, s.TA2, 0);
  // The origin's value ends at the vertical axis when it has three digits.
  Say(s, s.TA1 - 81, axisY - 22, 0, NumberText(s, s.t0014_a(0)));
  for (s.XI0 = 1; s.XI0 <= s.RR; ++s.XI0) Say(s, s.TA1 + s.B4 * s.XI0 - 30, axisY, 0, s.X_sa(s.XI0));
  for (s.XI0 = 1; s.XI0 <= std::floor(s.X8 / 2); ++s.XI0) {
    s.A_s = s.Y_sa(s.XI0);
    MeasureRichText(s);
    Say(s, s.TA1 - s.N, axisY - 2 * s.X * s.XI0 - 20, 0, s.Y_sa(s.XI0));
  }
  Say(s, s.TA1, s.TA2, 0, s.Y_sa(0));
}
