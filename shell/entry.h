#pragma once
// The number entry at the foot of the screen: the label "入力", the typed characters echoed in
// full-width form, a blinking cursor; Backspace clears all, Enter ends. The menus and the
// next-step prompt read their numbers with it.
#include "shell/shared_state.h"

// The most characters with which Enter is accepted; one more is echoed, and the next key of any
// kind then clears the entry.
constexpr int kMaxEntryLength = 9;

// Draws the label at (Y5 - 48, Y6), reads keys until Enter, erases the field. Result: DS2_s.
void ReadNumberEntry(SharedState& s);
// The key loop of ReadNumberEntry: cursor, echo, clearing. Returns on Enter with DS2_s.
void ReadEntryKeys(SharedState& s);
// The value of DS2_s into AINP: a text with "/" is the value before the first "/" over the value
// after it. A zero denominator gives 0, like a text with no number, never inf or NaN.
void EvaluateEntry(SharedState& s);
