#pragma once
// Pelliq unit 3: division as the inverse of multiplication, the sign of a quotient, division
// with 0, the quotient drill and the answers of the textbook's questions.
#include "lessons/pelliq/pelliq.h"

void ShowDivisionAims(PelliqState& s);
void ShowDivisionItemMenu(PelliqState& s);
void ShowDivisionAsInverse(PelliqState& s);        // item 1
void ShowQuotientSignTable(PelliqState& s);        // item 2
void RunQuotientDrill(PelliqState& s);             // item 3
void ShowDivisionAnswers12(PelliqState& s);        // item 4
void ShowDivisionAnswers3(PelliqState& s);         // item 5
void ShowNegativeFractionExample(PelliqState& s);  // item 6
// The numbers and texts of one question of the quotient drill: quotient T(1) and divisor T(2)
// drawn from ±1..9, dividend T(3) = T(1)·T(2), T(4) = |T(1)|; A1$(2), A1$(3) signed, A21$ the
// quotient's sign.
void DrawQuotientPair(PelliqState& s);
