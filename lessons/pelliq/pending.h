#pragma once
// Stand-ins for shared routines that have not landed in the shell, renderer and figure toolkit
// yet. Each keeps the name and the globals of the routine it stands for; the lesson code calls
// them as pending::Name, and this file goes away once the shared ones exist.
#include <functional>

#include "lessons/pelliq/pelliq.h"

namespace pending {

void ReadNumberEntry(SharedState& s);
void EvaluateEntry(SharedState& s);
void DrawTextCell(PelliqState& s);
void DrawCompactText(SharedState& s);
void DrawArrow(PelliqState& s);
void FormatNumberArrays(SharedState& s);
void ReduceFraction(PelliqState& s);

// The main-menu mechanism: one item text per unit (the last item ends the program), the unit
// entries, and the prompt pair that reads the number and erases its row.
struct MainMenu {
  const char* const* items;
  int count;
  std::function<void(int)> enter;
  void (*ask)(SharedState&);
  void (*erase)(SharedState&);
};
void ShowMainMenu(SharedState& s, const MainMenu& menu);

}  // namespace pending
