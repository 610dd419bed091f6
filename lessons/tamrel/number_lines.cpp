// The number lines of unit 3 and unit 4's answers: the half line 0 to 7 and the signed line -7 to
// +7, with what the pages place on them (points, centred labels, the arrows of the directions).
#include "figures/figures.h"
#include "platform/text.h"
#include "lessons/tamrel/number_order.h"
#include "render/rich_text.h"
#include "render/say.h"

namespace {

// Pixels per unit of value, so half-unit ticks fall 40 apart; 3.5, for instance, lands at 640 +
// 280 = 920.
constexpr float kUnit = 80;

// Both lines fix the same geometry: -7, 0 and 7 at 80, 640 and 1200.
void SetLineGeometry(TamrelState& s) {
  s.GY5_a(31) = 80;
  // 560 and 1120 are 7 and 14 units of 80, so a change to kUnit needs these offsets changed with
  // it.
  s.GY5_a(32) = s.GY5_a(31) + 560;
  s.GY5_a(33) = s.GY5_a(31) + 1120;
}

void Tick(TamrelState& s, float x, float y, float halfLength) { s.rt->Line(x, y - halfLength, x, y + halfLength, 0); }

}  // namespace

void DrawHalfNumberLine(TamrelState& s) {
  SetLineGeometry(s);
  // Always reset to 240, overwriting any height a signed-line step set; LineX and PointAt later
  // read this value.
  s.t0014_a(31) = 240;
  const float y = s.t0014_a(31);
  const float origin = s.GY5_a(32);
  const char* const labels[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
  for (int k = 0; k <= 7; ++k) s.TITLE_sa(k + 1) = pf::J(labels[k]);
  // The half-unit ticks come first, in whatever pen the page left.
  for (int k = 0; k <= 14; ++k) Tick(s, origin + 40 * static_cast<float>(k), y, 10);
  s.rt->SetDrawWidth(4);
  // The axis starts at 0 and runs 20 past 7, to 1220.
  s.rt->Line(origin, y, s.GY5_a(33) + 20, y, 0);
  for (int k = 0; k <= 7; ++k) {
    const float x = origin + kUnit * static_cast<float>(k);
    Tick(s, x, y, 15);
    Say(s, x - 12, y + 25, 0, s.TITLE_sa(k + 1));
  }
  s.rt->SetDrawWidth(2);
}

void DrawSignedNumberLine(TamrelState& s) {
  // A height of 0 counts as unset, so a line can never be drawn at y 0.
  if (s.t0014_a(31) == 0) s.t0014_a(31) = 240;
  const float y = s.t0014_a(31);
  SetLineGeometry(s);
  const char* const labels[] = {"-7", "-6", "-5", "-4", "-3", "-2", "-1", "0",
                                "+1", "+2", "+3", "+4", "+5", "+6", "+7"};
  for (int k = 0; k < 15; ++k) s.TITLE_sa(k + 1) = pf::J(labels[k]);
  s.rt->SetDrawWidth(5);
  // These ticks fall halfway between integers: k = 0 gives 120 (-6.5), k = 13 gives 1160 (+6.5).
  for (int k = 0; k <= 13; ++k) Tick(s, s.GY5_a(31) + 40 + kUnit * static_cast<float>(k), y, 10);
  s.rt->Line(s.GY5_a(31) - 20, y, s.GY5_a(33) + 20, y, 0);
  for (int k = 0; k <= 14; ++k) {
    const float x = s.GY5_a(31) + kUnit * static_cast<float>(k);
    Tick(s, x, y, 15);
    // Two characters are centred under the tick, the lone "0" likewise.
    Say(s, x - (k == 7 ? 14 : 27), y + 25, 0, s.TITLE_sa(k + 1));
  }
}

// Reads only GY5(32), so the result follows whichever line last set the geometry; v = -3.5 gives
// 640 - 280 = 360.
float LineX(const TamrelState& s, float v) { return s.GY5_a(32) + kUnit * v; }

void PointAt(TamrelState& s, float x, float colour, float r) {
  s.rt->Circle(x, s.t0014_a(31), r, static_cast<int>(colour), true);
}

void LabelCentredOn(TamrelState& s, float x, float top, float colour, const std::string& cp932) {
  // MeasureRichText measures A_s and leaves the width in N, so A_s is overwritten for the caller.
  s.A_s = cp932;
  MeasureRichText(s);
  Say(s, x - s.N / 2, top, colour, cp932);
}

void EraseWholeWindow(TamrelState& s) { Erase(s, 0, 0, 1760, 1800); }

void OpenWindowPage(TamrelState& s, float b1, float b2) {
  s.B1 = b1;
  s.B2 = b2;
  EraseWholeWindow(s);
}

PageStep SignedLineAt(TamrelState& s, float y, Then then) {
  return PageStep(
      [&s, y] {
        // y is captured by value, but s by reference, so the state must outlive the step.
        s.t0014_a(31) = y;
        DrawSignedNumberLine(s);
      },
      then);
}

PageStep Point(TamrelState& s, float v, float colour, Then then) {
  // LineX runs when the step runs, using the line drawn by then.
  return PageStep([&s, v, colour] { PointAt(s, LineX(s, v), colour); }, then);
}

void LongHeadArrow(TamrelState& s, float x1, float y1, float x2, float y2, float headFlag, float colour) {
  // DrawArrow takes its arguments through these state fields, so they must all be set before the
  // call.
  s.FU5_ST_H = x1;
  s.IB8 = y1;
  s.II = x2;
  s.XI1 = y2;
  s.Y = headFlag;
  s.HENK1 = 0;
  s.P = 32;
  s.X13 = colour;
  DrawArrow(s);
}

void DrawRightwardArrow(TamrelState& s, float length) {
  s.rt->SetDrawWidth(12);
  const float x = s.GY5_a(31) + 240, y = s.t0014_a(31) + 110;
  LongHeadArrow(s, x, y, x + length, y, 1, 3);
}

void DrawLeftwardArrow(TamrelState& s, float penAfter) {
  // No pen is set here; after DrawRightwardArrow it is still 12, and -1 puts the head at x,
  // pointing left.
  const float x = s.GY5_a(31) + 274, y = s.t0014_a(31) + 160;
  LongHeadArrow(s, x, y, x + 660, y, -1, 5);
  s.rt->SetDrawWidth(penAfter);
}
