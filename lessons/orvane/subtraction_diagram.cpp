// The subtraction diagram: a - b as "what do I add to b to get a", then as a + (-b).
#include "lessons/orvane/subtraction_diagram.h"

#include <cmath>

#include "lessons/orvane/service_calls.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"

namespace {

float Axis(const OrvaneState& s) { return s.t0014_a(31); }

// One arrow of the diagram for `value`, from x0 to x1 on `row`: colour 3 pointing right, 5 left,
// pen 12, and the magnitude (with the blank the number text puts before it) over its middle.
void ValueArrow(OrvaneState& s, float value, float row, float x0, float x1) {
  s.L = value > 0 ? 3 : 5;
  s.rt->SetDrawWidth(12);
  Arrow(s, x0, row, x1, row, s.L);
  s.YY_s = pf::Str(std::fabs(value));
  Say(s, (x0 + x1) / 2 - 40, row - 24, 0, s.YY_s);
}

// The guide lines through a and a - b, and the arrow of a on the axis.
void GuidesAndArrowOfA(OrvaneState& s) {
  const float y = Axis(s);
  s.rt->SetDrawWidth(3);
  for (float x : {s.GY5_a(11), s.GY5_a(13)}) s.rt->Line(x, y + 90, x, y - 90, 0);
  ValueArrow(s, s.GY5_a(1), y, s.GY5_a(32), s.GY5_a(11));
}

}  // namespace

void DrawSubtractionAxis(OrvaneState& s) {
  const float y = Axis(s);
  s.GY5_a(31) = 80;
  s.GY5_a(32) = s.GY5_a(31) + 480;
  s.GY5_a(33) = s.GY5_a(32) + 480;
  s.t0014_a(32) = y - 35;
  s.t0014_a(33) = y - 70;
  s.t0014_a(34) = y + 35;
  s.t0014_a(35) = y + 70;
  s.rt->SetDrawWidth(5);
  s.rt->Line(60, y, 1060, y, 0);
  s.rt->Line(560, y + 90, 560, y - 90, 7);
  s.rt->Circle(560, y, 9, 7, false);
  Say(s, 546, y + 90, 0, "0");
  s.rt->SetDrawWidth(3);
}

void ComputeSubtractionPoints(OrvaneState& s) {
  s.GY5_a(3) = s.GY5_a(1) - s.GY5_a(2);
  s.GY5_a(4) = -s.GY5_a(2);
  s.GY5_a(11) = 40 * s.GY5_a(1) + s.GY5_a(32);
  s.GY5_a(13) = 40 * s.GY5_a(3) + s.GY5_a(32);
  s.GY5_a(12) = 40 * s.GY5_a(2) + s.GY5_a(13);
  s.GY5_a(14) = 40 * s.GY5_a(4) + s.GY5_a(11);
}

void DrawMissingAddendArrows(OrvaneState& s) {
  const float y = Axis(s);
  GuidesAndArrowOfA(s);
  ValueArrow(s, s.GY5_a(2), s.t0014_a(32), s.GY5_a(13), s.GY5_a(12));
  // The "？" box over the stretch from 0 to a - b.
  s.rt->SetDrawWidth(3);
  const float left = s.GY5_a(3) > 0 ? s.GY5_a(32) : s.GY5_a(13);
  CompactCell(s, left, y - 90, {std::fabs(s.GY5_a(13) - s.GY5_a(32)), 30, 0, 13, 5}, "？");
}

void DrawAddOppositeArrows(OrvaneState& s) {
  GuidesAndArrowOfA(s);
  ValueArrow(s, s.GY5_a(4), s.t0014_a(34), s.GY5_a(11), s.GY5_a(14));
  WaitForKey(s);
  ValueArrow(s, s.GY5_a(3), s.t0014_a(35), s.GY5_a(32), s.GY5_a(13));
}

void ShowSubtractionOnNumberLine(OrvaneState& s) {
  // The band that every number line of the lessons occupies at this y (their span is always x 80
  // to 1040), so an earlier figure there is removed whatever drew it.
  Erase(s, 20, Axis(s) - 90, 1100, Axis(s) + 90);
  DrawSubtractionAxis(s);
  ComputeSubtractionPoints(s);
  DrawMissingAddendArrows(s);
  WaitForKey(s);
  DrawAddOppositeArrows(s);
}
