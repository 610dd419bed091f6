// Unit 1 item 3: a thermometer shows a random temperature from -17 to +17 degrees (never 0); the
// reading follows as a signed number, then as a sentence against 0℃. The first example of every
// visit is positive. After the drill, the answers of P20 問1.
#include <cmath>

#include "lessons/tamrel/minus_numbers.h"
#include "lessons/tamrel/thermometer.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/number_texts.h"

namespace {

// 15 units a degree, +17 at y 40, 0 at y 295, -17 at y 550 (the foot of the tube).
const ThermometerShape kDrillThermometer = {
    .board = {600, 10, 947, 630},
    .bulbX = 776,
    .bulbY = 582,
    .neck = {768, 550, 784, 582},
    .scalePen = 4,
    // A line every degree from +17 down to -16, and every five degrees from +15 to -15.
    .scale = {{34, 40, 15, 752, 800}, {7, 70, 75, 736, 816}},
    .tubePen = 2,
    .tube = {768, 20, 784, 550},
};

// The upper half reads "10" on the left with "+" on the right, the lower half "-" on the left
// with "10" on the right, each 10 on a line lengthened towards its label.
void DrawDrillScaleMarks(TamrelState& s) {
  s.rt->Line(s.GY5_a(31), 145, s.GY5_a(35), 145, 15);
  Say(s, s.GY5_a(31), 251, 11, " 0");
  s.rt->Line(s.GY5_a(31), s.t0014_a(32), s.GY5_a(36), s.t0014_a(32), 15);
  Say(s, s.GY5_a(31), 101, 11, "10");
  Say(s, 856, 135, 11, "+");
  s.rt->Line(s.GY5_a(32), 445, s.GY5_a(36), 445, 15);
  Say(s, s.GY5_a(35), 401, 11, "10");
  Say(s, s.GY5_a(31), 415, 11, "-");
}

void ThermometerExample(TamrelState& s) {
  Erase(s, 0, 0, 1320, 1300);
  DrawDrillThermometer(s);
  s.T_a(1) = pf::Int(s.rt->Rnd() * 17 + 1);
  s.T_a(2) = pf::Int(s.rt->Rnd() * 2);
  s.T_a(2) = s.TKAI1 == 0 || s.T_a(2) == 0 ? 1 : -1;
  s.T_a(3) = s.T_a(1) * s.T_a(2);
  s.T_a(4) = std::fabs(s.T_a(3));
  FormatNumberArrays(s);
  s.A1_sa(13) = s.T_a(3) > 0 ? "+" + s.A1_sa(3) : s.A1_sa(3);
  // A one-byte plus and its word, then a full-width minus glyph with a full-width closing bracket.
  PageText(s, At(44, 30), 3, "+(プラス)と－(マイナス）");
  PageText(s, At(44, 90), 0, "を使って、温度を表そう。");
  ShowDrillMercury(s);
  WaitForKey(s);
  PageText(s, At(176, 150), 5, s.A1_sa(13) + pf::J("℃"));
  WaitForKey(s);
  s.A1_sa(2) = pf::J(s.T_a(3) > 0 ? "高い" : "低い");
  PageText(s, At(44, 210), 3, pf::J("0℃より") + s.A1_sa(4) + pf::J("℃") + s.A1_sa(2) + pf::J("温度"));
  // The example counts as finished once its sentence stands: every later one may be negative.
  s.TKAI1 = s.TKAI1 + 1;
}

}  // namespace

void DrawDrillThermometer(TamrelState& s) {
  const float xs[] = {640, 736, 768, 784, 816, 912};
  const float ys[] = {40, 295, 550, 630};
  for (int k = 0; k < 6; ++k) s.GY5_a(31 + k) = xs[k];
  for (int k = 0; k < 4; ++k) s.t0014_a(31 + k) = ys[k];
  DrawThermometer(s, kDrillThermometer, [&s] { DrawDrillScaleMarks(s); });
}

void ShowDrillMercury(TamrelState& s) {
  s.t0014_a(35) = s.t0014_a(32) - 15 * s.T_a(3);
  ShowMercury(s, s.GY5_a(33), s.GY5_a(34), s.t0014_a(31), s.t0014_a(33), s.t0014_a(35));
}

void ThermometerDrill(TamrelState& s) {
  s.TKAI1 = 0;
  RunDrill(s, [&s] { ThermometerExample(s); });
  RunPage(s, {
                 {At(40, 350), 7, "教科書P20 問1 をしなさい。", kWait},
                 {At(44, 400), 3, "問1"},
                 {On(), 0, "(1)"},
                 {On(), 5, "-5.5℃ "},
                 {On(), 0, "(2)"},
                 {On(), 5, "+8℃"},
             });
}
