#include "lessons/orvane/service_calls.h"

#include "figures/figures.h"
#include "platform/numbers.h"
#include "shell/plain_text.h"

void Arrow(OrvaneState& s, float x0, float y0, float x1, float y1, float colour) {
  s.FU5_ST_H = x0;
  s.IB8 = y0;
  s.II = x1;
  s.XI1 = y1;
  s.Y = 1;
  s.HENK1 = 1;
  s.P = 16;
  s.X13 = colour;
  DrawArrow(s);
}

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
