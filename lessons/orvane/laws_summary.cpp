// Items 4 and 5 of unit 3: the laws of addition and two ways of computing cleverly, then the
// worked answers of the textbook's page 31, question 5, one line a key.
#include "lessons/orvane/addition_laws.h"
#include "shell/lesson.h"
#include "shell/worked_answers.h"

void ShowAdditionLawsSummary(OrvaneState& s) {
  RunPage(s, {
                 {[&] { Erase(s, 0, 0, 1320, 1300); }},
                 {At(88, 18), 5, "<加法の計算法則>"},
                 {At(44, 93), 3, "① 加法の結合法則"},
                 {At(132, 153), 0, "どこから計算してもよい。( )をどこにつけてもよい。"},
                 {At(44, 228), 3, "② 加法の交換法則"},
                 {At(44, 288), 0, " 　順番を交換することがでる。"},
                 {At(88, 378), 5, "<計算の工夫>"},
                 {At(44, 453), 3, "① 正の数どうし、負の数どうしを先に計算する。"},
                 {At(44, 528), 3, "② たして０になる計算を利用する。", kWait},
                 {At(44, 580), 7, "教科書P31 問5　をしなさい。"},
             });
}

void ShowQuestion5Answers(OrvaneState& s) {
  // Labels in colour 3 at x 36 with the sum after them; the working 60 apart at x 108, a key
  // after every line but the last result.
  RunWorkedAnswers(s, {.labelGap = 75, .rowStep = 60},
                   {
                       EraseBox{0, 0, 1320, 1300},
                       {At(108, 18), 3, "問5 解答"},
                       AnswerColumn{.labelX = 36, .lineX = 108, .top = 18},
                       Worked{"(1)　", "(+5)+(-9)+(-7)+(+6)", {"=(+5)+(+6)+(-9)+(-7)", "=(+11)+(-16)", "=-5"}}.KeyAfter(),
                       Worked{"(2)　", "(-8)+(+5)+(-3)+(+8)+(-1)", {"=(-8)+(+8)+(+5)+(-3)+(-1)", "=0+(+5)+(-4)", "=+1"}},
                   });
}
