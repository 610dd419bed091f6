// Unit 3, division: its aims page and item menu.
#include "lessons/pelliq/division.h"

#include "shell/dialogue.h"
#include "shell/lesson.h"

void ShowDivisionAims(PelliqState& s) {
  ShowAimsPage(s, {"正負の数の除法の計算のしかたを考えよう。", "※除法…わり算のこと"});
}

void ShowDivisionItemMenu(PelliqState& s) {
  // Menu item k runs kItems[k - 1], so the order of these six entries must match the numbering ①
  // to ⑥ on the menu line below.
  static void (*const kItems[])(PelliqState&) = {
      ShowDivisionAsInverse, ShowQuotientSignTable, RunQuotientDrill,
      ShowDivisionAnswers12, ShowDivisionAnswers3,  ShowNegativeFractionExample,
  };
  RunItemMenu(s, "①P46Q　②除法規則　③ドリル　④問1,2　⑤問3　⑥例３　⑦終了", s.A, 7,
              [&](int item) { kItems[item - 1](s); });
}
