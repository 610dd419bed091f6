// Unit 5 items 2, 6, 7 and 8: the fixed example of brackets first with the answers of 問2 (P40),
// the answers of 問4 (P51) with their fractions, the example of the distributive law (例6) and the
// answers of 問5 (P51), one step a key.
#include "lessons/pelliq/mixed_operations.h"

void BracketsFirstExample(PelliqState& s) {
  // The example at the margin, its bracket computed first in colour 3; 問2 in a right column
  // level with the title, each result after its working line ((4)'s below a taller row).
  RunWorkedAnswers(s, {.labelGap = 60, .questionDx = 0, .rowStep = 50, .resultOnRow = true},
                   {
                       {At(40, 30), 0, "例2　次の計算をしなさい。"},
                       AnswerColumn{.labelX = 67, .lineX = 67, .top = 30, .labelXInA1 = false},
                       Worked{AnswerLine(" 60/").NoKey(),
                              {OnRow("(-6+2)").Colour(3), Row("=60/").NoKey(), OnRow("(-4) ").Colour(3), Row("=-15").Key()}}
                           .Gap(75),
                       {At(67, 275), 5, "※( )の中を先に計算する", kWait},
                       AnswerColumn{.labelX = 640, .lineX = 694, .top = 30},
                       {At(694, 30), 7, "教科書P40 問2　をやろう。", kWait},
                       Worked{"(1)", " 14/(-5+3)", {"=14/(-2)", "=-7"}},
                       Worked{"(2)", " 4*(-1-6)", {"=4*(-7)", "=-28"}},
                       Worked{"(3)", " (3-8)*(-7)", {"=-5*(-7)", "=35"}},
                       Worked{"(4)", " (9-13)/(-8)", {Row("=-4/(-8)").Step(80), "=ﾀ1/2ﾀ"}},
                   });
}

void Question4Answers(PelliqState& s) {
  // Two columns whose rows stand level; only the brackets of (1)'s question are tall.
  RunPage(s, {
                 {At(40, 30), 3, "問4　解答"},
                 {At(40, 105), 3, "(1)"},
                 {[&] { s.U = 1; }},
                 {At(121, 105), 0, "(ﾀ7/9ﾀ-ﾀ5/6ﾀ)*18", kWait},
                 {At(94, 185), 0, "=ﾀ7/9ﾀ*18-ﾀ5/6ﾀ*18", kWait},
                 {At(94, 255), 0, "=7*2-5*3", kWait},
                 {At(94, 305), 0, "=14-15=", kWait},
                 {On(), 5, "-1"},
                 {[&] {
                   s.A1 = 600;
                   s.B1 = s.A1 + 54;
                   s.B2 = 30;
                 }},
                 {At(600, 105), 3, "(2)"},
                 {At(681, 105), 0, "(-24)*(ﾀ5/6ﾀ-ﾀ11/8ﾀ)", kWait},
                 {At(654, 185), 0, "=-24*ﾀ5/6ﾀ-24*(-ﾀ11/8ﾀ)", kWait},
                 {At(654, 255), 0, "=-4*5+3*11", kWait},
                 {At(654, 305), 0, "=-20+33=", kWait},
                 {On(), 5, "13"},
             });
}

void DistributiveCalcExample(PelliqState& s) {
  // The pieces that a step works on in colour 3: the common factor, then 98 and its rewriting.
  RunWorkedAnswers(s, {.labelGap = 75, .questionDx = 27, .rowStep = 70, .resultOnRow = true},
                   {
                       AnswerColumn{.labelX = 40, .lineX = 94, .top = 30},
                       {At(40, 30), 3, "例6 分配法則を使って計算しなさい。"},
                       Worked{"(1)",
                              AnswerLine("92*").NoKey(),
                              {OnRow("(-15)").Colour(3).NoKey(), OnRow("+8*").NoKey(), OnRow("(-15)").Colour(3),
                               Row("=(92+8)*").NoKey(), OnRow("(-15)").Colour(3), Row("=100*(-15)").NoKey(), "=-1500"}}
                           .KeyAfter(),
                       Worked{"(2)",
                              AnswerLine("98").Colour(3).NoKey(),
                              {OnRow("*(-13)"), Row("=(100-2)").Colour(3).NoKey(), OnRow("*(-13)"), "=100*(-13)-2*(-13)",
                               Row("=-1300+26").NoKey(), "=-1274"}}
                           .KeyAfter(),
                       {At(94, 610), 7, "教科書P51 問5　をしなさい。"},
                   });
}

void Question5Answers(PelliqState& s) {
  // Each question beside its label, working lines 80 apart, the result after the last line's "=".
  RunWorkedAnswers(s, {.labelGap = 75, .questionDx = 27, .rowStep = 80, .resultOnRow = true},
                   {
                       AnswerColumn{.labelX = 40, .lineX = 94, .top = 30},
                       {At(40, 30), 3, "問5　解答"},
                       Worked{"(1)", "9*14-59*14", {"=(9-59)*14", "=-50*14=", "-700"}},
                       Worked{"(2)", "102*(-32)", {"=(100+2)*(-32)", "=100*(-32)+2*(-32)", "=-3200-64=", "-3264"}},
                   });
}
