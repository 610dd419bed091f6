#pragma once
// Terse calls for lesson code, so that a lesson line reads like the page it draws. Each sets the
// globals that the routine reads (later code may rely on them) and calls it.
#include <string>

#include "shell/shared_state.h"

// Rich text at (x, y) in colour c; returns DSM1, the x after the text.
float Say(SharedState& s, float x, float y, float c, const char* utf8);
float Say(SharedState& s, float x, float y, float c, const std::string& cp932);
// Rich text continuing at DSM1 on line DSM2, in colour c.
float SayOn(SharedState& s, float c, const char* utf8);
float SayOn(SharedState& s, float c, const std::string& cp932);
