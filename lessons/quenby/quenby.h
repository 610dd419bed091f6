#pragma once
// Quenby: the program's own state, its entry and the routines of its five units.
#include <string>

#include "shell/lesson.h"
#include "shell/program.h"

struct QuenbyState : LessonState {
  using LessonState::LessonState;
  // ---- globals of Quenby's lessons
  // Unit 1's operation tables: the label of the table to draw ("a+b", "a-b", "a*b", "a/b") and
  // the row counter of their loops (the column counter is the shared XI0).
  std::string X_s;
  float XI2 = 0;
  // The bar chart and the graph paper: the width of a bar's slot or of a column; the bars' colour.
  float B4 = 0;
  float HOUKOU = 0;
  // The graph paper's own parameters (left x, top y, columns, row height) and results (left x,
  // top y); its rows are the shared X8 and its bottom and right edges the shared GX1 and GY1.
  float DrawLabelledGraphPaper_A41 = 0;
  float DrawLabelledGraphPaper_I = 0;
  float DrawLabelledGraphPaper_IB8 = 0;
  float DrawLabelledGraphPaper_X = 0;
  float DrawLabelledGraphPaper_TATE = 0;
  float DrawLabelledGraphPaper_II = 0;
};

// Quenby as the programs' table knows it.
const ProgramInfo& QuenbyProgram();

// ---- unit 1: number sets and the four operations
void QuenbyUnit1Entry(QuenbyState& s);
void ShowNumberSetsAims(QuenbyState& s);
void ShowOperationTables(QuenbyState& s);  // item 1
void ShowClosureTable(QuenbyState& s);     // item 2
// An empty table of a+b, a-b or a*b (rows 45 high) or of a/b (rows 70 high) labelled X_s, its
// top-left corner in GY5(0), t0014(0); leaves the column edges in GY5(1..6) and the row tops in
// t0014(1..6), so that cell (a, b) stands at (GY5(b+1), t0014(a+1)). Pen width 3, TANI 60.
void DrawOperationTableGrid(QuenbyState& s);
void DrawDivisionTableGrid(QuenbyState& s);
// The nested sets: from the corner in GY5(1), t0014(1) the layout puts the other corners of the
// three boxes in slots 2, 4, 5, 6, 7; each box routine draws its box (pen in force), its label
// and its line of members. Drawn from the outside in.
void LayoutNumberSetDiagram(QuenbyState& s);
void DrawNumberSetBox(QuenbyState& s);
void DrawIntegerSetBox(QuenbyState& s);
void DrawNaturalNumberSetBox(QuenbyState& s);

// ---- unit 2: worked answers to the review problems of page 54
void QuenbyUnit2Entry(QuenbyState& s);
void ShowReviewProductsAndPowers(QuenbyState& s);  // item 1: problems 1 and 2
void ShowReviewFactorisations(QuenbyState& s);     // item 2: problem 3, three division ladders
void ShowReviewQuotients(QuenbyState& s);          // item 3: problems 4 and 5
void ShowReviewMixedOperations(QuenbyState& s);    // item 4: problem 6

// ---- answer pages of units 2, 4 and 5
// Clears the whole drawing area and draws the title cell at (72,30), `width` wide and 48 high;
// leaves B1 72, B2 30 and YI1 at the cell's right edge.
void ProblemPageHeading(QuenbyState& s, const char* title, float width);
// A problem's badge: its number in a 44 by 44 cell at (x, y); leaves YI1 at its right edge, B2 y.
void ProblemBadge(QuenbyState& s, const char* number, float x, float y);
// The badge as a step of a page.
PageStep Badge(QuenbyState& s, const char* number, float x, float y);

// ---- unit 3: averages
void QuenbyUnit3Entry(QuenbyState& s);
void ShowAveragesAims(QuenbyState& s);
void ShowMeanHeightFourWays(QuenbyState& s);    // item 1
void ShowVisitorsAnswer(QuenbyState& s);        // item 2
void ShowTemperatureLineGraph(QuenbyState& s);  // item 3
// A bar chart: RR bars in slots B4 wide from the axis at TA1, X8 grid rows X high up to TA2, the
// bars filled with HOUKOU; values t0014(1..RR), 10 to a row, the origin's value t0014(0); labels
// X$(1..RR) under the bars, Y$(1..INT(X8/2)) on every second line, Y$(0) at the top. Leaves HH the
// axis x, GX1 the axis y, GY1 the grid's right end, pen width 5.
void DrawBarChart(QuenbyState& s);
// Graph paper of DrawLabelledGraphPaper_IB8 columns B4 wide by X8 rows DrawLabelledGraphPaper_X
// high from (DrawLabelledGraphPaper_A41, DrawLabelledGraphPaper_I), with X$(1..IB8+1) under the
// vertical lines and Y$(1..X8+1) left of the horizontal ones. Leaves the left and top edges in
// its _TATE and _II, the bottom in GX1, the right edge in GY1, the pen width as it found it.
void DrawLabelledGraphPaper(QuenbyState& s);
// The x at which the graph paper's row label of compact width `width` starts, left of the axis.
float RowLabelLeft(float axisX, float width);

// ---- unit 4: chapter problems A of page 58
void RunChapterProblemsAUnit(QuenbyState& s);
void ShowChapterAProblems1To3(QuenbyState& s);  // item 1
void ShowChapterAProblem4(QuenbyState& s);      // item 2
void ShowChapterAProblem5(QuenbyState& s);      // item 3
void ShowChapterAProblem6(QuenbyState& s);      // item 4

// ---- unit 5: chapter problems B of page 59
void RunChapterProblemsBUnit(QuenbyState& s);
void ShowChapterBProblem1(QuenbyState& s);  // item 1
void ShowChapterBProblem2(QuenbyState& s);  // item 2

// The text of a number in its short form without blanks (left in A_s as well).
std::string NumberText(QuenbyState& s, float v);
