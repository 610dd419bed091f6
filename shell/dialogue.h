#pragma once
// The keyboard dialogue of the lessons: key waits, prompt bars, the next-step prompt, item menus.
#include <functional>

#include "shell/shared_state.h"

void WaitForKey(SharedState& s);
void PromptForKey(SharedState& s);
void AskNextStep(SharedState& s);
void AskItemNumber(SharedState& s);
void EraseItemMenuBar(SharedState& s);
void ClearWorkArea(SharedState& s);
void EraseBesideEntryField(SharedState& s);

// The item-menu protocol of every unit: shows `line` (a UTF-8 literal) with AskItemNumber,
// keeps the choice in `choice`, sets AINP to 10, erases the bar; a choice outside 1..count shows
// the menu again; choices 1..count-1 run `item(choice)` and show the menu again; the last item
// returns to the caller (the unit, which returns to its main menu or item menu).
void RunItemMenu(SharedState& s, const char* line, float& choice, int count, const std::function<void(int)>& item);
