// Unit 2 item 4: a rise in temperature written as a positive number, and what a negative change
// means. Three thermometers show the current temperature, the one after the rise and, after a
// key, the one after the fall, each with a reference line at the current temperature. Random
// numbers; after the drill, P21 問4 and its answer.
#include "lessons/tamrel/opposite_quantities.h"
#include "lessons/tamrel/thermometer.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/number_texts.h"

namespace {

// The thermometer at left x x0: 0 degrees at y 550 (the top of the neck), 15 units a degree, an
// unlabelled line every degree from 34 down to 1.
ThermometerShape ReferenceShape(float x0) {
  return {
      .board = {x0 + 16, 10, x0 + 96, 630},
      .bulbX = x0 + 56,
      .bulbY = 582,
      .neck = {x0 + 48, 550, x0 + 64, 582},
      .scalePen = 5,
      .scale = {{34, 40, 15, x0 + 32, x0 + 80}},
      .tubePen = 0,
      .tube = {x0 + 48, 20, x0 + 64, 550},
  };
}

// A thermometer at left x x0 showing `temperature`, labelled with two lines or none.
void ReferenceThermometer(TamrelState& s, float x0, float temperature, const char* label1, const char* label2) {
  s.GY5_a(31) = x0;
  s.T_a(10) = temperature;
  s.A1_sa(1) = pf::J(label1);
  s.A1_sa(2) = pf::J(label2);
  DrawReferenceThermometer(s);
}

void TemperatureChangeExample(TamrelState& s) {
  Erase(s, 0, 0, 1320, 1300);
  s.T_a(1) = pf::Int(s.rt->Rnd() * 10 + 10);
  s.T_a(2) = pf::Int(s.rt->Rnd() * 5 + 5);
  s.T_a(23) = pf::Int(s.rt->Rnd() * 5 + 3);
  s.T_a(3) = -s.T_a(23);
  s.T_a(12) = s.T_a(1) + s.T_a(2);
  s.T_a(13) = s.T_a(1) + s.T_a(3);
  FormatNumberArrays(s);
  const std::string degrees = pf::J("℃");
  PageText(s, At(44, 30), 0, pf::J("気温が現在より") + s.A1_sa(2) + pf::J("℃高く"));
  PageText(s, At(44, 100), 0, "なることを");
  PageText(s, On(), 3, "+" + s.A1_sa(2) + degrees);
  PageText(s, On(), 0, "と表すと、");
  PageText(s, At(44, 190), 3, s.A1_sa(3) + degrees);
  PageText(s, On(), 0, "は、");
  PageText(s, At(44, 260), 0, "どんなことを表していますか。");
  ReferenceThermometer(s, 836, s.T_a(1), "現在の", "気温");
  ShowMercuryLevel(s);
  ReferenceThermometer(s, 968, s.T_a(12), "", "");
  ShowMercuryLevel(s);
  // The third tube stays empty until the key.
  ReferenceThermometer(s, 1100, s.T_a(13), "", "");
  WaitForKey(s);
  ReferenceThermometer(s, 1100, s.T_a(13), "", "");
  ShowMercuryLevel(s);
  WaitForKey(s);
  PageText(s, At(44, 330), 5, pf::J("気温が現在より") + s.A1_sa(23) + pf::J("℃低くなること。"));
}

}  // namespace

void DrawReferenceThermometer(TamrelState& s) {
  const float x0 = s.GY5_a(31);
  s.GY5_a(32) = x0 + 16;  // the board
  s.GY5_a(33) = x0 + 48;  // the tube
  s.GY5_a(34) = x0 + 64;
  s.GY5_a(35) = x0 + 96;
  s.GY5_a(36) = x0 + 56;  // the bulb's centre
  s.t0014_a(31) = 40;     // the top scale line, up to which a column is emptied
  s.t0014_a(32) = 10;
  s.t0014_a(33) = 550;  // 0 degrees, the foot of every column
  s.t0014_a(34) = 630;
  DrawThermometer(s, ReferenceShape(x0));
  s.t0014_a(35) = s.t0014_a(33) - 15 * s.T_a(1);
  const float y = s.t0014_a(35);
  s.rt->SetDrawWidth(8);
  s.rt->Line(x0 - 44, y, x0 + 140, y, 9);
  s.rt->SetDrawWidth(5);
  Say(s, x0 - 132, y - 88, 0, s.A1_sa(1));
  Say(s, x0 - 132, y - 44, 0, s.A1_sa(2));
}

void ShowMercuryLevel(TamrelState& s) {
  s.t0014_a(35) = s.t0014_a(33) - 15 * s.T_a(10);
  ShowMercury(s, s.GY5_a(33), s.GY5_a(34), s.t0014_a(31), s.t0014_a(33), s.t0014_a(35));
}

void TemperatureChangeDrill(TamrelState& s) {
  RunDrill(s, [&s] { TemperatureChangeExample(s); });
  RunPage(s, {
                 {At(40, 500), 7, "教科書P21 問4 をしなさい。", kWait},
                 {At(40, 590), 0, "解答…"},
                 {On(), 5, "気温が現在より3℃低くなること"},
             });
}
