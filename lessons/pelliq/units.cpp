// Units 2 to 5: each shows its aims page and runs its item menu; the items come with their
// lessons and until then return to the menu at once.
#include <initializer_list>

#include "lessons/pelliq/division.h"
#include "lessons/pelliq/laws_and_powers.h"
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
  ShowLawsAndPowersAims(s);
  ShowLawsAndPowersItemMenu(s);
}

void EnterDivisionUnit(PelliqState& s) {
  ShowDivisionAims(s);
  ShowDivisionItemMenu(s);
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

void EnterMixedOperationsUnit(PelliqState& s) {
  RunUnit(s, {"1　四則(加減乗除)の混じった計算をしよう。", "2　分配法則を利用した計算をしよう。"},
          "①例１　②例2　③例3　④分配　⑤P51Q　⑥問4　⑦例4　⑧問5　⑨終了", 9);
}
