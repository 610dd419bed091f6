// Unit 1 items 4 and 5: the answers of the textbook's product questions on page 41, one answer
// per key.
#include "lessons/pelliq/pelliq.h"
#include "lessons/pelliq/product_answers.h"
#include "shell/lesson.h"

// Lays out both answer columns on the whole page: question 1 at lineX 80 and question 2 at 680,
// each heading at the column's x minus 40. Each answer appears after its "=" on a key, and a
// further key follows each column's last answer. The prompt for question 3 closes the page.
void ShowProductAnswersQ1Q2(PelliqState& s) {
  RunWorkedAnswers(s, kAnswersAfterEquals,
                   {
                       kWholePage,
                       AnswersColumn(80),
                       {At(40, 30), 3, "教科書P41　問1の答"},
                       Worked{"(1) (+2)*(+7)=", {"14"}},
                       Worked{"(2) (-6)*(-8)=", {"48"}},
                       Worked{"(3) (+12)*(+6)=", {"72"}},
                       Worked{"(4) (-11)*(-5)=", {"55"}}.KeyAfter(),
                       AnswersColumn(680),
                       {At(640, 30), 3, "教科書P41　問2の答"},
                       Worked{"(1) (+6)*(-7)=", {"-42"}},
                       Worked{"(2) (-9)*(+2)=", {"-18"}},
                       Worked{"(3) (+13)*(-3)=", {"-39"}},
                       Worked{"(4) (-4)*(+12)=", {"-48"}}.KeyAfter(),
                       {At(160, 600), 7, "教科書P41 問3　をしなさい。"},
                   });
}

// Shows question 3's six answers in a single column at lineX 80, one per key, with no closing
// prompt and no extra key after the last one.
void ShowProductAnswersQ3(PelliqState& s) {
  RunWorkedAnswers(s, kAnswersAfterEquals,
                   {
                       kWholePage,
                       AnswersColumn(80),
                       {At(40, 30), 3, "教科書P41　問3の答"},
                       Worked{"(1) (-8)*(-2)=", {"16"}},
                       Worked{"(2) (+9)*(+5)=", {"45"}},
                       Worked{"(3) (+7)*(-4)=", {"-28"}},
                       Worked{"(4) (-3)*(+8)=", {"-24"}},
                       Worked{"(5) (-11)*(-6)=", {"66"}},
                       Worked{"(6) (+17)*(-2)=", {"-34"}},
                   });
}
