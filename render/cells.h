#pragma once
// Boxed table cells: a box filled with X14 and bordered with X13, TANI wide and X8 high, with the
// rich text A_s centred across it. Both return DSM1 at the next cell of the row and DSM2 as on
// entry, so a row of cells is a run of calls.
#include "shell/shared_state.h"

// The box's top-left corner at (DSM1, DSM2); the text placed vertically inside it.
void DrawTextCell(SharedState& s);
// The text on the caller's line DSM2; the box placed around it.
void DrawInlineTextCell(SharedState& s);
