#include "lessons/pelliq/pelliq.h"

#include "platform/text.h"

// The three marks are one-byte characters that never occur inside a two-byte one, so a byte-wise
// search leaves every other character whole and in its order.
void StripBracketsAndPlus(SharedState& s) {
  for (const char* mark : {"(", ")", "+"}) {
    for (int at = pf::Instr(s.A_s, mark); at != 0; at = pf::Instr(s.A_s, mark))
      s.A_s = pf::Left(s.A_s, at - 1) + pf::Mid(s.A_s, at + 1);
  }
}
