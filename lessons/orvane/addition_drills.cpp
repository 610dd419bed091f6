// Item 3: three drills on the sum of two random signed numbers: its sign, its absolute value and
// the sum itself, each in its own band of the page.
#include "lessons/orvane/addition.h"
#include "shell/lesson.h"

// A pair of opposites would sum to 0, which has no sign to ask for, so the second addend then
// takes the first one's sign.
void SumAvoidingZero(LessonState& s) {
  if (s.T_a(1) + s.T_a(2) == 0) s.T_a(2) = -s.T_a(2);
  s.T_a(3) = s.T_a(1) + s.T_a(2);
}

namespace {

void DrawSumPair(LessonState& s) { DrawSignedPair(s, SumAvoidingZero); }

// The sum with its sign (+12, -2).
void RevealSum(LessonState& s) { PageText(s, On(), 5, s.A21_s + s.A1_sa(4)); }

const ThreeBandDrills kSumDrills = {
    .op = "+",
    .border = 0,
    .signCellGap = 4,
    .afterSignCellGap = 0,
    .valueCellGap = 4,
    .drawPair = DrawSumPair,
    .revealResult = RevealSum,
};

}  // namespace

void ShowSumDrills(OrvaneState& s) { RunThreeBandDrills(s, kSumDrills); }
