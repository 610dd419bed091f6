#include "lessons/quenby/quenby.h"

#include "platform/text.h"
#include "shell/menu.h"

namespace {

RunResult Run(pf::Runtime& rt) {
  QuenbyState s(rt);
  s.II1_s = pf::J("Quenby");
  return RunProgram(s, [&] { ShowEmptyPage(s); });
}

}  // namespace

const ProgramInfo& QuenbyProgram() {
  static const ProgramInfo info{"quenby", "Quenby", Run};
  return info;
}
