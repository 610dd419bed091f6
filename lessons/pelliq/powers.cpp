// Unit 2 items 5 and 6: what a power is, how it is written and read, the exponent and the words
// 平方 and 立方, three products written as powers and the answers of 問8; then 例8, four
// expressions with a power each worked on after its "=".
#include "lessons/pelliq/laws_and_powers.h"
#include "lessons/pelliq/page_marks.h"
#include "shell/lesson.h"

namespace {

// Tall brackets for the next "(" to the first ")" (around a stacked fraction).
PageStep TallBrackets(PelliqState& s) {
  return PageStep([&s] { s.U = 1; });
}

// An exponent after a tall ")": its own text where the bracket ended, 10 above the row.
PageStep ExponentAfterTallBracket(PelliqState& s, const char* utf8, Then then) {
  return PageStep([&s, utf8] { PageText(s, At(s.YI1, s.B2 - 10), 5, utf8); }, then);
}

}  // namespace

void ShowMeaningOfPowers(PelliqState& s) {
  ErasePage(s);
  RunPage(s, {
                 {At(44, 30), 5, "<累乗>　"},
                 {On(), 0, "…同じ数の積"},
                 {At(44, 80), 0, "①　"},
                 {On(), 5, "5^2", kWait},
                 {On(), 0, "…5の２乗"},
                 {On(), 3, "（にじょう）"},
                 {On(), 0, "とよむ。", kWait},
                 {At(125, 130), 3, "5^2=5*5"},
                 {At(44, 180), 0, "②　"},
                 {On(), 5, "(-5)\\3", kWait},
                 {On(), 0, "…-5の3乗"},
                 {On(), 3, "（さんじょう）"},
                 {On(), 0, "とよむ。", kWait},
                 {At(125, 230), 3, "(-5)\\3=(-5)*(-5)*(-5)", kWait},
                 {At(44, 280), 0, "③ "},
                 {On(), 5, "指数"},
                 {On(), 0, "…2,3のようにかけあわせる個数", kWait},
                 {At(44, 330), 0, "④ 2乗を"},
                 {On(), 5, "平方"},
                 {On(), 0, "、3乗を"},
                 {On(), 5, "立方"},
                 {On(), 0, "ということもある。", kWait},
                 // the exercise: three products to write as powers, each answer after its "="
                 {At(44, 410), 0, "問　次の数を累乗の指数を使って表しなさい。"},
                 {At(44, 460), 3, "(1)"},
                 {On(), 0, "(-2)*(-2)*(-2)="},
                 KeepEnd(s, 1),
                 {At(44, 510), 3, "(2)"},
                 {On(), 0, "0.5*0.5="},
                 KeepEnd(s, 2),
                 {At(44, 590), 3, "(3)"},
                 {On(), 0, "ﾀ3/5ﾀ*ﾀ3/5ﾀ="},
                 KeepEnd(s, 3, kWait),
                 AtKept(s, 1, 3, "("),
                 {On(), 5, "-2"},
                 {On(), 3, ")"},
                 {On(), 5, "^3", kWait},
                 AtKept(s, 2, 5, "0.5^2", kWait),
                 TallBrackets(s),
                 AtKept(s, 3, 3, "("),
                 {On(), 5, "ﾀ3/5ﾀ"},
                 {On(), 3, ")"},
                 ExponentAfterTallBracket(s, "^2", kWait),
                 {At(400, 540), 7, "教科書P45 問8　をしなさい。", kWait},
                 // the answers of 問8 in a second column
                 {At(792, 30), 3, "問8　解答"},
                 {At(792, 80), 3, "(1)"},
                 {On(), 0, "7*7*7*7=", kWait},
                 {On(), 5, "7^4"},
                 {At(792, 130), 3, "(2)"},
                 {On(), 0, "(-4)*(-4)", kWait},
                 {At(873, 180), 5, "=(-4)^2"},
                 {At(792, 230), 3, "(3)"},
                 {On(), 0, "(-0.3)*(-0.3)", kWait},
                 {At(873, 280), 5, "=(-0.3)^2"},
                 {At(792, 370), 3, "(4)"},
                 {On(), 0, "ﾀ1/2ﾀ*ﾀ1/2ﾀ*ﾀ1/2ﾀ=", kWait},
                 TallBrackets(s),
                 {On(), 5, "(ﾀ1/2ﾀ)"},
                 ExponentAfterTallBracket(s, "^3", kGoOn),
             });
}

void ShowPowersInExpressions(PelliqState& s) {
  ErasePage(s);
  RunPage(s, {
                 {At(40, 30), 3, "例8 次の計算をしなさい。"},
                 {At(40, 105), 3, "(1)"},
                 {At(121, 105), 0, "(-3)^2="},
                 KeepEnd(s, 1),
                 {At(40, 180), 3, "(2)"},
                 {At(121, 180), 0, "-3^2="},
                 KeepEnd(s, 2),
                 {At(40, 255), 3, "(3)"},
                 {At(121, 255), 0, "2*3^2="},
                 KeepEnd(s, 3),
                 {At(40, 330), 3, "(4)"},
                 {At(121, 330), 0, "(2*3)^2="},
                 KeepEnd(s, 4, kWait),
                 AtKept(s, 1, 3, "(-3)*(-3)=", kWait),
                 {On(), 5, "9", kWait},
                 AtKept(s, 2, 3, "-(3*3)=", kWait),
                 {On(), 5, "-9", kWait},
                 AtKept(s, 3, 3, "2*9=", kWait),
                 {On(), 5, "18", kWait},
                 AtKept(s, 4, 3, "6^2=", kWait),
                 {On(), 5, "36", kWait},
                 {At(400, 540), 7, "教科書P45 問9　をしなさい。"},
             });
}
