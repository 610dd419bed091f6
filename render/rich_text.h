#pragma once
// The rich-text display routine and its two companions. Every lesson text, written in the formula
// mark-up, is drawn through DrawRichText: "ﾀn/dﾀ" a stacked fraction, "^" an exponent, "\" a small
// raised exponent, "#" a tall root over a fraction, "!" or "√" a small root, "ﾝ" the end of a
// root's overline, and the glyph rules for every other character.
#include "shell/shared_state.h"

// Draws KKAI_s (consumed) with its first glyph cell's top-left at (DSM1, DSM2) in colour YMOTO
// and leaves DSM1 after it; A_s is left the last character (or the last fraction's numerator).
void DrawRichText(SharedState& s);
// N = the advance width of A_s, found by drawing it on the row y 1800 below every page.
// DSM1, DSM2 and A_s are kept; KKAI_s is left empty; the markup state moves as if drawn.
void MeasureRichText(SharedState& s);
// Removes every "^", "ﾝ", "ﾀ" and "=" from A_s (one-byte fraction texts), byte by byte.
void StripMarkup(SharedState& s);
