/*
 * Runs a program with its runtime set as current, turning each caught way a run ends into a
 * RunResult.
 */
#include "shell/program.h"

#include "platform/errors.h"
#include "shell/shared_state.h"
#include "shell/startup.h"

RunResult RunProgram(SharedState& s, const std::function<void()>& mainMenu) {
  pf::SetCurrentRuntime(s.rt);
  RunResult r{RunEnd::kEnded};
  try {
    // Nested so that an exception thrown while the error screen shows is caught by the outer
    // handlers.
    try {
      StartProgram(s);
      mainMenu();
    } catch (const pf::RuntimeError& e) {
      ShowRuntimeError(s, e.step, e.code);
    }
  } catch (const pf::ProgramEnded&) {
    r.end = RunEnd::kEnded;
  } catch (const pf::WindowClosed&) {
    r.end = RunEnd::kClosed;
  } catch (const pf::KeysExhausted&) {
    r.end = RunEnd::kWaiting;
  } catch (const pf::ErrorScreenIdle& e) {
    r = RunResult{RunEnd::kError, e.step, e.code};
  }
  pf::SetCurrentRuntime(nullptr);
  return r;
}
