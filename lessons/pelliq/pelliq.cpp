#include "lessons/pelliq/pelliq.h"

#include "lessons/pelliq/menu_prompt.h"
#include "lessons/pelliq/pending.h"
#include "platform/text.h"

namespace {

// The units in the order of the menu; the last item ends the program.
const char* const kMenuItems[] = {
    "1　乗法の意味", "2　交換、結合、累乗", "3　除法", "4　除法と逆数", "5　四則の混じった計算", "6　終了",
};

RunResult Run(pf::Runtime& rt) {
  PelliqState s(rt);
  s.II1_s = pf::J("Pelliq");
  return RunProgram(s, [&] { ShowPelliqMainMenu(s); });
}

}  // namespace

void ShowPelliqMainMenu(PelliqState& s) {
  static void (*const kUnits[])(PelliqState&) = {
      EnterMultiplicationUnit, EnterLawsAndPowersUnit, EnterDivisionUnit, EnterReciprocalsUnit,
      EnterMixedOperationsUnit,
  };
  pending::MainMenu menu{kMenuItems, 6, [&](int unit) { kUnits[unit - 1](s); }, AskMenuNumberWithText,
                         EraseWideMenuPrompt};
  pending::ShowMainMenu(s, menu);
}

const ProgramInfo& PelliqProgram() {
  static const ProgramInfo info{"pelliq", "Pelliq", Run};
  return info;
}
