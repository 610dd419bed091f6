#pragma once
// Tamrel's unit 1, numbers with a minus sign: its entry, aims page, item menu and items.
#include "lessons/tamrel/tamrel.h"

// The entry of main-menu item 1: the aims page, then the item menu until its last item.
void MinusNumbersEntry(TamrelState& s);
void ShowMinusNumbersAims(TamrelState& s);

// Item 1: the subtraction table that runs out of answers.
void ShowSubtractionTable(TamrelState& s);
void DrawSubtractionTableGrid(TamrelState& s);
// Item 2: the lowest temperatures of fourteen cities on two thermometers.
void ShowLowestTemperatures(TamrelState& s);
void DrawLowestTemperatureTable(TamrelState& s);
void DrawComparisonThermometer(TamrelState& s);
void LabelComparisonThermometer(TamrelState& s);
void ShowComparisonMercury(TamrelState& s);
// Item 3: reading random temperatures off a thermometer.
void ThermometerDrill(TamrelState& s);
void DrawDrillThermometer(TamrelState& s);
void ShowDrillMercury(TamrelState& s);
// Item 4: positive and negative numbers beside a vertical scale.
void ExplainPositiveNegative(TamrelState& s);
void DrawVerticalSignedScale(TamrelState& s);
// Item 5: the integers.
void ExplainIntegers(TamrelState& s);
