#pragma once
// Tamrel: the program's own state and its entry.
#include "shell/program.h"
#include "shell/lesson.h"

struct TamrelState : LessonState {
  using LessonState::LessonState;
  // ---- globals of Tamrel's lessons
};

// Tamrel as the programs' table knows it.
const ProgramInfo& TamrelProgram();
