// Unit 1 item 5: the integers written as one line, the non-negative ones first and the negative
// ones in front of them, with an arrow and a name under each half, and the answers of P20 問2.
#include "figures/figures.h"
#include "lessons/tamrel/minus_numbers.h"
#include "shell/dialogue.h"

void ExplainIntegers(TamrelState& s) {
  Erase(s, 0, 0, 1320, 1300);
  RunPage(s, {{At(88, 30), 5, "<整数>", kWait}});
  // The negative half drawn in the background colour gives the x where 0 stands in the finished
  // line, so that the non-negative half can show alone at its final place.
  const float e = PageText(s, At(44, 90), 15, "…,-3,-2,-1,");
  RunPage(s, {
                 {At(e, 90), 0, "0,1,2,3,…", kWait},
                 {At(44, 90), 0, "…,-3,-2,-1,"},
             });
  s.GY5_a(1) = e - 30;
  s.GY5_a(2) = e + 60;
  s.t0014_a(1) = 150;
  s.t0014_a(2) = 150;
  WaitForKey(s);
  s.rt->SetDrawWidth(10);
  RunPage(s, {
                 {[&] { Arrow(s, s.GY5_a(1), s.t0014_a(1), 44, s.t0014_a(1), 9); }, kWait},
                 {At(132, 160), 3, "負の整数", kWait},
                 {[&] { Arrow(s, s.GY5_a(2), s.t0014_a(2), s.GY5_a(2) + 240, s.t0014_a(2), 9); }, kWait},
                 {At(s.GY5_a(2), 160), 3, "正の整数", kWait},
                 {On(), 7, "(自然数)", kWait},
                 {At(88, 250), 3, "整数＝｛負の整数,0,正の整数｝", kWait},
                 {At(40, 350), 7, "教科書P20 問2 をしなさい。", kWait},
                 {At(44, 440), 3, "問2 "},
                 {On(), 0, "負の小数…"},
                 {On(), 5, "-2.7 "},
                 {On(), 0, "負の分数…"},
                 {On(), 5, "-ﾀ3/7ﾀ"},
             });
}
