// Items 2 to 4 of unit 2: sums of two signed fractions. Item 2 works (+3/8)+(-5/8) over their
// common denominator; items 3 and 4 are one drill on generated sums, item 3 over the product of
// the denominators, item 4 over the larger one, with the result reduced.
#include <cmath>

#include "lessons/orvane/decimals_fractions.h"
#include "shell/fractions.h"
#include "shell/lesson.h"

void ShowCommonDenominatorExample(OrvaneState& s) {
  s.B1 = 44;
  RunPage(s, {
                 {[&] { ErasePage(s); }},
                 {At(44, 18), 0, "例2　次の計算をしなさい。"},
                 {At(132, 98), 0, "(+ﾀ3/8ﾀ)+(-ﾀ5/8ﾀ)"},
                 {At(88, 218), 0, "="},
                 Aside(At(528, 78), 5, "<分母が同じ場合の計算>", kWait),
                 Aside(At(528, 138), 7, "①　符号を決める", kWait),
                 {On(), 0, "-", kWait},
                 Aside(At(528, 198), 7, "②　絶対値を計算する", kWait),
                 {On(), 0, "(ﾀ5/8ﾀ-ﾀ3/8ﾀ)", kWait},
                 Aside(At(528, 258), 7, " 　分子どうしを計算する", kWait),
                 {At(88, 338), 0, "=-ﾀ2/8ﾀ", kWait},
                 Aside(At(528, 318), 7, "③　約分できるときは、約分する", kWait),
                 // One stroke over the 2 and one over the 8: a fraction of solidi 7 left of where
                 // the line's fraction begins, after its "=-".
                 {At(140, 338), 3, "ﾀ／/／ﾀ", kWait},
                 Aside(On(0, 40), 3, "4", kWait),
                 Aside(On(0, -30), 3, "1", kWait),
                 {At(88, 458), 3, "=-ﾀ1/4ﾀ"},
             });
}

namespace {

// A pair of positive fractions p1/q1 and p2/q2.
struct FractionPair {
  float p1, q1, p2, q2;
};

// How the two drills differ: their pairs (the first for examples 1, 4, 5, 8, ..., the second for
// 2, 3, 6, 7, ...), their texts, and whether the result is reduced (the note on reducing then
// comes before the result, and the closing line is drawn on leaving).
struct FractionDrillPage {
  FractionPair pairs[2];
  const char* title;
  const char* method;
  const char* commonDenominator[2];  // the two notes under "①通分する"
  bool reduces;
  const char* closing;
};

const FractionDrillPage kDifferentDenominators = {
    {{5, 3, 1, 4}, {1, 2, 3, 7}},
    "例3　次の計算をしなさい。",
    "<分母が異なる場合の計算>",
    {"・分母どうしをかけて分母とする", "・分子は、反対の分母をかける"},
    false,
    nullptr,
};

const FractionDrillPage kMultipleDenominator = {
    {{3, 5, 1, 10}, {3, 4, 1, 12}},
    "例4　次の計算をしなさい。",
    "<分母が倍数の場合の計算>",
    {"・大きい方を分母とする", "・小さい方の分子は、倍数をかける"},
    true,
    "教科書P30 問4　をしなさい。",
};

const FractionDrillPage& PageOf(FractionDrill drill) {
  return drill == FractionDrill::kDifferentDenominators ? kDifferentDenominators : kMultipleDenominator;
}

std::string SignText(float sign) { return sign > 0 ? "+" : "-"; }

// An operand's text as ReduceFraction writes it; every operand is positive and in lowest terms,
// so it is the fraction itself.
std::string OperandText(OrvaneState& s, float p, float q) {
  s.X = p;
  s.R1B = q;
  ReduceFraction(s);
  return s.U_s;
}

void WorkExample(OrvaneState& s, const FractionDrillPage& page, const FractionWorking& w) {
  s.B1 = 44;
  s.B2 = 18;
  RunPage(s, {
                 {[&] { ErasePage(s); }},
                 {At(44, 18), 0, page.title},
                 {At(132, 98), 0, w.problem},
                 Aside(At(572, 78), 5, page.method),
                 {At(88, 218), 0, "=", kWait},
                 Aside(At(572, 138), 7, "①通分する"),
                 Aside(At(572, 198), 7, page.commonDenominator[0]),
                 Aside(At(572, 258), 7, page.commonDenominator[1], kWait),
                 {On(), 0, w.rewritten},
                 {At(88, 338), 0, "=", kWait},
                 Aside(At(572, 318), 7, "②符号を決める", kWait),
                 {On(), 0, w.sign, kWait},
                 Aside(At(572, 378), 7, "③絶対値を計算する", kWait),
                 {On(), 0, w.combined, kWait},
             });
  const char* const reduceNote = "④約分できるときは、約分する";
  const std::string result = "=" + w.sign + w.result;
  if (page.reduces) {
    // An unreduced line that is empty draws nothing, and the result then starts at x 88.
    RunPage(s, {Aside(At(572, 438), 7, reduceNote, kWait), {At(88, 458), 0, w.unreduced}, {On(), 3, result}});
  } else {
    RunPage(s, {{At(88, 458), 3, result, kWait}, Aside(At(572, 438), 7, reduceNote)});
  }
}

void RunFractionDrill(OrvaneState& s, FractionDrill drill) {
  const FractionDrillPage& page = PageOf(drill);
  s.TKAI1 = 0;
  StartSignCycle(s);
  RunDrill(s, [&] { WorkExample(s, page, NextFractionSum(s, drill)); });
  if (page.closing) PageText(s, At(44, 570), 3, page.closing);
}

}  // namespace

FractionWorking NextFractionSum(OrvaneState& s, FractionDrill drill) {
  const FractionDrillPage& page = PageOf(drill);
  s.TKAI1 = s.TKAI1 + 1;
  const FractionPair& pair = page.pairs[std::fmod(s.TKAI1, 4.0f) < 2 ? 0 : 1];
  const SignPattern signs = NextSignPattern(s);
  const float c1 = pair.p1 * pair.q2, c2 = pair.p2 * pair.q1;

  FractionWorking w;
  const std::string first = SignText(signs.first), second = SignText(signs.second);
  w.sign = SignText(signs.first * c1 + signs.second * c2);
  w.problem = "(" + first + OperandText(s, pair.p1, pair.q1) + ")+(" + second;
  w.problem += OperandText(s, pair.p2, pair.q2) + ")";
  // The first fraction goes in positive: the sum's sign is shown apart, and for opposite signs
  // its absolute value is the first fraction less the second.
  s.DS = pair.p1;
  s.A31 = pair.q1;
  s.YAK1 = signs.first == signs.second ? pair.p2 : -pair.p2;
  s.LB8 = pair.q2;
  AddFractions(s);
  w.rewritten = "(" + first + s.A4_s + ")+(" + second + s.A5_s + ")";
  w.combined = "(" + s.E1_s + ")";
  w.result = s.V_s;
  if (page.reduces) {
    s.X = s.X4;  // over the common denominator that AddFractions left in R1B
    ReduceFraction(s);
    if (s.DB != 3) {
      w.unreduced = "=" + w.sign + s.V_s;
      w.result = s.T_s;
    }
  }
  return w;
}

void ShowDifferentDenominatorExample(OrvaneState& s) { RunFractionDrill(s, FractionDrill::kDifferentDenominators); }
void ShowMultipleDenominatorExample(OrvaneState& s) { RunFractionDrill(s, FractionDrill::kMultipleDenominator); }
