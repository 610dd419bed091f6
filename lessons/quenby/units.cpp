// The entries of Quenby's units: each shows its aims page where it has one and runs its item
// menu; the last item of every menu goes back to the main menu.
#include <initializer_list>
#include <vector>

#include "lessons/quenby/quenby.h"
#include "shell/dialogue.h"

namespace {

using QuenbyItem = void (*)(QuenbyState&);

// A unit's item menu: item k runs items[k - 1]; the item after the last one ends the unit.
void RunUnitItemMenu(QuenbyState& s, const char* line, std::initializer_list<QuenbyItem> items) {
  const std::vector<QuenbyItem> table(items);
  RunItemMenu(s, line, s.A, static_cast<int>(table.size()) + 1, [&](int k) { table[k - 1](s); });
}

}  // namespace

void ShowNumberSetsAims(QuenbyState& s) {
  ShowAimsPage(s, {"自然数、整数、数全体数の範囲で、", "    いつでもできる加減乗除を調べよう。"}, 76, 50);
}

// The main menu has just blanked the page.
void QuenbyUnit1Entry(QuenbyState& s) {
  ShowNumberSetsAims(s);
  RunUnitItemMenu(s, "①P52Q　②問1　③終了", {ShowOperationTables, ShowClosureTable});
}

// No aims page: the item menu stands on the page the main menu blanked.
void QuenbyUnit2Entry(QuenbyState& s) {
  RunUnitItemMenu(s, "①1,2　②3　③4,5　④6　⑤終了",
                  {ShowReviewProductsAndPowers, ShowReviewFactorisations, ShowReviewQuotients, ShowReviewMixedOperations});
}

void ShowAveragesAims(QuenbyState& s) {
  ShowAimsPage(s, {"1 身長の平均をくふうして求めよう。", "2 身の回りの問題を正負の数を利用して解決しよう。"});
}

void QuenbyUnit3Entry(QuenbyState& s) {
  ShowAveragesAims(s);
  RunUnitItemMenu(s, "①P55Q　②問1　③問2　④終了",
                  {ShowMeanHeightFourWays, ShowVisitorsAnswer, ShowTemperatureLineGraph});
}

// Units 4 and 5 have no aims page: the item menu stands on the page the main menu blanked.
void RunChapterProblemsAUnit(QuenbyState& s) {
  RunUnitItemMenu(s, "①1,2,3　②4　③5　④6　⑤終了",
                  {ShowChapterAProblems1To3, ShowChapterAProblem4, ShowChapterAProblem5, ShowChapterAProblem6});
}

void RunChapterProblemsBUnit(QuenbyState& s) {
  RunUnitItemMenu(s, "①　②　③終了", {ShowChapterBProblem1, ShowChapterBProblem2});
}
