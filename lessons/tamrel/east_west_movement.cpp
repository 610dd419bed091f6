// Unit 2 item 5: a movement east of a point A written as a positive number of metres and one
// west as a negative number, on an east-west line; then a drill of random movements, each shown
// as an arrow and said in words after the pupil's key.
#include "figures/figures.h"
#include "lessons/tamrel/opposite_quantities.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/plain_text.h"

namespace {

constexpr float kMetre = 80;

std::string DistanceText(TamrelState& s, float metres) {
  s.A_s = pf::Str(metres);
  RemoveSpaces(s);
  return s.A_s;
}

// The end of a movement of `metres` from A, east for a positive number.
void SetMovementEnd(TamrelState& s, float metres) { s.GY5_a(1) = s.GY5_a(32) + kMetre * metres; }

// One drill pass: a random movement asked as a signed number, shown as an arrow after a key and
// said in words after the next key, on the line of the question.
void MovementQuestion(TamrelState& s) {
  Erase(s, 0, s.t0014_a(33), 1320, s.t0014_a(33) + 1300);
  PageText(s, At(44, 359), 0, "問　どんな移動を表していますか。");
  s.T_a(1) = pf::Int(s.rt->Rnd() * 7 + 1);
  const bool east = pf::Int(s.rt->Rnd() * 2) == 1;
  SetMovementEnd(s, east ? s.T_a(1) : -s.T_a(1));
  const std::string distance = DistanceText(s, s.T_a(1));
  PageText(s, At(44, 429), 3, pf::J(east ? "+" : "-") + distance + pf::J("m…"));
  WaitForKey(s);
  // The whole figure, with the arrows of earlier steps, makes way for this movement's arrow.
  Erase(s, 20, 160, 1260, 320);
  DrawEastWestLine(s);
  DrawMovementArrow(s);
  WaitForKey(s);
  PageText(s, On(), 5,
           pf::J("地点Aから") + pf::J(east ? "東" : "西") + pf::J("に") + distance + pf::J("m移動すること"));
}

}  // namespace

void DrawEastWestLine(TamrelState& s) {
  s.GY5_a(31) = 80;
  s.GY5_a(32) = s.GY5_a(31) + 560;
  s.GY5_a(33) = s.GY5_a(31) + 1120;
  s.t0014_a(31) = 240;
  s.t0014_a(33) = s.t0014_a(31) + 25 + 64;
  const float y = s.t0014_a(31);
  s.rt->SetDrawWidth(5);
  s.rt->Line(s.GY5_a(31) - 20, y, s.GY5_a(33) + 20, y, 0);
  for (int k = 0; k < 15; ++k) {
    const float x = s.GY5_a(31) + kMetre * static_cast<float>(k);
    s.rt->Line(x, y - 15, x, y + 15, 0);
  }
  // The page's own text position (YI1, B2) stays: the page's lines go on after the figure.
  Say(s, s.GY5_a(31) - 22, y - 76, 3, "西");
  Say(s, s.GY5_a(33) - 22, y - 76, 3, "東");
  s.rt->Circle(s.GY5_a(32), y, 10, 7, true);
  Say(s, s.GY5_a(32) - 22, y + 32, 3, "A");
}

void DrawMovementArrow(TamrelState& s) {
  // An end beyond the line goes back to A (the arrow then has no length and draws nothing).
  if (s.GY5_a(1) > s.GY5_a(33)) s.GY5_a(1) = s.GY5_a(32);
  if (s.GY5_a(1) < s.GY5_a(31)) s.GY5_a(1) = s.GY5_a(32);
  const float colour = s.GY5_a(1) > s.GY5_a(32) ? 3 : 5;
  s.rt->SetDrawWidth(12);
  const float y = s.t0014_a(31) - 25;
  Arrow(s, s.GY5_a(32), y, s.GY5_a(1), y, colour);
  DrawEastWestLine(s);
}

void ShowEastWestMovement(TamrelState& s) {
  Erase(s, 0, 0, 1320, 1300);
  RunPage(s, {
                 {At(44, 30), 0, "地点Aから東に"},
                 {[&] {
                   DrawEastWestLine(s);
                   s.T_a(1) = 5;
                   SetMovementEnd(s, s.T_a(1));
                 }},
                 {On(), 3, "5m"},
                 {On(), 0, "移動することを", kWait},
                 {[&] { DrawMovementArrow(s); }, kWait},
                 {On(), 3, "+5m"},
                 {On(), 0, "と表すと、", kWait},
                 {At(44, 100), 0, "地点Aから西に"},
                 {[&] {
                   DrawEastWestLine(s);
                   s.T_a(2) = 3;
                   SetMovementEnd(s, -s.T_a(2));
                 }},
                 {On(), 3, "3m"},
                 {On(), 0, "移動することは、", kWait},
                 {[&] { DrawMovementArrow(s); }, kWait},
                 {On(), 3, "-3m"},
                 {On(), 0, "と表せる。", kWait},
             });
  RunDrill(s, [&] { MovementQuestion(s); });
  PageText(s, At(40, s.B2 + 60), 7, "教科書P22 問5 をしなさい。");
}
