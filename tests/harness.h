#pragma once
// A small fixture for the suites: a headless runtime with a key script, the draw log captured in
// memory, and a state started as a program starts it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "shell/program.h"
#include "shell/shared_state.h"

struct Headless {
  explicit Headless(const std::string& keys = "");
  // Replaces the key script.
  void Keys(const std::string& keys);
  // The draw log captured since the last Reset (or since construction).
  const std::string& Log() const { return rt.canvas().CapturedLog(); }
  std::vector<std::string> LogLines() const;
  void ResetLog() { rt.canvas().ClearCapturedLog(); }

  pf::HeadlessBackend backend;
  pf::Runtime rt;
};

// A shared state on a headless runtime, already through start-up (the arrays dimensioned).
template <typename State = SharedState>
struct Started : Headless {
  explicit Started(const std::string& keys = "", const char* time = "12:00:00") : Headless(keys), s(rt) {
    rt.SetTimeOfDay(time);
    StartUp();
    ResetLog();
  }
  void StartUp();
  State s;
};

void StartForTest(SharedState& s);
template <typename State>
void Started<State>::StartUp() { StartForTest(s); }

// Runs a whole program headless from start-up, as the replay driver does.
struct Replay {
  RunResult result;
  std::string log;
  std::vector<std::string> lines;
};
Replay RunReplay(const std::string& program, const std::string& keys, const std::string& time = "12:00:00");

// A draw log split into its lines.
std::vector<std::string> LogLinesOf(const std::string& log);

// The lines of `log` that start with `prefix`.
std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines, const std::string& prefix);

// The keys of a key script one by one, each as a script of its own ("1", "{enter}", "{{").
std::vector<std::string> ScriptKeys(const std::string& script);

// Runs a whole program headless from start-up like RunReplay, without keeping the draw log, and
// gives up once the program has been serviced `maxSteps` times (throws StepCapReached): a run
// that neither ends nor runs out of keys within that many steps is hanging. `unusedKeys`, when
// given, receives the part of the script that the run did not reach.
// `watch`, when given, sees the screen as the pupil stands before it, its draw log captured from
// start-up: each time the program waits for a key (with how many keys of the script it has had),
// and once more, `over`, when the run is over however it ended.
struct StepCapReached {};
using ScreenWatch = std::function<void(const pf::Canvas& screen, size_t keysUsed, bool over)>;
RunResult RunCapped(const std::string& program, const std::string& keys, long maxSteps,
                    const std::string& time = "12:00:00", std::string* unusedKeys = nullptr,
                    const ScreenWatch& watch = nullptr);

// A long random key script for a program: keys weighted towards what moves through the menus
// (digits and Enter), with signs, points, slashes, clearing keys, arrows, letters and, rarely,
// closing the window.
std::string RandomKeys(unsigned seed, int count);

// Types a key script through a program as a pupil would over several sittings: a run that ends
// or is closed starts the program again on the keys it did not reach. Fails the test, naming
// `context`, at a run that hangs (see RunCapped), reaches the error screen or uses no key.
// `watch` sees each run's screens as RunCapped's watch does, with the run (from 0) and its keys.
using SittingWatch = std::function<void(const pf::Canvas& screen, int run, const std::string& runKeys,
                                        size_t keysUsed, bool over)>;
void TypeThrough(const std::string& program, std::string keys, long maxSteps, const std::string& time,
                 const std::string& context, const SittingWatch& watch = nullptr);
