#include "shell/menu.h"

#include <cmath>

#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/entry.h"
#include "shell/plain_text.h"

using pf::J;

namespace {

void DrawMenuPrompt(SharedState& s) {
  s.YMOTO = 0;
  s.DSM1 = s.Y5 - 240;
  s.DSM2 = s.Y6;
  s.KKAI_s = J("番号を入力して下さい。");
  DrawPlainText(s);
}

void BlankWholePage(SharedState& s) { s.rt->Fill(0, 0, 1760, 1800, 15, 15); }

}  // namespace

void AskMenuNumber(SharedState& s) {
  DrawMenuPrompt(s);
  ReadNumberEntry(s);
  EvaluateEntry(s);
}

void EraseMenuPrompt(SharedState& s) {
  s.rt->Fill(s.Y5 - 240, s.Y6 - 8, s.Y5 - 240 + 1056, s.Y6 - 8 + 50, 15, 15);
}

void ShowMainMenu(SharedState& s, const MainMenu& menu) {
  const float count = static_cast<float>(menu.items.size());
  for (;;) {
    ClearWorkArea(s);
    BlankWholePage(s);
    s.rt->Fill(22, 10, 22 + 1320, 10 + 600, 15, 10);
    // The title in full-width letters: one-byte "a", "c", "x" and "l" would be drawn as the
    // italic and script letters of a formula.
    Say(s, 264, 30, 15, J("＜") + pf::FullWidthLetters(s.II1_s) + J("　メニュー＞"));
    for (size_t k = 1; k <= menu.items.size(); ++k)
      Say(s, 44, 120 + 60 * static_cast<float>(k - 1), k % 2 ? 13 : 15, menu.items[k - 1]);
    DrawMenuPrompt(s);
    (menu.askNumber ? menu.askNumber : AskMenuNumber)(s);
    (menu.erasePrompt ? menu.erasePrompt : EraseMenuPrompt)(s);
    if (s.AINP == count) throw pf::ProgramEnded{};
    if (s.AINP < 1 || s.AINP > count) continue;
    BlankWholePage(s);
    // A fractional choice is floored, so a value in range always names an item in range.
    const float k = std::floor(menu.dispatchOnTypedText ? pf::Val(s.DS2_s) : s.AINP);
    if (k >= 1 && k <= static_cast<float>(menu.targets.size()) && menu.targets[static_cast<size_t>(k) - 1])
      menu.targets[static_cast<size_t>(k) - 1]();
  }
}

RunResult RunMainMenuProgram(SharedState& s, const MainMenu& menu) {
  s.II1_s = J(menu.title);
  return RunProgram(s, [&] { ShowMainMenu(s, menu); });
}
