// Items 5, 7, 9 and 10 of unit 5: the worked answers of questions 3 to 6, one line a key.
#include "lessons/orvane/mixed.h"
#include "shell/lesson.h"
#include "shell/worked_answers.h"

namespace {

// Labels in colour 3 60 below the line before, working rows 50 apart (80 below a row with a
// stacked fraction), a key after the question and after every working line, results in colour 5.
constexpr AnswerLayout kMixedAnswers{.labelGap = 60, .rowStep = 50, .fractionRowStep = 80};
// Question 3's questions stand at the column's x behind a blank, level with their labels.
constexpr AnswerLayout kQuestionsAtColumn{.labelGap = 60, .questionDx = 0, .rowStep = 50};

}  // namespace

void MixedAddSubtractItem5(OrvaneState& s) {
  RunWorkedAnswers(s, kQuestionsAtColumn,
                   {
                       kWholePage,
                       AnswerColumn{.labelX = 45, .lineX = 112, .top = 30},
                       {At(112, 30), 3, "問3 の解答"},
                       Worked{"(1)", " (+3)+(-8)-(+4)", {"=(+3)+(-8)+(-4)", "=3-8-4"}},
                       Worked{"(2)", " (-5)-(-2)+3", {"=(-5)+(+2)+3", "=-5+2+3"}},
                       Worked{"(3)", " -4+(-6)-7-(-9)", {"=-4+(-6)-7+(+9)", "=-4-6-7+9"}},
                   });
}

void MixedAddSubtractItem7(OrvaneState& s) {
  RunWorkedAnswers(s, kMixedAnswers,
                   {
                       kWholePage,
                       AnswerColumn{.labelX = 40, .lineX = 94, .top = 20},
                       {At(94, 20), 7, "問4の解答"},
                       Worked{"(1)", "6-8+7-3", {"=6+7-8-3", "=13-11", "=2"}},
                       Worked{"(2)", "-4+12-9", {"=12-4-9", "=12-13", "=-1"}},
                       // The right column has no title: its first label stands level with (1).
                       AnswerColumn{.labelX = 600, .lineX = 654, .top = 20},
                       Worked{"(3)", " -5+3-2+6", {"=-5-2+3+6", "=-7+9", "=2"}}.QuestionAt(0),
                       Worked{"(4)", " 2-8+7-2+4", {"=2+7+4-8-2", "=13-10", "=3"}}.QuestionAt(0),
                   });
}

void ShowMixedAddSubtractAnswers5(OrvaneState& s) {
  RunWorkedAnswers(s, kMixedAnswers,
                   {
                       kWholePage,
                       AnswerColumn{.labelX = 40, .lineX = 94, .top = 20},
                       {At(94, 20), 7, "問5の解答"},
                       Worked{"(1)", "-3-(-5)+2+(-1)", {"=-3+(+5)+2+(-1)", "=-3+5+2-1", "=-3-1+5+2", "=-4+7", OnRow("=3")}},
                       Worked{"(2)", " 3-8-(-7)", {"=3-8+(+7)", "=3-8+7", "=3+7-8", "=10-8", OnRow("=2")}}.QuestionAt(0),
                       AnswerColumn{.labelX = 704, .lineX = 748, .top = 20},
                       Worked{"(3)", "7+(-6)-4-(-9)", {"=7+(-6)-4+(+9)", "=7-6-4+9", "=7+9-6-4", "=16-10", OnRow("=6")}},
                       // The first page stays until a key after its last result.
                       Worked{"(4)", " -17-(-26)+0-19", {"=-17+(+26)-19", "=-17+26-19", "=-17-19+26", "=-36+26", OnRow("=-10")}}
                           .QuestionAt(0)
                           .KeyAfter(),
                       kWholePage,
                       {At(160, 30), 3, "問5の解答"},
                       AnswerColumn{.labelX = 413, .lineX = 480, .top = 30},
                       Worked{"(5)", " 12-18-(-21)-11", {"=12-18+(+21)-11", "=12-18+21-11", "=12+21-18-11", "=33-29", "=4"}}
                           .QuestionAt(0)
                           .Gap(0),
                       Worked{"(6)", " 15-(-32)+(-19)-36", {"=15+(+32)+(-19)-36", "=15+32-19-36", "=47-55", "=-8"}}.QuestionAt(0),
                   });
}

void ShowMixedAddSubtractAnswers6(OrvaneState& s) {
  RunWorkedAnswers(s, kMixedAnswers,
                   {
                       kWholePage,
                       {At(112, 30), 3, "問6の解答"},
                       AnswerColumn{.labelX = 45, .lineX = 112, .top = 30},
                       Worked{"(1)", " 1.3-2.4-0.5", {"=1.3-2.9", "=-1.6"}}.QuestionAt(0),
                       Worked{"(2)", " 5.3+(-6.1)-(-3.4)", {"=5.3+(-6.1)+(+3.4)", "=5.3-6.1+3.4", "=5.3+3.4-6.1", "=8.7-6.1", OnRow("=2.6")}}
                           .QuestionAt(0)
                           .Gap(180),
                       // The fractions' columns start level with the heading, the last one row lower.
                       AnswerColumn{.labelX = 413, .lineX = 480, .top = 30},
                       Worked{"(3)", " 1-ﾀ1/2ﾀ+ﾀ1/4ﾀ-ﾀ1/3ﾀ", {"=1+ﾀ1/4ﾀ-ﾀ1/2ﾀ-ﾀ1/3ﾀ", "=ﾀ12/12ﾀ+ﾀ3/12ﾀ-ﾀ6/12ﾀ-ﾀ4/12ﾀ", "=ﾀ15/12ﾀ-ﾀ10/12ﾀ", AnswerLine("=ﾀ5/12ﾀ").Indent(80)}}
                           .QuestionAt(0)
                           .Gap(0),
                       AnswerColumn{.labelX = 813, .lineX = 880, .top = 30},
                       Worked{"(4)", " -ﾀ5/6ﾀ-(+ﾀ3/4ﾀ)+ﾀ1/2ﾀ", {"=-ﾀ5/6ﾀ+(-ﾀ3/4ﾀ)+ﾀ1/2ﾀ", "=-ﾀ5/6ﾀ-ﾀ3/4ﾀ+ﾀ1/2ﾀ", "=-ﾀ10/12ﾀ-ﾀ9/12ﾀ+ﾀ6/12ﾀ", "=-ﾀ19/12ﾀ+ﾀ6/12ﾀ", "=-ﾀ13/12ﾀ"}}
                           .QuestionAt(0)
                           .Gap(80),
                   });
}
