#pragma once
// Orvane unit 5: mixed addition and subtraction, read as sums of signed terms.
#include "lessons/orvane/orvane.h"

// The items of the unit's menu.
void MixedAddSubtractItem1(OrvaneState& s);  // 1: differences such as 6-9 read as sums of terms
void MixedAddSubtractItem2(OrvaneState& s);  // 2: naming the terms of three-term expressions
void MixedAddSubtractItem3(OrvaneState& s);  // 3: answers of question 2, the terms
void MixedAddSubtractItem4(OrvaneState& s);  // 4: writing sums without parentheses, the rules
void MixedAddSubtractItem5(OrvaneState& s);  // 5: answers of question 3
void MixedAddSubtractItem6(OrvaneState& s);  // 6: sums of two terms, then four grouped by sign
void MixedAddSubtractItem7(OrvaneState& s);  // 7: answers of question 4
void MixedAddSubtractItem8(OrvaneState& s);  // 8: expressions with parentheses, step by step
void ShowMixedAddSubtractAnswers5(OrvaneState& s);  // 9: answers of question 5, two pages
void ShowMixedAddSubtractAnswers6(OrvaneState& s);  // 10: answers of question 6, decimals and fractions

// Orvane unit 6: the answers of the problems of page 38, one page an item; `problem` is 1, 2 or 3.
void ShowP38Answers(OrvaneState& s, int problem);
// The frame every answer page of unit 6 opens with: the page cleared, the title cell and the badge
// with the problem's number, drawn with the pen width in force.
void DrawP38Frame(OrvaneState& s, const char* badge);
