#include "lessons/quenby/quenby.h"

#include "lessons/pelliq/menu_prompt.h"
#include "shell/menu.h"

namespace {

// The units' entries come with their lessons; until then their items show the menu again. The
// unit number is read with the wide prompt that Pelliq's menu uses too.
MainMenu QuenbyMainMenu() {
  return MainMenu{"Quenby",
                  {"1　数の範囲と四則", "2　P54(基本の問題)", "3　平均", "4　P58(章の問題A)", "5　P59(章の問題B)", "6　終了"},
                  {},
                  AskMenuNumberWithText,
                  EraseWideMenuPrompt};
}

RunResult Run(pf::Runtime& rt) {
  QuenbyState s(rt);
  return RunMainMenuProgram(s, QuenbyMainMenu());
}

}  // namespace

const ProgramInfo& QuenbyProgram() {
  static const ProgramInfo info{"quenby", "Quenby", Run};
  return info;
}
