#pragma once
// Orvane unit 3: the commutative and associative laws of addition, on fixed sums.
#include "lessons/orvane/orvane.h"

// The items of the unit's menu. Items 1 to 3 underline the terms a computation moves or groups
// and leave the pen width 8.
void ShowThreeOrders(OrvaneState& s);          // 1: one sum computed in three orders
void ShowGroupingBySign(OrvaneState& s);       // 2: positive terms together, negative together
void ShowGroupingOpposites(OrvaneState& s);    // 3: a number together with its opposite
void ShowAdditionLawsSummary(OrvaneState& s);  // 4: the two laws and two ways to compute cleverly
void ShowQuestion5Answers(OrvaneState& s);     // 5: answers of page 31, question 5
