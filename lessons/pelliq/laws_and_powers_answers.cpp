// Unit 2 items 2, 4, 7 and 8: the answers of 問6, 問7, 問9 and 問10, one line of working a key.
// One layout: labels at x 40, questions at 121, further rows at 94 (a second column at 560, 641,
// 614); problems 75 apart, or 90 above a question with a fraction; rows 50 apart, or 80 below a
// row with a fraction.
#include "lessons/pelliq/laws_and_powers.h"
#include "shell/lesson.h"

namespace {

constexpr AnswerLayout kLayout{.labelGap = 75, .questionDx = 27, .rowStep = 50, .fractionRowStep = 80};
// 問9 and 問10 work each problem on its question's row, 問9 in colour 3.
constexpr AnswerLayout kOnRowLayout{.labelGap = 75, .questionDx = 27, .workColour = 3, .resultOnRow = true};

constexpr AnswerColumn kLeft{.labelX = 40, .lineX = 94, .top = 30};
constexpr AnswerColumn kRight{.labelX = 560, .lineX = 614, .top = 30};

}  // namespace

void ShowLawsAnswersQ6(PelliqState& s) {
  RunWorkedAnswers(s, kLayout,
                   {
                       kWholePage,
                       {At(40, 30), 3, "問6 解答"},
                       kLeft,
                       Worked{"(1)", "(-5)*17*(-2)", {"=(-5)*(-2)*17", "=10*17", "=170"}},
                       Worked{"(2)", "(-4)*(-9)*25", {"=(-4)*25*(-9)", "=(-100)*(-9)", "=900"}}.KeyAfter(),
                       kRight,
                       Worked{"(3)", "3*(-125)*(-8)", {"=3*1000", "=3000"}}.LabelAlone(),
                       Worked{"(4)", "(-12)*45*ﾀ1/6ﾀ", {"=(-12)*ﾀ1/6ﾀ*45", "=(-2)*45", "=-90"}}.Gap(90),
                   });
}

void ShowSignAnswersQ7(PelliqState& s) {
  RunWorkedAnswers(s, kLayout,
                   {
                       kWholePage,
                       {At(40, 30), 3, "問7 解答"},
                       kLeft,
                       Worked{"(1)", "2*(-3)*9", {"=-(2*3*9)", "=-54"}},
                       Worked{"(2)", "(-6)*(-3)*8", {"=+(6*3*8)", "=144"}},
                       kRight,
                       Worked{"(3)", "(-2)*(-7)*5*(-4)", {"=-(2*7*5*4)", "=-(10*28)", "=-280"}},
                       Worked{"(4)", "(-ﾀ5/3ﾀ)*(-6)*(-ﾀ2/5ﾀ)", {"=-(ﾀ5/3ﾀ*6*ﾀ2/5ﾀ)", OnRow("=-(ﾀ1/1ﾀ*2*ﾀ2/1ﾀ)"), "=-4"}}
                           .Gap(90),
                   });
}

void ShowPowerAnswersQ9(PelliqState& s) {
  RunWorkedAnswers(s, kOnRowLayout,
                   {
                       kWholePage,
                       {At(40, 30), 3, "問9　解答"},
                       kLeft,
                       Worked{"(1)", "(-2)^3=", {OnRow("(-2)*(-2)*(-2)="), "-8"}},
                       Worked{"(2)", "-5^2=", {OnRow("-(5*5)="), "-25"}},
                       Worked{"(3)", "(-3)*2^2=", {OnRow("(-3)*4="), "-12"}},
                       Worked{"(4)", "(2*4)^2=", {OnRow("8^2="), "64"}}.KeyAfter(),
                       {At(400, 540), 7, "教科書P45 問10　をしなさい。"},
                   });
}

void ShowPowerAnswersQ10(PelliqState& s) {
  RunWorkedAnswers(s, kOnRowLayout,
                   {
                       kWholePage,
                       {At(40, 30), 3, "問10　解答"},
                       kLeft,
                       Worked{"(1)", "27=3*3*3=", {"3^3"}},
                       Worked{"(2)", "72=2*2*2*3*3=", {"2^3*3^2"}},
                   });
}
