// Emptying the keyboard of keys typed ahead.
#include "figures/extra/extra.h"

void FlushKeyboard(SharedState& s) {
  // Only keys already typed: a key the pupil types later is left for the wait that asks for it.
  do {
    s.I_s = s.rt->TypedKey();
  } while (!s.I_s.empty());
}
