#pragma once
// The layout of the answer pages of units 1 and 3: a column whose heading stands at (B1 - 40, 30)
// and whose questions follow it 60 apart at x B1 - 40, each answer after its "=" on a key.
#include "shell/lesson.h"

inline constexpr AnswerLayout kAnswersAfterEquals{.labelGap = 60, .resultOnRow = true};
inline AnswerColumn AnswersColumn(float b1) {
  return {.labelX = b1 - 40, .lineX = b1, .top = 30, .labelXInA1 = false};
}
