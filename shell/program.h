#pragma once
// What every program's main() and the replay driver need: start a program on a runtime and run
// it until it ends, the window closes or the error screen idles.
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime.h"

struct SharedState;

// How a run ended.
enum class RunEnd { kEnded, kClosed, kWaiting, kError };
struct RunResult {
  RunEnd end;
  int step = 0;
  int code = 0;
};

// One of the five programs: its command name ("orvane"), its title ("Orvane") and the routine
// that builds its state and runs it from start-up on.
struct ProgramInfo {
  const char* name;
  const char* title;
  RunResult (*run)(pf::Runtime& rt);
};

// The five programs (linked only into the replay driver and the tests that run them all).
const ProgramInfo* FindProgram(const std::string& name);
std::vector<const ProgramInfo*> AllPrograms();

// Runs `state`'s program from start-up: StartProgram, then `mainMenu` until the program ends.
// A runtime error shows the error screen. Catches the ways a run ends and reports which.
RunResult RunProgram(SharedState& state, const std::function<void()>& mainMenu);
