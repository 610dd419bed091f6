// Unit 5 items 1 and 3, 例1 and 例3: random examples worked row by row, the product and the
// quotient before the subtraction (a×b−c÷d), then the powers before the division (a³−b÷c³),
// each followed by its rule and the worked answers of the textbook's questions.
#include "lessons/pelliq/mixed_operations.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shell/dialogue.h"
#include "shell/number_texts.h"

namespace {

float Coin(PelliqState& s) {
  s.XW = pf::Int(s.rt->Rnd() * 2);
  return s.XW;
}

// The drill of a page after the menu's erase: pen width 5 for the strokes, the title, the drill
// area's corner (40, 90) under it, then examples until the pupil types 1; the last stays.
void RunExampleDrill(PelliqState& s, const char* title, void (*draw)(PelliqState&), void (*workOut)(PelliqState&),
                     void (*show)(PelliqState&)) {
  s.rt->SetDrawWidth(5);
  PageText(s, At(s.A1, s.B2), 3, title);
  s.GX3_a(31) = s.A1;
  s.GY3_a(31) = s.B2 + 60;
  RunDrill(s, [&] {
    draw(s);
    workOut(s);
    show(s);
  });
}

// The previous example gone; the title stays.
void EraseDrillArea(PelliqState& s) {
  s.B2 = s.GY3_a(31);
  Erase(s, s.GX3_a(31), s.GY3_a(31), s.GX3_a(31) + 1320, s.GY3_a(31) + 2000);
}

// A number of the working in brackets with its sign: (+40), (-8).
std::string WithSignInBrackets(float v, const std::string& text) { return Bracketed(v > 0 ? "+" + text : text); }

}  // namespace

// ---- item 1

void DrawMulDivFirstNumbers(PelliqState& s) {
  s.T_a(1) = pf::Int(s.rt->Rnd() * 5 + 2);
  s.T_a(2) = pf::Int(s.rt->Rnd() * 3 + 2);
  s.T_a(4) = pf::Int(s.rt->Rnd() * 4 + 2);
  s.T_a(3) = s.T_a(2) * s.T_a(4);
  // The dividend's sign is its own: all eight sign patterns of factor, dividend and divisor occur.
  for (int k : {2, 3, 4})
    if (Coin(s) == 1) s.T_a(k) = -s.T_a(k);
  s.T_a(1) = -s.T_a(1);
}

void WorkOutMulDivFirst(PelliqState& s) {
  s.T_a(5) = s.T_a(1) * s.T_a(2);
  s.T_a(6) = s.T_a(3) / s.T_a(4);  // |T(3)| = |T(2)·T(4)|, T(4) never 0: a whole quotient
  s.T_a(7) = -s.T_a(6);
  s.T_a(8) = s.T_a(5) + s.T_a(7);
  FormatNumberArrays(s);
  for (int k : {2, 3, 4, 6})
    s.A1_sa(20 + k) = s.T_a(k) < 0 ? Bracketed(s.A1_sa(k)) : s.A1_sa(k);
  s.A1_sa(27) = s.T_a(7) > 0 ? "+" + s.A1_sa(7) : s.A1_sa(7);
}

void ShowMulDivFirstPass(PelliqState& s) {
  EraseDrillArea(s);
  PageText(s, At(s.B1, s.B2), 0, s.A1_sa(1) + "*" + s.A1_sa(22) + "-" + s.A1_sa(23) + "/" + s.A1_sa(24));
  WaitForKey(s);
  PageText(s, At(s.B1, s.B2 + 60), 0, "=" + s.A1_sa(5) + "-" + s.A1_sa(26));
  WaitForKey(s);
  // Subtracting a negative quotient is adding its opposite; a positive one needs no such row, and
  // the result then stands alone on it, from the margin.
  PageText(s, At(s.B1, s.B2 + 60), 0, s.T_a(6) < 0 ? "=" + s.A1_sa(5) + s.A1_sa(27) : std::string());
  PageText(s, On(), 5, "=" + s.A1_sa(8));
}

void MulDivFirstExample(PelliqState& s) {
  RunExampleDrill(s, "例1　次の計算をしなさい。", DrawMulDivFirstNumbers, WorkOutMulDivFirst, ShowMulDivFirstPass);
  WaitForKey(s);
  // 問1: (1) under the textbook line, its step computed first in colour 3 and its result on a row
  // of its own; (2) to (5) in a right column from the top, each result after its last line.
  RunWorkedAnswers(s, {.labelGap = 60, .questionDx = 0, .rowStep = 50, .resultOnRow = true},
                   {
                       {At(67, 280), 5, "※乗除を先に計算する", kWait},
                       AnswerColumn{.labelX = 40, .lineX = 94, .top = 280},
                       {At(40, 350), 7, "教科書P50 問1　をやろう。", kWait},
                       Worked{"(1)",
                              AnswerLine(" 5+").NoKey(),
                              {OnRow("2*(-3) ").Colour(3), Row("=5+").NoKey(), OnRow("(-6) ").Colour(3), Row("=-1")}}
                           .Gap(70),
                       AnswerColumn{.labelX = 640, .lineX = 694, .top = 30},
                       Worked{"(2)", " -7-6*(-3)", {"=-7+18", "=11"}}.Gap(50),
                       Worked{"(3)", " 2*(-5)+(-9)", {"=-10-9", "=-19"}},
                       Worked{"(4)", " -16-6/(-2)", {"=-16+3", "=-13"}},
                       Worked{"(5)", " (-3)*(-4)-(-5)*2", {"=12-(-10)", "=12+10", "=22"}},
                   });
}

// ---- item 3

void DrawPowersFirstNumbers(PelliqState& s) {
  s.T_a(11) = -pf::Int(s.rt->Rnd() * 4 + 2);
  s.T_a(12) = pf::Int(s.rt->Rnd() * 6 + 2);
  if (Coin(s) == 0) s.T_a(12) = -s.T_a(12);
  s.T_a(13) = -pf::Int(s.rt->Rnd() * 2 + 2);
  if (Coin(s) == 0) s.T_a(13) = -s.T_a(13);
}

void WorkOutPowersFirst(PelliqState& s) {
  s.T_a(14) = s.T_a(11) * s.T_a(11) * s.T_a(11);
  s.T_a(15) = s.T_a(13) * s.T_a(13) * s.T_a(13);
  // b is a multiple of c³, so that b ÷ c³ is the whole number k.
  s.T_a(12) = s.T_a(12) * s.T_a(15);
  s.T_a(16) = s.T_a(12) / s.T_a(15);
  s.T_a(17) = -s.T_a(16);
  s.T_a(18) = s.T_a(14) + s.T_a(17);
  FormatNumberArrays(s);
  for (int k = 11; k <= 15; ++k) s.A1_sa(k) = WithSignInBrackets(s.T_a(k), s.A1_sa(k));
  // a³ stands bare, as the pupil writes the cube of a negative number.
  s.A_s = s.A1_sa(14);
  StripBracketsAndPlus(s);
  s.A1_sa(14) = s.A_s;
  for (int k : {16, 17})
    if (s.T_a(k) > 0) s.A1_sa(k) = "+" + s.A1_sa(k);
}

void ShowPowersFirstPass(PelliqState& s) {
  EraseDrillArea(s);
  PageText(s, At(s.B1, s.B2), 0, s.A1_sa(11) + "^3-" + s.A1_sa(12) + "/" + s.A1_sa(13) + "^3");
  WaitForKey(s);
  PageText(s, At(s.B1, s.B2 + 50), 0, "=" + s.A1_sa(14) + "-" + s.A1_sa(12) + "/" + s.A1_sa(15));
  WaitForKey(s);
  PageText(s, At(s.B1, s.B2 + 50), 0, "=" + s.A1_sa(14) + "-(" + s.A1_sa(16) + ")");
  WaitForKey(s);
  PageText(s, At(s.B1, s.B2 + 50), 0, "=" + s.A1_sa(14) + s.A1_sa(17));
  WaitForKey(s);
  PageText(s, On(), 5, "=" + s.A1_sa(18));
}

void PowersFirstExample(PelliqState& s) {
  RunExampleDrill(s, "例3　次の計算をしなさい。", DrawPowersFirstNumbers, WorkOutPowersFirst, ShowPowersFirstPass);
  // 問3: (1) under the textbook line, (2) to (4) in a right column level with the title.
  RunWorkedAnswers(s, {.labelGap = 60, .questionDx = 0, .rowStep = 50, .resultOnRow = true},
                   {
                       {At(67, 310), 5, "※累乗を先に計算する", kWait},
                       AnswerColumn{.labelX = 40, .lineX = 94, .top = 310},
                       {At(40, 380), 7, "教科書P51 問3　をやろう。", kWait},
                       Worked{"(1)", " (-4)*(-2)^3+(-6)", {"=-4*(-8)-6", "=32-6", "=26"}}.Gap(50),
                       AnswerColumn{.labelX = 640, .lineX = 694, .top = 30},
                       Worked{"(2)",
                              AnswerLine(" 16/").NoKey(),
                              {OnRow("(-2)^2").NoKey(), OnRow("-(-7)"), Row("=16/").NoKey(), OnRow("4").NoKey(),
                               OnRow("+7"), "=4+7", "=11"}}
                           .Gap(0),
                       Worked{"(3)", " 8-(-4^2)/(-2)", {"=8-(-16)/(-2)", "=8-(+8)", "=8-8", "=0"}},
                       Worked{"(4)", " -2*(-4+6)^2-(-3)^2", {"=-2*2^2-9", "=-2*4-9", "=-8-9", "=-17"}},
                   });
}
