// Texts of numbers: a square root simplified to a times the root of b, and the sign in front of
// a text turned over or dropped.
#include <cmath>
#include <cstdint>

#include "figures/extra/extra.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "shell/plain_text.h"

namespace {

// The radicand as the whole number the divisibility test works on, to the nearest. A value the
// 32-bit test cannot hold is the runtime's overflow error, not a number made up.
int64_t WholeForTest(float x) {
  if (!(x >= -2147483648.0f && x < 2147483648.0f)) pf::Fail(pf::kErrOverflow);
  const int64_t n = static_cast<int64_t>(std::round(x));
  if (n > INT32_MAX) pf::Fail(pf::kErrOverflow);
  return n;
}

// A text without its blanks, through the shell's space remover.
void Clean(SharedState& s, std::string& text) {
  s.A_s = text;
  RemoveSpaces(s);
  text = s.A_s;
}

}  // namespace

void SimplifySquareRoot(SharedState& s) {
  s.HH4 = 1;
  s.TY = 2;
  s.ZY12 = s.TBSI1;
  while (s.TY != 201.0f) {
    const int64_t n = WholeForTest(s.TBSI1);
    // Every square divides 0: none is taken out, or the search would never end; the trial
    // factors still run to their end.
    const float square = s.TY * s.TY;
    if (n != 0 && n % static_cast<int64_t>(square) == 0) {
      s.HH4 = s.HH4 * s.TY;
      s.TBSI1 = s.TBSI1 / square;
      s.TY = 2;
    } else {
      s.TY = s.TY + 1.0f;
    }
  }
  const float b = s.TBSI1;
  s.BB2_s = b == 1.0f ? "" : "!" + pf::Str(b);
  if (s.HH4 == 1.0f)
    s.R1A_s = b == 1.0f ? "1" : "";
  else
    s.R1A_s = pf::Str(s.HH4);
  const std::string& rootEnd = pf::J("ﾝ");
  s.BB1_s = s.R1A_s + s.BB2_s + rootEnd;
  s.AA_A_s = b == s.ZY12 ? "" : "!" + pf::Str(s.ZY12) + rootEnd + "=";
  s.R1B_s = s.BB2_s + rootEnd;
  Clean(s, s.R1A_s);
  Clean(s, s.BB1_s);
  Clean(s, s.AA_A_s);
  Clean(s, s.R1B_s);
}

void NegateSignText(SharedState& s) {
  s.X9 = static_cast<float>(pf::KLen(s.A_s));
  if (s.A_s.empty()) return;
  const std::string first = pf::KLeft(s.A_s, 1);
  if (first == "-")
    s.A_s = "+" + pf::KMid(s.A_s, 2);
  else if (first == "+")
    s.A_s = "-" + pf::KMid(s.A_s, 2);
  else
    s.A_s = "-" + s.A_s;
}

void DropLeadingPlus(SharedState& s) {
  s.X9 = static_cast<float>(pf::KLen(s.A_s));
  if (pf::KLeft(s.A_s, 1) == "+") s.A_s = pf::KMid(s.A_s, 2);
}

void DropLeadingSign(SharedState& s) {
  s.X9 = static_cast<float>(pf::KLen(s.A_s));
  const std::string first = pf::KLeft(s.A_s, 1);
  if (first == "+" || first == "-") s.A_s = pf::KMid(s.A_s, 2);
}
