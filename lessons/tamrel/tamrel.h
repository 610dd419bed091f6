#pragma once
// Tamrel: the program's own state and its entry.
#include "shell/program.h"
#include "shell/shared_state.h"

struct TamrelState : SharedState {
  using SharedState::SharedState;
  // ---- globals of Tamrel's lessons
};

// Tamrel as the programs' table knows it.
const ProgramInfo& TamrelProgram();
