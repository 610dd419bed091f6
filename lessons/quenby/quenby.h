#pragma once
// Quenby: the program's own state and its entry.
#include "shell/program.h"
#include "shell/shared_state.h"

struct QuenbyState : SharedState {
  using SharedState::SharedState;
  // ---- globals of Quenby's lessons
};

// Quenby as the programs' table knows it.
const ProgramInfo& QuenbyProgram();
