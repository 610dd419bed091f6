#include <algorithm>
#include <cmath>

#include "figures/figures.h"
#include "platform/errors.h"
#include "platform/numbers.h"

void FactorIntoPrimes(SharedState& s) {
  for (s.EY = 1; s.EY <= 10; s.EY = s.EY + 1) {
    s.R1A_a(1, s.EY) = 0;
    s.R1A_a(2, s.EY) = 0;
  }
  static constexpr float kTrialPrimes[9] = {2, 3, 5, 7, 11, 13, 17, 19, 23};
  for (int k = 0; k < 9; ++k) s.Q_a(static_cast<float>(k + 1)) = kTrialPrimes[k];
  s.TX = std::fabs(s.TX);
  s.TJ = s.TX;
  // The trials divide whole numbers of 32 bits; a value beyond them cannot be tried.
  if (!(s.TX < 2147483648.0f)) pf::Fail(pf::kErrOverflow);
  s.XW = 1;
  s.Y7 = 1;
  // 0 would divide by every prime for ever: it has no prime factors, and all of it is left over.
  if (std::lrint(s.TX) == 0) s.XW = 10;
  for (;;) {
    if (s.XW == 10.0f) {
      s.Y7 = s.Y7 - 1;
      s.R1A_a(1, 10) = s.TX;
      s.R1A_a(2, 10) = 1;
      s.TX = s.TJ;
      return;
    }
    const float prime = s.Q_a(s.XW);
    if (std::lrint(s.TX) % std::lrint(prime) == 0) {
      s.R1A_a(1, s.Y7) = prime;
      s.R1A_a(2, s.Y7) = s.R1A_a(2, s.Y7) + 1;
      s.TX = s.TX / prime;
    } else {
      // A prime that has divided takes its column; one that never divided takes none.
      if (s.R1A_a(1, s.Y7) != 0.0f) s.Y7 = s.Y7 + 1;
      s.XW = s.XW + 1;
    }
  }
}

void ListDivisors(SharedState& s) {
  s.XII1 = std::fabs(s.XII1);
  s.XW = 0;
  const float bound = s.XII1;
  const float capacity = static_cast<float>(std::min(s.GY5_a.Bound1(), s.t0014_a.Bound1()));
  for (s.XI0 = 1;;) {
    const float quotient = s.XII1 / s.XI0;
    if (quotient - pf::Int(quotient) == 0.0f) {
      // A number with more divisors than the lists hold keeps the first ones that fit.
      if (s.XW >= capacity) return;
      s.XW = s.XW + 1;
      s.GY5_a(s.XW) = s.XI0;
      s.t0014_a(s.XW) = quotient;
    }
    const float next = s.XI0 + 1.0f;
    if (next == s.XI0) return;  // beyond the counter's reach the trials could not go on
    s.XI0 = next;
    if (!(s.XI0 <= bound)) return;
  }
}
