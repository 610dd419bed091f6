#include "lessons/orvane/addition.h"

// Placeholder bodies until the unit lands.
void EnterAdditionUnit(OrvaneState&) {}
void ShowAdditionAims(OrvaneState&) {}
