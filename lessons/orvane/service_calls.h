#pragma once
// Terse calls of the number texts and the figure toolkit for Orvane's lessons: each sets the
// routine's parameters in the shared state and calls it.
#include <string>

#include "figures/figures.h"
#include "lessons/orvane/orvane.h"

// The step count of a number-line move: a flat dotted arc (dots every 15 degrees) in the move's
// colour along the level chord from `left` to `right` on row y, and `label` in colour 0 centred
// over it, its text box 21 above the row.
void StepCountArc(OrvaneState& s, float left, float right, float y, float colour, const std::string& label);
