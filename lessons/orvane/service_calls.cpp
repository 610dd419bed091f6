/*
 * Fills the shared state with DrawDottedArc's parameters, passing y as both ends' row so the chord
 * is level, then calls the routine.
 */
#include "lessons/orvane/service_calls.h"

#include "figures/figures.h"
#include "platform/numbers.h"
#include "shell/plain_text.h"

void StepCountArc(OrvaneState& s, float left, float right, float y, float colour, const std::string& label) {
  s.FU5_ST_H = left;
  s.IB8 = y;
  s.ZY0 = right;
  s.F = y;
  s.DrawDottedArc_Y = 0;
  s.X15 = -1;
  s.TANI = 15;
  s.X13 = colour;
  s.ZX1_s = label;
  s.YMOTO = 0;
  s.IRO1 = 0;
  s.Y22 = 23;
  s.EX = 0;
  DrawDottedArc(s);
}
