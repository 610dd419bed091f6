// Quenby unit 1 end to end: the operation tables filled one cell a key with the set diagram
// growing beside them, and the closure table with its diagram, from program start.
#include <string>
#include <vector>

#include "tests/test_quenby_support.h"

namespace {

using namespace quenby;

const std::string kTables = "1{enter}1{enter}";
const std::string kClosure = "1{enter}2{enter}";
constexpr CellStyle kBody{60, 45, 3, 15, 0};
constexpr CellStyle kQuotientBody{60, 70, 3, 15, 0};

TEST(QuenbyUnit1, EntryShowsTheAimsPageAndTheItemLine) {
  const Replay r = Quenby("1{enter}");
  ExpectInOrder(r.lines, {L("fill 0 0 1760 1800 c=15 f=15"), T(44, 240, 3, "<めあて>"),
                          T(76, 305, 0, "自然数、整数、数全体数の範囲で、"),
                          T(76, 355, 0, "    いつでもできる加減乗除を調べよう。"), L(kItemLine)});
}

TEST(QuenbyUnit1, EachKeyOfTheTablesShowsExactlyOneCell) {
  // The 1st key shows a+b's first cell, the 17th a-b's, the 64th the last cell of a÷b.
  struct Case {
    int keys;
    float x, y;
    CellStyle style;
    const char* text;
  } cases[] = {{1, 160, 470, kBody, "2"}, {17, 550, 470, kBody, "0"}, {64, 1120, 300, kQuotientBody, "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const Replay r = Quenby(kTables + Repeat("x", c.keys));
    const std::vector<std::string> shown = LastKeyShows(r.lines);
    EXPECT_EQ(CountWith(shown, "fill ", "c=3 f=15"), 1u);
    EXPECT_GE(FindBlock(shown, C(c.x, c.y, c.style, c.text, 3).block), 0);
  }
  // After the 64th cell the first question; its answer after a 65th key.
  const Replay r = Quenby(kTables + Repeat("x", 65));
  const int cell64 = Find(r.lines, C(1120, 300, kQuotientBody, "1", 3), Last(r.lines, "fill 1120 300 ") - 1);
  ExpectInOrder(r.lines,
                {T(30, 60, 0, "① 計算の結果がすべて自然数になるのは?"), L(kKeyWaitBox), T(93, 110, 3, "加法と乗法")},
                cell64);
}

TEST(QuenbyUnit1, DivisionTableHoldsTheQuotientsAsReducedFractionsOrWholeNumbers) {
  // Page 3 draws the a÷b table whole at (40, 280): rows from 370, 70 high.
  const char* const quotients[4][4] = {{"1", "ﾀ1/2ﾀ", "ﾀ1/3ﾀ", "ﾀ1/4ﾀ"},
                                       {"2", "1", "ﾀ2/3ﾀ", "ﾀ1/2ﾀ"},
                                       {"3", "ﾀ3/2ﾀ", "1", "ﾀ3/4ﾀ"},
                                       {"4", "2", "ﾀ4/3ﾀ", "1"}};
  const Replay r = Quenby(kTables + Repeat("x", 75));
  const int page3 = Last(r.lines, kPageErase);
  for (int a = 1; a <= 4; ++a)
    for (int b = 1; b <= 4; ++b) {
      SCOPED_TRACE(std::to_string(a) + "/" + std::to_string(b));
      const Moment cell = C(40 + 60.0f * (b + 1), 370 + 70.0f * (a - 1), kQuotientBody, quotients[a - 1][b - 1], 3);
      EXPECT_GT(Find(r.lines, cell, page3), page3);
    }
  ExpectInOrder(r.lines, {T(30, 10, 0, "③ 除法の表を完成できたのは、"), L(kKeyWaitBox)}, page3);
}

TEST(QuenbyUnit1, TheSetDiagramGrowsFromTheNaturalNumbersOutwards) {
  const Replay r = Quenby(kTables + Repeat("x", 71));
  const int asked = Find(r.lines, T(30, 160, 7, "数の範囲を考えよう。"), 0);
  ExpectInOrder(r.lines,
                {L(kKeyWaitBox), L("fill 820 0 1180 370 c=15 f=15"), L("fill 800 240 1180 376 c=11 f=8 w=3"),
                 T(936, 250, 13, "自然数"), T(860, 300, 15, "1,2,3,…"), L(kKeyWaitBox), T(30, 210, 3, "自然数の集合"),
                 L(kKeyWaitBox), T(30, 310, 5, "加法と乗法はいつでも計算できる。"), L(kKeyWaitBox),
                 L("fill 820 380 1180 650 c=15 f=15"), L("fill 780 120 1200 398 c=11 f=6 w=3"),
                 L("fill 800 240 1180 376 c=11 f=8 w=3"), L(kKeyWaitBox), L("fill 760 0 1220 420 c=11 f=10 w=3"),
                 T(970, 0, 13, "数"), L("fill 780 120 1200 398 c=11 f=6 w=3"), T(950, 130, 13, "整数"),
                 L("fill 800 240 1180 376 c=11 f=8 w=3"), L(kKeyWaitBox)},
                asked);
}

TEST(QuenbyUnit1, SeventyEightKeysLeadThroughThreePagesToTheItemLine) {
  const Replay done = Quenby(kTables + Repeat("x", 78));
  EXPECT_EQ(Count(done.lines, kPageErase), 3u);
  EXPECT_EQ(Count(done.lines, kItemLine), 2u);
  EXPECT_GT(Last(done.lines, kItemLine), Find(done.lines, T(440, 450, 3, "教科書P53 問1　をしなさい。"), 0));
  EXPECT_EQ(Count(Quenby(kTables + Repeat("x", 77)).lines, kItemLine), 1u);
}

// The reveal of every answer cell but the first, one a key, and what it showed.
TEST(QuenbyUnit1, ClosureTableMarksEightCellsOneAKey) {
  const Replay r = Quenby(kClosure + Repeat("x", 12));
  size_t marks = 0;
  for (const std::string& l : r.lines)
    if (l.find("\"○\"") != std::string::npos && l.find(" c=5 ") != std::string::npos &&
        l.find(" 1800 ") == std::string::npos)
      ++marks;
  EXPECT_EQ(marks, 8u);
  // Natural numbers under subtraction and integers under division are redrawn empty.
  for (const char* empty : {"fill 240 150 320 210 c=3 f=15 w=5", "fill 400 210 480 270 c=3 f=15 w=5"}) {
    const int redraw = Last(r.lines, empty);
    ASSERT_GT(redraw, Indices(r.lines, empty).front());
    EXPECT_EQ(r.lines[redraw + 1], kKeyWaitBox);
  }
  // The first key shows nothing new; the second the mark under multiplication.
  EXPECT_EQ(CountWith(LastKeyShows(Quenby(kClosure + "x").lines), "text ", "c=5"), 0u);
  EXPECT_GE(FindBlock(LastKeyShows(Quenby(kClosure + "xx").lines), C(320, 150, {80, 60, 3, 15, 5}, "○", 5).block), 0);
  ExpectInOrder(r.lines, {C(160, 150, {80, 60, 3, 15, 0}, "○", 5), L(kKeyWaitBox)});
}

TEST(QuenbyUnit1, ClosureDiagramCoversEachNameWithItsOperationsAndLeavesPenFive) {
  const Replay r = Quenby(kClosure + Repeat("x", 12) + "3{enter}");
  ExpectInOrder(r.lines, {L("fill 600 70 1060 490 c=11 f=10 w=5"), L("fill 620 190 1040 468 c=11 f=6 w=5"),
                          L("fill 640 310 1020 446 c=11 f=8 w=5"), L("fill 605 75 1055 120 c=10 f=10 w=5"),
                          T(620, 70, 13, "数…加法,減法,乗法,除法"), L("fill 630 195 1030 245 c=6 f=6 w=5"),
                          T(660, 200, 13, "整数…加法,減法,乗法"), L("fill 650 315 1010 365 c=8 f=8 w=5"),
                          T(680, 320, 13, "自然数…加法,乗法"), L(kItemLine), L("fill 22 10 1342 610 c=15 f=10 w=5")});
}

TEST(QuenbyUnit1, ItemMenuTakesOnlyOneToThree) {
  // 0.5, 4 and a zero denominator show the line again; 6/2 is 3 and ends the unit.
  const Replay r = Quenby("1{enter}.5{enter}4{enter}1/0{enter}6/2{enter}");
  EXPECT_EQ(Count(r.lines, kItemLine), 4u);
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);
  EXPECT_EQ(Count(r.lines, kPageErase), 0u);
}

}  // namespace
