#pragma once
// The subtraction diagram of unit 4: a - b on a number line (origin x 560, 40 units for 1, axis
// at y t0014(31)) as the missing addend and as adding the opposite.
#include "lessons/orvane/orvane.h"

// The whole figure for a = GY5(1), b = GY5(2): erases the band x 20 to 1100, y - 90 to y + 90,
// draws the axis and the missing-addend picture, waits for a key, then the add-the-opposite
// picture, which waits for a key before its last arrow.
void ShowSubtractionOnNumberLine(OrvaneState& s);
// The parts, for a caller that draws them itself on a cleared page: the axis first, then
// ComputeSubtractionPoints, then the pictures in the order it wants.
void DrawSubtractionAxis(OrvaneState& s);
// GY5(3) = a - b, GY5(4) = -b, and the x of a (11), a - b (13), a - b + b (12), a - b (14).
void ComputeSubtractionPoints(OrvaneState& s);
void DrawMissingAddendArrows(OrvaneState& s);
void DrawAddOppositeArrows(OrvaneState& s);
