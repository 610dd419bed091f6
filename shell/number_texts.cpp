/*
 * Converts each number array element to text with Str, then strips its spaces through
 * RemoveSpaces, which works on A_s.
 */
#include "shell/number_texts.h"

#include "platform/numbers.h"
#include "shell/plain_text.h"

namespace {
void Convert(SharedState& s, const pf::NumArray& numbers, pf::TextArray& texts, int last) {
  // Leaves HENK at last + 1.
  for (s.HENK = 1; s.HENK <= static_cast<float>(last); s.HENK = s.HENK + 1) {
    texts(s.HENK) = pf::Str(numbers(s.HENK));
    s.A_s = texts(s.HENK);
    RemoveSpaces(s);
    texts(s.HENK) = s.A_s;
  }
}
}  // namespace

void FormatNumberArrays(SharedState& s) {
  Convert(s, s.T_a, s.A1_sa, 80);
  Convert(s, s.F_a, s.TITLE_sa, 40);
}
