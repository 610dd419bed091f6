#pragma once
// Lirrow: the program's own state and its entry.
#include "shell/program.h"
#include "shell/lesson.h"

struct LirrowState : LessonState {
  using LessonState::LessonState;
  // ---- globals of Lirrow's lessons
};

// Lirrow as the programs' table knows it.
const ProgramInfo& LirrowProgram();
