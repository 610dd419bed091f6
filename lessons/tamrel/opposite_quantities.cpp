// Unit 2, quantities of opposite nature: the aims page and the item menu of its eight items.
#include "lessons/tamrel/opposite_quantities.h"

#include "shell/dialogue.h"
#include "shell/lesson.h"

namespace {

using TamrelItem = void (*)(TamrelState&);

const TamrelItem kItems[] = {ShowElevationExample,        ShowElevationProfileAnswer,  ShowIncomeExample,
                             TemperatureChangeDrill,      ShowEastWestMovement,        ShowTimeBeforeAndAfter,
                             ShowDifferenceFromReference, ShowOppositeWordRestatements};

}  // namespace

void ShowOppositeQuantitiesAims(TamrelState& s) {
  ShowAimsPage(s, {"反対の性質をもつ量を、正の数、負の数を使って表そう。"});
}

void OppositeQuantitiesEntry(TamrelState& s) {
  ClearWorkArea(s);
  ShowOppositeQuantitiesAims(s);
  RunItemMenu(s, "①標高　②問3　③収入　④温度　⑤移動　⑥時間　⑦基準との違い　⑧言い換え　⑨終了", s.A, 9,
              [&s](int k) { kItems[k - 1](s); });
}
