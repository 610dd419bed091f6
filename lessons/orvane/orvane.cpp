/*
 * Builds the program's entry: its run function makes one OrvaneState on the runtime and gives the
 * main menu six unit entries, each a lambda that captures that state by reference.
 */
#include "lessons/orvane/orvane.h"

#include "lessons/orvane/addition.h"
#include "lessons/orvane/units.h"
#include "shell/orvane_menu.h"

namespace {

RunResult Run(pf::Runtime& rt) {
  OrvaneState s(rt);
  return RunMainMenuProgram(s, OrvaneMainMenu({[&] { EnterAdditionUnit(s); },
                                               [&] { RunDecimalFractionUnit(s); },
                                               [&] { RunAdditionLawsUnit(s); },
                                               [&] { EnterSubtractionUnit(s); },
                                               [&] { EnterMixedAddSubtract(s); },
                                               [&] { EnterReviewProblemsUnit(s); }}));
}

}  // namespace

const ProgramInfo& OrvaneProgram() {
  // A function-local static, built on the first call, so every call returns the same object.
  static const ProgramInfo info{"orvane", "Orvane", Run};
  return info;
}
