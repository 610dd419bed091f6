#include "lessons/lirrow/lirrow.h"

#include "shell/menu.h"

namespace {

// The units' entries come with their lessons; until then their items show the menu again.
MainMenu LirrowMainMenu() {
  return MainMenu{"Lirrow",
                  {"1　九九表のきまり", "2　素因数分解", "3　素因数分解を利用した約数求め", "4　", "5　終了"},
                  {},
                  AskMenuNumber,
                  EraseMenuPrompt};
}

RunResult Run(pf::Runtime& rt) {
  LirrowState s(rt);
  return RunMainMenuProgram(s, LirrowMainMenu());
}

}  // namespace

const ProgramInfo& LirrowProgram() {
  static const ProgramInfo info{"lirrow", "Lirrow", Run};
  return info;
}
