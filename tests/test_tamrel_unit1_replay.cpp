// Tamrel unit 1 end to end: the whole program from start-up, the unit chosen in the main menu and
// each item in the unit's item menu, checked on the draw log at the moments that matter.
#include <string>
#include <vector>

#include "tests/tamrel_replay.h"

namespace {

using namespace replay;

const char* const kUnit = "1{enter}";
const std::string kWholeWindow = "fill 0 0 1760 1800 c=15 f=15";
const std::string kExplanationErase = "fill 0 0 1320 1300 c=15 f=15";

Replay Unit1(const std::string& keys) { return Waiting("tamrel", kUnit + keys); }

}  // namespace

TEST(TamrelUnit1Replay, AimsPageStandsOnTheMenusBlankWindowAndTheMenuTakesOnlyOneToSix) {
  const Replay r = Unit1("0{enter}7{enter}{enter}-1{enter}5/0{enter}2.5/5{enter}12/2{enter}");
  // The entry clears nothing: the aims page follows the main menu's own blanking of the window.
  const int menu = FirstAfter(r.lines, kMainMenu, 0);
  const int blank = FirstAfter(r.lines, kWholeWindow, menu);
  const int aims = Find(r.lines, T(44, 240, 3, "<めあて>"), 0);
  EXPECT_LT(blank, aims);
  for (int i = blank + 1; i < aims; ++i) EXPECT_NE(r.lines[i].substr(0, 5), "fill ") << r.lines[i];
  ExpectInOrder(r.lines, {T(44, 240, 3, "<めあて>"),
                          TAnyPen(84, 305, 0, "-のついた数は、どんなことを表しているか考えよう。"), L(kItemLine)});
  EXPECT_EQ(Count(r.lines, kItemLine), 7u);  // six refusals (a zero denominator counts as 0)
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);  // 12/2 is 6: back to the main menu
  EXPECT_GT(Last(r.lines, kMainMenu), Last(r.lines, kItemLine));
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 0u);  // no item ran

  // The value counts, not the text: 4/2 runs item 2, and 6 returns as 12/2 does.
  EXPECT_GE(FirstAfter(Unit1("4/2{enter}").lines, "fill 760 100 872 670 c=13 f=12", 0), 0);
  EXPECT_EQ(Count(Unit1("6{enter}").lines, kMainMenu), 2u);
}

TEST(TamrelUnit1Replay, EveryItemReturnsToTheItemMenuOverItsLastPage) {
  // Enough keys for every wait of every item; the next-step prompts take a 1.
  const std::string all = Repeat("x", 48);
  EveryItemInTurn("1",
                  {
                      {"1", all, T(94, 80, 3, "身のまわりからさがそう。")},
                      {"2", Repeat("x", 7), T(94, 185, 5, "17℃")},
                      {"3", "xx1{enter}x", TAnyPen(After(After(After(44, "問1"), "(1)"), "-5.5℃ "), 400, 0, "(2)")},
                      {"4", Repeat("x", 3), TAnyPen(44, 438, 0, "+10=10")},
                      {"5", Repeat("x", 10), T(After(After(44, "問2 負の小数…"), "-2.7 "), 440, 0, "負の分数…")},
                  },
                  "6");
}

TEST(TamrelUnit1Replay, SubtractionTableFillsOnlyTheLowerTriangleAndEndsAfter48Keys) {
  const Replay r = Unit1("1{enter}" + Repeat("x", 48));
  const int grid = ExpectInOrder(
      r.lines, {L(kWholeWindow + " w=5"), T(40, 180, 0, "表を完成させよう。"),
                C(480, 150, {120, 90, 3, 15, 5}, "a-b", 3), C(600, 150, {540, 45, 3, 11, 0}, "ひ く 数 b", 3),
                C(480, 240, {60, 45, 13, 13, 0}, "", 3), C(480, 285, {60, 45, 13, 13, 0}, "ひ", 3),
                C(480, 510, {60, 45, 13, 13, 0}, "a", 3), C(480, 600, {60, 45, 13, 13, 0}, "", 3),
                L("box 480 240 540 645 c=3 w=3"), C(600, 195, {60, 45, 3, 11, 0}, "1", 3),
                C(1080, 195, {60, 45, 3, 11, 0}, "9", 3), C(540, 240, {60, 45, 3, 13, 0}, "1", 3),
                C(540, 600, {60, 45, 3, 13, 0}, "9", 3), C(600, 240, {60, 45, 3, 15, 0}, "", 3)});
  // The empty body: 81 cells; then one refill per key, row by row, each after its key.
  const int lastEmpty = FirstAfter(r.lines, "fill 1080 600 1140 645 c=3 f=15 w=3", grid);
  EXPECT_GT(lastEmpty, grid);
  std::vector<Moment> cells;
  for (int a = 1; a <= 9; ++a)
    for (int b = 1; b <= a; ++b) {
      const int x = 480 + 60 * (b + 1), y = 150 + 45 * (a + 1);
      cells.push_back(L(kKeyWaitBox));
      // The grid left the pen at 3.
      cells.push_back(C(static_cast<float>(x), static_cast<float>(y), {60, 45, 3, 15, 0}, std::to_string(a - b), 3));
    }
  const int filled = ExpectInOrder(r.lines, cells, lastEmpty + 1);
  for (int a = 1; a <= 9; ++a)
    for (int b = a + 1; b <= 9; ++b) {
      const int x = 480 + 60 * (b + 1), y = 150 + 45 * (a + 1);
      EXPECT_EQ(FirstAfter(r.lines, "fill " + std::to_string(x) + " " + std::to_string(y) + " ", lastEmpty), -1)
          << "a " << a << " b " << b;
    }
  ExpectInOrder(r.lines,
                {L(kKeyWaitBox), T(40, 230, 0, "残りはどんな数が入るの？"), L(kKeyWaitBox), T(40, 30, 3, "Q "),
                 T(94, 30, 5, "0より小さい数をどう表せばよいだろう。"), L(kKeyWaitBox),
                 T(94, 80, 3, "身のまわりからさがそう。"), L(kItemLine)},
                filled);
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 48u);
  // One key fewer leaves the last text undrawn.
  const Replay short1 = Unit1("1{enter}" + Repeat("x", 47));
  EXPECT_EQ(Find(short1.lines, T(94, 80, 3, "身のまわりからさがそう。"), 0), -1);
  EXPECT_EQ(Count(short1.lines, kItemLine), 1u);
}

TEST(TamrelUnit1Replay, LowestTemperaturesReadBothThermometersAndBandTheDifference) {
  const Replay r = Unit1("2{enter}" + Repeat("x", 7));
  // The table, then thermometer A with its labels, then B without: boards, bulbs, necks, tubes.
  const CellStyle city{204, 50, 3, 13, 0};
  const int page = ExpectInOrder(
      r.lines, {L(kWholeWindow + " w=5"), C(40, 250, {408, 50, 15, 15, 3}, "1月?日の予想最低気温", 3),
                C(40, 300, city, "釧路 -3", 3), C(244, 300, city, "札幌 -2", 3), C(40, 450, city, "金沢 3", 3),
                C(244, 450, city, "名古屋 3", 3), C(40, 600, city, "鹿児島 4", 3), C(244, 600, city, "那覇 14", 3),
                // A: the pen the table left
                L("fill 760 100 872 670 c=13 f=12 w=3"), L("circle 816 622 32 c=15 fill=1 f=5 w=3"),
                L("fill 800 590 832 622 c=5 f=5 w=3"), L("line 768 140 864 140 c=15 w=5"),
                L("line 784 155 848 155 c=15 w=5"), L("line 768 590 864 590 c=15 w=5"),
                L("fill 800 110 832 590 c=14 f=14 w=5"), T(882, 115, 0, "15℃"), TAnyPen(882, 565, 0, "-15"),
                // B: 120 right of A's board, the pen A left
                L("fill 992 100 1104 670 c=13 f=12 w=5"), L("circle 1048 622 32 c=15 fill=1 f=5 w=5"),
                L("fill 1032 110 1064 590 c=14 f=14 w=5"), T(40, 15, 3, "Q1 ")});
  EXPECT_EQ(Count(r.lines, "text 1114 "), 0u) << "B has no labels";
  EXPECT_EQ(Count(r.lines, "line 768 "), 2u * 7) << "the long ticks of A, drawn twice";
  ExpectInOrder(r.lines,
                {T(94, 15, 0, " 予想最低気温がもっとも高い都市ともっとも低い都市は?"), L(kKeyWaitBox),
                 T(94, 65, 3, "那覇 14℃"), L(kKeyWaitBox), TAnyPen(After(94, "那覇 14℃") + 60, 65, 3, "釧路 -3℃"),
                 L(kKeyWaitBox), T(40, 135, 3, "Q2"), T(94, 135, 0, " 2つの都市の予想最低気温の差は?"), L(kKeyWaitBox),
                 // each reading starts from its thermometer drawn anew
                 L("fill 760 100 872 670 c=13 f=12 w=5"), L("fill 800 130 832 590 c=14 f=14 w=5"),
                 L("fill 800 590 832 155 c=5 f=5 w=5"), L(kKeyWaitBox), L("fill 992 100 1104 670 c=13 f=12 w=5"),
                 L("fill 1032 130 1064 590 c=14 f=14 w=5"), L("fill 1032 590 1064 410 c=5 f=5 w=5"), L(kKeyWaitBox),
                 L("fill 1032 155 1064 410 c=3 f=3 w=5"), L(kKeyWaitBox), T(94, 185, 5, "17℃"), L(kItemLine)},
                page);
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 7u);
}

TEST(TamrelUnit1Replay, VerticalScaleHasItsTicksLabelsAndArrowsPointingAwayFromZero) {
  const Replay r = Unit1("4{enter}" + Repeat("x", 3));
  const int page = ExpectInOrder(
      r.lines,
      {L(kExplanationErase), L("line 1104 648 1104 -16 c=0 w=5"), L("line 1080 616 1128 616 c=0 w=5"),
       L("line 1080 36 1128 36 c=0 w=5"), L("line 1064 616 1144 616 c=0 w=5"), L("line 1064 16 1144 16 c=0 w=5"),
       L("line 1008 516 1200 516 c=0 w=5"), TAnyPen(880, 496, 5, "-10"), L("line 1008 316 1200 316 c=0 w=5"),
       T(880, 296, 5, "  0"), L("line 1008 116 1200 116 c=0 w=5"), TAnyPen(880, 96, 5, "+10"),
       // the head of each arrow at its end away from zero
       L("line 858 346 858 606 c=3 w=10"), L("line 866 590 858 606 c=3 w=10"), L("line 858 296 858 36 c=3 w=10"),
       L("line 850 52 858 36 c=3 w=10"), T(770, 60, 3, "正"), T(770, 152, 3, "数"), T(770, 296, 3, "0"),
       T(770, 428, 3, "負"), T(770, 520, 3, "数"), T(88, 18, 5, "<正の数・負の数>")});
  EXPECT_EQ(Count(r.lines, "line 1080 "), 30u);
  EXPECT_EQ(Count(r.lines, "line 1064 "), 7u);
  // The labels of the long lines end at one x.
  EXPECT_EQ(After(880, "  0"), After(880, "-10"));
  ExpectInOrder(r.lines,
                {L(kKeyWaitBox), T(44, 78, 3, "正の数"), L(kKeyWaitBox), T(44, 228, 3, "正の符号"), L(kKeyWaitBox),
                 T(44, 378, 3, "+10と10は同じ数"), TAnyPen(44, 438, 0, "+10=10"), L(kItemLine)},
                page);
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 3u);
}

TEST(TamrelUnit1Replay, IntegersLineJoinsItsHalvesAtE348WithTheArrowsAroundZero) {
  const Replay r = Unit1("5{enter}" + Repeat("x", 10));
  EXPECT_EQ(After(44, "…,-3,-2,-1,"), 348);
  ExpectInOrder(r.lines, {L(kExplanationErase), T(88, 30, 5, "<整数>"), L(kKeyWaitBox),
                          // the negative half in the background colour first: only 0,1,2,3,… shows, at its final place
                          TAnyPen(44, 90, 15, "…,-3,-2,-1,"), T(348, 90, 0, "0,1,2,3,…"), L(kKeyWaitBox),
                          TAnyPen(44, 90, 0, "…,-3,-2,-1,"), L(kKeyWaitBox), L("line 318 150 44 150 c=9 w=10"),
                          L("line 60 142 44 150 c=9 w=10"), L(kKeyWaitBox), T(132, 160, 3, "負の整数"), L(kKeyWaitBox),
                          L("line 408 150 648 150 c=9 w=10"), L("line 632 158 648 150 c=9 w=10"), L(kKeyWaitBox),
                          T(408, 160, 3, "正の整数"), L(kKeyWaitBox), T(544, 160, 7, "(自然数)"), L(kKeyWaitBox),
                          T(88, 250, 3, "整数＝｛負の整数,0,正の整数｝"), L(kKeyWaitBox),
                          T(40, 350, 7, "教科書P20 問2 をしなさい。"), L(kKeyWaitBox), T(44, 440, 3, "問2 "),
                          TAnyPen(After(44, "問2 負の小数…"), 440, 5, "-2.7 "),
                          TAnyPen(After(44, "問2 負の小数…-2.7 負の分数…"), 440, 5, "-ﾀ3/7ﾀ"), L(kItemLine)});
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 10u);
}
