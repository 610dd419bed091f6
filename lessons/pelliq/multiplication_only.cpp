// Unit 4 item 6, 例6: divisions and products rewritten as one product. Two drills on one page,
// three signed integers on the left and three signed fractions on the right, each showing its
// product fraction piece by piece and striking what cancels; then the fixed example ③.
#include <string>

#include "figures/cancellation.h"
#include "lessons/pelliq/reciprocals.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/fractions.h"
#include "shell/lesson.h"
#include "shell/number_texts.h"

using pf::J;

namespace {

// The primes the drills choose from, 2 to 19, in GY5(1..8).
void FillPrimeList(PelliqState& s) {
  const float primes[] = {2, 3, 5, 7, 11, 13, 17, 19};
  for (int k = 1; k <= 8; ++k) s.GY5_a(k) = primes[k - 1];
}

// The prime at a random position from `first` to `first + count - 1`; the list closes up behind
// it, so that it cannot be drawn again.
float TakePrime(PelliqState& s, float count, float first = 1) {
  const float at = pf::Int(s.rt->Rnd() * count + first);
  const float prime = s.GY5_a(at);
  for (float i = at; i <= 7; ++i) s.GY5_a(i) = s.GY5_a(i + 1);
  return prime;
}

// F(1..3), each 1 or -1 on a fair coin.
void DrawThreeSigns(PelliqState& s) {
  for (int k = 1; k <= 3; ++k) s.F_a(k) = pf::Int(s.rt->Rnd() * 2 + 1) == 2 ? -1.0f : 1.0f;
}

// F(10), the result's sign, and X$(1), the result `numerator`/`denominator` with it.
void SignedResult(PelliqState& s, float numerator, float denominator) {
  s.F_a(10) = s.F_a(1) * s.F_a(2) * s.F_a(3);
  s.X = s.F_a(10) * numerator;
  s.R1B = denominator;
  ReduceFraction(s);
  s.X_sa(1) = s.T_s;
}

// The number texts, then "+" or "-" in TITLE$(k) for the signs F(k), k = 1 to `last`.
void NumberAndSignTexts(PelliqState& s, int last) {
  FormatNumberArrays(s);
  for (int k = 1; k <= last; ++k) s.TITLE_sa(k) = s.F_a(k) == 1 ? "+" : "-";
}

std::string Fraction(const std::string& numerator, const std::string& denominator) {
  return J("ﾀ") + numerator + "/" + denominator + J("ﾀ");
}

// The product fraction `numerator` over `denominator` at the end of the current line, shown a
// piece a key: drawn first in the page's colour only to publish its layout (GX3, GY3 1 and 2 take
// where its parts start), then the bar, the denominator and the numerator in colour 0 at exactly
// those places, the parts in fraction glyphs. Leaves RTASKAI1 1 for the strokes.
void RevealProductFraction(PelliqState& s, const std::string& numerator, const std::string& denominator) {
  Say(s, s.YI1, s.B2, 15, Fraction(numerator, denominator));
  KeepFractionPlaces(s);
  s.rt->SetDrawWidth(4);
  s.rt->Line(s.YI1, s.B2 + 25, s.YI1 + s.ITI1, s.B2 + 25, 0);
  s.rt->SetDrawWidth(s.KAI);
  WaitForKey(s);
  s.RTASKAI1 = 1;
  Say(s, s.GX3_a(2), s.GY3_a(2), 0, denominator);
  WaitForKey(s);
  Say(s, s.GX3_a(1), s.GY3_a(1), 0, numerator);
  WaitForKey(s);
}

// The working area of a drill from (GX3(31), GY3(31)) erased; B2 back at its top.
void EraseDrillArea(PelliqState& s) {
  s.B2 = s.GY3_a(31);
  Erase(s, s.GX3_a(31), s.GY3_a(31), s.GX3_a(31) + 1320, s.GY3_a(31) + 2000);
}

}  // namespace

// ---- ① three integers: (±T5) ÷ (±T2) × (±T3)

void DrawIntegerMultiplicationOnly(PelliqState& s) {
  FillPrimeList(s);
  s.T_a(1) = pf::Int(s.rt->Rnd() * 2 + 1) == 1 ? 2 : 3;
  s.T_a(2) = TakePrime(s, 5, 3);
  s.T_a(3) = s.GY5_a(pf::Int(s.rt->Rnd() * 4 + 3));
  DrawThreeSigns(s);
  WorkOutIntegerMultiplicationOnly(s);
}

void WorkOutIntegerMultiplicationOnly(PelliqState& s) {
  s.T_a(5) = s.T_a(1) * s.T_a(2);
  s.T_a(6) = s.T_a(1) * s.T_a(3);
  SignedResult(s, s.T_a(6), 1);
  NumberAndSignTexts(s, 3);
  s.TITLE_sa(10) = s.F_a(10) == 1 ? "+" : "-";
}

void ShowIntegerMultiplicationOnlyPass(PelliqState& s) {
  const auto& t = s.A1_sa;
  const auto& sign = s.TITLE_sa;
  EraseDrillArea(s);
  PageText(s, At(s.A1, s.B2), 0,
           J("① (") + sign(1) + t(5) + ")/(" + sign(2) + t(2) + ")*(" + sign(3) + t(3) + ")");
  WaitForKey(s);
  PageText(s, At(s.B1, s.B2 + 80), 0,
           "=(" + sign(1) + t(5) + ")*(" + sign(2) + Fraction("1", t(2)) + ")*(" + sign(3) + t(3) + ")");
  WaitForKey(s);
  PageText(s, At(s.B1, s.B2 + 100), 0, "=" + sign(10));
  WaitForKey(s);
  RevealProductFraction(s, t(5) + "*" + t(3), t(2));
  // Only the dividend cancels against the divisor, leaving T1 above it and 1 below.
  StrikeCancelledPairs(s, {{t(5)}, {t(2)}}, {{1, t(1), 1, "1"}});
  s.RTASKAI1 = 0;
  PageText(s, At(s.B1, s.B2 + 100), 0, "=");
  PageText(s, On(), 5, s.X_sa(1));
}

// ---- ② three fractions: (±T1/T3) ÷ (±T6/T7) × (±T3/T5)

void DrawFractionMultiplicationOnly(PelliqState& s) {
  // Draw again until the first prime differs from the one the example before began with.
  do {
    FillPrimeList(s);
    s.T_a(1) = TakePrime(s, 3);
  } while (s.T_a(1) == s.DrawFractionMultiplicationOnly_F);
  s.DrawFractionMultiplicationOnly_F = s.T_a(1);
  s.T_a(2) = TakePrime(s, 2);
  s.T_a(3) = TakePrime(s, 5);
  s.T_a(4) = TakePrime(s, 4);
  s.T_a(5) = s.GY5_a(pf::Int(s.rt->Rnd() * 3 + 1));
  DrawThreeSigns(s);
  WorkOutFractionMultiplicationOnly(s);
}

void WorkOutFractionMultiplicationOnly(PelliqState& s) {
  s.T_a(6) = s.T_a(1) * s.T_a(4);
  s.T_a(7) = s.T_a(5) * s.T_a(2);
  SignedResult(s, s.T_a(2), s.T_a(4));
  NumberAndSignTexts(s, 20);
}

void ShowFractionMultiplicationOnlyPass(PelliqState& s) {
  const auto& t = s.A1_sa;
  const auto& sign = s.TITLE_sa;
  EraseDrillArea(s);
  PageText(s, At(s.A1, s.B2 + 10), 0,
           J("②　(") + sign(1) + Fraction(t(1), t(3)) + ")/(" + sign(2) + Fraction(t(6), t(7)) + ")*(" + sign(3) +
               Fraction(t(3), t(5)) + ")");
  WaitForKey(s);
  PageText(s, At(s.B1, s.B2 + 80), 0,
           "=(" + sign(1) + Fraction(t(1), t(3)) + ")*(" + sign(2) + Fraction(t(7), t(6)) + ")*(" + sign(3) +
               Fraction(t(3), t(5)) + ")");
  WaitForKey(s);
  PageText(s, At(s.B1, s.B2 + 100), 0, "=" + sign(10));
  WaitForKey(s);
  RevealProductFraction(s, t(1) + "*" + t(7) + "*" + t(3), t(3) + "*" + t(6) + "*" + t(5));
  // T1 against T6 = T1 × T4, T7 = T5 × T2 against T5, T3 against T3.
  StrikeCancelledPairs(s, {{t(1), t(7), t(3)}, {t(3), t(6), t(5)}},
                       {{1, "1", 2, t(4)}, {2, t(2), 3, "1"}, {3, "1", 1, "1"}});
  // Still in fraction glyphs: a negative result's "-" is the fraction minus.
  PageText(s, At(s.B1, s.B2 + 100), 5, "=" + s.X_sa(1));
}

// ---- the item

namespace {

// ③, the same steps on fixed numbers, on a page of its own; then the pointer to 問7.
void ShowFixedMultiplicationOnlyExample(PelliqState& s) {
  StartWorkedPage(s, 1300);
  RunPage(s, {
                 {At(40, 30), 3, "例6 乗法だけの式になおして計算しなさい。"},
                 {At(40, 110), 0, "③ 8/(-ﾀ14/5ﾀ)*(-7)", kWait},
                 {At(67, 190), 0, "=8", kWait},
                 {On(), 3, "*(-ﾀ5/14ﾀ)"},
                 {On(), 0, "*(-7)", kWait},
                 {At(67, 270), 0, "=+(8*ﾀ5/14ﾀ*7)", kWait},
                 {At(67, 350), 0, "=+(4*ﾀ5/1ﾀ*1)="},
                 {On(), 5, "20", kWait},
                 {[&] {
                   s.B1 = 600;
                   s.B2 = 120;
                 }},
                 {At(600, 200), 7, "教科書P49 問7　をしなさい。"},
             });
}

}  // namespace

void RunMultiplicationOnlyDrills(PelliqState& s) {
  StartWorkedPage(s, 1800);
  PageText(s, At(s.A1, s.B2), 3, "例6 乗法だけの式になおして計算しなさい。");
  s.GX3_a(31) = s.A1;
  s.GY3_a(31) = s.B2 + 60;
  RunDrill(s, [&] {
    DrawIntegerMultiplicationOnly(s);
    ShowIntegerMultiplicationOnlyPass(s);
  });
  // The fractions beside the integers' last example, which stays.
  s.A1 = 640;
  s.B1 = s.A1 + 27;
  s.B2 = s.GY3_a(31);
  s.rt->SetDrawWidth(5);
  s.GX3_a(31) = s.A1;
  RunDrill(s, [&] {
    DrawFractionMultiplicationOnly(s);
    ShowFractionMultiplicationOnlyPass(s);
  });
  ShowFixedMultiplicationOnlyExample(s);
}
