#pragma once
// The ways a program run leaves its normal road. They are thrown from any depth and caught at
// the top of the program (RunProgram), never by lesson code.

namespace pf {

// Error codes shown on the error screen after the step number.
enum ErrorCode : int {
  kErrIllegalCall = 5,     // a routine was given a value it cannot work with
  kErrSubscript = 9,       // an array index outside its dimensioned bounds
  kErrDivisionByZero = 11,
  kErrOverflow = 6,        // a result that is not a finite number
};

// A runtime error: the program abandons what it was doing and shows the error screen.
struct RuntimeError {
  int step;
  int code;
};

// The pupil chose the main menu's end item.
struct ProgramEnded {};

// The pupil closed the window.
struct WindowClosed {};

// Headless runs only: the program asked for a key that the key script no longer holds.
struct KeysExhausted {};

// Headless runs only: the error screen is showing and will idle until the window is closed.
struct ErrorScreenIdle {
  int step;
  int code;
};

// Raises a runtime error at the current step (see Runtime::step()).
[[noreturn]] void Fail(int code);

}  // namespace pf
