#pragma once
// Plain text: prompts and typed input, drawn one character to a 16-unit cell after converting
// one-byte characters to their full-width forms.
#include "shell/shared_state.h"

void DrawPlainText(SharedState& s);
void DrawGlyphs(SharedState& s);
void ConvertDisplayChar(SharedState& s);
void RemoveSpaces(SharedState& s);
