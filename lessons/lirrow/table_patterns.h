#pragma once
// Unit 1, the patterns of the multiplication table: the table that the items draw, the question
// page with which items 1 to 4 open, and the items of the unit's item menu.
#include "lessons/lirrow/lirrow.h"

// The 9 x 9 table with its headers, the corner "かける数" and the vertical label かけられる数, at
// pen width 3. Leaves its geometry: GY5_a(0..10) the column edges (column 0 the row headers),
// GY5_a(11) the x of the texts beside the table, t0014_a(0..10) the row tops (row 0 the column
// headers); every cell 60 x 50, so cell j x k is (GY5(k), t0014(j))-(GY5(k+1), t0014(j+1)).
void DrawMultiplicationTable(LirrowState& s);
// The whole page erased, the question at (40, 30) and the table.
void ShowTableQuestionPage(LirrowState& s);

// Items 1 and 2: row 3 or column 5 framed, then a menu of their own (multiples, steps, back).
void ShowRowPatterns(LirrowState& s);
void ShowColumnPatterns(LirrowState& s);
// Item 3: the diagonal, and the numbers facing each other across it.
void ShowDiagonalSymmetry(LirrowState& s);
// Item 4: 2 x 2 squares whose diagonal products agree.
void ShowSquareProducts(LirrowState& s);
// Item 5: why they agree, on two small tables of their own (the big table's geometry is gone
// afterwards).
void ExplainSquareProducts(LirrowState& s);
