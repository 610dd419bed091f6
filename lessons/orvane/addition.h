#pragma once
// Orvane unit 1: adding signed numbers.
#include "lessons/orvane/orvane.h"

// The unit's entry from the main menu: clears the work area, draws the aims page and runs the
// unit's item menu until its last item, then returns to the main menu.
void EnterAdditionUnit(OrvaneState& s);
// The aims page of unit 1, drawn on whatever the page holds.
void ShowAdditionAims(OrvaneState& s);
