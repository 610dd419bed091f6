#pragma once
// Orvane unit 4: subtraction as adding the opposite.
#include "lessons/orvane/orvane.h"

// The items of the unit's menu.
void ShowSubtractionIntroduction(OrvaneState& s);    // 1: three pages on the subtraction diagram
void ShowRewriteAsAdditionProblems(OrvaneState& s);  // 2: four subtractions rewritten as additions
void RunSubtractionDrills(OrvaneState& s);           // 3: rewrite, then compute, random pairs
void ShowSubtractionWithZero(OrvaneState& s);        // 5: subtracting from 0 and subtracting 0

// A pair of the drills: T(1) = a, T(2) = b (never equal), T(3) = a, T(4) = -b, T(5) = a - b; the
// texts A1$(1..4) bracketed with their signs, "(+3)", "(-5)", and A1$(5) signed, "+8".
void DrawSubtractionPair(OrvaneState& s);
