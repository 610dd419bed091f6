#pragma once
// Lirrow: the program's own state and its entry.
#include "shell/program.h"
#include "shell/shared_state.h"

struct LirrowState : SharedState {
  using SharedState::SharedState;
  // ---- globals of Lirrow's lessons
};

// Lirrow as the programs' table knows it.
const ProgramInfo& LirrowProgram();
