// Units 2 to 5: each shows its aims page and runs its item menu.
#include <optional>

#include "lessons/pelliq/division.h"
#include "lessons/pelliq/laws_and_powers.h"
#include "lessons/pelliq/mixed_operations.h"
#include "lessons/pelliq/pelliq.h"
#include "lessons/pelliq/reciprocals.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"

void EnterLawsAndPowersUnit(PelliqState& s) {
  ShowLawsAndPowersAims(s);
  ShowLawsAndPowersItemMenu(s);
}

void EnterDivisionUnit(PelliqState& s) {
  ShowDivisionAims(s);
  ShowDivisionItemMenu(s);
}

void ShowDivisionReciprocalAims(PelliqState& s) {
  ShowAimsPage(s, {"1　逆数を求めよう。", "2　逆数を使って、除法の計算をしよう。"});
}

void ShowDivisionReciprocalMenu(PelliqState& s) {
  RunItemMenu(s, "①逆数　②問５　③除法と逆数　④例５　⑤問6　⑥例6　⑦問7　⑧終了", s.A, 8, [&](int item) {
    void (*const items[])(PelliqState&) = {ShowReciprocalsPage,          ShowReciprocalAnswersPage,
                                           ShowDivisionByReciprocalPage, RunFractionDivisionDrill,
                                           ShowFractionDivisionAnswersPage, RunMultiplicationOnlyDrills,
                                           ShowMixedDivisionAnswersPage};
    items[item - 1](s);
  });
}

void EnterDivisionReciprocalUnit(PelliqState& s) {
  ShowDivisionReciprocalAims(s);
  ShowDivisionReciprocalMenu(s);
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
      {MulDivFirstExample, 1760, 1800, 40, 67},
      {BracketsFirstExample, 1320, 1300, 40, 67},
      {PowersFirstExample, 1320, 1300, 40, 67},
      {DistributiveLawRectangles, 1760, 1300, {}, 44},
      {TextbookQuestionP51, 1760, 1300, 40, 94},
      {Question4Answers, 1760, 1300, 40, 94},
      {DistributiveCalcExample, 1760, 1300, 40, 94},
      {Question5Answers, 1760, 1300, 40, 94},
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
