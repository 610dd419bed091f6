#pragma once
// The glyph layer of the rich text: draws the characters of A_s (no fractions in it) from
// (DSM1, DSM2) in colour YMOTO, in fraction metrics when RTASKAI1 is 1, and leaves DSM1 after
// them. Reads and moves the markup state (X1, TBSIYAKX, SIZE1, AY, U).
#include "shell/shared_state.h"

void DrawRichTextGlyphs(SharedState& s);
