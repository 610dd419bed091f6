// Unit 1, the meaning of multiplication: its entry, aims page and item menu.
#include "lessons/pelliq/pelliq.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"

// Shows the aims page first, then hands control to the unit's item menu.
void EnterMultiplicationUnit(PelliqState& s) {
  ShowMultiplicationAims(s);
  ShowMultiplicationItemMenu(s);
}

void ShowMultiplicationAims(PelliqState& s) {
  // The third line is a glossary note that defines 乗法, not a third aim.
  ShowAimsPage(s, {"1 東西への移動から、正負の数の乗法を調べよう。", "2 乗法の計算できるようになろう。",
                   "※乗法…かけ算のこと"});
}

void ShowMultiplicationItemMenu(PelliqState& s) {
  // Menu choice k calls entry k-1, so these eight entries follow the order of the menu text's
  // labels ① to ⑧, and ⑨ has no entry.
  static void (*const kItems[])(PelliqState&) = {
      ShowTimeLineProducts,   ShowProductSignTable,           ShowProductDrills,        ShowProductAnswersQ1Q2,
      ShowProductAnswersQ3,   ShowDecimalAndFractionProducts, ShowProductsWithMinusOne, ShowProductsWithOneAndZero,
  };
  RunItemMenu(s, "①Q数直線で　②計算規則　③例1　④問1,2　⑤問3　⑥小数,分数　⑦-1との積　⑧0,1との積　⑨終了", s.A, 9,
              [&](int item) { kItems[item - 1](s); });
}
