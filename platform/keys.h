#pragma once
// The window's keys as the programs read them.

namespace pf {

// The key code a pressed key gives the program, from its SDL keycode and modifier state (both
// as SDL defines them), or -1 when it gives none (a lone modifier, a function key, a key held
// with Ctrl, Alt or the system key). Enter and keypad Enter give 13, Backspace 8, Delete 12,
// right 28, left 29; keypad digits and signs give their characters; other printable keys give
// their characters, shifted as on a US keyboard when Shift (or Caps Lock, for letters) is on.
int KeyCodeFor(int sdlKeycode, int sdlKeymod);

}  // namespace pf
