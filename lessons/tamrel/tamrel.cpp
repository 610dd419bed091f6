#include "lessons/tamrel/tamrel.h"

#include "shell/menu.h"
// Units 3 and 4.
#include "lessons/tamrel/number_order.h"

namespace {

// A unit whose entry is not in the table yet shows the menu again.
MainMenu TamrelMainMenu(TamrelState& s) {
  MainMenu m{"Tamrel",
             {"1　-のついた数", "2　反対の性質をもつ量", "3　数の大小", "4　基本の問題", "5　", "6　終了"},
             {},
             AskMenuNumber,
             EraseMenuPrompt};
  // Tamrel chooses its unit by the number the pupil typed first (4/2 opens unit 4).
  m.dispatchOnTypedText = true;
  // Units 3 and 4: the order of numbers, and the basic problems of page 26.
  if (m.targets.size() < 4) m.targets.resize(4);
  m.targets[2] = [&s] { EnterNumberOrderUnit(s); };
  m.targets[3] = [&s] { ShowUnit4Menu(s); };
  return m;
}

RunResult Run(pf::Runtime& rt) {
  TamrelState s(rt);
  return RunMainMenuProgram(s, TamrelMainMenu(s));
}

}  // namespace

const ProgramInfo& TamrelProgram() {
  static const ProgramInfo info{"tamrel", "Tamrel", Run};
  return info;
}
