/*
 * Builds the Lirrow program: a main menu whose first three entries enter the table-pattern,
 * factorisation and divisor units. Two helpers are shared by those units: one turns a number into
 * text without spaces, the other factorises a number and draws its division ladder.
 */
#include "lessons/lirrow/lirrow.h"

#include "figures/division_ladder.h"
#include "figures/figures.h"
#include "platform/numbers.h"
#include "render/say.h"
#include "shell/menu.h"
#include "shell/plain_text.h"

std::string NumberText(SharedState& s, float v) {
  // The text passes through A_s, which keeps the result afterwards.
  s.A_s = pf::Str(v);
  RemoveSpaces(s);
  return s.A_s;
}

void FactoriseOnLadder(LirrowState& s, float n, float x, float headingY, float top) {
  // The ladder's x and top stay in entry 31 of GY5 and t0014; its rows start 44 right of the
  // heading's x.
  s.GY5_a(31) = x;
  s.t0014_a(31) = top;
  Say(s, s.GY5_a(31), headingY, 3, " <素数でわる方法>");
  s.TX = n;
  FactorIntoPrimes(s);
  s.SENTAKU = s.GY5_a(31) + 44;
  s.XI = s.t0014_a(31);
  s.LLT = 1;
  DrawDivisionLadder(s);
}

namespace {

// Item 4 is a blank item: its empty target shows the menu again.
MainMenu LirrowMainMenu(LirrowState& s) {
  return MainMenu{"Lirrow",
                  {"1　九九表のきまり", "2　素因数分解", "3　素因数分解を利用した約数求め", "4　", "5　終了"},
                  {[&s] { EnterTablePatternsUnit(s); }, [&s] { EnterFactorisationUnit(s); },
                   [&s] { EnterDivisorUnit(s); }, {}},
                  AskMenuNumber,
                  EraseMenuPrompt};
}

RunResult Run(pf::Runtime& rt) {
  LirrowState s(rt);
  return RunMainMenuProgram(s, LirrowMainMenu(s));
}

}  // namespace

const ProgramInfo& LirrowProgram() {
  static const ProgramInfo info{"lirrow", "Lirrow", Run};
  return info;
}
