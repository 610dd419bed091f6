// Unit 1 item 3: three drills on products of two signed one-digit numbers: the sign, the
// absolute value, the product; each repeats with new factors until the pupil types 1.
#include <cmath>

#include "lessons/pelliq/pelliq.h"
#include "render/cells.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"
#include "shell/number_texts.h"

void DrawProductPair(PelliqState& s) {
  DrawSignedOperand(s, 1);
  DrawSignedOperand(s, 2);
  s.T_a(3) = s.T_a(1) * s.T_a(2);
  s.T_a(4) = std::fabs(s.T_a(3));
  FormatNumberArrays(s);
  s.A21_s = s.T_a(3) > 0 ? "+" : "-";
  SignOperandTexts(s, {1, 2});
}

namespace {

// The question line and the expression below it, (a)*(b)=.
void Question(PelliqState& s, float y, const char* title) {
  PageText(s, At(88, y), 0, title);
  PageText(s, At(220, y + 80), 0, Bracketed(s.A1_sa(1)) + "*" + Bracketed(s.A1_sa(2)) + "=");
}

// The answer box at (HENK2, HENK3), empty or with the answer in colour 5.
void AnswerBox(PelliqState& s, float width, const std::string& answer) {
  s.DSM1 = s.HENK2;
  s.DSM2 = s.HENK3;
  s.TANI = width;
  s.X8 = 46;
  s.X13 = 3;
  s.X14 = 13;
  s.YMOTO = 5;
  s.A_s = answer;
  DrawTextCell(s);
  s.YI1 = s.DSM1;
  s.B2 = s.DSM2;
}

void SignPass(PelliqState& s) {
  DrawProductPair(s);
  Erase(s, 0, 0, 1320, 1300);
  Question(s, 18, "問①　符号をいいなさい。");
  s.HENK2 = s.YI1;
  s.HENK3 = s.B2;
  AnswerBox(s, 44, "");
  PageText(s, On(10), 3, s.A1_sa(4));
  WaitForKey(s);
  AnswerBox(s, 44, s.A21_s);
}

void AbsolutePass(PelliqState& s) {
  DrawProductPair(s);
  Erase(s, 0, 178, 1320, 418);
  Question(s, 178, "問②　絶対値をいいなさい。");
  PageText(s, On(), 3, s.A21_s);
  s.HENK2 = s.YI1 + 10;
  s.HENK3 = s.B2;
  AnswerBox(s, 88, "");
  WaitForKey(s);
  AnswerBox(s, 88, s.A1_sa(4));
}

void ProductPass(PelliqState& s) {
  DrawProductPair(s);
  Erase(s, 0, 338, 1320, 578);
  Question(s, 338, "問③　次の計算をしなさい。");
  WaitForKey(s);
  PageText(s, On(), 5, s.A1_sa(3));
  if (s.T_a(3) > 0) PageText(s, On(100), 3, "答の + は書かない。");
}

}  // namespace

void ShowProductDrills(PelliqState& s) {
  s.B1 = 44;
  RunDrill(s, [&] { SignPass(s); });
  RunDrill(s, [&] { AbsolutePass(s); });
  RunDrill(s, [&] { ProductPass(s); });
  PageText(s, At(44, 500), 7, "教科書P41 問1,2 をしなさい。");
}
