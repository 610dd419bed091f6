#include "lessons/quenby/quenby.h"

#include "lessons/pelliq/menu_prompt.h"
#include "platform/numbers.h"
#include "shell/menu.h"
#include "shell/plain_text.h"

namespace {

// Quenby's main menu: its five units and the end item. The unit number is read with the wide
// prompt that Pelliq's menu uses too.
MainMenu QuenbyMainMenu(QuenbyState& s) {
  return MainMenu{"Quenby",
                  {"1　数の範囲と四則", "2　P54(基本の問題)", "3　平均", "4　P58(章の問題A)", "5　P59(章の問題B)", "6　終了"},
                  {[&] { QuenbyUnit1Entry(s); }, [&] { QuenbyUnit2Entry(s); }, [&] { QuenbyUnit3Entry(s); },
                   [&] { RunChapterProblemsAUnit(s); }, [&] { RunChapterProblemsBUnit(s); }},
                  AskMenuNumberWithText,
                  EraseWideMenuPrompt};
}

RunResult Run(pf::Runtime& rt) {
  QuenbyState s(rt);
  return RunMainMenuProgram(s, QuenbyMainMenu(s));
}

}  // namespace

const ProgramInfo& QuenbyProgram() {
  static const ProgramInfo info{"quenby", "Quenby", Run};
  return info;
}

std::string NumberText(QuenbyState& s, float v) {
  s.A_s = pf::Str(v);
  RemoveSpaces(s);
  return s.A_s;
}
