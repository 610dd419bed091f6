// Item 1 of unit 2: the drill on the sum of two signed decimals. Each pass decides the sign, adds
// or subtracts the absolute values in a column figure and writes the result.
#include <cmath>

#include "lessons/orvane/decimals_fractions.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"
#include "shell/number_texts.h"

void StartSignCycle(OrvaneState& s) { s.ZY1 = pf::Int(s.rt->Rnd() * 4 + 1); }

SignPattern NextSignPattern(OrvaneState& s) {
  s.ZY1 = s.ZY1 + 1;
  switch (static_cast<int>(std::fmod(s.ZY1, 4.0f)) + 1) {
    case 1: return {1, 1};
    case 2: return {-1, 1};
    case 3: return {-1, -1};
    default: return {1, -1};
  }
}

namespace {

// The pair of absolute values in tenths for a pass: 4.8 and 5.2 three passes in six, 0.8 and 1.5
// two, 4 and 2.6 one.
void ChoosePair(OrvaneState& s) {
  switch (static_cast<int>(std::fmod(s.TKAI1, 6.0f))) {
    case 0: case 1: case 2: s.F_a(1) = 48; s.F_a(2) = 52; break;
    case 3: case 4: s.F_a(1) = 8; s.F_a(2) = 15; break;
    default: s.F_a(1) = 40; s.F_a(2) = 26; break;
  }
}

// The digits of the column figure from the magnitudes in tenths, top row first: the larger on
// top when the signs differ, so that the difference is never negative.
void ColumnDigits(OrvaneState& s, bool sameSign) {
  if (!sameSign && s.F_a(1) < s.F_a(2)) std::swap(s.F_a(1), s.F_a(2));
  const float a = s.F_a(1), b = s.F_a(2);
  s.F_a(11) = pf::Int(a / 10);
  s.F_a(12) = a - 10 * s.F_a(11);
  s.F_a(14) = b - 10 * pf::Int(b / 10);
  if (sameSign) {
    s.F_a(3) = a + b;
    s.F_a(15) = pf::Int(s.F_a(3) / 100);
    s.F_a(16) = pf::Int(s.F_a(3) / 10) - 10 * s.F_a(15);
    s.F_a(17) = s.F_a(3) - 100 * s.F_a(15) - 10 * s.F_a(16);
  } else {
    s.F_a(3) = a - b;
    s.F_a(15) = pf::Int(s.F_a(3) / 10);
    s.F_a(16) = s.F_a(3) - 10 * s.F_a(15);
    s.F_a(17) = s.F_a(11) - 1;  // the top ones digit after lending one ten to the tenths
  }
}

// The short texts write .8 and -.8: each signed text gets its sign and a zero before the point,
// each absolute value its zero. The rules run in this order for k = 1, 2, 3, so -0.8 is made from
// the absolute value's text before that gets its own zero.
void DecimalTexts(OrvaneState& s) {
  for (int k = 1; k <= 3; ++k) {
    const float v = s.T_a(k);
    if (v > 0 && v < 1) s.A1_sa(k) = "0" + s.A1_sa(k);
    if (v > -1 && v < 0) s.A1_sa(k) = "-0" + s.A1_sa(k + 10);
    if (v > 0) s.A1_sa(k) = "+" + s.A1_sa(k);
    if (s.T_a(k + 10) > 0 && s.T_a(k + 10) < 1) s.A1_sa(k + 10) = "0" + s.A1_sa(k + 10);
  }
}

}  // namespace

std::string NextDecimalSum(OrvaneState& s) {
  s.TKAI1 = s.TKAI1 + 1;
  ChoosePair(s);
  s.T_a(1) = s.F_a(1);
  s.T_a(2) = s.F_a(2);
  const SignPattern signs = NextSignPattern(s);
  s.T_a(1) = signs.first * s.T_a(1) / 10;
  s.T_a(2) = signs.second * s.T_a(2) / 10;
  s.T_a(3) = s.T_a(1) + s.T_a(2);
  for (int k = 1; k <= 3; ++k) s.T_a(k + 10) = std::fabs(s.T_a(k));
  const bool sameSign = s.T_a(1) * s.T_a(2) > 0;
  ColumnDigits(s, sameSign);

  FormatNumberArrays(s);
  DecimalTexts(s);
  s.A21_s = s.T_a(3) > 0 ? "+" : "-";
  if (!sameSign && s.T_a(11) < s.T_a(12)) std::swap(s.A1_sa(11), s.A1_sa(12));
  s.TITLE_sa(1) = s.A1_sa(11);
  s.TITLE_sa(2) = s.A1_sa(12);
  if (sameSign && s.F_a(15) == 0) s.TITLE_sa(15) = " ";  // no tens digit: the sum starts in the ones
  return sameSign ? "+" : "-";
}

void ShowDecimalAdditionExample(OrvaneState& s) {
  s.TKAI1 = 0;
  StartSignCycle(s);
  RunDrill(s, [&] {
    const std::string op = NextDecimalSum(s);
    const bool sameSign = op == "+";
    ErasePage(s);
    // The answer row at y 178 grows after its "=", across the key waits and the notes.
    RunPage(s, {
                   {At(88, 18), 0, "例１　次の計算をしなさい。"},
                   {At(220, 98), 0, "(" + s.A1_sa(1) + ")+(" + s.A1_sa(2) + ")"},
                   {At(176, 178), 0, "="},
                   Aside(At(88, 378), 7, "<小数の計算>", kWait),
                   Aside(At(88, 438), 7, "①　符号を決める", kWait),
                   {On(), 0, s.A21_s, kWait},
                   Aside(At(88, 498), 7, "②　絶対値を計算する", kWait),
                   {On(), 0, "(" + s.A1_sa(11) + op + s.A1_sa(12) + ")", kWait},
                   {[&] { sameSign ? DrawColumnAddition(s) : DrawColumnSubtraction(s); }, kWait},
                   {At(176, 258), 3, pf::J("=") + s.A1_sa(3)},
               });
  });
}
