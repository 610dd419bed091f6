// Units 2 to 5: each shows its aims page and runs its item menu; the items come with their
// lessons and until then return to the menu at once.
#include <initializer_list>
#include <optional>

#include "lessons/pelliq/mixed_operations.h"
#include "lessons/pelliq/pelliq.h"
#include "lessons/pelliq/reciprocals.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"

namespace {

void RunUnit(PelliqState& s, std::initializer_list<const char*> goals, const char* menu, int count) {
  ShowAimsPage(s, goals);
  RunItemMenu(s, menu, s.A, count, [](int) {});
}

}  // namespace

void EnterLawsAndPowersUnit(PelliqState& s) {
  RunUnit(s, {"1　乗法の交換法則、結合法則を使って計算しよう。", "2　累乗の意味を知り、累乗の計算をしよう。"},
          "①交換、結合　②問６　③P44Q　④問7　⑤累乗　⑥例8　⑦問９　⑧問１０　⑨終了", 9);
}

void EnterDivisionUnit(PelliqState& s) {
  RunUnit(s, {"正負の数の除法の計算のしかたを考えよう。", "※除法…わり算のこと"},
          "①P46Q　②除法規則　③ドリル　④問1,2　⑤問3　⑥例３　⑦終了", 7);
}

void EnterDivisionReciprocalUnit(PelliqState& s) {
  ShowAimsPage(s, {"1　逆数を求めよう。", "2　逆数を使って、除法の計算をしよう。"});
  RunItemMenu(s, "①逆数　②問５　③除法と逆数　④例５　⑤問6　⑥例6　⑦問7　⑧終了", s.A, 8, [&](int item) {
    void (*const items[])(PelliqState&) = {ShowReciprocalsPage,          ShowReciprocalAnswersPage,
                                           ShowDivisionByReciprocalPage, RunFractionDivisionDrill,
                                           ShowFractionDivisionAnswersPage, RunMultiplicationOnlyDrills,
                                           ShowMixedDivisionAnswersPage};
    items[item - 1](s);
  });
}

void ShowMixedOperationsAims(PelliqState& s) {
  ShowAimsPage(s, {"1　四則(加減乗除)の混じった計算をしよう。", "2　分配法則を利用した計算をしよう。"});
}

void MixedOperationsItemMenu(PelliqState& s) {
  // The menu's order, not the order in which the pages were written; each page starts on the
  // area that the menu erases (items 2 and 3 keep what lies right of 1320) with its margins set.
  struct Item {
    void (*page)(PelliqState&);
    float eraseWidth, eraseHeight;
    std::optional<float> a1;  // the rectangles keep no labels' margin
    float b1;
  };
  static const Item kItems[] = {
      {MulDivFirstExample, 1760, 1800, 40, 67},        {BracketsFirstExample, 1320, 1300, 40, 67},
      {PowersFirstExample, 1320, 1300, 40, 67},        {DistributiveLawRectangles, 1760, 1300, {}, 44},
      {TextbookQuestionP51, 1760, 1300, 40, 94},       {Question4Answers, 1760, 1300, 40, 94},
      {DistributiveCalcExample, 1760, 1300, 40, 94},   {Question5Answers, 1760, 1300, 40, 94},
  };
  RunItemMenu(s, "①例１　②例2　③例3　④分配　⑤P51Q　⑥問4　⑦例4　⑧問5　⑨終了", s.A, 9, [&](int item) {
    const Item& it = kItems[item - 1];
    Erase(s, 0, 0, it.eraseWidth, it.eraseHeight);
    if (it.a1) s.A1 = *it.a1;
    s.B1 = it.b1;
    s.B2 = 30;
    it.page(s);
  });
}

void MixedOperationsUnit(PelliqState& s) {
  ShowMixedOperationsAims(s);
  MixedOperationsItemMenu(s);
}
