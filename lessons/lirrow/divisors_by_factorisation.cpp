// Unit 3, divisors found from the prime factorisation: the entry, aims page and item menu; item 1,
// two random examples (a product of two primes, then of three) as drills; item 2, the divisors of
// 70 and of 63. Every example is one divisor work page: the question, the division ladder, the
// pairs of divisors whose product is the number, and the list of all its divisors.
#include <string>

#include "figures/figures.h"
#include "lessons/lirrow/divisors.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/number_texts.h"

namespace {

const char* const kExampleQuestion = " の約数を素因数分解を利用して求めなさい。";
const char* const kWindowHeading = "数学の窓 ";
const char* const kWindowQuestion = " の約数を求めなさい。";

void EraseExample(LirrowState& s) { Erase(s, 0, 0, 1320, 1300); }

// The primes the random examples take their factors from, in GY5(1..7).
void FillPrimePool(LirrowState& s) {
  const float pool[] = {2, 3, 5, 7, 11, 13, 17};
  for (int k = 1; k <= 7; ++k) s.GY5_a(k) = pool[k - 1];
}

// Takes entry i of the pool and closes the gap by moving entries i + 1 to `last` one place down.
float TakeFromPool(LirrowState& s, int i, int last) {
  const float p = s.GY5_a(i);
  for (int k = i; k < last; ++k) s.GY5_a(k) = s.GY5_a(k + 1);
  return p;
}

// The factors a page shows, taken once the divisors of N are listed.
enum class Factors {
  kTwoAsDrawn,       // T(1) and T(2) as the example drew them
  kThreeDifferent,   // the two smallest divisors above 1 and what is left: ascending
  kSmallestTwice,    // the smallest divisor above 1 twice, then the next: 63 = 3*3*7
};

// Preparing the page of N: its divisors ascending into F(1..20) and their partners into
// F(21..40) (entries past the last divisor copied as they stand), the factors into T(1..3), then
// the texts: A1$(5) N, A1$(1..3) the factors, TITLE$(k) the k-th divisor, TITLE$(20 + k) its partner.
int PrepareDivisorWorkPage(LirrowState& s, float n, Factors factors) {
  s.T_a(5) = n;
  s.XII1 = n;
  ListDivisors(s);
  for (int k = 1; k <= 20; ++k) {
    s.F_a(k) = s.GY5_a(k);
    s.F_a(20 + k) = s.t0014_a(k);
  }
  int count = 3;
  switch (factors) {
    case Factors::kTwoAsDrawn:
      count = 2;
      break;
    case Factors::kThreeDifferent:
      s.T_a(1) = s.F_a(2);
      s.T_a(2) = s.F_a(3);
      s.T_a(3) = s.T_a(5) / (s.T_a(1) * s.T_a(2));
      break;
    case Factors::kSmallestTwice:
      s.T_a(1) = s.F_a(2);
      s.T_a(2) = s.F_a(2);
      s.T_a(3) = s.F_a(3);
      break;
  }
  FormatNumberArrays(s);
  return count;
}

// A new line of the page: x B1, 50 below the current one.
void NextLine(LirrowState& s, float colour, const std::string& cp932) {
  s.B2 += 50;
  PageText(s, At(s.B1, s.B2), colour, cp932);
}

// The page of N, on a page the caller has erased: the question, its factorisation by the division
// ladder (a key after every rule and quotient), the first P pairs of divisors whose product is N,
// and the list of its D divisors, revealed on keys.
void DivisorWorkPage(LirrowState& s, float number, const char* heading, const char* question, Factors shown,
                     int pairs, int divisors) {
  const int factors = PrepareDivisorWorkPage(s, number, shown);
  s.II = 40;
  s.B1 = 80;
  s.B2 = 30;
  const std::string n = s.A1_sa(5);
  PageText(s, At(s.II, s.B2), 7, heading);
  PageText(s, On(), 3, n);
  PageText(s, On(), 0, question);
  WaitForKey(s);
  s.B2 = 80;
  PageText(s, At(s.B1, s.B2), 0, "素因数分解すると ");
  // The ladder's first row 130 below the factorisation line; the line goes on after it.
  FactoriseOnLadder(s, s.T_a(5), 800, 140, 80 + 130);
  std::string product = n + "=" + s.A1_sa(1);
  for (int k = 2; k <= factors; ++k) product += "*" + s.A1_sa(k);
  PageText(s, On(), 3, product);
  PageText(s, On(40), 0, "だから");
  for (int k = 1; k <= pairs; ++k) {
    WaitForKey(s);
    NextLine(s, 3, n + "=" + s.TITLE_sa(k) + "*" + s.TITLE_sa(20 + k));
  }
  WaitForKey(s);
  NextLine(s, 0, pf::J("したがって"));
  PageText(s, On(), 3, n);
  PageText(s, On(), 0, "の約数は、");
  WaitForKey(s);
  s.B2 += 50;
  for (int k = 1; k <= divisors; ++k) {
    PageText(s, k == 1 ? At(s.B1, s.B2) : On(), 5, s.TITLE_sa(k));
    if (k < divisors) PageText(s, On(), 5, ",");
  }
}

void ShowDivisorAims(LirrowState& s) { ShowAimsPage(s, {"素因数分解を利用して約数を求めよう。"}); }

}  // namespace

// 例1-1: N = p x q, p 2 or 3 from the pool's first two, q one of the five after them.
void ShowExampleOfTwoPrimes(LirrowState& s) {
  EraseExample(s);
  FillPrimePool(s);
  s.T_a(1) = s.GY5_a(pf::Int(s.rt->Rnd() * 2) + 1);
  s.T_a(2) = s.GY5_a(pf::Int(s.rt->Rnd() * 5) + 3);
  DivisorWorkPage(s, s.T_a(1) * s.T_a(2), "例1-1 ", kExampleQuestion, Factors::kTwoAsDrawn, 2, 4);
}

// 例1-2: N = a x b x c, three different primes drawn from the shrinking pool; the factors shown
// come from the divisors, so they stand in ascending order whatever order they were drawn in.
void ShowExampleOfThreePrimes(LirrowState& s) {
  EraseExample(s);
  FillPrimePool(s);
  const float a = TakeFromPool(s, static_cast<int>(pf::Int(s.rt->Rnd() * 2)) + 1, 7);
  const float b = TakeFromPool(s, static_cast<int>(pf::Int(s.rt->Rnd() * 3)) + 1, 6);
  const float c = s.GY5_a(pf::Int(s.rt->Rnd() * 5) + 1);
  DivisorWorkPage(s, a * b * c, "例1-2 ", kExampleQuestion, Factors::kThreeDifferent, 4, 8);
}

void ShowDivisorExamples(LirrowState& s) {
  RunDrill(s, [&s] { ShowExampleOfTwoPrimes(s); });
  WaitForKey(s);
  RunDrill(s, [&s] { ShowExampleOfThreePrimes(s); });
  PageText(s, At(44, 570), 7, "P16 数学の窓1を考えよう。");
}

// 70 = 2 x 5 x 7, then 63 = 3 x 3 x 7, its smallest prime twice.
void ShowDivisorsOf70And63(LirrowState& s) {
  EraseExample(s);
  DivisorWorkPage(s, 70, kWindowHeading, kWindowQuestion, Factors::kThreeDifferent, 4, 8);
  WaitForKey(s);
  EraseExample(s);
  DivisorWorkPage(s, 63, kWindowHeading, kWindowQuestion, Factors::kSmallestTwice, 3, 6);
}

void EnterDivisorUnit(LirrowState& s) {
  ShowDivisorAims(s);
  RunItemMenu(s, "①約数 例１　②数学の窓　③終了", s.A, 3,
              [&s](int k) { (k == 1 ? ShowDivisorExamples : ShowDivisorsOf70And63)(s); });
}
