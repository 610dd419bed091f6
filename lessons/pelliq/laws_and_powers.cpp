// Unit 2, the laws of multiplication and powers: its aims page and item menu.
#include "lessons/pelliq/laws_and_powers.h"

#include "shell/dialogue.h"
#include "shell/lesson.h"

// Two aim lines for the aims page: the laws of multiplication first, then the meaning and
// computation of powers.
void ShowLawsAndPowersAims(PelliqState& s) {
  ShowAimsPage(s, {"1　乗法の交換法則、結合法則を使って計算しよう。", "2　累乗の意味を知り、累乗の計算をしよう。"});
}

void ShowLawsAndPowersItemMenu(PelliqState& s) {
  // Menu choice k calls entry k-1, so these eight entries must stay in the order of the menu
  // text's first eight labels.
  static void (*const kItems[])(PelliqState&) = {
      ShowConvenientMultiplicationOrder, ShowLawsAnswersQ6,       ShowSignOfProducts,  ShowSignAnswersQ7,
      ShowMeaningOfPowers,               ShowPowersInExpressions, ShowPowerAnswersQ9, ShowPowerAnswersQ10,
  };
  RunItemMenu(s, "①交換、結合　②問６　③P44Q　④問7　⑤累乗　⑥例8　⑦問９　⑧問１０　⑨終了", s.A, 9,
              [&](int item) { kItems[item - 1](s); });
}
