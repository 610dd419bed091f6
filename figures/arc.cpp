#include <cmath>

#include "figures/colour.h"
#include "figures/figures.h"
#include "platform/text.h"
#include "render/rich_text.h"

namespace {

// A label's parameters are good for one label.
void ClearLabelParameters(SharedState& s) {
  s.A41 = 0;
  s.ZX1_s.clear();
  s.IRO1 = 0;
  s.Y22 = 0;
  s.P = 0;
}

// The height of the arc in units from the caller's value: below 16 a count of 16-unit steps,
// negative its size.
float ArcHeight(float y) {
  if (y > 0.0f && y < 16.0f) return y * 16.0f;
  if (y < 0.0f) return -y;
  return y;
}

struct Chord {
  float x1, y1, x2, y2;
};

// The point of the half-ellipse at parameter t degrees, into (II, XI1): in the chord's own frame
// it is (x1 + u, y1 - v); its distance and direction from point 1 turned by the chord's
// direction ZX4 put it on the figure.
void ArcPoint(SharedState& s, const Chord& c, float height, float t) {
  const float a = t * s.AX / 180.0f;
  const float h = s.HH3;
  const float u = h * (1.0f + std::cos(a));
  const float v = (height / h) * h * std::sin(a);
  s.FU5_ST_H = c.x1;
  s.IB8 = c.y1;
  s.ZY0 = c.x1 + u;
  s.F = c.y1 - v;
  ComputeDirectionAngle(s);
  const float d = std::sqrt(u * u + v * v);
  const float turn = s.ZX4 + s.NAGASA1;
  s.II = c.x1 + d * std::cos(turn);
  s.XI1 = c.y1 - d * std::sin(turn);
}

}  // namespace

void PlaceVertexLabel(SharedState& s) {
  const float theta = s.ZY2;
  const float height = pf::KInstr(s.ZX1_s, pf::J("ﾀ")) > 0 ? 80.0f : 44.0f;
  const float ax = s.FU5_ST_H + s.P * std::cos(theta);
  const float ay = s.IB8 - s.P * std::sin(theta);
  s.DSM1 = ax + s.N * (std::cos(theta) - 1.0f) / 2.0f + s.IRO1;
  s.DSM2 = ay - height * (1.0f + std::sin(theta)) / 2.0f + s.Y22;
}

void DrawVertexLabel(SharedState& s) {
  s.A_s = s.ZX1_s;
  const float tallBrackets = s.U;
  MeasureRichText(s);
  s.U = tallBrackets;
  ComputeRayAngles(s);
  PlaceVertexLabel(s);
  s.KKAI_s = s.ZX1_s;
  DrawRichText(s);
  ClearLabelParameters(s);
}

void DrawDottedArc(SharedState& s) {
  const float height = ArcHeight(s.DrawDottedArc_Y);
  s.DrawDottedArc_Y = height;
  const Chord c{s.FU5_ST_H, s.IB8, s.ZY0, s.F};
  const float dx = c.x2 - c.x1, dy = c.y2 - c.y1;
  s.HH3 = 0.5f * std::sqrt(dx * dx + dy * dy);
  ComputeDirectionAngle(s);
  s.ZX4 = s.NAGASA1;

  if (s.X15 > 0.0f) {
    s.YI2 = 180.0f;
    s.ZX11 = s.EX > 0.0f ? 180.0f + s.EX : 360.0f;
  } else {
    s.YI2 = 0.0f;
    s.ZX11 = s.X15 < 0.0f && s.EX > 0.0f ? s.EX : 180.0f;
  }

  // Equal ends leave no chord to bend the arc over, and a step that does not carry the parameter
  // past the sweep's end would never finish: such an arc is not drawn.
  const bool steps = s.TANI > 0.0f && s.ZX11 + s.TANI > s.ZX11;
  if (!(s.HH3 > 0.0f) || !steps) {
    ClearLabelParameters(s);
    s.EX = 0;
    return;
  }

  s.T1 = c.x1 + s.HH3;
  s.KAKKO1 = c.y1;
  for (s.XI0 = s.YI2; s.XI0 <= s.ZX11;) {
    ArcPoint(s, c, height, s.XI0);
    s.rt->Circle(s.II, s.XI1, 0.5f, FigureColour(s.X13), true);
    // A step of half the parameter's last digit can round back to where it started; the dots
    // stop there rather than run on for ever.
    const float next = s.XI0 + s.TANI;
    if (next == s.XI0) break;
    s.XI0 = next;
  }

  ArcPoint(s, c, height, (s.YI2 + s.ZX11) / 2.0f);
  s.FU5_ST_H = s.II;
  s.IB8 = s.XI1;
  s.ZY0 = c.x1;
  s.F = c.y1;
  s.T1 = c.x2;
  s.KAKKO1 = c.y2;
  s.P = 0;
  s.A41 = s.X15;
  DrawVertexLabel(s);
  s.ZX1_s.clear();
  s.EX = 0;
}

void DottedArc(SharedState& s, float x1, float y1, float x2, float y2, const DottedArcStyle& style, const char* label,
               float labelColour) {
  s.FU5_ST_H = x1;
  s.IB8 = y1;
  s.ZY0 = x2;
  s.F = y2;
  s.DrawDottedArc_Y = style.height;
  s.X15 = style.side;
  s.TANI = style.step;
  s.X13 = style.colour;
  if (label) {
    s.ZX1_s = pf::J(label);
    s.YMOTO = labelColour;
  }
  DrawDottedArc(s);
}
