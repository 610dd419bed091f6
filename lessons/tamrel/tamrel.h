#pragma once
// Tamrel: the program's own state and its entry.
#include "shell/program.h"
#include "shell/lesson.h"

struct TamrelState : LessonState {
  using LessonState::LessonState;
  // ---- globals of Tamrel's lessons
  // Units 1 and 2: the thermometer drill's count of examples finished since the pupil chose it
  // (while it is 0 the example shown is a positive temperature).
  float TKAI1 = 0;
};

// Tamrel as the programs' table knows it.
const ProgramInfo& TamrelProgram();
