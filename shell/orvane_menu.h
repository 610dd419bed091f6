#pragma once
// Orvane's main menu: six units, a blank item and the end item.
#include <functional>

#include "shell/menu.h"

// The entries of Orvane's units 1 to 6, in menu order.
struct OrvaneUnitEntries {
  std::function<void()> addition, decimalsFractions, laws, subtraction, mixedAddSubtract, reviewProblems;
};

MainMenu OrvaneMainMenu(const OrvaneUnitEntries& units);
