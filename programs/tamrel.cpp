/*
 * Runs the lesson TamrelProgram describes; exits with RunInWindow's status.
 */
#include "lessons/tamrel/tamrel.h"
#include "programs/window_main.h"

int main() { return RunInWindow(TamrelProgram()); }
