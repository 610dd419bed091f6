#pragma once
// Orvane unit 4: subtraction as adding the opposite.
#include "lessons/orvane/orvane.h"

// The items of the unit's menu.
void ShowSubtractionIntroduction(OrvaneState& s);    // 1: three pages on the subtraction diagram
void ShowRewriteAsAdditionProblems(OrvaneState& s);  // 2: four subtractions rewritten as additions
