#pragma once
// Orvane: the program's own state and its entry.
#include "shell/program.h"
#include "shell/shared_state.h"

struct OrvaneState : SharedState {
  using SharedState::SharedState;
  // ---- globals of Orvane's lessons
  // A page's line cursor: left x of the text column, y of the current line, x after the last text.
  float B1 = 0;
  float B2 = 0;
  float YI1 = 0;
};

// Orvane as the programs' table knows it.
const ProgramInfo& OrvaneProgram();
