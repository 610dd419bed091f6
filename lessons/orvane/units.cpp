#include "lessons/orvane/units.h"

#include <vector>

#include "lessons/orvane/addition_laws.h"
#include "lessons/orvane/decimals_fractions.h"
#include "lessons/orvane/mixed.h"
#include "lessons/orvane/subtraction.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"

namespace {

using OrvaneItem = void (*)(OrvaneState&);

// A unit's item menu until its last item. Item k runs items[k - 1]; an item whose lesson is not
// there yet returns to the menu at once.
void RunUnitItemMenu(OrvaneState& s, const char* line, int count, const std::vector<OrvaneItem>& items) {
  RunItemMenu(s, line, s.A, count, [&](int k) {
    if (k <= static_cast<int>(items.size()) && items[k - 1]) items[k - 1](s);
  });
}

}  // namespace

void ShowDecimalFractionAims(OrvaneState& s) { ShowAimsPage(s, {"小数や分数の加法を考えよう。"}); }

void RunDecimalFractionUnit(OrvaneState& s) {
  ClearWorkArea(s);
  ShowDecimalFractionAims(s);
  RunUnitItemMenu(s, "①小数の計算　②～④分数の計算　⑤問4　⑥終了", 6,
                  {ShowDecimalAdditionExample, ShowCommonDenominatorExample, ShowDifferentDenominatorExample,
                   ShowMultipleDenominatorExample, ShowQuestion4Answers});
}

void ShowAdditionLawsAims(OrvaneState& s) { ShowAimsPage(s, {"3つ以上の数の加法を工夫して計算しよう。"}); }

void RunAdditionLawsUnit(OrvaneState& s) {
  ClearWorkArea(s);
  ShowAdditionLawsAims(s);
  RunUnitItemMenu(s, "①計算法則　②③計算の工夫　④まとめ　⑤問5　⑥終了", 6,
                  {ShowThreeOrders, ShowGroupingBySign, ShowGroupingOpposites, ShowAdditionLawsSummary,
                   ShowQuestion5Answers});
}

void ShowSubtractionAims(OrvaneState& s) {
  ShowAimsPage(s, {"正負の数の減法の計算のしかたを考えよう。", "※減法…ひき算のこと"});
}

void EnterSubtractionUnit(OrvaneState& s) {
  ClearWorkArea(s);
  ShowSubtractionAims(s);
  RunUnitItemMenu(s, "①導入、計算規則　②加法へ　③練習　④問1　⑤０　⑥問２　⑦問３　⑧終了", 8,
                   {ShowSubtractionIntroduction, ShowRewriteAsAdditionProblems, RunSubtractionDrills,
                    ShowSubtractionAnswersP33Q1, ShowSubtractionWithZero, ShowSubtractionAnswersP34Q2,
                    ShowSubtractionAnswersP34Q3});
}

void ShowMixedAddSubtractAims(OrvaneState& s) {
  ShowAimsPage(s, {"①かっこのない式の計算を考えよう。", "②加法と減法の混じった式の計算ができるようになろう。"});
}

// The main menu has just blanked the whole page; the unit clears nothing itself.
void EnterMixedAddSubtract(OrvaneState& s) {
  ShowMixedAddSubtractAims(s);
  RunUnitItemMenu(s, "①6-9　②項　③問２　④変形　⑤問３　⑥計算　⑦問４　⑧例１　⑨問５　⑩問６　⑪終了", 11,
                   {MixedAddSubtractItem1, MixedAddSubtractItem2, MixedAddSubtractItem3, MixedAddSubtractItem4,
                    MixedAddSubtractItem5, MixedAddSubtractItem6, MixedAddSubtractItem7, MixedAddSubtractItem8,
                    ShowMixedAddSubtractAnswers5, ShowMixedAddSubtractAnswers6});
}

// No aims page: the item menu stands on the empty page the main menu leaves.
void EnterReviewProblemsUnit(OrvaneState& s) {
  RunUnitItemMenu(s, "①　②　③　④終了", 4,
                  {[](OrvaneState& s) { ShowP38Answers(s, 1); }, [](OrvaneState& s) { ShowP38Answers(s, 2); },
                   [](OrvaneState& s) { ShowP38Answers(s, 3); }});
}
