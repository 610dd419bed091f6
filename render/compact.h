#pragma once
// Compact text: short labels where space is tight. No mark-up; size 15 bold glyphs stretched
// twice in height, 20 units for a one-byte character and 30 for a two-byte one. Every routine
// that draws returns with font size 16 and bold off and the pen width as it found it.
#include "shell/shared_state.h"

// Writes KKAI_s from (DSM1, DSM2) in YMOTO; leaves DSM1 after it and A_s its last character.
void DrawCompactText(SharedState& s);
// N = the advance width that DrawCompactText gives A_s (drawn below the page at y 1800).
void MeasureCompactText(SharedState& s);
// A box at (DSM1, DSM2), TANI by X8, border X13, fill X14, with A_s centred across it.
void DrawCompactTextCell(SharedState& s);
// The same box with two centred lines, YY_s above T_s.
void DrawCompactTwoLineCell(SharedState& s);
// A_s in parentheses when it holds a minus sign anywhere.
void BracketNegativeText(SharedState& s);
