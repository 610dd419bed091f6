#pragma once
// The table of a sign rule, products' or quotients', filled in one cell a key.
#include "lessons/pelliq/pelliq.h"

struct SignTable {
  const char* heading;      // at (44, 30), colour 0
  const char* note;         // after it, colour 3
  float top;                // the header row's y; four rows of 60 below it
  const char* operation;    // the header over the groups ("乗法")
  const char* signHeader;   // "積の符号"
  const char* valueHeader;  // "積の絶対値"
  const char* examples[4];  // two of the same signs, two of opposite signs
  const char* absoluteValue;
};

// The heading, the table at pen width 5 with its eight blanks, then the blanks filled in: the
// sign ("+" twice, "-" twice) and the absolute value of each row in colour 5, a key before each.
// Leaves the blanks' corners in GY5(1..8), t0014(1..8) and the pen width 5.
void ShowSignTable(PelliqState& s, const SignTable& table);
