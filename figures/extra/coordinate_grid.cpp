// The coordinate plane: a square grid over ranges of x and y values, every fifth line heavy and
// numbered with its index, the two axes, and the names "x", "0" and "y".
#include <cmath>

#include "figures/extra/extra.h"
#include "figures/extra/plane.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "shell/plain_text.h"

namespace {

// A scale of 0 is one value per cell; a negative one counts as its size.
void NormaliseScale(float& scale) {
  if (scale == 0.0f)
    scale = 1;
  else if (scale < 0.0f)
    scale = -scale;
}

// The number of a heavy line, its spaces removed, into A_s: none for the axis itself, nor when the
// caller asked for heavy lines without numbers.
void IndexText(SharedState& s, float k) {
  s.A_s = pf::Str(k);
  RemoveSpaces(s);
  if (k == 0.0f || s.R1I == -1.0f) s.A_s.clear();
  s.YMOTO = 0;
}

void LightLines(SharedState& s) {
  CountedLoop(s.XI0, s.TBSI, s.JYOUK, [&](float k) {
    s.rt->SetDrawWidth(1);
    const float x = s.HH + s.NAKA * k - 0.5f;
    s.rt->Line(x, s.LT1, x, s.ZY, 0);
  });
  CountedLoop(s.XI0, s.TBSIYAKY, s.t000C, [&](float k) {
    const float y = s.GX1 - s.NAKA * k - 0.5f;
    s.rt->Line(s.R, y, s.GY1, y, 0);
  });
}

void HeavyLinesAndNumbers(SharedState& s) {
  CountedLoop(s.XI0, s.TBSI, s.JYOUK, [&](float k) {
    if (!IsMultipleOfFive(k)) return;
    s.rt->SetDrawWidth(3);
    const float x = s.HH + s.NAKA * k;
    s.rt->Line(x, s.LT1, x, s.ZY, 1);
    IndexText(s, k);
    const float n = static_cast<float>(pf::KLen(s.A_s));
    PlaneText(s, x - s.NAGASA * n / 2.0f, s.GX1, 2, 1, s.A_s);
  });
  CountedLoop(s.XI0, s.TBSIYAKY, s.t000C, [&](float k) {
    if (!IsMultipleOfFive(k)) return;
    s.rt->SetDrawWidth(3);
    const float y = s.GX1 - s.NAKA * k;
    s.rt->Line(s.R, y, s.GY1, y, 1);
    IndexText(s, k);
    const float n = static_cast<float>(pf::KLen(s.A_s));
    PlaneText(s, s.HH - s.NAGASA * n, y - s.NAGASA / 2.0f - 4.0f, 2, 1, s.A_s);
  });
}

// A name of the plane, handed on through KKAI_s at (DSM1, DSM2) as the positioned text takes it.
void AxisName(SharedState& s, float x, float y, float mx, float my, const char* name) {
  s.YMOTO = 0;
  s.KKAI_s = name;
  s.DSM1 = x;
  s.DSM2 = y;
  PlaneText(s, s.DSM1, s.DSM2, mx, my, s.KKAI_s);
}

void AxisNames(SharedState& s) {
  s.rt->SetFontBold(true);
  s.rt->SetFontName(pf::J("Times New Roman"));
  // Four fifths of the number size, 20.8 or 24 (taken as 4/5 so that 20.8 is not 20.800001).
  const float nameSize = s.NAGASA * 4.0f / 5.0f;
  s.rt->SetFontSize(nameSize);
  s.rt->SetFontItalic(true);
  AxisName(s, s.GY1 - nameSize, s.GX1 - 1.5f * s.NAGASA, 3, 2, "x");
  s.rt->SetFontName(pf::J("ゴシック"));
  s.rt->SetFontSize(s.NAGASA);
  s.rt->SetFontItalic(false);
  AxisName(s, s.HH - s.NAGASA, s.GX1, 2, 1, "0");
  AxisName(s, s.HH, s.LT1 - s.NAGASA / 2.0f, 2, 1, "y");
}

}  // namespace

void DrawCoordinateGrid(SharedState& s) {
  s.KAI = s.rt->GetDrawWidth();
  NormaliseScale(s.DrawCoordinateGrid_R1B);
  NormaliseScale(s.RTASKAI2);
  s.TBSI = s.TBSI / s.DrawCoordinateGrid_R1B;
  s.JYOUK = s.JYOUK / s.DrawCoordinateGrid_R1B;
  s.TBSIYAKY = s.TBSIYAKY / s.RTASKAI2;
  s.t000C = s.t000C / s.RTASKAI2;
  if (s.TA1 == 0.0f && s.TA2 == 0.0f) {
    s.TA1 = 640;
    s.TA2 = 180;
  }
  s.HH = s.TA1 + s.NAKA * std::fabs(s.TBSI);
  s.GX1 = s.TA2 + s.NAKA * s.t000C;
  s.R = s.TA1;
  s.LT1 = s.TA2;
  s.GY1 = s.HH + s.NAKA * s.JYOUK;
  s.ZY = s.GX1 + s.NAKA * std::fabs(s.TBSIYAKY);
  s.NAGASA = s.NAKA < 40.0f ? 26.0f : 30.0f;
  s.rt->SetFontSize(s.NAGASA);
  // X13 = 0 asks for the bare axes.
  if (s.X13 != 0.0f) {
    LightLines(s);
    HeavyLinesAndNumbers(s);
  }
  s.rt->SetDrawWidth(4);
  s.rt->Line(s.HH, s.LT1, s.HH, s.ZY, 0);
  s.rt->SetDrawWidth(4);
  s.rt->Line(s.R, s.GX1, s.GY1, s.GX1, 0);
  AxisNames(s);
  s.rt->SetFontBold(false);
  s.rt->SetFontSize(16);
  s.rt->SetDrawWidth(s.KAI);
  s.R1I = 0;
}
