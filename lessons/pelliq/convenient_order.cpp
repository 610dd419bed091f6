// Unit 2 item 1: three ways of working one kind of product, then what each way does, the part it
// speaks of underlined on a key of its own: from the front, the easy pair first (the associative
// law), factors exchanged (the commutative law).
#include "lessons/pelliq/laws_and_powers.h"
#include "shell/lesson.h"

void ShowConvenientMultiplicationOrder(PelliqState& s) {
  UnderlineMark first, lastTwo, exchanged, easyPair;
  Erase(s, 0, 0, 1320, 1300);
  RunPage(s, {
                 {At(40, 30), 0, "問　①～③はどんな計算のくふうをしていますか。"},
                 {At(40, 105), 3, "① "},
                 PageStep{At(94, 105), 0, "37*(-4)"}.Marks(first),
                 {On(), 0, "*(-25)"},
                 {At(67, 165), 0, "=(-148)*(-25)"},
                 {At(67, 225), 0, "=3700"},
                 {At(40, 300), 3, "②"},
                 {At(94, 300), 0, "37*"},
                 PageStep{On(), 0, "(-4)*(-25)"}.Marks(lastTwo),
                 {At(67, 360), 0, "=37*100"},
                 {At(67, 420), 0, "=3700"},
                 {At(704, 105), 3, "③"},
                 {At(758, 105), 0, "(-15)*"},
                 PageStep{On(), 0, "13*(-2)"}.Marks(exchanged),
                 {At(731, 155), 0, "="},
                 PageStep{On(), 0, "(-15)*(-2)"}.Marks(easyPair),
                 {On(), 0, "*13"},
                 {At(731, 205), 0, "=30*13"},
                 {At(731, 255), 5, "=390", kWait},
                 {At(423, 375), 7, "①は、", kWait},
                 MarkStep(s, first, 7, kWait),
                 {On(), 7, "前から順番に計算している。", kWait},
                 {At(44, 495), 7, "②は、計算しやすい", kWait},
                 MarkStep(s, lastTwo, 3, kWait),
                 {On(), 3, "後ろから計算している。", kWait},
                 {On(), 5, "(乗法の結合法則)", kWait},
                 {At(44, 570), 7, "③は、", kWait},
                 MarkStep(s, exchanged, 3, kWait),
                 {On(), 3, "入れかえて", kWait},
                 MarkStep(s, easyPair, 7, kWait),
                 {On(), 7, "計算しやすくしている。", kWait},
                 {On(), 5, "(乗法の交換法則)", kWait},
                 {At(160, 620), 0, "教科書P43 問6　をしなさい。"},
             });
}
