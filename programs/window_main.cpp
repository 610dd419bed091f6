/*
 * Opens a window for a program, loads the fonts, runs the program in a runtime drawing there, and
 * turns the outcome into an exit status.
 */
#include "programs/window_main.h"

#include <cstdio>

#include "platform/fonts.h"
#include "platform/window_sdl.h"

int RunInWindow(const ProgramInfo& program) {
  pf::WindowBackend window(program.title);
  std::string error;
  if (!window.Open(&error)) {
    std::fprintf(stderr,
                 "%s: cannot open a window (%s).\n"
                 "No display? Run it under a virtual one: xvfb-run -a build/%s\n",
                 program.name, error.c_str(), program.name);
    return 1;
  }
  pf::LoadFonts();
  pf::Runtime rt(&window);
  RunResult r = program.run(rt);
  // Status 3 marks an error end; 1 meant no window.
  return r.end == RunEnd::kError ? 3 : 0;
}
