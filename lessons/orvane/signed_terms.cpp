/*
 * Fills the shared arrays T, F, A1$ and TITLE$ with random signed terms and operators for the
 * drills. Each builder draws its terms, derives the later terms from them, and only then calls
 * FormatNumberArrays, so the texts match the final values.
 */
#include "lessons/orvane/signed_terms.h"

#include "platform/numbers.h"
#include "shell/lesson.h"
#include "shell/number_texts.h"

namespace {

// A size from 1 to 9 for T(k), signed so that sign·T(k) has the sign opposite to `against`.
void DrawOpposedTerm(OrvaneState& s, int k, float sign, float against) {
  s.T_a(k) = pf::Int(s.rt->Rnd() * 9 + 1);
  // When sign·T(k) would share against's sign, T(k) flips; if against is 0, the product is 0 and
  // T(k) stays positive.
  if (against * sign * s.T_a(k) > 0) s.T_a(k) = -s.T_a(k);
}

}  // namespace

void DrawThreeTerms(OrvaneState& s) {
  for (int k = 1; k <= 3; ++k) DrawSignedOperand(s, k);
  FormatNumberArrays(s);
  SignOperandTexts(s, {2, 3});
  // Prepends "+" only when T(1) > 0; otherwise the bare text stands as it is.
  s.A1_sa(11) = s.T_a(1) > 0 ? "+" + s.A1_sa(1) : s.A1_sa(1);
}

void DrawOperators(OrvaneState& s) {
  s.F_a(1) = pf::Int(s.rt->Rnd() * 2 + 1);
  if (s.F_a(1) == 2) {
    s.F_a(1) = -1;
    s.F_a(2) = 1;
  } else {
    s.F_a(1) = 1;
    s.F_a(2) = -1;
  }
}

void WriteOperators(OrvaneState& s) {
  s.TITLE_sa(1) = s.F_a(1) > 0 ? "+" : "-";
  s.TITLE_sa(2) = s.F_a(1) > 0 ? "-" : "+";
}

void DrawBracketedFourTerms(OrvaneState& s) {
  for (int k = 1; k <= 4; ++k) DrawSignedOperand(s, k);
  DrawOperators(s);
  s.T_a(5) = s.T_a(1);
  s.T_a(6) = s.F_a(1) * s.T_a(2);
  s.T_a(7) = s.T_a(3);
  s.T_a(8) = s.F_a(2) * s.T_a(4);
  FormatNumberArrays(s);
  SignOperandTexts(s, {2, 3, 4, 5, 6, 7, 8});
  WriteOperators(s);
}

void DrawGroupedFourTerms(OrvaneState& s) {
  DrawSignedOperand(s, 1);
  DrawOperators(s);
  DrawOpposedTerm(s, 2, s.F_a(1), s.T_a(1));
  DrawSignedOperand(s, 3);
  DrawOpposedTerm(s, 4, s.F_a(2), s.T_a(3));
  s.T_a(5) = s.F_a(1) * s.T_a(2);
  s.T_a(6) = s.F_a(2) * s.T_a(4);
  // The first term's partner of its own sign comes next to it; the other two follow.
  const bool thirdSharesSign = s.T_a(1) * s.T_a(3) > 0;
  // Example: T(1) = 4, T(5) = -3, T(3) = -2, T(6) = 5. T(3) differs from T(1) in sign, so T(7) = 5
  // and T(8) = -2, giving T(9) = 9, T(10) = -5 and T(11) = 4.
  s.T_a(7) = thirdSharesSign ? s.T_a(3) : s.T_a(6);
  s.T_a(8) = thirdSharesSign ? s.T_a(6) : s.T_a(3);
  s.T_a(9) = s.T_a(1) + s.T_a(7);
  s.T_a(10) = s.T_a(5) + s.T_a(8);
  s.T_a(11) = s.T_a(9) + s.T_a(10);
  FormatNumberArrays(s);
  SignOperandTexts(s, {2, 3, 4, 5, 6, 7, 8, 10});
}
