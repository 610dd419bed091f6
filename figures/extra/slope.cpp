// The slope triangle between two points of a line (run and rise as arrows, their lengths in
// cells), and the point of a line at a known x or y.
#include <utility>

#include "figures/extra/extra.h"
#include "figures/figures.h"
#include "platform/numbers.h"
#include "render/say.h"
#include "shell/plain_text.h"

namespace {

// An arrow of the triangle, pen in force, head at (x1, y1).
void TriangleArrow(SharedState& s, float x1, float y1, float x0, float y0, float colour) {
  s.II = x1;
  s.XI1 = y1;
  s.FU5_ST_H = x0;
  s.IB8 = y0;
  s.Y = 1;
  s.X13 = colour;
  s.P = 16;
  DrawArrow(s);
}

// A length in cells as text, without the blank before it.
std::string CellsText(SharedState& s, float length) {
  s.A_s = pf::Str(length / s.NAKA);
  RemoveSpaces(s);
  return s.A_s;
}

// The rise reads with a "0" before its point ("0.5", "-0.5"), as pupils write it.
std::string WithLeadingZero(const std::string& text) {
  if (text.rfind(".", 0) == 0) return "0" + text;
  if (text.rfind("-.", 0) == 0) return "-0" + text.substr(1);
  return text;
}

bool Switch(const std::string& switches, size_t byte) { return switches.size() > byte && switches[byte] == 'y'; }

}  // namespace

void DrawSlopeTriangle(SharedState& s) {
  float& rightX = s.DrawSlopeTriangle_B2;
  if (rightX < s.LT2) {
    std::swap(rightX, s.LT2);
    std::swap(s.XI3, s.GX4);
  }
  s.rt->SetDrawWidth(4);
  // Run from the left point to the corner under (or over) the right one, then the rise to it.
  // An arrow of no length draws nothing.
  TriangleArrow(s, rightX, s.GX4, s.LT2, s.GX4, 7);
  TriangleArrow(s, rightX, s.XI3, rightX, s.GX4, 3);
  if (s.NAKA == 0.0f) {
    // No cell to count the lengths in: no texts.
    s.t0012_s.clear();
    s.IROIRO_s.clear();
    return;
  }
  s.t0012_s = CellsText(s, rightX - s.LT2);
  s.IROIRO_s = WithLeadingZero(CellsText(s, s.GX4 - s.XI3));
  if (Switch(s.CY_s, 0)) LabelSlopeRun(s);
  if (Switch(s.CY_s, 1)) LabelSlopeRise(s);
}

void LabelSlopeRun(SharedState& s) {
  // On the inner side of the triangle: above the run of a rising line, below that of a falling one.
  const float y = s.XI3 < s.GX4 ? s.GX4 - 44.0f : s.GX4;
  Say(s, (s.LT2 + s.DrawSlopeTriangle_B2) / 2.0f - 14.0f, y, 7, s.t0012_s);
}

void LabelSlopeRise(SharedState& s) {
  Say(s, s.DrawSlopeTriangle_B2, (s.GX4 + s.XI3) / 2.0f - 16.0f, 3, s.IROIRO_s);
}

void FindPointOnLine(SharedState& s) {
  if (s.TAKASA == s.YA) {
    s.DS1 = s.TAKASA;
    s.FindPointOnLine_AINP = s.DX;
    return;
  }
  if (s.BX == s.CX) {
    s.DS1 = s.CCC0;
    s.FindPointOnLine_AINP = s.BX;
    return;
  }
  s.ENZAN = (s.CX - s.BX) / (s.YA - s.TAKASA);
  s.X17 = s.BX - s.ENZAN * s.TAKASA;
  if (s.CCC0 < 0.0f) {
    s.DS1 = (s.DX - s.X17) / s.ENZAN;
    s.FindPointOnLine_AINP = s.DX;
  }
  if (s.DX < 0.0f) {
    s.FindPointOnLine_AINP = s.ENZAN * s.CCC0 + s.X17;
    s.DS1 = s.CCC0;
  }
}
