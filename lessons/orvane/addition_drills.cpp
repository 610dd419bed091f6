// Item 3: three drills on the sum of two random signed numbers: its sign, its absolute value and
// the sum itself, each in its own band of the page.
#include <cmath>

#include "lessons/orvane/addition.h"
#include "lessons/orvane/service_calls.h"
#include "shell/number_texts.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"

namespace {

enum class Asked { kSign, kAbsoluteValue, kSum };

struct SumDrill {
  Asked asked;
  const char* heading;
  float top;          // the band's top: the heading's y; the question stands 80 below
  float eraseTop;     // each pass erases (0, eraseTop)-(1320, eraseBottom)
  float eraseBottom;
};

const SumDrill kDrills[] = {
    {Asked::kSign, "問①　符号をいいなさい。", 18, 0, 1300},
    {Asked::kAbsoluteValue, "問②　絶対値をいいなさい。", 178, 178, 418},
    {Asked::kSum, "問③　次の計算をしなさい。", 338, 338, 578},
};

// Two signed operands from 1 to 9 whose sum is never 0, with their texts, the sum, its size and
// its sign.
void DrawPair(OrvaneState& s) {
  DrawSignedOperand(s, 1);
  DrawSignedOperand(s, 2);
  if (s.T_a(1) + s.T_a(2) == 0) s.T_a(2) = -s.T_a(2);
  s.T_a(3) = s.T_a(1) + s.T_a(2);
  s.T_a(4) = std::fabs(s.T_a(3));
  FormatNumberArrays(s);
  s.A21_s = s.T_a(3) > 0 ? "+" : "-";
  SignOperandTexts(s, {1, 2});
}

// The answer cell: 46 high, border 0, fill 13, its text in colour 5; kept at (HENK2, HENK3).
void AnswerCell(OrvaneState& s, float width, const std::string& text) {
  Cell(s, s.HENK2, s.HENK3, {width, 46, 0, 13, 5}, text);
}

void Pass(OrvaneState& s, const SumDrill& d) {
  DrawPair(s);
  s.B1 = 44;
  s.B2 = d.top;
  Erase(s, 0, d.eraseTop, 1320, d.eraseBottom);
  PageText(s, At(88, s.B2), 0, d.heading);
  PageText(s, At(s.B1 + 176, s.B2 + 80), 0, Bracketed(s.A1_sa(1)) + "+" + Bracketed(s.A1_sa(2)) + "=");
  switch (d.asked) {
    case Asked::kSign:
      s.HENK2 = s.YI1 + 4;
      s.HENK3 = s.B2;
      AnswerCell(s, 44, "");
      PageText(s, At(s.DSM1, s.B2), 3, s.A1_sa(4));
      WaitForKey(s);
      AnswerCell(s, 44, s.A21_s);
      break;
    case Asked::kAbsoluteValue:
      PageText(s, On(), 3, s.A21_s);
      s.HENK2 = s.YI1 + 4;
      s.HENK3 = s.B2;
      AnswerCell(s, 88, "");
      WaitForKey(s);
      AnswerCell(s, 88, s.A1_sa(4));
      break;
    case Asked::kSum:
      WaitForKey(s);
      PageText(s, On(), 5, s.A21_s + s.A1_sa(4));
      break;
  }
}

}  // namespace

void ShowSumDrills(OrvaneState& s) {
  for (const SumDrill& d : kDrills) RunDrill(s, [&] { Pass(s, d); });
}
