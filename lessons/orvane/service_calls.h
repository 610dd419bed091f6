#pragma once
// Terse calls of the renderer's cells, the number texts and the figure toolkit for Orvane's
// lessons: each sets the routine's parameters in the shared state and calls it.
#include <string>

#include "lessons/orvane/orvane.h"

// A table cell: box (x, y)-(x + w, y + h), border and fill colours, `text` centred in colour
// `textColour`; leaves DSM1 at the box's right edge and DSM2 at its top.
void Cell(OrvaneState& s, float x, float y, float w, float h, float border, float fill, float textColour,
          const std::string& text);
// The same with a plain text in the compact font.
void CompactCell(OrvaneState& s, float x, float y, float w, float h, float border, float fill, float textColour,
                 const std::string& text);
// FormatNumberArrays: A1$() and TITLE$() from T() and F().
void FormatNumbers(OrvaneState& s);
// A one-headed arrow from (x0, y0) to (x1, y1), head length 16 at (x1, y1), in `colour`, with the
// pen width in force.
void Arrow(OrvaneState& s, float x0, float y0, float x1, float y1, float colour);
// The step count of a number-line move: dots of the move's colour along the level chord from
// `left` to `right` on row y, and `label` in colour 0 centred 21 above the row.
void StepCountArc(OrvaneState& s, float left, float right, float y, float colour, const std::string& label);
