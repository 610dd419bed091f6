/*
 * Runs the lesson LirrowProgram describes; exits with RunInWindow's status.
 */
#include "lessons/lirrow/lirrow.h"
#include "programs/window_main.h"

int main() { return RunInWindow(LirrowProgram()); }
