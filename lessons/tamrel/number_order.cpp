// Unit 3, the order of numbers: its entry, its aims page and its item menu of eleven items and the
// way back to the main menu.
#include "lessons/tamrel/number_order.h"

#include "shell/dialogue.h"

void ShowNumberOrderAims(TamrelState& s) {
  ShowAimsPage(s, {"１　負の数をふくめた数直線に数を表そう。", "２　数直線を使って、数の大小関係を調べよう。",
                   "３　絶対値の意味を理解しよう。"});
}

// No key after the aims: they stay behind the item menu.
void NumberOrderEntry(TamrelState& s) {
  ClearWorkArea(s);
  ShowNumberOrderAims(s);
  using Item = void (*)(TamrelState&);
  static const Item kItems[] = {MarkPositiveNumbers,       MarkNegativeNumbers,      ReadPointsABC,
                                ExplainOriginAndDirections, ShowPointAnswersP23,      ShowOrderOfTwoNumbers,
                                ShowOrderOfThreeNumbers,   ShowOrderAnswersP24,      ExplainAbsoluteValue,
                                ShowAbsoluteValueAnswers,  ShowNumbersOfGivenAbsoluteValue};
  RunItemMenu(s,
              "①正　②負　③読む　④説明１　⑤問2　⑥2数大小　⑦３数　⑧問3,4　⑨絶対値説明　⑩問5　⑪説,問6,7　⑫終了",
              s.A, 12, [&](int k) { kItems[k - 1](s); });
}
