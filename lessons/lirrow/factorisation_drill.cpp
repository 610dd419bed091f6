// Unit 2, item 6: a random number made of the primes 2, 3, 5, 7 and 11 (each at most once)
// factorised on the division ladder, a key after every rule and every quotient, then written as
// the product of its primes.
#include "lessons/lirrow/prime_factorisation.h"
#include "platform/numbers.h"
#include "shell/dialogue.h"
#include "shell/number_texts.h"

namespace {

float Coin(LirrowState& s) { return pf::Int(s.rt->Rnd() * 2); }

// The primes in the order of their exponents' entries in F, and the entries of A1$ that hold
// their parts of the product text.
struct PrimePart {
  float prime;
  int exponent;  // entry of F
  int part;      // entry of A1$
};
const PrimePart kParts[] = {{2, 1, 1}, {3, 2, 2}, {5, 3, 3}, {7, 4, 14}, {11, 6, 16}};

}  // namespace

void DrawFactorisationNumber(LirrowState& s) {
  s.F_a(3) = Coin(s);
  s.F_a(4) = Coin(s);
  s.F_a(6) = Coin(s);
  // Without 5, 7 and 11 the number is 6; the two draws are made all the same.
  const bool none = s.F_a(3) == 0 && s.F_a(4) == 0 && s.F_a(6) == 0;
  const float two = Coin(s);
  s.F_a(1) = none ? 1 : two;
  const float three = Coin(s);
  s.F_a(2) = none ? 1 : three;
  float n = 1;
  for (const PrimePart& p : kParts)
    if (s.F_a(p.exponent) == 1) n *= p.prime;
  s.F_a(5) = n;
  FormatNumberArrays(s);
  // The primes present in increasing order, joined by "*".
  s.A1_sa(4) = "";
  for (const PrimePart& p : kParts) {
    s.A1_sa(p.part) = s.F_a(p.exponent) == 0 ? "" : (s.A1_sa(4).empty() ? "" : "*") + NumberText(s, p.prime);
    s.A1_sa(4) += s.A1_sa(p.part);
  }
}

void ShowRandomFactorisation(LirrowState& s) {
  RunDrill(s, [&s] {
    Erase(s, 0, 0, 1320, 1300);
    DrawFactorisationNumber(s);
    PageText(s, At(44, 30), 0, "Q4 ");
    PageText(s, On(), 3, s.TITLE_sa(5));
    PageText(s, On(), 0, " を素因数分解しなさい。");
    WaitForKey(s);
    // The ladder's first row 130 below the question line.
    FactoriseOnLadder(s, s.F_a(5), 660, 90, 30 + 130);
    PageText(s, At(88, 110), 5, s.TITLE_sa(5) + "=" + s.A1_sa(4));
  });
  WaitForKey(s);
  PageText(s, At(44, 570), 7, "P13 ②　をやろう。");
}
