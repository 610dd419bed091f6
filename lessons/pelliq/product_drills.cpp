// Unit 1 item 3: three drills on products of two signed one-digit numbers: the sign, the
// absolute value, the product; each repeats with new factors until the pupil types 1.
#include "lessons/pelliq/pelliq.h"
#include "shell/lesson.h"

namespace {

void Product(LessonState& s) { s.T_a(3) = s.T_a(1) * s.T_a(2); }

void DrawPair(LessonState& s) { DrawSignedPair(s, Product); }

void RevealProduct(LessonState& s) { RevealWithoutPlus(s, 3); }

const ThreeBandDrills kProductDrills = {
    .op = "*",  // shown as ×
    .border = 3,
    .signCellGap = 0,
    .afterSignCellGap = 10,
    .valueCellGap = 10,
    .drawPair = DrawPair,
    .revealResult = RevealProduct,
};

}  // namespace

void RevealWithoutPlus(LessonState& s, int k) {
  PageText(s, On(), 5, s.A1_sa(k));
  if (s.T_a(k) > 0) PageText(s, On(100), 3, "答の + は書かない。");
}

void DrawProductPair(PelliqState& s) { DrawPair(s); }

void ShowProductDrills(PelliqState& s) {
  RunThreeBandDrills(s, kProductDrills);
  PageText(s, At(44, 500), 7, "教科書P41 問1,2 をしなさい。");
}
