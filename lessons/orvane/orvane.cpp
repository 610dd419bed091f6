#include "lessons/orvane/orvane.h"

#include "platform/text.h"
#include "shell/menu.h"

namespace {

RunResult Run(pf::Runtime& rt) {
  OrvaneState s(rt);
  s.II1_s = pf::J("Orvane");
  return RunProgram(s, [&] { ShowEmptyPage(s); });
}

}  // namespace

const ProgramInfo& OrvaneProgram() {
  static const ProgramInfo info{"orvane", "Orvane", Run};
  return info;
}
