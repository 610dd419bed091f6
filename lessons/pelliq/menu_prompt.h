#pragma once
// The main-menu prompt of Pelliq and Quenby: the caller's text ends 80 units left of the entry
// field, then the number is read; the erase reaches 400 units further left than the shell's.
#include "shell/shared_state.h"

// KKAI_s (may be empty) in colour 5, right-aligned before the entry; results DS2_s and AINP.
void AskMenuNumberWithText(SharedState& s);
// Erases the prompt row from Y5 - 640, 1056 wide and 50 high.
void EraseWideMenuPrompt(SharedState& s);
