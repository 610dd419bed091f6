// The time number line: a walker at 4 km an hour, now in the middle, one tick per hour; the
// pupil moves the time point with the arrow keys and Enter counts only on the product's point.
#include <cmath>

#include "figures/figures.h"
#include "lessons/pelliq/pelliq.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "render/compact.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"

using pf::J;

void DrawTimeNumberLineAxis(PelliqState& s) {
  pf::Runtime& rt = *s.rt;
  float y = s.t0014_a(31);
  s.GY5_a(31) = 80;
  s.GY5_a(32) = s.GY5_a(31) + 480;
  s.GY5_a(33) = s.GY5_a(32) + 480;
  s.t0014_a(32) = y - 20;  // the tops of the ticks, the level of the arrow
  s.t0014_a(33) = y - 50;
  float west = s.GY5_a(31), now = s.GY5_a(32), east = s.GY5_a(33);
  rt.SetDrawWidth(5);
  rt.Line(west - 20, y, east + 20, y, 0);
  for (int k = 1; k <= 9; ++k) {
    float x = west + 120.0f * static_cast<float>(k - 1);
    rt.Line(x, y - 20, x, y, 0);
    if (k == 1) continue;
    s.KKAI_s = J("4km");
    s.DSM1 = x - 90;
    s.DSM2 = y - 4;
    s.YMOTO = 0;
    DrawCompactText(s);
  }
  rt.Circle(now, y, 9, 7, true);
  Say(s, now - 32, y + 9, 7, "現在");
  Say(s, west - 30, y + 9, 0, "西");
  Say(s, east, y + 9, 0, "東");
  Say(s, now - 32, y + 50, 0, "時間");
  // The later times lie on the walker's side.
  bool eastward = s.TimeNumberLine_Y == 1;
  Say(s, west - 30, y + 50, eastward ? 5 : 3, eastward ? "前(-)" : "後(+)");
  Say(s, east, y + 50, eastward ? 3 : 5, eastward ? "後(+)" : "前(-)");
  rt.SetDrawWidth(3);
}

void DrawTimeArrow(PelliqState& s) {
  pf::Runtime& rt = *s.rt;
  float y = s.t0014_a(31);
  Erase(s, s.GY5_a(31) - 60, y - 90, s.GY5_a(31) - 60 + 2000, y - 90 + 400);
  float tip = s.GY5_a(11), now = s.GY5_a(32), level = s.t0014_a(32);
  if (tip == now) {
    rt.Circle(now, level, 9, 7, true);
    return;
  }
  rt.SetDrawWidth(12);
  Arrow(s, now, level, tip, level, tip > now ? 3 : 5);
}

void MoveTimeArrow(PelliqState& s) {
  ArrowKeyFigure figure;
  figure.prompt = J("←→キーで時間") + s.TBSIYAKX_sa(1) + J("の移動, ENTERで次へ");
  // A step is an hour; the point stops on the end ticks.
  figure.point = &s.GY5_a(11);
  figure.step = 120;
  figure.low = s.GY5_a(31);
  figure.high = s.GY5_a(33);
  figure.redraw = [&] {
    DrawTimeArrow(s);
    DrawTimeNumberLineAxis(s);
  };
  figure.takesEnter = [&] { return s.GY5_a(11) == s.GX3_a(1); };
  RunArrowKeyFigure(s, figure);
}

void ShowTimeNumberLineQuestion(PelliqState& s) {
  DrawTimeNumberLineAxis(s);
  s.GY5_a(3) = s.GY5_a(1) * s.GY5_a(2);
  s.GX3_a(1) = s.GY5_a(32) + pf::Div(120 * s.GY5_a(3), std::fabs(s.GY5_a(1)));
  s.TBSIYAKX_sa(1) = s.X_sa(2);
  s.GY5_a(11) = s.GY5_a(32);
  MoveTimeArrow(s);
  // The position under the target tick, a character's advance to its left (a half for 0), in
  // the colour of its side.
  const float product = s.GY5_a(3);
  const float colour = product > 0 ? 3 : product < 0 ? 5 : 7;
  const float offset = product == 0 ? 14 : 27;
  Say(s, s.GY5_a(32) + 30 * product - offset, s.t0014_a(31) + 18, colour, SignedNumberText(s, product) + "km");
}
