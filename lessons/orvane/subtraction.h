#pragma once
// Orvane unit 4: subtraction as adding the opposite.
#include <initializer_list>

#include "lessons/orvane/orvane.h"
#include "shell/worked_answers.h"

// The items of the unit's menu.
void ShowSubtractionIntroduction(OrvaneState& s);    // 1: three pages on the subtraction diagram
void ShowRewriteAsAdditionProblems(OrvaneState& s);  // 2: four subtractions rewritten as additions
void RunSubtractionDrills(OrvaneState& s);           // 3: rewrite, then compute, random pairs
void ShowSubtractionWithZero(OrvaneState& s);        // 5: subtracting from 0 and subtracting 0
void ShowSubtractionAnswersP33Q1(OrvaneState& s);    // 4: answers of page 33, question 1
void ShowSubtractionAnswersP34Q2(OrvaneState& s);    // 6: answers of page 34, question 2
void ShowSubtractionAnswersP34Q3(OrvaneState& s);    // 7: answers of page 34, question 3

// A pair of the drills: T(1) = a, T(2) = b (never equal), T(3) = a, T(4) = -b, T(5) = a - b; the
// texts A1$(1..4) bracketed with their signs, "(+3)", "(-5)", and A1$(5) signed, "+8".
void DrawSubtractionPair(OrvaneState& s);

// A page of worked answers in the unit's layout (labels at A1 in colour 0, questions at B1 on the
// label's row, one key per problem, working 50 apart, 70 below a fraction, results in colour 5).
void ShowWorkedAnswerPage(OrvaneState& s, std::initializer_list<AnswerStep> page);
