/*
 * Builds Tamrel's main menu of six titles, four of them tied to a unit's entry through the shared
 * state, and runs it with a fresh TamrelState over the given runtime; TamrelProgram hands the
 * shell one description naming Run.
 */
#include "lessons/tamrel/tamrel.h"

#include "lessons/tamrel/minus_numbers.h"
#include "lessons/tamrel/number_order.h"
#include "lessons/tamrel/opposite_quantities.h"
#include "shell/menu.h"

namespace {

MainMenu TamrelMainMenu(TamrelState& s) {
  MainMenu m{"Tamrel",
             {"1　-のついた数", "2　反対の性質をもつ量", "3　数の大小", "4　基本の問題", "5　", "6　終了"},
             {
                 [&s] { MinusNumbersEntry(s); },
                 [&s] { OppositeQuantitiesEntry(s); },
                 [&s] { NumberOrderEntry(s); },
                 [&s] { ShowUnit4Menu(s); },
             },
             AskMenuNumber,
             EraseMenuPrompt};
  // Tamrel chooses its unit by the number the pupil typed first (4/2 opens unit 4).
  m.dispatchOnTypedText = true;
  return m;
}

RunResult Run(pf::Runtime& rt) {
  TamrelState s(rt);
  return RunMainMenuProgram(s, TamrelMainMenu(s));
}

}  // namespace

const ProgramInfo& TamrelProgram() {
  // Built on the first call; every later caller gets this same object.
  static const ProgramInfo info{"tamrel", "Tamrel", Run};
  return info;
}
