#pragma once
// The entries of Orvane's units 2 to 6: each draws its aims page where it has one and runs its
// item menu until the last item, then returns to the main menu.
#include <initializer_list>

#include "lessons/orvane/orvane.h"

// Unit 2, decimals and fractions.
void RunDecimalFractionUnit(OrvaneState& s);
void ShowDecimalFractionAims(OrvaneState& s);
// Unit 3, the laws of addition.
void RunAdditionLawsUnit(OrvaneState& s);
void ShowAdditionLawsAims(OrvaneState& s);
// Unit 4, subtraction.
void EnterSubtractionUnit(OrvaneState& s);
void ShowSubtractionAims(OrvaneState& s);
// Unit 5, mixed addition and subtraction.
void EnterMixedAddSubtract(OrvaneState& s);
void ShowMixedAddSubtractAims(OrvaneState& s);
// Unit 6, the problems of P38 (no aims page).
void EnterReviewProblemsUnit(OrvaneState& s);

// An aims page: "<めあて>" in colour 3 at (44, 240), then the goal lines (UTF-8 literals) in
// colour 0 from x 76, each 65 below the one before. Leaves B1 44, B2 the y of the last line and
// YI1 the x after it.
void DrawAimsPage(OrvaneState& s, std::initializer_list<const char*> goals);
