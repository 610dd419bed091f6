/*
 * Keeps the lesson programs in one fixed table, listed in order or found by name.
 */
#include "lessons/lirrow/lirrow.h"
#include "lessons/orvane/orvane.h"
#include "lessons/pelliq/pelliq.h"
#include "lessons/quenby/quenby.h"
#include "lessons/tamrel/tamrel.h"
#include "shell/program.h"

namespace {
const ProgramInfo* const* Table() {
  static const ProgramInfo* const table[] = {&OrvaneProgram(), &PelliqProgram(), &TamrelProgram(),
                                             &QuenbyProgram(), &LirrowProgram()};
  return table;
}
}  // namespace

// The count 5 here and in FindProgram must match the table's length.
std::vector<const ProgramInfo*> AllPrograms() { return {Table(), Table() + 5}; }

const ProgramInfo* FindProgram(const std::string& name) {
  for (int i = 0; i < 5; ++i)
    if (name == Table()[i]->name) return Table()[i];
  // An unknown name gives nullptr.
  return nullptr;
}
