// Unit 2 item 3: four products of 1 to 4 with none to three negative factors, their values after
// their "=" one key at a time, the rule for the sign they show, and 例6 worked sign first.
#include "lessons/pelliq/laws_and_powers.h"
#include "lessons/pelliq/page_marks.h"
#include "shell/lesson.h"

// Draws the four products of 1 to 4 first, with none to three negative factors, and waits only
// after the fourth. Each key then writes one value after its "=", then one line of the sign rule,
// then one step of 例6 in the right-hand column from x 560.
void ShowSignOfProducts(PelliqState& s) {
  // Only the area from (0,0) to 1320 by 1300 is cleared, so anything drawn right of 1320 stays on
  // screen.
  Erase(s, 0, 0, 1320, 1300);
  // The number given to KeepEnd and to AtKept pairs a product with its value, so both must change
  // together. For example, (3) has two negative factors, so AtKept(s, 3, ...) writes "24" with a
  // plus sign.
  RunPage(s, {
                 {At(40, 30), 3, "P34Q をやってみよう。"},
                 {At(40, 80), 3, "(1)"},
                 {At(121, 80), 0, "1*2*3*4="},
                 KeepEnd(s, 1),
                 {At(40, 130), 3, "(2)"},
                 {At(121, 130), 0, "1*2*3*(-4)="},
                 KeepEnd(s, 2),
                 {At(40, 180), 3, "(3)"},
                 {At(121, 180), 0, "1*2*(-3)*(-4)="},
                 KeepEnd(s, 3),
                 {At(40, 230), 3, "(4)"},
                 {At(121, 230), 0, "1*(-2)*(-3)*(-4)="},
                 KeepEnd(s, 4, kWait),
                 AtKept(s, 1, 5, "24", kWait),
                 AtKept(s, 2, 5, "-24", kWait),
                 AtKept(s, 3, 5, "24", kWait),
                 AtKept(s, 4, 5, "-24", kWait),
                 {At(40, 280), 0, "この結果からわかること", kWait},
                 {At(40, 330), 3, "① 積の絶対値は同じ", kWait},
                 {At(40, 380), 3, "② 積の符号は", kWait},
                 {At(94, 430), 5, "(-)が偶数個…(+)"},
                 {At(94, 480), 5, "(-)が奇数個…(-)", kWait},
                 {At(560, 30), 3, "例6 次の計算をしなさい。"},
                 {At(560, 105), 3, "(1)"},
                 {At(641, 105), 0, "(-2)*(-8)*2*(-4)*(-5)"},
                 {At(695, 155), 0, "=", kWait},
                 {On(), 3, "+", kWait},
                 {On(), 0, "(2*8*2*4*5)", kWait},
                 {At(695, 205), 0, "=+(32*20)", kWait},
                 {At(695, 255), 5, "=640"},
                 {At(560, 345), 3, "(2)"},
                 {At(641, 345), 0, "(-ﾀ1/6ﾀ)*(-8)*(-ﾀ7/4ﾀ)", kWait},
                 {At(614, 425), 0, "=", kWait},
                 {On(), 3, "-", kWait},
                 {On(), 0, "(ﾀ1/6ﾀ*8*ﾀ7/4ﾀ)", kWait},
                 {On(), 0, "=-(ﾀ1/3ﾀ*1*ﾀ7/1ﾀ)", kWait},
                 {At(614, 505), 5, "=-ﾀ7/3ﾀ", kWait},
                 {At(160, 620), 7, "教科書P44 問7　をしなさい。"},
             });
}
