// Unit 1, numbers with a minus sign: the aims page and the item menu of its five items.
#include "lessons/tamrel/minus_numbers.h"

#include "shell/dialogue.h"
#include "shell/lesson.h"

namespace {

using TamrelItem = void (*)(TamrelState&);

const TamrelItem kItems[] = {ShowSubtractionTable, ShowLowestTemperatures, ThermometerDrill, ExplainPositiveNegative,
                             ExplainIntegers};

}  // namespace

// This unit sets its goal 40 in from the margin, further than the other units.
void ShowMinusNumbersAims(TamrelState& s) {
  ShowAimsPage(s, {"-のついた数は、どんなことを表しているか考えよう。"}, 84);
}

// The main menu has just blanked the whole window; the unit clears nothing itself.
void MinusNumbersEntry(TamrelState& s) {
  ShowMinusNumbersAims(s);
  RunItemMenu(s, "①P17Q　②P19Q　③温度計　④正負説明　⑤整数説明　⑥終了", s.A, 6, [&s](int k) { kItems[k - 1](s); });
}
