#pragma once
// The rich-text display routine: draws KKAI_s (formula mark-up) with its first glyph at
// (DSM1, DSM2) in colour YMOTO and leaves DSM1 after what it drew.
#include "shell/shared_state.h"

void DrawRichText(SharedState& s);
void MeasureRichText(SharedState& s);
void StripMarkup(SharedState& s);
