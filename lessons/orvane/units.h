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

