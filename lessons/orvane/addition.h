#pragma once
// Orvane unit 1: adding signed numbers.
#include <initializer_list>

#include "lessons/orvane/orvane.h"
#include "shell/worked_answers.h"

// The unit's entry from the main menu: clears the work area, draws the aims page and runs the
// unit's item menu until its last item, then returns to the main menu.
void EnterAdditionUnit(OrvaneState& s);
// The aims page of unit 1, drawn on whatever the page holds.
void ShowAdditionAims(OrvaneState& s);

// The items of the unit's menu.
void ShowNumberLineSums(OrvaneState& s);        // 1: the sums of page 27 on the number line
void ShowAdditionRulesTable(OrvaneState& s);    // 2: eight sums and the rules of addition
void ShowSumDrills(OrvaneState& s);             // 3: sign, absolute value and sum drills
void ShowSumsOfOpposites(OrvaneState& s);       // 4: opposite numbers add up to 0
void ShowAdditionAnswersQ1Q2(OrvaneState& s);   // 5: answers of page 29, questions 1 and 2
void ShowAddingZero(OrvaneState& s);            // 6: adding 0
void ShowAdditionAnswersQ3(OrvaneState& s);     // 7: answers of page 30, question 3

// T(3) = T(1) + T(2), never 0: a second addend opposite to the first takes the first one's sign.
void SumAvoidingZero(LessonState& s);

// A page of worked answers laid out as those of page 30: a heading at (74, 30); each problem
// opens its row with its number and its question at the column's left x, 70 below the row before;
// the working 50 below (70 below a stacked fraction) at B1, the answer continuing the last working
// line in colour 5; one key a problem, after its question. The two columns of such a page:
void ShowNumberedAnswerPage(OrvaneState& s, std::initializer_list<AnswerStep> page);
inline constexpr AnswerColumn kNumberedLeftColumn{.labelX = 38, .lineX = 114, .top = 30, .labelXInA1 = false};
inline constexpr AnswerColumn kNumberedRightColumn{.labelX = 604, .lineX = 680, .top = 30, .labelXInA1 = false};

// ---- the addition number line
// The pupil performs a + b (GY5(1), GY5(2); texts X$(1), X$(2) for the hints) with the arrow keys
// on the line at y t0014(31), then the sum is written under the line. Labels "A", "西", "東"
// unless Y18 is 1.
void ShowAdditionOnNumberLine(OrvaneState& s);
void DrawAdditionAxis(OrvaneState& s);
void MoveAdditionPoint(OrvaneState& s);
void DrawFirstAddendArrow(OrvaneState& s);
void DrawAddendArrows(OrvaneState& s);
// Sets the number line's inputs (the axis at y 520) and runs it.
void AddOnNumberLine(OrvaneState& s, float a, const char* aText, float b, const char* bText);
