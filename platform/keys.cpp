/*
 * Maps an SDL keycode plus modifier bits to the program's key code. Editing keys and keypad keys
 * are handled case by case, and other printable ASCII keys give their own character, with Shift
 * applied through a US-layout pairing table.
 */
#include "platform/keys.h"

#include <SDL2/SDL_keycode.h>

#include <cstring>

#include "platform/runtime.h"

namespace pf {

namespace {

// The character Shift gives on each unshifted printable key.
char Shifted(char c) {
  // kFrom and kTo pair up by position: the character at index k of one shifts to index k of the
  // other, so '1' at index 1 gives '!'.
  static const char kFrom[] = "`1234567890-=[]\\;',./";
  static const char kTo[] = "~!@#$%^&*()_+{}|:\"<>?";
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  const char* p = std::strchr(kFrom, c);
  // The `c` test is needed because strchr also finds the terminating NUL when c is 0; that case
  // returns c unchanged.
  return p && c ? kTo[p - kFrom] : c;
}

}  // namespace

int KeyCodeFor(int sym, int mod) {
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return kKeyEnter;
    case SDLK_BACKSPACE: return kKeyBackspace;
    case SDLK_DELETE: return kKeyDelete;
    case SDLK_RIGHT: return kKeyRight;
    case SDLK_LEFT: return kKeyLeft;
    case SDLK_KP_0: return '0';
    case SDLK_KP_MINUS: return '-';
    case SDLK_KP_PERIOD: return '.';
    case SDLK_KP_DIVIDE: return '/';
    case SDLK_KP_MULTIPLY: return '*';
    case SDLK_KP_PLUS: return '+';
    default: break;
  }
  // Keypad 1 to 9 are consecutive codes, so KP_3 gives '1' + 2 = '3'.
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return '1' + (sym - SDLK_KP_1);
  // Printable keys have SDL keycodes equal to their ASCII characters, so any code outside 32 to
  // 126 is not typing.
  if (sym < 32 || sym >= 127) return -1;  // modifiers, function keys, arrows up and down, ...
  if (mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return -1;  // a shortcut, not typing
  char c = static_cast<char>(sym);
  bool shift = (mod & KMOD_SHIFT) != 0;
  // Caps Lock inverts Shift only for letters: Shift with Caps Lock gives a lowercase letter, and
  // digits and signs ignore Caps Lock.
  if (c >= 'a' && c <= 'z' && (mod & KMOD_CAPS)) shift = !shift;
  // Going through unsigned char keeps the result non-negative, so -1 keeps meaning "no key".
  return static_cast<unsigned char>(shift ? Shifted(c) : c);
}

}  // namespace pf
