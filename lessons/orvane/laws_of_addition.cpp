// Items 1 to 3 of unit 3: fixed sums computed in other orders. Each page shows its working whole,
// then one key at a time underlines the terms that a line moves or groups and says what it does.
#include "lessons/orvane/addition_laws.h"
#include "shell/lesson.h"

namespace {

void ErasePage1320(OrvaneState& s) { Erase(s, 0, 0, 1320, 1300); }

// Items 2 and 3 explain their working in two lines under it.
const char* const kCommutative = "①加法の交換法則を使っている。";

}  // namespace

void ShowThreeOrders(OrvaneState& s) {
  UnderlineMark a, b, c, d;
  RunPage(s, {
                 {[&] { ErasePage1320(s); }},
                 {At(44, 18), 0, "問　①～③はどんな計算のくふうをしていますか。"},
                 // ① from the front, ② the last two terms first
                 {At(44, 93), 3, "①"},
                 PageStep{On(), 0, "(+3)+(-9)"}.Marks(a),
                 {On(), 0, "+(+7)"},
                 {At(44, 153), 0, "=(-6)+(+7)"},
                 {At(44, 213), 0, "=+1"},
                 {At(44, 288), 3, "②"},
                 {On(), 0, "(+3)+"},
                 PageStep{On(), 0, "(-9)+(+7)"}.Marks(b),
                 {At(44, 348), 0, "=(+3)+(-2)"},
                 {At(44, 408), 0, "=+1"},
                 // ③ the positive terms brought together: D under them, 10 below C under the swap
                 {At(704, 93), 3, "③"},
                 {On(), 0, "(+3)+(-9)+(+7)"},
                 {At(704, 153), 0, "="},
                 PageStep{On(), 0, "(+3)+"}.StartsMark(d, 60),
                 PageStep{On(), 0, "(+7)"}.StartsMark(c).EndsMark(d),
                 PageStep{On(), 0, "+(-9)"}.EndsMark(c),
                 {At(704, 213), 0, "=(+10)+(-9)"},
                 {At(704, 273), 0, "=+1", kWait},
                 // the explanations, each mark in the colour of its words
                 {At(396, 393), 7, "①は、", kWait},
                 MarkStep(s, a, 7, kWait),
                 {On(), 7, "前から順番に計算している。", kWait},
                 {At(44, 483), 7, "②は、", kWait},
                 MarkStep(s, b, 3, kWait),
                 {On(), 3, "後ろから計算している。", kWait},
                 {On(), 5, "(加法の結合法則)", kWait},
                 {At(44, 558), 7, "③は、", kWait},
                 MarkStep(s, c, 3, kWait),
                 {On(), 3, "入れかえて", kWait},
                 MarkStep(s, d, 7, kWait),
                 {On(), 7, "正の数どうし計算している。", kWait},
                 {On(), 5, "(加法の交換法則)"},
             });
}

void ShowGroupingBySign(OrvaneState& s) {
  UnderlineMark a, b, c;
  RunPage(s, {
                 {[&] { ErasePage1320(s); }},
                 {At(44, 18), 0, "問　次の計算はどんなくふうをしていますか。"},
                 {At(44, 93), 3, "　"},
                 {On(), 0, "(+3)+(-8)+(+7)+(-5)"},
                 {At(44, 153), 0, "=(+3)+"},
                 PageStep{On(), 0, "(+7)+(-8)"}.Marks(a),
                 {On(), 0, "+(-5)"},
                 {At(44, 213), 0, "=｛"},
                 PageStep{On(), 0, "(+3)+(+7)"}.Marks(b),
                 {On(), 0, "｝+｛"},
                 PageStep{On(), 0, "(-8)+(-5)"}.Marks(c),
                 {On(), 0, "｝"},
                 {At(44, 273), 0, "=(+10)+(-13)"},
                 {At(44, 333), 0, "=-3", kWait},
                 MarkStep(s, a, 3, kWait),
                 {At(44, 423), 3, kCommutative, kWait},
                 MarkStep(s, b, 3),
                 MarkStep(s, c, 3, kWait),
                 {At(44, 493), 3, "②正の数どうし、負の数どうしを先に計算している。"},
             });
}

void ShowGroupingOpposites(OrvaneState& s) {
  UnderlineMark a, b;
  RunPage(s, {
                 {[&] { ErasePage1320(s); }},
                 {At(44, 18), 0, "問　次の計算はどんなくふうをしていますか。"},
                 {At(44, 93), 3, "　"},
                 {On(), 0, "(+6)+(-18)+(-6)"},
                 {At(44, 153), 0, "=(+6)+"},
                 PageStep{On(), 0, "(-6)+(-18)"}.Marks(a),
                 {At(44, 213), 0, "=｛"},
                 PageStep{On(), 0, "(+6)+(-6)"}.Marks(b),
                 {On(), 0, "｝+(-18)"},
                 {At(44, 273), 0, "=0+(-18)"},
                 {At(44, 333), 0, "=-18", kWait},
                 MarkStep(s, a, 3, kWait),
                 {At(44, 423), 3, kCommutative, kWait},
                 MarkStep(s, b, 3, kWait),
                 {At(44, 493), 3, "②(+6)+(-6)=0を使っている。"},
             });
}
