#pragma once
// Pelliq: the program's own state and its entry.
#include "shell/program.h"
#include "shell/shared_state.h"

struct PelliqState : SharedState {
  using SharedState::SharedState;
  // ---- globals of Pelliq's lessons
};

// Pelliq as the programs' table knows it.
const ProgramInfo& PelliqProgram();
