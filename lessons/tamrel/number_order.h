#pragma once
// Tamrel's units 3 and 4: the number line with a movable point, the order of numbers and absolute
// value (unit 3), and the answers to the basic problems of page 26 (unit 4).
#include <string>

#include "lessons/tamrel/tamrel.h"
#include "shell/lesson.h"

// ---- the entries (main-menu items 3 and 4)

// Unit 3: clears the work area, shows the aims page and runs the twelve-item menu; returns to the
// main menu on "終了".
void NumberOrderEntry(TamrelState& s);
void ShowNumberOrderAims(TamrelState& s);
// Unit 4: its two-item menu alone on the page the main menu blanked; returns on "終了".
void ShowUnit4Menu(TamrelState& s);

// ---- the two number lines
// Both put -7 at x 80 (GY5(31)), 0 at 640 (GY5(32)), 7 at 1200 (GY5(33)), 80 units a unit, on the
// axis y t0014(31), their tick labels in TITLE$(); they erase nothing.

// 0 to 7, always at y 240; its half-unit ticks take the pen width in force, the rest pen 4;
// leaves pen 2.
void DrawHalfNumberLine(TamrelState& s);
// -7 to +7 at y t0014(31) (0 stands for 240, which is then kept); pen 5, which it leaves.
void DrawSignedNumberLine(TamrelState& s);

// The x of the value v on the line last drawn.
float LineX(const TamrelState& s, float v);
// A point on the axis: a disc of radius r at x in `colour`, with the pen width in force.
void PointAt(TamrelState& s, float x, float colour, float r = 15);
// A label centred on x (half its measured width to the left), its glyph tops at `top`.
void LabelCentredOn(TamrelState& s, float x, float top, float colour, const std::string& cp932);

// ---- page steps of the number-line pages

// Erases (0,0)-(1760,1800), the whole window and far beyond, as most of these pages begin.
void EraseWholeWindow(TamrelState& s);
// Opens such a page: its margin B1 and first line B2 set, the window erased.
void OpenWindowPage(TamrelState& s, float b1, float b2);

// The signed line at y (t0014(31) set to y first).
PageStep SignedLineAt(TamrelState& s, float y, Then then = kGoOn);
// A point at the value v of the line last drawn.
PageStep Point(TamrelState& s, float v, float colour, Then then = kGoOn);
// The arrows of the two directions under a signed line (head length 32, pen 12): the rightward
// one in colour 3 from (GY5(31)+240, y+110), `length` long, its head at the right; the leftward
// one in colour 5 from (GY5(31)+274, y+160), 660 long, its head at the left, after which the pen
// width becomes `penAfter`.
void DrawRightwardArrow(TamrelState& s, float length);
void DrawLeftwardArrow(TamrelState& s, float penAfter);
// DrawArrow with a head of length 32 between its first point (x1, y1) and its second (x2, y2), in
// `colour` with the pen width in force: the head at the second point when `headFlag` is 1, at the
// first when it is -1.
void LongHeadArrow(TamrelState& s, float x1, float y1, float x2, float y2, float headFlag, float colour);

// ---- the movable point (items 1 and 2)
// GY5(1) is the point's x; GX3(1..4) the target record (a target's value while it shows, 30
// while hidden).

// The key loops: arrows move the point 40 a key, Enter takes it anywhere; passing an end sends it
// back to the origin. On the half line it stays right of 0, or may go down to -7.
void MovePointOnHalfLine(TamrelState& s);
void MovePointLeftOfZero(TamrelState& s);
void MovePointOnSignedLine(TamrelState& s);
// The chosen point with its value; a target hit exactly is recorded.
void ShowHalfLinePointValue(TamrelState& s);
void ShowSignedLinePointValue(TamrelState& s);
// The closing pictures: every target of the line marked.
void ShowHalfLineTargets(TamrelState& s);
void ShowSignedLineTargets(TamrelState& s);
// The value text of the chosen point: the half line writes no "+", the signed line does.
std::string HalfLineValueText(TamrelState& s, float v);
std::string SignedLineValueText(TamrelState& s, float v);

// ---- unit 3's items
void MarkPositiveNumbers(TamrelState& s);
void MarkNegativeNumbers(TamrelState& s);
void ReadPointsABC(TamrelState& s);
void ExplainOriginAndDirections(TamrelState& s);
void ShowPointAnswersP23(TamrelState& s);
void ShowOrderOfTwoNumbers(TamrelState& s);
void ShowOrderOfThreeNumbers(TamrelState& s);
void ShowOrderAnswersP24(TamrelState& s);
void ExplainAbsoluteValue(TamrelState& s);
void ShowAbsoluteValueAnswers(TamrelState& s);
void ShowNumbersOfGivenAbsoluteValue(TamrelState& s);

// ---- unit 4's item
void ShowP26Answers(TamrelState& s);
