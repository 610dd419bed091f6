#pragma once
// The main menu of every program: one mechanism, driven by each program's table.
#include <functional>
#include <vector>

#include "shell/program.h"
#include "shell/shared_state.h"

// One program's main menu.
struct MainMenu {
  // The program's title, shown in the heading between "＜" and "　メニュー＞" (UTF-8 literal).
  const char* title;
  // The item texts in order (UTF-8 literals); the last is the end item.
  std::vector<const char*> items;
  // The unit entries of items 1 to N-1; an empty entry is a blank item (the menu shows again).
  std::vector<std::function<void()>> targets;
  // The number prompt after the menu's own prompt line, and the erase of the prompt row.
  std::function<void(SharedState&)> askNumber;
  std::function<void(SharedState&)> erasePrompt;
  // Where the unit is chosen by the number at the start of the typed text (the numerator of a
  // fraction) rather than by its value; a number that names no unit shows the menu again.
  bool dispatchOnTypedText = false;
};

// The menu's own number prompt: "番号を入力して下さい。" at (Y5 - 240, Y6) and the number entry.
void AskMenuNumber(SharedState& s);
// Erases the prompt row from (Y5 - 240, Y6 - 8), 1056 wide and 50 high.
void EraseMenuPrompt(SharedState& s);

// Draws the menu, reads a number and ends the program (throws pf::ProgramEnded) on the end item,
// shows itself again for a number outside the menu or a blank item, and otherwise runs the
// chosen unit on an empty page; a unit returns here when its last item is chosen.
[[noreturn]] void ShowMainMenu(SharedState& s, const MainMenu& menu);

// A program's whole run: its title, start-up, then its main menu until it ends.
RunResult RunMainMenuProgram(SharedState& s, const MainMenu& menu);
