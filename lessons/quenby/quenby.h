#pragma once
// Quenby: the program's own state and its entry.
#include "shell/program.h"
#include "shell/lesson.h"

struct QuenbyState : LessonState {
  using LessonState::LessonState;
  // ---- globals of Quenby's lessons
};

// Quenby as the programs' table knows it.
const ProgramInfo& QuenbyProgram();
