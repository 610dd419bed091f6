// Items 1 and 3 of unit 5: differences such as 6-9 read as sums of signed terms, and the answers
// of question 2, which names the terms of two expressions.
#include "lessons/orvane/mixed.h"
#include "render/say.h"
#include "shell/lesson.h"

namespace {

// A column of item 1: its numbered lines at A1, its indented lines at B1 = A1 + 34 (the width of
// the circled number), from the top line y 30.
void OpenColumn(OrvaneState& s, float x) {
  s.A1 = x;
  s.B1 = x + 34;
  s.B2 = 30;
}

}  // namespace

void MixedAddSubtractItem1(OrvaneState& s) {
  ErasePage(s);
  OpenColumn(s, 40);
  // The bracketed sums of 9-6 and 6-9 are drawn whole in colour 3, then at once their brackets,
  // "+" and "=" again in colour 0 from the same start, so that only the signed numbers (and 9-6's
  // value) keep colour 3.
  RunPage(s, {
                 {At(74, 30), 0, "　次の計算をしなさい。"},
                 {At(40, 105), 0, "① 9-6=", kWait},
                 {On(), 0, "3", kWait},
                 {At(74, 155), 3, " (+9)+(-6)=3"},
                 {At(74, 155), 0, " (  )+(  )=", kWait},
                 {At(40, 215), 0, "② 6-9="},
                 // The value of 6-9 comes back at the end of this line after the sum line's.
                 {[&] { s.HENK2 = s.YI1, s.HENK3 = s.B2; }, kWait},
                 {At(74, 265), 3, " (+6)+(-9)="},
                 {At(74, 265), 0, " (  )+(  )=", kWait},
                 {On(), 3, "-3", kWait},
                 // Drawn at the kept place, it leaves YI1 and B2 on the sum line.
                 {[&] { Say(s, s.HENK2, s.HENK3, 3, "-3"); }, kWait},
                 {At(40, 325), 0, "③ 4-7", kWait},
                 {At(74, 375), 0, "=(+4)+(-7)", kWait},
                 {At(74, 425), 3, "=-3", kWait},
                 {At(40, 485), 0, "④ -3-5", kWait},
                 {At(74, 535), 0, "=(-3)+(-5)", kWait},
                 {At(74, 585), 3, "=-8"},
                 {[&] { OpenColumn(s, 600); }, kWait},
                 {At(600, 30), 0, "⑤ -5+9", kWait},
                 {At(634, 80), 0, "=(-5)+(+9)", kWait},
                 {At(634, 130), 3, "=+4", kWait},
                 {At(600, 190), 0, "⑥ 4-7+9-5", kWait},
                 {At(634, 240), 0, "=(+4)+(-7)+(+9)+(-5)", kWait},
                 {At(634, 290), 0, "=(+4)+(+9)+(-7)+(-5)", kWait},
                 {At(634, 340), 0, "=(+13)+(-12)", kWait},
                 {At(634, 390), 3, "=+1", kWait},
                 {At(600, 480), 3, "※加法の式になおしたとき"},
                 {At(600, 530), 5, "+4,-7,+9,-5"},
                 {On(), 0, "を"},
                 {At(600, 580), 3, "式 4-7+9-5の"},
                 {On(), 5, "項"},
                 {On(), 0, "という。"},
             });
}

void MixedAddSubtractItem3(OrvaneState& s) {
  ErasePage(s);
  s.B1 = 44;
  s.B2 = 30;
  RunPage(s, {
                 {At(44, 30), 3, "問2の解答"},
                 {At(44, 105), 0, "(1)"},
                 {On(), 5, "-6,+2,-7"},
                 {On(), 0, "  (2)"},
                 {On(), 5, "+2,-3,-6"},
             });
}
