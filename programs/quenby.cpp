/*
 * Runs the lesson QuenbyProgram describes; exits with RunInWindow's status.
 */
#include "lessons/quenby/quenby.h"
#include "programs/window_main.h"

int main() { return RunInWindow(QuenbyProgram()); }
