// Unit 3 item 3: three drills on quotients of signed numbers (the sign, the absolute value, the
// quotient), each repeating with a new division until the pupil types 1. A question is made from
// its quotient and divisor, so it always divides exactly and never by 0.
#include <cmath>

#include "lessons/pelliq/division.h"
#include "shell/lesson.h"
#include "shell/number_texts.h"

namespace {

void DrawPair(LessonState& s) { DrawQuotientPair(static_cast<PelliqState&>(s)); }

void RevealQuotient(LessonState& s) { RevealWithoutPlus(s, 1); }

const ThreeBandDrills kQuotientDrills = {
    .op = "/",  // shown as ÷
    .border = 3,
    .signCellGap = 0,
    .afterSignCellGap = 10,
    .valueCellGap = 10,
    .drawPair = DrawPair,
    .revealResult = RevealQuotient,
    .leftOperand = 3,  // the dividend
    .rightOperand = 2,
};

}  // namespace

void DrawQuotientPair(PelliqState& s) {
  DrawSignedOperand(s, 1);  // the quotient
  DrawSignedOperand(s, 2);  // the divisor
  s.T_a(3) = s.T_a(1) * s.T_a(2);
  s.T_a(4) = std::fabs(s.T_a(1));
  FormatNumberArrays(s);
  s.A21_s.assign(1, s.T_a(1) > 0 ? '+' : '-');
  SignOperandTexts(s, {2, 3});
}

void RunQuotientDrill(PelliqState& s) {
  s.rt->SetDrawWidth(5);
  RunThreeBandDrills(s, kQuotientDrills);
  PageText(s, At(44, 500), 7, "教科書P47 問1,2 をしなさい。");
}
