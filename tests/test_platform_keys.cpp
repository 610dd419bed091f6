// Keys: the window's key mapping, and the key script of headless runs.
#include <gtest/gtest.h>
#include <SDL2/SDL_keycode.h>

#include "platform/keys.h"
#include "tests/harness.h"

namespace {

TEST(WindowKeys, MapAsTheProgramsReadThem) {
  // Each case gives an SDL key, its modifier mask and the code KeyCodeFor must return, with -1 for
  // no code. Caps lock and shift cancel each other on letters, so caps with right shift gives 'a'.
  // Keypad digits give their digit even with shift held.
  struct Case { int sym, mod, code; } cases[] = {
      {SDLK_RETURN, 0, 13}, {SDLK_KP_ENTER, 0, 13}, {SDLK_BACKSPACE, 0, 8}, {SDLK_DELETE, 0, 12},
      {SDLK_RIGHT, 0, 28}, {SDLK_LEFT, 0, 29},
      {SDLK_0, 0, '0'}, {SDLK_7, 0, '7'}, {SDLK_MINUS, 0, '-'}, {SDLK_PERIOD, 0, '.'}, {SDLK_SLASH, 0, '/'},
      {SDLK_KP_0, 0, '0'}, {SDLK_KP_1, 0, '1'}, {SDLK_KP_9, 0, '9'}, {SDLK_KP_MINUS, 0, '-'},
      {SDLK_KP_PERIOD, 0, '.'}, {SDLK_KP_DIVIDE, 0, '/'}, {SDLK_KP_5, KMOD_SHIFT, '5'},
      {SDLK_a, 0, 'a'}, {SDLK_a, KMOD_LSHIFT, 'A'}, {SDLK_a, KMOD_CAPS, 'A'}, {SDLK_a, KMOD_CAPS | KMOD_RSHIFT, 'a'},
      {SDLK_SPACE, 0, ' '}, {SDLK_1, KMOD_SHIFT, '!'}, {SDLK_6, KMOD_SHIFT, '^'}, {SDLK_SLASH, KMOD_SHIFT, '?'},
      {SDLK_EQUALS, KMOD_SHIFT, '+'}, {SDLK_LEFTBRACKET, 0, '['},
      // Nothing for a lone modifier, keys that type nothing, or shortcuts.
      {SDLK_LSHIFT, KMOD_LSHIFT, -1}, {SDLK_RCTRL, KMOD_RCTRL, -1}, {SDLK_LALT, KMOD_LALT, -1},
      {SDLK_CAPSLOCK, 0, -1}, {SDLK_F4, KMOD_LALT, -1}, {SDLK_UP, 0, -1}, {SDLK_ESCAPE, 0, -1},
      {SDLK_TAB, 0, -1}, {SDLK_c, KMOD_LCTRL, -1},
  };
  // The message names the failing row's key and modifier as numbers, because the loop alone does
  // not show which row failed.
  for (const auto& c : cases) EXPECT_EQ(pf::KeyCodeFor(c.sym, c.mod), c.code) << "key " << c.sym << " mod " << c.mod;
}

// Reads n keys in turn through Inkey, the read that waits. A script that runs out part-way throws
// out of this helper rather than returning fewer keys.
std::vector<std::string> TakeKeys(Headless& h, int n) {
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i) keys.push_back(h.rt.Inkey());
  return keys;
}

TEST(KeyScript, NamesKeysAndKeepsThemInOrder) {
  // "{{" gives a lone brace, so the "x}" after it reads as two plain keys. The named keys give the
  // same codes as the window mapping above: enter 13, backspace 8, left 29, right 28 and delete
  // 12.
  Headless h("1{enter}{bs}{left}{right}{del}{{x}");
  std::vector<std::string> want = {"1", "\r", "\b", "\x1D", "\x1C", "\x0C", "{", "x", "}"};
  EXPECT_EQ(TakeKeys(h, 9), want);
  EXPECT_THROW(h.rt.Inkey(), pf::KeysExhausted) << "the script is used up: the program waits";
}

TEST(KeyScript, CloseEndsTheRunAtTheNextService) {
  Headless h("5{close}7");
  // Reading "5" succeeds. The close that comes next in the script is reported as WindowClosed by
  // the next Service call, not by a key read.
  EXPECT_EQ(h.rt.Inkey(), "5");
  EXPECT_THROW(h.rt.Service(), pf::WindowClosed);
}

TEST(KeyScript, ATypedKeyReadTakesOnlyWhatIsQueued) {
  // Emptying the keyboard takes the keys already typed, never one the script keeps for a wait.
  Headless h("7{enter}");
  // PushKey queues keys apart from the script. TypedKey takes from that queue and returns "" once
  // it is empty, leaving the script's keys for Inkey.
  h.rt.PushKey('4');
  h.rt.PushKey('5');
  EXPECT_EQ(h.rt.TypedKey(), "4");
  EXPECT_EQ(h.rt.TypedKey(), "5");
  EXPECT_EQ(h.rt.TypedKey(), "") << "nothing queued: the script's next key stays";
  EXPECT_EQ(h.rt.Inkey(), "7") << "the next wait gets it";
  EXPECT_EQ(h.rt.Inkey(), "\r");
  EXPECT_EQ(h.rt.TypedKey(), "") << "at the end of the script: nothing read, no error";
}

TEST(KeyScript, RejectsUnknownNames) {
  // In turn these are an unclosed brace, an unknown name, an empty name and a known name in the
  // wrong case. SetScript must return false for each and fill the error text.
  for (const char* bad : {"{enter", "{return}", "a{}b", "{ENTER}"}) {
    pf::HeadlessBackend b;
    std::string error;
    EXPECT_FALSE(b.SetScript(bad, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
