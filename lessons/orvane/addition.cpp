// Unit 1 "1　加法": its entry from the main menu, its aims page and its item menu.
#include "lessons/orvane/addition.h"

#include "shell/dialogue.h"
#include "shell/lesson.h"

void ShowAdditionAims(OrvaneState& s) {
  ShowAimsPage(s, {"数直線を使って、正負の数の加法を調べよう。", "※加法…たし算のこと"});
}

void EnterAdditionUnit(OrvaneState& s) {
  static void (*const kItems[])(OrvaneState&) = {
      ShowNumberLineSums,      ShowAdditionRulesTable, ShowSumDrills,         ShowSumsOfOpposites,
      ShowAdditionAnswersQ1Q2, ShowAddingZero,         ShowAdditionAnswersQ3,
  };
  ClearWorkArea(s);
  ShowAdditionAims(s);
  RunItemMenu(s, "①Q数直線で　②計算規則　③練習　④０　⑤問1,2　⑥0との加法　⑦問３　⑧終了", s.A, 8,
              [&](int item) { kItems[item - 1](s); });
}
