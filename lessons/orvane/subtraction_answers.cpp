// Items 4, 6 and 7 of unit 4: the worked answers of the textbook's subtraction questions on
// pages 33 and 34. Each problem shows its label and question, then on a key the subtraction
// rewritten as the addition of the opposite and its result.
#include "lessons/orvane/subtraction.h"
#include "shell/lesson.h"
#include "shell/worked_answers.h"

namespace {

// Labels in colour 0 at A1, questions on the label's row at B1, working rows 50 apart (70 below
// a row with a stacked fraction), the result in colour 5; the only key is after the question.
constexpr AnswerLayout kSubtractionAnswers{
    .labelColour = 0, .questionDx = 0, .rowStep = 50, .fractionRowStep = 70, .keyAfterEachLine = false};

constexpr AnswerColumn kFirstColumn{.labelX = 40, .lineX = 108, .top = 30};
// The later columns of pages 34's answers start level with the heading.
constexpr AnswerColumn LaterColumn(float lineX) { return {.labelX = lineX - 67, .lineX = lineX, .top = 30}; }

}  // namespace

void ShowWorkedAnswerPage(OrvaneState& s, std::initializer_list<AnswerStep> page) {
  RunWorkedAnswers(s, kSubtractionAnswers, page);
}

void ShowSubtractionAnswersP33Q1(OrvaneState& s) {
  ShowWorkedAnswerPage(s, {
                              kWholePage,
                              kFirstColumn,
                              {At(108, 30), 3, "教科書P33 問1 解答"},
                              Worked{"(1)", " (+1)-(+4)", {"=(+1)+(-4)", "=-3"}},
                              Worked{"(2)", " (-6)-(-2)", {"=(-6)+(+2)", "=-4"}},
                              Worked{"(3)", " (-2)-(+9)", {"=(-2)+(-9)", "=-11"}},
                              AnswerColumn{.labelX = 600, .lineX = 681, .top = 30},
                              Worked{"(4)", " (+8)-(-4)", {"=(+8)+(+4)", "=+12"}},
                          });
}

void ShowSubtractionAnswersP34Q2(OrvaneState& s) {
  ShowWorkedAnswerPage(s, {
                              kWholePage,
                              kFirstColumn,
                              {At(40, 30), 3, "教科書P34 問2 解答"},
                              Worked{"(1)", " (-6)-(-1)", {"=(-6)+(+1)", "=-5"}},
                              Worked{"(2)", " (+7)-(-9)", {"=(+7)+(+9)", "=+16"}},
                              Worked{"(3)", " (-3)-(+5)", {"=(-3)+(-5)", "=-8"}},
                              LaterColumn(480),
                              Worked{"(4)", " (+6)-(+3)", {"=(+6)+(-3)", "=+3"}}.Gap(0),
                              Worked{"(5)", " (-5)-(-5)", {"=(-5)+(+5)", "=0"}},
                              Worked{"(6)", " (-7)-(+7)", {"=(-7)+(-7)", "=-14"}},
                              Worked{"(7)", " 0-(-8)", {"=0+(+8)", "=+8"}},
                              LaterColumn(880),
                              Worked{"(8)", " (-14)-0", {"=-14"}}.Gap(0),
                              Worked{"(9)", " (-4)-(-9)", {"=(-4)+(+9)", "=+5"}},
                              Worked{"(10)", " (+6)-(+9)", {"=(+6)+(-9)", "=-3"}},
                          });
}

void ShowSubtractionAnswersP34Q3(OrvaneState& s) {
  ShowWorkedAnswerPage(s, {
                              kWholePage,
                              kFirstColumn,
                              {At(40, 30), 3, "教科書P34 問3 解答"},
                              Worked{"(1)", " (-0.4)-(+0.2)", {"=(-0.4)+(-0.2)", "=-0.6"}},
                              Worked{"(2)", " (-3)-(-1.2)", {"=(-3)+(+1.2)", "=-1.8"}},
                              Worked{"(3)", " (-ﾀ1/9ﾀ)-(-ﾀ4/9ﾀ)", {"=(-ﾀ1/9ﾀ)+(+ﾀ4/9ﾀ)", "=+ﾀ3/9ﾀ=+ﾀ1/3ﾀ"}},
                              LaterColumn(560),
                              Worked{"(4)", " (-ﾀ3/2ﾀ)-(-ﾀ2/3ﾀ)", {"=(-ﾀ3/2ﾀ)+(+ﾀ2/3ﾀ)", "=(-ﾀ9/6ﾀ)+(+ﾀ4/6ﾀ)", "=-ﾀ5/6ﾀ"}}.Gap(0),
                              Worked{"(5)", " (+ﾀ1/4ﾀ)-(+ﾀ6/7ﾀ)", {"=(+ﾀ1/4ﾀ)+(-ﾀ6/7ﾀ)", "=(+ﾀ7/28ﾀ)+(-ﾀ24/28ﾀ)", "=-ﾀ17/28ﾀ"}}.Gap(80),
                              LaterColumn(960),
                              Worked{"(6)", " (+2)-(+ﾀ1/3ﾀ)", {"=(+2)+(-ﾀ1/3ﾀ)", "=(+ﾀ6/3ﾀ)+(-ﾀ1/3ﾀ)", "=+ﾀ5/3ﾀ"}}.Gap(0),
                          });
}
