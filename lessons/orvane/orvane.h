#pragma once
// Orvane: the program's own state and its entry.
#include "shell/program.h"
#include "shell/shared_state.h"

struct OrvaneState : SharedState {
  using SharedState::SharedState;
  // ---- globals of Orvane's lessons
};

// Orvane as the programs' table knows it.
const ProgramInfo& OrvaneProgram();
