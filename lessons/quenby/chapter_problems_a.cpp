// Unit 4, item 1: problems 1 to 3 of the chapter problems A on page 58. Four scores read from
// their differences to 70; the integers whose distance from 0 is less than 3 on a number line;
// and a power of a negative number.
#include "figures/figures.h"
#include "lessons/quenby/quenby.h"
#include "render/say.h"
#include "shell/dialogue.h"

namespace {

const char* const kTitle = "P58(章の問題A)";

// The table of problem 1: the letters over their differences to 70, signed.
void DrawDifferencesFrom70(QuenbyState& s) {
  constexpr CellStyle kCell{90, 50, 3, 15, 0};
  const char* const letters[] = {"A", "B", "C", "D"};
  const float differences[] = {-15, 3, 0, 12};
  Cell(s, 126, 90, kCell, letters[0]);
  for (int k = 1; k < 4; ++k) CellOn(s, kCell, letters[k]);
  Cell(s, 126, 140, kCell, SignedNumberText(s, differences[0]));
  for (int k = 1; k < 4; ++k) CellOn(s, kCell, SignedNumberText(s, differences[k]));
  s.YI1 = s.DSM1;
  s.B2 = s.DSM2;
}

// The number line from -4 to 4 in grid units of 60 on a frame that draws no lines; the points
// at distance 3 from 0 ringed, 0 filled, and an arc from each to 0.
void DrawDistanceThreeNumberLine(QuenbyState& s) {
  s.TA1 = 72;
  s.TA2 = 500;
  s.RR = 11;
  s.X8 = 2;
  s.NAKA = 60;
  s.X13 = 15;
  DrawSquareGrid(s);
  const float axisY = s.GX1 - 60;
  s.rt->Line(s.HH, axisY, s.HH + 60 * 8, axisY, 0);
  for (float u = 1; u <= 7; ++u) {
    const float x = s.HH + 60 * u;
    s.rt->Line(x, axisY - 30, x, axisY + 30, 0);
    const float value = u - 4;
    Say(s, value < 0 ? x - 27 : x - 14, axisY + 30, 3, NumberText(s, value));
  }
  const float minus3 = s.HH + 60, zero = s.HH + 240, plus3 = s.HH + 420;
  s.rt->Circle(minus3, axisY, 12, 7, false);
  s.rt->Circle(plus3, axisY, 12, 7, false);
  s.rt->Circle(zero, axisY, 12, 7, true);
  constexpr DottedArcStyle kArc{40, -1, 2, 7};
  DottedArc(s, minus3, axisY, zero, axisY, kArc);
  DottedArc(s, zero, axisY, plus3, axisY, kArc);
}

}  // namespace

void ShowChapterAProblems1To3(QuenbyState& s) {
  ProblemPageHeading(s, kTitle, 360);
  RunPage(s, {
                 Badge(s, "1", 72, 90),
                 {[&] {
                   s.rt->SetDrawWidth(5);
                   DrawDifferencesFrom70(s);
                 }},
                 {At(72, 200), 3, "A…"}, {On(), 0, "70-15"}, {On(), 5, "=55(点)"},
                 {At(72, 260), 3, "B…"}, {On(), 0, "70+3"}, {On(), 5, "=73(点)"},
                 {At(72, 320), 3, "C…"}, {On(), 0, "70+0"}, {On(), 5, "=70(点)"},
                 {At(72, 380), 3, "D…"}, {On(), 0, "70+12"}, {On(), 5, "=82(点)", kWait},
                 Badge(s, "2", 72, 440),
                 {[&] { DrawDistanceThreeNumberLine(s); }},
                 {At(126, 440), 5, "-2,-1,0,1,2", kWait},
                 {[&] {
                   s.B1 = 648;
                   s.B2 = 30;
                   ProblemBadge(s, "3", 648, 30);
                 }},
                 {At(722, 30), 5, "エ"},
                 {At(648, 80), 0, " (-2)^4"},
                 {At(648, 130), 0, "=(-2)*(-2)*(-2)*(-2)"},
                 {At(648, 180), 5, "=16"},
             });
}
