// Orvane unit 1: the pages of its items, run on their own with a key script.
#include <string>
#include <utility>
#include <vector>

#include "lessons/orvane/addition.h"
#include "tests/test_orvane_unit1_support.h"

namespace {

// Repeats a key name n times; n = 0 gives an empty string.
std::string Keys(const std::string& key, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += key;
  return out;
}

// The keys of one number-line sum a + b: the two moves, each ended with Enter.
std::string SumKeys(int a, int b) {
  // For example, from 3 to -2 gives five "{left}" keys and then "{enter}".
  auto move = [](int from, int to) {
    return Keys(to > from ? "{right}" : "{left}", to > from ? to - from : from - to) + "{enter}";
  };
  // The second move starts where the first ended, so SumKeys(3, -5) is three rights, Enter, five
  // lefts, Enter.
  return move(0, a) + move(a, a + b);
}

// A text, and the text that continues it, on one line in the given colours.
void ExpectLine(const std::vector<std::string>& lines, float x, float y, const char* first, float c1,
                const char* second, float c2) {
  // Finds the first text, then requires the second to start at the first's end on the same y and
  // to come after it in the log.
  const int at = FindText(lines, x, y, c1, first);
  EXPECT_GE(at, 0) << first;
  EXPECT_GE(FindText(lines, TextEnd(x, first), y, c2, second, at), 0) << first << second;
}

// Any key serves to pass a wait.
const std::string kAnyKey = "k";

}  // namespace

TEST(AdditionUnitPages, AimsPage) {
  Orvane h;
  ShowAdditionAims(h.s);
  const auto lines = h.LogLines();
  EXPECT_GE(FindText(lines, 44, 240, 3, "<めあて>"), 0);
  EXPECT_GE(FindText(lines, 76, 305, 0, "数直線を使って、正負の数の加法を調べよう。"), 0);
  EXPECT_GE(FindText(lines, 76, 370, 0, "※加法…たし算のこと"), 0);
  // Two goal lines put the working line at 305 + 65 = 370.
  EXPECT_EQ(h.s.B2, 370);
}

TEST(AdditionUnitPages, NumberLineSumsOfPage27) {
  // The eight sums in page order, each as its two addends.
  const int sums[8][2] = {{3, 5}, {3, 9}, {3, -5}, {3, -9}, {-3, 5}, {-3, 9}, {-3, -5}, {-3, -9}};
  std::string keys;
  // Each sum is followed by one wait key, and by a second one except after sums 4 and 8.
  for (int k = 0; k < 8; ++k) keys += SumKeys(sums[k][0], sums[k][1]) + kAnyKey + (k == 3 || k == 7 ? "" : kAnyKey);
  Orvane h(keys);
  ShowNumberLineSums(h.s);  // returns with no key left over: sums 4 and 8 have no wait after the answer
  EXPECT_EQ(h.backend.KeysLeft(), 0u);
  const auto lines = h.LogLines();
  EXPECT_EQ(lines.front(), "fill 0 0 1760 1300 c=15 f=15 w=3");
  EXPECT_GE(FindText(lines, 44, 30, 3, "教科書P27Q　をやってみよう。"), 0);
  // The question is in colour 0 and the answer in colour 5 continues it; sums 5 to 8 form a second
  // column at x 572.
  ExpectLine(lines, 44, 105, "① (+3)+(+5)=", 0, "+8", 5);
  ExpectLine(lines, 44, 180, "② (+3)+(+9)=", 0, "+12", 5);
  ExpectLine(lines, 44, 255, "③ (+3)+(-5)=", 0, "-2", 5);
  ExpectLine(lines, 44, 330, "④ (+3)+(-9)=", 0, "-6", 5);
  ExpectLine(lines, 572, 105, "⑤ (-3)+(+5)=", 0, "+2", 5);
  ExpectLine(lines, 572, 180, "⑥ (-3)+(+9)=", 0, "+6", 5);
  ExpectLine(lines, 572, 255, "⑦ (-3)+(-5)=", 0, "-8", 5);
  ExpectLine(lines, 572, 330, "⑧ (-3)+(-9)=", 0, "-12", 5);
  // Labels shown (a fresh program), the last figure's sum under the axis.
  EXPECT_GE(FindText(lines, 50, 450, 0, "西"), 0);
  // The last sum, (-3)+(-9) = -12, is written under the axis at x 53 in colour 5.
  EXPECT_GE(FindText(lines, 53, 529, 5, "-12"), 0);
}

TEST(AdditionUnitPages, ItemsFourAndSixPutTheLabelsBackForItemOne) {
  for (int item : {4, 6}) {
    // Each item's own keys come first, then SumKeys(3, 5) feeds only the first sum of item 1.
    const std::string itemKeys = item == 4 ? SumKeys(5, -5) + kAnyKey + kAnyKey + SumKeys(-7, 7) + kAnyKey + kAnyKey + kAnyKey
                                           : SumKeys(-3, 0) + kAnyKey + kAnyKey + SumKeys(0, -5) + kAnyKey + kAnyKey + kAnyKey;
    Orvane h(itemKeys + SumKeys(3, 5));
    if (item == 4)
      ShowSumsOfOpposites(h.s);
    else
      ShowAddingZero(h.s);
    auto lines = h.LogLines();
    // While the item runs, the axis labels "A" and "西" are not drawn and Y18 ends at 0.
    EXPECT_LT(FindText(lines, 546, 529, 0, "A"), 0) << item;  // the item's own lines: no labels
    EXPECT_LT(FindText(lines, 50, 450, 0, "西"), 0) << item;
    EXPECT_EQ(h.s.Y18, 0) << item;
    // Clearing the log lets the next checks see only item 1's output.
    h.ResetLog();
    // Item 1 stops when its keys run out after the first sum, which is enough to see the labels
    // drawn again.
    RunUntilKeysRunOut([&] { ShowNumberLineSums(h.s); });
    lines = h.LogLines();
    EXPECT_GE(FindText(lines, 546, 529, 0, "A"), 0) << item;
    EXPECT_GE(FindText(lines, 50, 450, 0, "西"), 0) << item;
    EXPECT_GE(FindText(lines, 1040, 450, 0, "東"), 0) << item;
  }
}

TEST(AdditionUnitPages, SumsOfOpposites) {
  Orvane h(SumKeys(5, -5) + kAnyKey + kAnyKey + SumKeys(-7, 7) + kAnyKey + kAnyKey + kAnyKey);
  ShowSumsOfOpposites(h.s);
  EXPECT_EQ(h.backend.KeysLeft(), 0u);
  const auto lines = h.LogLines();
  EXPECT_EQ(lines.front(), "fill 0 0 1760 1300 c=15 f=15 w=3");
  EXPECT_GE(FindText(lines, 44, 18, 0, "問　次の計算をしなさい。"), 0);
  ExpectLine(lines, 44, 78, "① (+5)+(-5)", 0, "=0", 3);
  ExpectLine(lines, 572, 78, "② (-7)+(+7)", 0, "=0", 3);
  EXPECT_GE(FindText(lines, 88, 138, 5, "※絶対値の等しい異符号の和は、０である。"), 0);
  EXPECT_GE(FindText(lines, 44, 570, 3, "教科書P29 問1,問2　をしなさい。"), 0);
  // A zero sum shows "0" in colour 7 where "A" would stand.
  EXPECT_GE(FindText(lines, 546, 529, 7, "0"), 0);
}

TEST(AdditionUnitPages, AddingZeroTakesEnterAtOnceForTheZeroAddend) {
  // The move for 0 needs no arrow key: Enter is taken where the point stands.
  Orvane h(SumKeys(-3, 0) + kAnyKey + kAnyKey + SumKeys(0, -5) + kAnyKey + kAnyKey + kAnyKey);
  ShowAddingZero(h.s);
  EXPECT_EQ(h.backend.KeysLeft(), 0u);
  const auto lines = h.LogLines();
  ExpectLine(lines, 44, 78, "① (-3)+0=", 0, "-3", 3);
  ExpectLine(lines, 44, 138, "② 0+(-5)=", 0, "-5", 3);
  EXPECT_GE(FindText(lines, 88, 198, 5, "※どんな数に０を加えても、和ははじめの数になる。"), 0);
  EXPECT_GE(FindText(lines, 88, 258, 5, "※０にどんな数を加えても、和は加えた数になる。"), 0);
  EXPECT_GE(FindText(lines, 44, 570, 3, "教科書P30 問3　をしなさい。"), 0);
}

TEST(AdditionUnitPages, RulesTableRevealsAnswersThenRules) {
  // After eight keys all answers stand and the rule cells are still empty.
  Orvane eight(Keys(kAnyKey, 8));
  // Eight keys reveal every answer, and the run stops when the keys run out before any rule is
  // shown.
  RunUntilKeysRunOut([&] { ShowAdditionRulesTable(eight.s); });
  auto lines = eight.LogLines();
  EXPECT_GE(FindText(lines, 44, 30, 0, "問　次の2数の和を求め、表にまとめなさい。"), 0);
  EXPECT_GE(FindText(lines, TextEnd(44, "問　次の2数の和を求め、表にまとめなさい。"), 30, 3, "(和…加法の結果、答)"), 0);
  const char* sums[8] = {"①(+3)+(+4)=", "②(+6)+(+2)=", "③(-3)+(-4)=", "④(-6)+(-2)=",
                         "⑤(+3)+(-4)=", "⑥(+6)+(-2)=", "⑦(-3)+(+4)=", "⑧(-6)+(+2)="};
  const char* answers[8] = {"+7", "+8", "-7", "-8", "-1", "+4", "+1", "-4"};
  for (int k = 0; k < 8; k += 2) {
    // Each row holds a pair of sums; rows are at y 105, 180, 255 and 330.
    const float y = 105 + 75 * static_cast<float>(k / 2);
    // The second column starts 132 units after the end of the first sum's text.
    const float second = TextEnd(44, sums[k]) + 132;
    EXPECT_GE(FindText(lines, 44, y, 0, sums[k]), 0) << k;
    EXPECT_GE(FindText(lines, second, y, 0, sums[k + 1]), 0) << k;
    EXPECT_GE(FindText(lines, TextEnd(44, sums[k]), y, 3, answers[k]), 0) << k;
    EXPECT_GE(FindText(lines, TextEnd(second, sums[k + 1]), y, 3, answers[k + 1]), 0) << k;
  }
  // The 3 by 3 table uses fill style 11 for the header row and column and 13 for the four rule
  // cells.
  for (const char* cell : {"fill 44 420 308 480 c=3 f=11", "fill 308 420 836 480 c=3 f=11", "fill 836 420 1100 480 c=3 f=11",
                           "fill 44 480 308 540 c=3 f=11", "fill 308 480 836 540 c=3 f=13", "fill 836 480 1100 540 c=3 f=13",
                           "fill 44 540 308 600 c=3 f=11", "fill 308 540 836 600 c=3 f=13", "fill 836 540 1100 600 c=3 f=13"})
    EXPECT_EQ(LinesStartingWith(lines, cell).size(), 1u) << cell;
  // Before the rules are revealed, each rule cell has been filled only once.
  EXPECT_EQ(LinesStartingWith(lines, "fill 308 480 836 540").size(), 1u);

  // Twelve keys: the four rules fill their cells and the item returns at once.
  Orvane all(Keys(kAnyKey, 12));
  ShowAdditionRulesTable(all.s);
  lines = all.LogLines();
  // Twelve keys reveal all four rules, so each rule cell is filled a second time.
  for (const char* cell : {"fill 308 480 836 540 c=3 f=13", "fill 836 480 1100 540 c=3 f=13",
                           "fill 308 540 836 600 c=3 f=13", "fill 836 540 1100 600 c=3 f=13"})
    EXPECT_EQ(LinesStartingWith(lines, cell).size(), 2u) << cell;
  // The rule text is centred in the 528-wide cell from 308 to 836: x = 308 + (528 - text width) /
  // 2.
  EXPECT_GE(FindText(lines, 308 + (528 - TextEnd(0, "絶対値の大きい方の符号")) / 2, 548, 5, "絶対値の大きい方の符号"), 0);
}

TEST(AdditionUnitPages, AnswersOfQuestionsOneAndTwo) {
  Orvane h(Keys(kAnyKey, 11));
  ShowAdditionAnswersQ1Q2(h.s);
  EXPECT_EQ(h.backend.KeysLeft(), 0u);  // a wait per problem and one between the pages
  const auto lines = h.LogLines();
  // Each of the two pages starts by erasing the whole page.
  EXPECT_EQ(LinesStartingWith(lines, "fill 0 0 1760 1300 c=15 f=15").size(), 2u);
  const int page2 = FindText(lines, 40, 30, 7, "教科書P29　問2の答");
  EXPECT_GT(page2, FindText(lines, 40, 30, 7, "教科書P29　問1の答"));
  ExpectLine(lines, 40, 90, "(1)", 3, "(+2)+(+7)", 0);
  ExpectLine(lines, 94, 140, "=+(2+7)", 0, "=+9", 5);
  ExpectLine(lines, 94, 470, "=-(5+8)", 0, "=-13", 5);
  ExpectLine(lines, 40, 420, "(4)", 3, "(-12)+(+6)", 0);
  // Page 2 reuses page 1's positions, so "=(6-6)" appears at the same place as "=+(2+7)".
  ExpectLine(lines, 94, 140, "=(6-6)", 0, "=0", 5);
  ExpectLine(lines, 600, 90, "(5)", 3, "(+7)+(-9)", 0);
  ExpectLine(lines, 654, 140, "=-(9-7)", 0, "=-2", 5);
  ExpectLine(lines, 654, 250, "=+(7-2)", 0, "=+5", 5);
}

TEST(AdditionUnitPages, AnswersOfQuestionThree) {
  Orvane h(Keys(kAnyKey, 8));
  ShowAdditionAnswersQ3(h.s);
  EXPECT_EQ(h.backend.KeysLeft(), 0u);
  const auto lines = h.LogLines();
  EXPECT_GE(FindText(lines, 74, 30, 3, "教科書P30　問3の答"), 0);
  EXPECT_GE(FindText(lines, 38, 100, 0, "(1) (-3)+(+8)"), 0);
  ExpectLine(lines, 114, 150, "=+(8-3)=", 0, "+5", 5);
  EXPECT_GE(FindText(lines, 38, 340, 0, "(3) 0+(-2)"), 0);
  ExpectLine(lines, 114, 390, "=", 0, "-2", 5);
  ExpectLine(lines, 114, 510, "= (4-4)=", 0, "0", 5);
  EXPECT_GE(FindText(lines, 604, 100, 0, "(5) (+15)+(-8)"), 0);
  ExpectLine(lines, 680, 270, "=-(40-12)=", 0, "-28", 5);
  ExpectLine(lines, 680, 510, "=-(36-24)=", 0, "-12", 5);
}

// The globals an item leaves when it hands back to the item menu: the page's line and the
// parameters of its last cell, as later code may find them.
TEST(AdditionUnitPages, ItemsLeaveTheirLineAndCellGlobals) {
  using Field = float OrvaneState::*;
  // One item to run, its key script, and the expected values of OrvaneState fields after it
  // returns.
  struct Case {
    const char* item;
    void (*run)(OrvaneState&);
    std::string keys;
    std::vector<std::pair<Field, float>> left;
  };
  const std::vector<Case> cases = {
      {"aims", ShowAdditionAims, "", {{&OrvaneState::B1, 44}, {&OrvaneState::B2, 370}}},
      // The answers are written at their kept places: the line stays on the table's last row.
      {"2",
       ShowAdditionRulesTable,
       Keys(kAnyKey, 12),
       {{&OrvaneState::B1, 44},
        {&OrvaneState::B2, 540},
        {&OrvaneState::YI1, 308},
        {&OrvaneState::TANI, 264},
        {&OrvaneState::X8, 60},
        {&OrvaneState::X13, 3},
        {&OrvaneState::X14, 13},
        {&OrvaneState::YMOTO, 5}}},
      // Drill 3's line; drill 2's answer cell.
      {"3",
       ShowSumDrills,
       "x1{enter}x1{enter}x1{enter}",
       {{&OrvaneState::AINP, 1},
        {&OrvaneState::B1, 44},
        {&OrvaneState::B2, 418},
        {&OrvaneState::HENK3, 258},
        {&OrvaneState::TANI, 88},
        {&OrvaneState::X8, 46},
        {&OrvaneState::X13, 0},
        {&OrvaneState::X14, 13}}},
      {"5",
       ShowAdditionAnswersQ1Q2,
       Keys(kAnyKey, 11),
       {{&OrvaneState::A1, 600}, {&OrvaneState::B1, 654}, {&OrvaneState::B2, 250}}},
      {"7", ShowAdditionAnswersQ3, Keys(kAnyKey, 8), {{&OrvaneState::B1, 680}, {&OrvaneState::B2, 510}}},
  };
  // Each key script must be used up exactly, so the fields are read at the item's real return.
  for (const Case& c : cases) {
    Orvane h(c.keys);
    c.run(h.s);
    EXPECT_EQ(h.backend.KeysLeft(), 0u) << c.item;
    // `h.s.*field` reads the member that the pointer-to-member names.
    for (size_t k = 0; k < c.left.size(); ++k) EXPECT_EQ(h.s.*c.left[k].first, c.left[k].second) << c.item << " #" << k;
  }
}
