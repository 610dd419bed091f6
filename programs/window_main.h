#pragma once
#include "shell/program.h"

// Opens the program's window and runs it; the exit status of main().
int RunInWindow(const ProgramInfo& program);
