#pragma once
// Lirrow: the program's own state, its entry, and the three units' entries that its main menu
// dispatches to.
#include <string>

#include "shell/lesson.h"
#include "shell/program.h"

struct LirrowState : LessonState {
  using LessonState::LessonState;
  // ---- globals of Lirrow's lessons
  float AA = 0;  // the width of the multiplication table's corner cell "かける数"
};

// Unit 1, the patterns of the multiplication table: the aims page with the table, then the
// unit's item menu until its last item.
void EnterTablePatternsUnit(LirrowState& s);
// Unit 2, prime factorisation: the aims page, then the unit's item menu.
void EnterFactorisationUnit(LirrowState& s);
// Unit 3, divisors found from the prime factorisation: the aims page, then the unit's item menu.
void EnterDivisorUnit(LirrowState& s);

// The digits of a whole number as the lessons write it: its text without the leading blank
// (A_s is left holding it, as RemoveSpaces leaves it).
std::string NumberText(SharedState& s, float v);

// The factorisation of n by the division ladder as Lirrow's pages build it: the heading
// " <素数でわる方法>" in colour 3 at (x, headingY), the figure anchor (GY5(31), t0014(31)) = (x,
// top), then the ladder from (x + 44, top), a key wait after every rule and every quotient.
void FactoriseOnLadder(LirrowState& s, float n, float x, float headingY, float top);

// Lirrow as the programs' table knows it.
const ProgramInfo& LirrowProgram();
