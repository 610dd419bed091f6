#pragma once
#include "shell/shared_state.h"

// Start-up of every program: drawing defaults, the seed from the time of day, the entry field,
// the title and the shared arrays. Leaves the program ready for its main menu.
void StartProgram(SharedState& s);
// Seeds the random numbers again from the time of day, as start-up does.
void ReseedRandomNumbers(SharedState& s);
// The error screen: clears the window, shows the failing step and error code with the message,
// and idles until the window is closed. Never returns.
[[noreturn]] void ShowRuntimeError(SharedState& s, int step, int code);
