#pragma once
// Pelliq unit 2: the laws of multiplication, the sign of a product, powers, and the answers of
// the textbook's questions on them.
#include "lessons/pelliq/pelliq.h"

void ShowLawsAndPowersAims(PelliqState& s);
void ShowLawsAndPowersItemMenu(PelliqState& s);
void ShowConvenientMultiplicationOrder(PelliqState& s);  // item 1
void ShowLawsAnswersQ6(PelliqState& s);                  // item 2
void ShowSignOfProducts(PelliqState& s);                 // item 3
void ShowSignAnswersQ7(PelliqState& s);                  // item 4
void ShowMeaningOfPowers(PelliqState& s);                // item 5
void ShowPowersInExpressions(PelliqState& s);            // item 6
void ShowPowerAnswersQ9(PelliqState& s);                 // item 7
void ShowPowerAnswersQ10(PelliqState& s);                // item 8
