#pragma once
// Tamrel's unit 2, quantities of opposite nature: its entry, aims page, item menu and items.
#include "lessons/tamrel/tamrel.h"

// The entry of main-menu item 2: a clear work area, the aims page, then the item menu until its
// last item.
void OppositeQuantitiesEntry(TamrelState& s);
void ShowOppositeQuantitiesAims(TamrelState& s);

// Item 1: elevation above and below sea level on the bridge-tunnel cross-section.
void ShowElevationExample(TamrelState& s);
void DrawBridgeTunnelSection(TamrelState& s);
// Item 2: the summit and the trench on the elevation profile.
void ShowElevationProfileAnswer(TamrelState& s);
void DrawElevationProfile(TamrelState& s);
// Item 3: income and expense.
void ShowIncomeExample(TamrelState& s);
// Item 4: a temperature rise and fall on three thermometers, with random temperatures.
void TemperatureChangeDrill(TamrelState& s);
void DrawReferenceThermometer(TamrelState& s);
void ShowMercuryLevel(TamrelState& s);
// Item 5: movements east and west of a point A.
void ShowEastWestMovement(TamrelState& s);
void DrawEastWestLine(TamrelState& s);
void DrawMovementArrow(TamrelState& s);
// Item 6: time before and after now.
void ShowTimeBeforeAndAfter(TamrelState& s);
// Item 7: a difference from last year's numbers.
void ShowDifferenceFromReference(TamrelState& s);
// Item 8: negative statements said again with a positive number and the opposite word.
void ShowOppositeWordRestatements(TamrelState& s);
