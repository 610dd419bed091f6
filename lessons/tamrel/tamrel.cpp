#include "lessons/tamrel/tamrel.h"

#include "platform/text.h"
#include "shell/menu.h"

namespace {

RunResult Run(pf::Runtime& rt) {
  TamrelState s(rt);
  s.II1_s = pf::J("Tamrel");
  return RunProgram(s, [&] { ShowEmptyPage(s); });
}

}  // namespace

const ProgramInfo& TamrelProgram() {
  static const ProgramInfo info{"tamrel", "Tamrel", Run};
  return info;
}
