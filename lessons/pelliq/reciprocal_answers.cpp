// Unit 4 items 2, 5 and 7: the worked answers of the textbook's questions 問5 (reciprocals),
// 問6 (dividing by a fraction) and 問7 (divisions and products mixed), one step a key.
#include <vector>

#include "lessons/pelliq/reciprocals.h"
#include "shell/lesson.h"

namespace {

// 問6: the dividend, on the same row the reciprocal it is multiplied by (a key after it), the
// product with its sign, and the result after the product's "=".
std::vector<AnswerLine> ByTheReciprocal(const char* dividend, const char* reciprocal, const char* product,
                                        const char* result) {
  return {Row(dividend).Step(70).NoKey(), OnRow(reciprocal).Colour(3), product, result};
}

}  // namespace

void ShowReciprocalAnswersPage(PelliqState& s) {
  // Each problem beside its label; the working and the reciprocal go on along its row.
  RunWorkedAnswers(s, {.labelGap = 75, .questionDx = 27, .resultOnRow = true},
                   {
                       kWholePage,
                       AnswerColumn{.labelX = 40, .lineX = 94, .top = 30},
                       {At(40, 30), 3, "問5 解答"},
                       Worked{"(1)", "-ﾀ15/4ﾀ の逆数は ", {"-ﾀ4/15ﾀ"}},
                       Worked{"(2)", "-ﾀ1/5ﾀ の逆数は ", {OnRow("-ﾀ5/1ﾀ="), "-5"}},
                       Worked{"(3)", "-6 の逆数は ", {OnRow("1/(-6)="), "-ﾀ1/6ﾀ"}},
                       Worked{"(4)", "-1 の逆数は ", {OnRow("1/(-1)="), OnRow("-ﾀ1/1ﾀ="), "-1"}},
                   });
}

void ShowFractionDivisionAnswersPage(PelliqState& s) {
  // Two columns level with the heading; a problem's lines 70 and 80 below it, the next label 90.
  RunWorkedAnswers(
      s, {.labelGap = 90, .questionDx = 0, .rowStep = 80, .resultOnRow = true},
      {
          kWholePage,
          AnswerColumn{.labelX = 40, .lineX = 94, .top = 20},
          {At(40, 20), 3, "教科書P49 問6 解答"},
          Worked{"(1)", " (-ﾀ9/8ﾀ)/(-ﾀ3/4ﾀ)", ByTheReciprocal("=(-ﾀ9/8ﾀ)", "*(-ﾀ4/3ﾀ)", "=+ﾀ9*4/8*3ﾀ=", "ﾀ3/2ﾀ")}.Gap(75),
          Worked{"(2)", " (-ﾀ2/7ﾀ)/(-4)", ByTheReciprocal("=(-ﾀ2/7ﾀ)", "*(-ﾀ1/4ﾀ)", "=+(ﾀ2/7ﾀ*ﾀ1/4ﾀ)=", "ﾀ1/14ﾀ")},
          AnswerColumn{.labelX = 600, .lineX = 654, .top = 20},
          Worked{"(3)", " (-ﾀ3/2ﾀ)/(-ﾀ5/7ﾀ)", ByTheReciprocal("=(-ﾀ3/2ﾀ)", "*(-ﾀ7/5ﾀ)", "=+ﾀ3*7/2*5ﾀ=", "ﾀ21/10ﾀ")}.Gap(0),
          Worked{"(4)", " 6/(-ﾀ3/2ﾀ)", ByTheReciprocal("=6", "*(-ﾀ2/3ﾀ)", "=-ﾀ6*2/3ﾀ=", "-4")},
      });
}

void ShowMixedDivisionAnswersPage(PelliqState& s) {
  // Problems at B1 + 27, working lines 80 apart, the result after the last line's "=". Problems
  // (1) to (4) on the first screen; the key after (4)'s result clears the left column for (5)
  // and (6), (3) and (4) staying on the right.
  RunWorkedAnswers(
      s, {.labelGap = 75, .questionDx = 27, .rowStep = 80, .resultOnRow = true},
      {
          kWholePage,
          AnswerColumn{.labelX = 40, .lineX = 94, .top = 15},
          {At(40, 15), 3, "問7　解答"},
          Worked{"(1)",
                 "(-12)/ﾀ3/4ﾀ*(-8)",
                 {Row("=(-12)").NoKey(), OnRow("*ﾀ4/3ﾀ").Colour(3).NoKey(), OnRow("*(-8)"), "=+(12*ﾀ4/3ﾀ*8)",
                  "=+(4*ﾀ4/1ﾀ*8)=", "128"}}
              .QuestionAfterLabel(),
          Worked{"(2)", "(-6)/4*(-14)", {"=(-6)*ﾀ1/4ﾀ*(-14)", "=+(6*ﾀ1/4ﾀ*14)=", "21"}},
          AnswerColumn{.labelX = 600, .lineX = 654, .top = 15},
          Worked{"(3)",
                 "(-ﾀ5/3ﾀ)*ﾀ7/15ﾀ/ﾀ5/6ﾀ",
                 {"=(-ﾀ5/3ﾀ)*ﾀ7/15ﾀ*ﾀ6/5ﾀ", "=-(ﾀ5/3ﾀ*ﾀ7/15ﾀ*ﾀ6/5ﾀ)", "=-(ﾀ1/1ﾀ*ﾀ7/15ﾀ*ﾀ2/1ﾀ)=", "-ﾀ14/15ﾀ"}}
              .Gap(0),
          Worked{"(4)",
                 "(-ﾀ2/3ﾀ)/(-ﾀ8/3ﾀ)/4",
                 {"=(-ﾀ2/3ﾀ)*(-ﾀ3/8ﾀ)*ﾀ1/4ﾀ", "=+(ﾀ2/3ﾀ*ﾀ3/8ﾀ*ﾀ1/4ﾀ)", "=+(ﾀ1/1ﾀ*ﾀ1/8ﾀ*ﾀ1/2ﾀ)=", "ﾀ1/16ﾀ"}}
              .KeyAfter(),
          EraseBox{0, 0, 600, 1300},
          AnswerColumn{.labelX = 40, .lineX = 94, .top = 15},
          Worked{"(5)",
                 "(-2)^2*(-15)/(-18)",
                 {Row("=4*(-15)*(-ﾀ1/18ﾀ)").Step(70), Row("=+(4*15*ﾀ1/18ﾀ)").Step(70), "=+(2*5*ﾀ1/3ﾀ)=", "ﾀ10/3ﾀ"}}
              .Gap(0),
          Worked{"(6)",
                 "24/(-2^2)*(-3)",
                 {Row("=24/(-4)*(-3)").Step(70), Row("=24*(-ﾀ1/4ﾀ)*(-3)").Step(70), "=+(24*ﾀ1/4ﾀ*3)=", "18"}},
      });
}
