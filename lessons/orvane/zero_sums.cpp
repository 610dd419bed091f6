// Items 4 and 6: sums of opposite numbers, and adding 0, on the number line without its labels.
#include "lessons/orvane/addition.h"
#include "shell/lesson.h"

namespace {

// A number line of these items: its labels are left out.
void Unlabelled(OrvaneState& s, float a, const char* aText, float b, const char* bText) {
  s.Y18 = 1;
  AddOnNumberLine(s, a, aText, b, bText);
}

}  // namespace

void ShowSumsOfOpposites(OrvaneState& s) {
  s.B1 = 44;
  RunPage(s, {
                 {[&] { ErasePage(s); }},
                 {At(44, 18), 0, "問　次の計算をしなさい。"},
                 {At(44, 78), 0, "① (+5)+(-5)"},
                 {[&] { Unlabelled(s, 5, "+5", -5, "-5"); }, kWait},
                 {On(), 3, "=0", kWait},
                 {At(572, 78), 0, "② (-7)+(+7)"},
                 {[&] { Unlabelled(s, -7, "-7", 7, "+7"); }, kWait},
                 {On(), 3, "=0", kWait},
                 {At(88, 138), 5, "※絶対値の等しい異符号の和は、０である。", kWait},
                 {At(44, 570), 3, "教科書P29 問1,問2　をしなさい。"},
             });
  // Item 1's number lines show their labels again, whichever items ran before.
  s.Y18 = 0;
}

void ShowAddingZero(OrvaneState& s) {
  s.B1 = 44;
  RunPage(s, {
                 {[&] { ErasePage(s); }},
                 {At(44, 18), 0, "問　次の計算をしなさい。"},
                 {At(44, 78), 0, "① (-3)+0="},
                 {[&] { Unlabelled(s, -3, "-3", 0, "0"); }, kWait},
                 {On(), 3, "-3", kWait},
                 {At(44, 138), 0, "② 0+(-5)="},
                 {[&] { Unlabelled(s, 0, "0", -5, "-5"); }, kWait},
                 {On(), 3, "-5", kWait},
                 {At(88, 198), 5, "※どんな数に０を加えても、和ははじめの数になる。"},
                 {At(88, 258), 5, "※０にどんな数を加えても、和は加えた数になる。", kWait},
                 {At(44, 570), 3, "教科書P30 問3　をしなさい。"},
             });
  s.Y18 = 0;
}
