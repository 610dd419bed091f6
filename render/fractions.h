#pragma once
// One stacked fraction: A_s is "numerator/denominator" (without its "ﾀ" delimiters), drawn at
// (DSM1, DSM2) in colour YMOTO; DSM1 is left at x + the bar width. Publishes where its parts went
// (D1, t0005 numerator; BSEN, TA5 denominator; ITI1 bar width) for lessons that cancel factors.
#include "shell/shared_state.h"

void DrawStackedFraction(SharedState& s);
