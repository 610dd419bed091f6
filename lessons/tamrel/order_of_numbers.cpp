// Items 6, 7 and 8 of unit 3: the order of two numbers and of three numbers on the signed number
// line, written with inequality signs, and the answers to questions 3 and 4 on page 24.
#include "lessons/tamrel/number_order.h"

// The smaller number of each pair in colour 5, the larger in 9.
void ShowOrderOfTwoNumbers(TamrelState& s) {
  OpenWindowPage(s, 48, 18);
  RunPage(s, {
                 {At(48, 18), 0, "復習　+1,+3の大小を不等号で表しなさい。"},
                 SignedLineAt(s, 400, kWait),
                 Point(s, 1, 5),
                 Point(s, 3, 9, kWait),
                 {At(44, 93), 0, "解答…"},
                 {On(), 3, "+1<+3", kWait},
                 Aside(On(88), 5, "（数直線上で右にある数ほど大きい）", kWait),
                 {At(48, 168), 0, "問題　-1,-3の大小を不等号で表しなさい。", kWait},
                 Point(s, -1, 9),
                 Point(s, -3, 5, kWait),
                 {At(44, 243), 0, "解答…"},
                 {On(), 3, "-3<-1  (-1>-3)", kWait},
                 Aside(At(124, 490), 3, "正の方向"),
                 Aside(At(960, 490), 3, "大きくなる"),
                 {[&] { DrawRightwardArrow(s, 615); }, kWait},
                 Aside(At(1024, 540), 3, "負の方向"),
                 Aside(At(124, 540), 3, "小さくなる"),
                 {[&] { DrawLeftwardArrow(s, 2); }},
             });
}

// The arrow row keeps the end of "負の数", so the last note stands 75 below the row.
void ShowOrderOfThreeNumbers(TamrelState& s) {
  OpenWindowPage(s, 48, 18);
  RunPage(s, {
                 {At(48, 18), 0, "問題　0,-3,+2の大小を不等号で表しなさい。"},
                 SignedLineAt(s, 280, kWait),
                 Point(s, -3, 5),
                 Point(s, 0, 9),
                 Point(s, 2, 7, kWait),
                 {At(44, 93), 0, "解答…"},
                 {On(), 3, "-3<0<+2", kWait},
                 Aside(On(88), 3, "  (+2>0>-3)", kWait),
                 {At(48, 168), 5, "注…小さい順か、大きい順に並べて書く。", kWait},
                 Aside(At(626, 370), 3, "0"),
                 Aside(At(992, 370), 3, "正の数"),
                 {[&] {
                    s.rt->SetDrawWidth(12);
                    LongHeadArrow(s, 662, 390, 970, 390, 1, 3);
                  }},
                 {At(156, 370), 3, "負の数"},
                 {[&] {
                    LongHeadArrow(s, 618, 390, 310, 390, 1, 5);
                    s.rt->SetDrawWidth(3);
                  },
                  kWait},
                 {At(48, 445), 5, "注…正の数は０より大きく、負の数は０より小さい", kWait},
                 {At(44, 570), 7, "教科書P24 問3、問4　をしなさい。"},
             });
}

// Question 4's answer comes with its heading, on the key after (3).
void ShowOrderAnswersP24(TamrelState& s) {
  ErasePage(s);
  s.B1 = 40;
  s.B2 = 90;
  RunPage(s, {
                 {At(40, 90), 3, "問3 解答", kWait},
                 {At(160, 150), 0, "(1)"},
                 {On(), 5, "-3<-2  ", kWait},
                 {On(), 0, "(2)"},
                 {On(), 5, "-2<0<+1", kWait},
                 {At(160, 210), 0, "(3)"},
                 {On(), 5, "-4<-1<+3", kWait},
                 {At(40, 300), 3, "問4 解答"},
                 {At(160, 360), 5, "-3<-2<+4"},
             });
}
