// Items 5 and 7: the worked answers of the textbook's addition questions, one problem per key:
// the problem, a key, then its working line with the result after it.
#include "lessons/orvane/addition.h"
#include "shell/lesson.h"

namespace {

// Item 5's columns: labels at A1 in colour 3 with the problem after them, 60 apart; the working
// lines 50 below at B1 = A1 + 54.
constexpr AnswerLayout kLabelledSums{.labelGap = 60, .rowStep = 50, .resultOnRow = true, .keyAfterEachLine = false};
// Item 7's columns: each problem holds its number and opens its line at B1 - 76, 70 below the last;
// a working row 70 below a row with a stacked fraction.
constexpr AnswerLayout kNumberedSums{
    .labelGap = 70, .rowStep = 50, .fractionRowStep = 70, .resultOnRow = true, .keyAfterEachLine = false};

}  // namespace

void ShowNumberedAnswerPage(OrvaneState& s, std::initializer_list<AnswerStep> page) {
  RunWorkedAnswers(s, kNumberedSums, page);
}

void ShowAdditionAnswersQ1Q2(OrvaneState& s) {
  RunWorkedAnswers(s, kLabelledSums,
                   {
                       kWholePage,
                       AnswerColumn{.labelX = 40, .lineX = 94, .top = 30},
                       {At(40, 30), 7, "教科書P29　問1の答"},
                       Worked{"(1)", "(+2)+(+7)", {"=+(2+7)", "=+9"}},
                       Worked{"(2)", "(+5)+(+6)", {"=+(5+6)", "=+11"}},
                       Worked{"(3)", "(-2)+(-4)", {"=-(2+4)", "=-6"}},
                       Worked{"(4)", "(-5)+(-8)", {"=-(5+8)", "=-13"}}.KeyAfter(),
                       kWholePage,
                       AnswerColumn{.labelX = 40, .lineX = 94, .top = 30},
                       {At(40, 30), 7, "教科書P29　問2の答"},
                       Worked{"(1)", "(-6)+(+6)", {"=(6-6)", "=0"}},
                       Worked{"(2)", "(+2)+(-2)", {"=(2-2)", "=0"}},
                       Worked{"(3)", "(+4)+(-3)", {"=+(4-3)", "=+1"}},
                       Worked{"(4)", "(-12)+(+6)", {"=-(12-6)", "=-6"}},
                       AnswerColumn{.labelX = 600, .lineX = 654, .top = 30},
                       Worked{"(5)", "(+7)+(-9)", {"=-(9-7)", "=-2"}},
                       Worked{"(6)", "(-2)+(+7)", {"=+(7-2)", "=+5"}},
                   });
}

void ShowAdditionAnswersQ3(OrvaneState& s) {
  ShowNumberedAnswerPage(s, {
      kWholePage,
      {At(74, 30), 3, "教科書P30　問3の答"},
      kNumberedLeftColumn,
      Worked{"(1) (-3)+(+8)", {"=+(8-3)=", "+5"}},
      Worked{"(2) (-5)+(-7)", {"=-(5+7)=", "-12"}},
      Worked{"(3) 0+(-2)", {"=", "-2"}},
      Worked{"(4) (-4)+(+4)", {"= (4-4)=", "0"}},
      kNumberedRightColumn,
      Worked{"(5) (+15)+(-8)", {"=+(15-8)=", "+7"}},
      Worked{"(6) (-40)+(+12)", {"=-(40-12)=", "-28"}},
      Worked{"(7) (-19)+(-13)", {"=-(19+13)=", "-32"}},
      Worked{"(8) (+24)+(-36)", {"=-(36-24)=", "-12"}},
  });
}
