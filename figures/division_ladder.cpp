#include "figures/division_ladder.h"

#include <string>

#include "platform/numbers.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/plain_text.h"

namespace {

// Decimal digits of a whole number of at least 1.
int Digits(float v) {
  int d = 1;
  for (float ten = 10; v >= ten; ten *= 10) ++d;
  return d;
}

// The value v, its blank kept, so that blank and digits end at the value column's right end.
void DrawValue(SharedState& s, float v, int columnDigits, float y) {
  Say(s, s.SENTAKU + 30.0f * static_cast<float>(columnDigits + 1 - Digits(v)), y, 0, pf::Str(v));
}

void WaitIfAsked(SharedState& s) {
  if (s.LLT == 1.0f) WaitForKey(s);
}

}  // namespace

void DrawDivisionLadder(SharedState& s) {
  const int columnDigits = Digits(s.TX);
  const float ruleLeft = s.SENTAKU + 30.0f;
  const float ruleRight = s.SENTAKU + 30.0f * static_cast<float>(columnDigits + 2);
  float value = s.TX;
  float y = s.XI;
  const float primes = s.Y7;
  std::string primeText;
  for (s.XI0 = 1; s.XI0 <= primes; s.XI0 = s.XI0 + 1) {
    const float prime = s.R1A_a(1, s.XI0);
    float rows = s.R1A_a(2, s.XI0);
    // The largest prime is what the last row shows; it divides nothing.
    if (s.XI0 == primes) rows = rows - 1;
    s.A_s = pf::Str(prime);
    RemoveSpaces(s);
    primeText = s.A_s;
    const std::string divisor = primeText + ")";
    for (float row = 1; row <= rows; row = row + 1) {
      Say(s, s.SENTAKU, y, 0, divisor);
      DrawValue(s, value, columnDigits, y);
      y = y + 46;
      s.rt->Line(ruleLeft, y, ruleRight, y, 0);
      WaitIfAsked(s);
      value = pf::Div(value, prime);
      y = y + 18;
      DrawValue(s, value, columnDigits, y);
      WaitIfAsked(s);
    }
  }
  // The texts of the rows go through A_s; what it is left holding is the last prime's text.
  if (primes >= 1) s.A_s = primeText;
  s.XI = y;
  s.LLT = 0;
}
