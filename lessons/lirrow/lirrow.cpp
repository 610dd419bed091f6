#include "lessons/lirrow/lirrow.h"

#include "platform/text.h"
#include "shell/menu.h"

namespace {

RunResult Run(pf::Runtime& rt) {
  LirrowState s(rt);
  s.II1_s = pf::J("Lirrow");
  return RunProgram(s, [&] { ShowEmptyPage(s); });
}

}  // namespace

const ProgramInfo& LirrowProgram() {
  static const ProgramInfo info{"lirrow", "Lirrow", Run};
  return info;
}
