#include "lessons/pelliq/pelliq.h"

#include "platform/text.h"
#include "shell/menu.h"

namespace {

RunResult Run(pf::Runtime& rt) {
  PelliqState s(rt);
  s.II1_s = pf::J("Pelliq");
  return RunProgram(s, [&] { ShowEmptyPage(s); });
}

}  // namespace

const ProgramInfo& PelliqProgram() {
  static const ProgramInfo info{"pelliq", "Pelliq", Run};
  return info;
}
