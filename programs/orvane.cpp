/*
 * Runs the lesson OrvaneProgram describes; exits with RunInWindow's status.
 */
#include "lessons/orvane/orvane.h"
#include "programs/window_main.h"

int main() { return RunInWindow(OrvaneProgram()); }
