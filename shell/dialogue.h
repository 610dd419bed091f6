#pragma once
// The keyboard dialogue of the lessons at the foot of the screen: key waits, the arrow-key hint,
// the next-step prompt, item menus, and the clear between screens.
#include <functional>

#include "shell/shared_state.h"

// "何かキーを押して下さい。" in a box; waits for any key (I_s). Restores YMOTO and the pen
// width; leaves DSM1 320, DSM2 666.
void WaitForKey(SharedState& s);
// The hint KKAI_s in a box; returns the next key in I_s. Restores YMOTO and the pen width.
void PromptForKey(SharedState& s);
// "次のステップは１を入力。" and a number (AINP, DS2_s). Restores the pen width, not YMOTO.
void AskNextStep(SharedState& s);
// The item-menu line KKAI_s at (16, 666) and a number (AINP, DS2_s); erases nothing.
void AskItemNumber(SharedState& s);
// Erases the prompt bar (0,657)-(992,720).
void EraseItemMenuBar(SharedState& s);
// Fills the work area (0,54)-(1440,900) with the background.
void ClearWorkArea(SharedState& s);
// Erases the strip above and right of the entry field; no program calls it.
void EraseBesideEntryField(SharedState& s);

// The item-menu protocol of every unit: shows `line` (a UTF-8 literal) with AskItemNumber,
// keeps the choice in `choice`, sets AINP to 10, erases the bar; a choice outside 1..count shows
// the menu again; choices 1..count-1 run `item(choice)` (floored) and show the menu again; the
// last item returns to the caller (the unit, which returns to its main menu or item menu).
void RunItemMenu(SharedState& s, const char* line, float& choice, int count, const std::function<void(int)>& item);
