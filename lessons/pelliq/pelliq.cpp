#include "lessons/pelliq/pelliq.h"

#include "lessons/pelliq/menu_prompt.h"
#include "shell/menu.h"

namespace {

// Pelliq's main menu: its five units and the end item, read with the wide prompt.
MainMenu PelliqMenu(PelliqState& s) {
  return MainMenu{
      "Pelliq",
      {"1　乗法の意味", "2　交換、結合、累乗", "3　除法", "4　除法と逆数", "5　四則の混じった計算", "6　終了"},
      {[&] { EnterMultiplicationUnit(s); }, [&] { EnterLawsAndPowersUnit(s); }, [&] { EnterDivisionUnit(s); },
       [&] { EnterDivisionReciprocalUnit(s); }, [&] { MixedOperationsUnit(s); }},
      AskMenuNumberWithText,
      EraseWideMenuPrompt,
  };
}

RunResult Run(pf::Runtime& rt) {
  PelliqState s(rt);
  return RunMainMenuProgram(s, PelliqMenu(s));
}

}  // namespace

const ProgramInfo& PelliqProgram() {
  static const ProgramInfo info{"pelliq", "Pelliq", Run};
  return info;
}
