#pragma once
// Orvane: the program's own state and its entry.
#include "shell/program.h"
#include "shell/lesson.h"

struct OrvaneState : LessonState {
  using LessonState::LessonState;
  // ---- globals of Orvane's lessons
  // Unit 1's addition number line: label switch (1 leaves out "A", "西", "東"), the move being made
  // (1 or 2) and its addend's text for the hint.
  float Y18 = 0;
  float IM = 0;
  pf::TextArray B3_sa{10};
  pf::TextArray XI2_sa{10};  // exists from the start like B3_sa; only element 1 is used
  // ... the colour of the first move as last drawn (its ends are DS1, KASANARIX, its step count
  // YY_s), and the second move's left x (HENK2, a lesson page global), right x and colour.
  float X22 = 0;
  float Y11 = 0, L = 0;
  // Unit 2's drills: the pass counter, and the place in the cycle of four sign patterns that the
  // decimal drill and both fraction drills step through (drawn afresh when each item starts).
  float TKAI1 = 0;
  float ZY1 = 0;
  // Unit 5's hint column beside a drill's working lines: its x and the y of its last line.
  float XT = 0;
  float V = 0;
};

// Orvane as the programs' table knows it.
const ProgramInfo& OrvaneProgram();
