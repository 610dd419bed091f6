// Unit 6: the answers of the three problems of page 38 (基本の問題), one page an item, each
// under the same frame: the title cell and a badge with the problem's number.
#include "lessons/orvane/mixed.h"
#include "render/say.h"
#include "shell/lesson.h"
#include "shell/worked_answers.h"

namespace {

constexpr CellStyle kTitleCell = {360, 48, 3, 13, 0};
constexpr CellStyle kBadge = {44, 44, 4, 3, 13};

// Labels in colour 3 60 below the row before (the first one 60 below the frame's row 20), the
// question after the label, working rows 50 apart with a key after each, answers in colour 5.
constexpr AnswerLayout kP38Answers{.labelGap = 60, .rowStep = 50};

// Columns under the frame and those right of the badge, which start level with the frame.
constexpr AnswerColumn Column(float labelX) { return {.labelX = labelX, .lineX = labelX + 54, .top = 20}; }

void ShowSums(OrvaneState& s) {
  RunWorkedAnswers(s, kP38Answers,
                   {
                       Column(30),
                       Worked{"(1)", "(+7)+(-2)", {"=+5"}},
                       Worked{"(2)", "(-4)+(+5)", {"=+1"}},
                       Worked{"(3)", "(+2)+(-18)", {"=-16"}},
                       Worked{"(4)", "(-13)+(-7)", {"=-20"}},
                       Worked{"(5)", "(-12)+(+3)", {"=-9"}},
                       Column(520),
                       Worked{"(6)", "(-8)+(-6)", {"=-14"}},
                       Worked{"(7)", "(+9)+(-9)", {"=0"}},
                       Worked{"(8)", "(-1)+(+1)", {"=0"}},
                       Worked{"(9)", "(-4)+0", {"=-4"}},
                       Worked{"(10)", "0+(-7)", {" =-7"}},
                   });
}

void ShowDifferences(OrvaneState& s) {
  RunWorkedAnswers(s, kP38Answers,
                   {
                       Column(30),
                       Worked{"(1)", "(-9)-(-2)", {"=(-9)+(+2)", "=-7"}},
                       Worked{"(2)", "(+7)-(-6)", {"=(+7)+(+6)", "=+13"}},
                       Worked{"(3)", "(+2)-(+10)", {"=(+2)+(-10)", "=-8"}},
                       Column(400),
                       Worked{"(4)", "(-4)-(-4)", {"=(-4)+(+4)", "=0"}},
                       Worked{"(5)", "(-4)-(-11)", {"=(-4)+(+11)", "=+7"}},
                       Worked{"(6)", "0-(-3)", {"=0+(+3)", "=+3"}},
                       Column(800),
                       Worked{"(7)", "(-6)-0", {"=-6"}}.Gap(0),
                       Worked{"(8)", "(-4)-(+2)", {"=(-4)+(-2)", "=-6"}},
                   });
}

void ShowMixedExpressions(OrvaneState& s) {
  RunWorkedAnswers(s, kP38Answers,
                   {
                       Column(30),
                       Worked{"(1)", "-2-6", {"=-8"}},
                       Worked{"(2)", "6-7+5-2", {"=6+5-7-2", "=11-9", "=2"}},
                       Worked{"(3)", "-1-(-3)-5", {"=-1+(+3)-5", "=-1+3-5", "=-1-5+3", "=-6+3", OnRow("=-3")}},
                       Column(600),
                       Worked{"(4)", "10+(-15)-(-13)-23", {"=10+(-15)+(+13)-23", "=10-15+13-23", "=10+13-15-23", "=23-38", "=-15"}}.Gap(0),
                       Worked{"(5)", "9+0-7-(-2)", {"=9-7+(+2)", "=9-7+2", "=9+2-7", "=11-7", "=4"}}.KeyAfter(),
                       // Problems (1) and (2) make room for (6): from the row of label (1) to the
                       // row of label (3), left of the second column.
                       EraseBox{0, 80, 560, 400},
                       Column(30),
                       Worked{"(6)", "-7-2+(-3)-(-10)", {"=-7-2+(-3)+(+10)", "=-7-2-3+10", "=-12+10", "=-2"}},
                   });
}

}  // namespace

void DrawP38Frame(OrvaneState& s, const char* badge) {
  Erase(s, 0, 0, 1760, 1800);
  Cell(s, 84, 20, kTitleCell, "P38(基本の問題)");
  Cell(s, 488, 20, kBadge, badge);
}

void ShowP38Answers(OrvaneState& s, int problem) {
  static const char* const kBadges[] = {"1", "2", "3"};
  static void (*const kPages[])(OrvaneState&) = {ShowSums, ShowDifferences, ShowMixedExpressions};
  DrawP38Frame(s, kBadges[problem - 1]);
  kPages[problem - 1](s);
}
