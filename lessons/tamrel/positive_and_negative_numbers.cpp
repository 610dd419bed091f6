// Unit 1 item 4: positive and negative numbers and their signs, beside a vertical scale from -15
// to +15 with an arrow up for the positive numbers and one down for the negative ones.
#include "figures/figures.h"
#include "lessons/tamrel/minus_numbers.h"
#include "platform/text.h"
#include "render/say.h"

namespace {

// The vertical words beside the arrows, one character per text, and the 0 between them.
struct ScaleLabel {
  const char* text;
  float y;
};
const ScaleLabel kScaleLabels[] = {{"正", 60},  {"の", 106}, {"数", 152}, {"0", 296},
                                   {"負", 428}, {"の", 474}, {"数", 520}};

}  // namespace

void DrawVerticalSignedScale(TamrelState& s) {
  s.GY5_a(31) = 968;
  s.GY5_a(32) = 1064;
  s.GY5_a(34) = 1112;
  s.GY5_a(35) = 1144;
  s.GY5_a(36) = 1240;
  s.t0014_a(31) = 336;
  s.t0014_a(32) = 616;
  s.t0014_a(34) = 16;
  // "  0" starts two blanks in, so that its digit ends under the last digits of the others.
  s.TITLE_sa(1) = pf::J("-10");
  s.TITLE_sa(2) = pf::J("  0");
  s.TITLE_sa(3) = pf::J("+10");

  const float axisX = s.GY5_a(34) - 8;
  const float lowest = s.t0014_a(32);
  s.rt->SetDrawWidth(5);
  // The axis runs on past the top edge of the window.
  s.rt->Line(axisX, lowest + 32, axisX, s.t0014_a(34) - 32, 0);
  for (int k = 1; k <= 30; ++k) {
    const float y = lowest - 20 * static_cast<float>(k - 1);
    s.rt->Line(s.GY5_a(32) + 16, y, s.GY5_a(34) + 16, y, 0);
  }
  for (int k = 1; k <= 7; ++k) {
    const float y = lowest - 100 * static_cast<float>(k - 1);
    s.rt->Line(s.GY5_a(32), y, s.GY5_a(35), y, 0);
  }
  for (int k = 1; k <= 3; ++k) {
    const float y = 516 - 200 * static_cast<float>(k - 1);
    s.rt->Line(s.GY5_a(31) + 40, y, s.GY5_a(36) - 40, y, 0);
    Say(s, s.GY5_a(31) - 88, y - 20, 5, s.TITLE_sa(k));
  }

  // Both arrows point away from zero, the one for the negative numbers in colour 3 too.
  const float arrowX = s.GY5_a(31) - 110;
  s.rt->SetDrawWidth(10);
  Arrow(s, arrowX, s.t0014_a(31) + 10, arrowX, s.t0014_a(31) + 270, 3);
  Arrow(s, arrowX, s.t0014_a(31) - 40, arrowX, s.t0014_a(31) - 300, 3);
  s.rt->SetDrawWidth(5);
  for (const ScaleLabel& label : kScaleLabels) Say(s, s.GY5_a(31) - 198, label.y, 3, label.text);
}

void ExplainPositiveNegative(TamrelState& s) {
  Erase(s, 0, 0, 1320, 1300);
  DrawVerticalSignedScale(s);
  RunPage(s, {
                 {At(88, 18), 5, "<正の数・負の数>", kWait},
                 {At(44, 78), 3, "正の数"},
                 {On(), 0, "…+5,+0.5,+ﾀ1/2ﾀなど"},
                 {At(44, 153), 3, "負の数"},
                 {On(), 0, "…-5,-2.5など", kWait},
                 {At(44, 228), 3, "正の符号"},
                 {On(), 0, "…「+」(プラス)"},
                 {At(44, 303), 3, "負の符号"},
                 {On(), 0, "…「-」(マイナス)", kWait},
                 {At(44, 378), 3, "+10と10は同じ数"},
                 {At(44, 438), 0, "+10=10"},
             });
}
