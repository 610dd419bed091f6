/*
 * Runs the lesson PelliqProgram describes; exits with RunInWindow's status.
 */
#include "lessons/pelliq/pelliq.h"
#include "programs/window_main.h"

int main() { return RunInWindow(PelliqProgram()); }
