#pragma once
// Terse calls of the number texts and the figure toolkit for Orvane's lessons: each sets the
// routine's parameters in the shared state and calls it.
#include <string>

#include "lessons/orvane/orvane.h"

// A one-headed arrow from (x0, y0) to (x1, y1), head length 16 at (x1, y1), in `colour`, with the
// pen width in force.
void Arrow(OrvaneState& s, float x0, float y0, float x1, float y1, float colour);
// The step count of a number-line move: a flat dotted arc (dots every 15 degrees) in the move's
// colour along the level chord from `left` to `right` on row y, and `label` in colour 0 centred
// over it, its text box 21 above the row.
void StepCountArc(OrvaneState& s, float left, float right, float y, float colour, const std::string& label);
