#include "lessons/orvane/service_calls.h"

#include <cmath>

#include "platform/numbers.h"
#include "render/rich_text.h"
#include "render/say.h"
#include "shell/plain_text.h"

// Stand-ins for the cell, number-text and figure routines until they land.
namespace {

float Width(OrvaneState& s, const std::string& text) {
  const float x = s.DSM1, y = s.DSM2;
  const float end = Say(s, 0, 1800, 0, text);
  s.DSM1 = x;
  s.DSM2 = y;
  return end;
}

void BoxWithText(OrvaneState& s, float x, float y, float w, float h, float border, float fill, float textColour,
                 const std::string& text) {
  s.rt->Fill(x, y, x + w, y + h, static_cast<int>(border), static_cast<int>(fill));
  if (!text.empty()) {
    const float width = Width(s, text);
    Say(s, width > w ? x : x + (w - width) / 2, y + pf::Int((h - 44) / 2), textColour, text);
  }
  s.DSM1 = x + w;
  s.DSM2 = y;
}

}  // namespace

void Cell(OrvaneState& s, float x, float y, float w, float h, float border, float fill, float textColour,
          const std::string& text) {
  BoxWithText(s, x, y, w, h, border, fill, textColour, text);
}

void CompactCell(OrvaneState& s, float x, float y, float w, float h, float border, float fill, float textColour,
                 const std::string& text) {
  BoxWithText(s, x, y, w, h, border, fill, textColour, text);
}

void FormatNumbers(OrvaneState& s) {
  for (int k = 1; k <= 80; ++k) {
    s.A_s = pf::Str(s.T_a(k));
    RemoveSpaces(s);
    s.A1_sa(k) = s.A_s;
  }
  for (int k = 1; k <= 40; ++k) {
    s.A_s = pf::Str(s.F_a(k));
    RemoveSpaces(s);
    s.TITLE_sa(k) = s.A_s;
  }
}

void Arrow(OrvaneState& s, float x0, float y0, float x1, float y1, float colour) {
  const int c = static_cast<int>(colour);
  s.rt->Line(x0, y0, x1, y1, c);
  const float len = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
  if (len == 0) return;
  const float ux = (x1 - x0) / len, uy = (y1 - y0) / len;
  const float bx = x1 - 16 * ux, by = y1 - 16 * uy;
  s.rt->Line(x1, y1, bx - 8 * uy, by + 8 * ux, c);
  s.rt->Line(x1, y1, bx + 8 * uy, by - 8 * ux, c);
}

void StepCountArc(OrvaneState& s, float left, float right, float y, float colour, const std::string& label) {
  const float h = (right - left) / 2;
  for (int t = 0; t <= 180; t += 15)
    s.rt->Circle(left + h * (1 + std::cos(static_cast<float>(t) * 3.14159f / 180)), y, 0.5f,
                 static_cast<int>(colour), false);
  Say(s, left + h - Width(s, label) / 2, y - 44 + 23, 0, label);
}
