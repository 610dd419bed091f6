// Unit 3 items 4 to 6: the answers of 問1 to 問3 on textbook page 47, one answer a key after its
// "=" (the layout of unit 1's answers), and 例3, a negative fraction written three ways.
#include "lessons/pelliq/division.h"
#include "lessons/pelliq/product_answers.h"
#include "shell/lesson.h"

void ShowDivisionAnswers12(PelliqState& s) {
  RunWorkedAnswers(s, kAnswersAfterEquals,
                   {
                       kWholePage,
                       AnswersColumn(80),
                       {At(40, 30), 3, "教科書P47　問1の答"},
                       Worked{"(1) (+18)/(+3)=", {"6"}},
                       Worked{"(2) (-32)/(-4)=", {"8"}}.KeyAfter(),
                       AnswersColumn(680),
                       {At(640, 30), 3, "教科書P47　問2の答"},
                       Worked{"(1) (+36)/(-6)=", {"-6"}},
                       Worked{"(2) (-26)/(+2)=", {"-13"}}.KeyAfter(),
                       {At(160, 600), 7, "教科書P47 問3　をしなさい。"},
                   });
}

void ShowDivisionAnswers3(PelliqState& s) {
  RunWorkedAnswers(s, kAnswersAfterEquals,
                   {
                       kWholePage,
                       AnswersColumn(80),
                       {At(40, 30), 3, "教科書P47　問3の答"},
                       Worked{"(1) (-54)/(-9)=", {"6"}},
                       Worked{"(2) 0/(-7)=", {"0"}},
                       Worked{"(3) 48/(-3)=", {"-16"}},
                       Worked{"(4) (-96)/8=", {"-12"}},
                   });
}

// Each case on one row at x 80: the fraction, the division, the fraction with the sign in front.
void ShowNegativeFractionExample(PelliqState& s) {
  RunWorkedAnswers(s, {.labelGap = 90, .resultOnRow = true},
                   {
                       kWholePage,
                       AnswerColumn{.labelX = 80, .lineX = 80, .top = 30},
                       {At(80, 30), 3, "例3 次の数を求めなさい。"},
                       Worked{" ﾀ-3/5ﾀ=", {OnRow("(-3)/5="), "-ﾀ3/5ﾀ"}}.KeyAfter(),
                       {At(80, 210), 7, "教科書P47 問4　をしなさい。", kWait},
                       Worked{" ﾀ3/-5ﾀ=", {OnRow("3/(-5)="), "-ﾀ3/5ﾀ"}},
                   });
}
