// Unit 1 item 3: three drills on products of two signed one-digit numbers: the sign, the
// absolute value, the product; each repeats with new factors until the pupil types 1.
#include <cmath>

#include "lessons/pelliq/page.h"
#include "lessons/pelliq/pelliq.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "render/cells.h"
#include "shell/dialogue.h"
#include "shell/number_texts.h"

namespace {

// A factor from 1 to 9 in magnitude with a fair sign.
float DrawFactor(PelliqState& s) {
  float f = pf::Int(s.rt->Rnd() * 9 + 1);
  s.XW = pf::Int(s.rt->Rnd() * 2 + 1);
  return s.XW == 1 ? -f : f;
}

}  // namespace

void DrawProductPair(PelliqState& s) {
  s.T_a(1) = DrawFactor(s);
  s.T_a(2) = DrawFactor(s);
  s.T_a(3) = s.T_a(1) * s.T_a(2);
  s.T_a(4) = std::fabs(s.T_a(3));
  FormatNumberArrays(s);
  s.A21_s = s.T_a(3) > 0 ? "+" : "-";
  for (int k = 1; k <= 2; ++k)
    if (s.T_a(k) > 0) s.A1_sa(k).insert(0, "+");
}

namespace {

// The question line and the expression below it, (a)*(b)=.
void Question(PelliqState& s, float y, const char* title) {
  At(s, 88, y, 0, title);
  At(s, 220, y + 80, 0, "(" + s.A1_sa(1) + ")*(" + s.A1_sa(2) + ")=");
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
  Blank(s, 0, 0, 1320, 1300);
  Question(s, 18, "問①　符号をいいなさい。");
  s.HENK2 = s.YI1;
  s.HENK3 = s.B2;
  AnswerBox(s, 44, "");
  At(s, s.YI1 + 10, s.B2, 3, s.A1_sa(4));
  Wait(s);
  AnswerBox(s, 44, s.A21_s);
  AskNextStep(s);
}

void AbsolutePass(PelliqState& s) {
  DrawProductPair(s);
  Blank(s, 0, 178, 1320, 418);
  Question(s, 178, "問②　絶対値をいいなさい。");
  On(s, 3, s.A21_s);
  s.HENK2 = s.YI1 + 10;
  s.HENK3 = s.B2;
  AnswerBox(s, 88, "");
  Wait(s);
  AnswerBox(s, 88, s.A1_sa(4));
  AskNextStep(s);
}

void ProductPass(PelliqState& s) {
  DrawProductPair(s);
  Blank(s, 0, 338, 1320, 578);
  Question(s, 338, "問③　次の計算をしなさい。");
  Wait(s);
  On(s, 5, s.A1_sa(3));
  if (s.T_a(3) > 0) On(s, 3, "答の + は書かない。", 100);
  AskNextStep(s);
}

}  // namespace

void ShowProductDrills(PelliqState& s) {
  s.B1 = 44;
  Drill(s, [&] { SignPass(s); });
  Drill(s, [&] { AbsolutePass(s); });
  Drill(s, [&] { ProductPass(s); });
  At(s, 44, 500, 7, "教科書P41 問1,2 をしなさい。");
}
