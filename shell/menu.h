#pragma once
#include "shell/shared_state.h"

// A page that only waits for keys (a program whose main menu is not built yet).
void ShowEmptyPage(SharedState& s);
