#pragma once
// A drill's numbers as texts: T_a(1..80) into A1_sa, F_a(1..40) into TITLE_sa, each in its short
// form without blanks (.25, -.5, 7).
#include "shell/shared_state.h"

void FormatNumberArrays(SharedState& s);
