// Orvane unit 1 end to end: the whole program from start-up, the unit chosen in the main menu and
// each item in the unit's item menu, checked on the draw log at the moments that matter.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "render/say.h"
#include "tests/replay_moments.h"
#include "tests/test_orvane_unit1_support.h"

namespace {

using namespace replay;

// ---- key scripts

// The arrow keys that take the number line's point from `from` to `to`, then Enter.
std::string Move(int from, int to) {
  return Repeat(to > from ? "{right}" : "{left}", std::abs(to - from)) + "{enter}";
}
// Both moves of a + b.
std::string NumberLine(int a, int b) { return Move(0, a) + Move(a, a + b); }

const char* const kUnit = "1{enter}";

// Item 1: each sum on the number line, a key before its answer and one after it except after
// sums 4 and 8.
std::string Item1Keys() {
  const int sums[8][2] = {{3, 5}, {3, 9}, {3, -5}, {3, -9}, {-3, 5}, {-3, 9}, {-3, -5}, {-3, -9}};
  std::string keys;
  for (int k = 0; k < 8; ++k) keys += NumberLine(sums[k][0], sums[k][1]) + (k % 4 == 3 ? "x" : "xx");
  return keys;
}
std::string Item4Keys() { return NumberLine(5, -5) + "xx" + NumberLine(-7, 7) + "xxx"; }
std::string Item6Keys() { return NumberLine(-3, 0) + "xx" + NumberLine(0, -5) + "xxx"; }

// ---- the draw log

Replay Orvane1(const std::string& keys, const std::string& time = "12:00:00") { return Waiting("orvane", keys, time); }

// A revealed answer cell as the renderer draws it, the pen width left out (the page's is in force).
std::vector<std::string> CellOps(float x, float y, float w, const std::string& cp932) {
  Orvane h;
  Cell(h.s, x, y, {w, 46, 0, 13, 5}, cp932);
  return h.LogLines();
}
std::vector<std::string> WithoutPen(std::vector<std::string> lines) {
  for (std::string& l : lines) {
    const size_t at = l.find(" w=");
    if (at != std::string::npos) l.erase(at, l.find(' ', at + 1) - at);
  }
  return lines;
}

}  // namespace

// ---- the unit's entry and its item menu

TEST(Unit1Replay, TheUnitOpensOnItsAimsPageWithTheItemLineAndNoKeyWait) {
  const Replay r = Orvane1(kUnit);
  const int end = ExpectInOrder(r.lines, {
                                             L("fill 0 0 1760 1800 c=15 f=15"),
                                             L("fill 0 54 1440 900 c=15 f=15"),
                                             T(44, 240, 3, "<めあて>"),
                                             T(76, 305, 0, "数直線を使って、正負の数の加法を調べよう。"),
                                             T(76, 370, 0, "※加法…たし算のこと"),
                                             L(kItemLine),
                                         },
                                 Last(r.lines, kMainMenu));
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 0u);
  EXPECT_EQ(Last(r.lines, kItemLine) + 1, end);
}

TEST(Unit1Replay, ChoicesOutsideOneToEightShowTheLineAgainAndEightGoesBackToTheMainMenu) {
  const Replay r = Orvane1(std::string(kUnit) + "0{enter}9{enter}-3{enter}1/2{enter}3/0{enter}{enter}8{enter}");
  EXPECT_EQ(Count(r.lines, kItemLine), 7u);
  EXPECT_EQ(Count(r.lines, kPageErase), 0u);  // no item ran
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);
  EXPECT_GT(Last(r.lines, kMainMenu), Last(r.lines, kItemLine));
  // The main menu reads a unit afresh: unit 1 opens again.
  const Replay again = Orvane1(std::string(kUnit) + "8{enter}" + kUnit);
  EXPECT_EQ(Count(again.lines, kItemLine), 2u);
  EXPECT_GT(Last(again.lines, kItemLine), Last(again.lines, kMainMenu));
}

// Every item from the item menu: its key moments in order, its number of key waits, and the item
// line drawn again right under its last page (no erase, no wait after the last step).
TEST(Unit1Replay, EachItemDrawsItsPageAndReturnsToTheItemMenu) {
  struct Visit {
    const char* item;
    std::string keys;
    size_t waits;
    std::vector<Moment> moments;
  };
  const float sum8 = After(572, "⑧ (-3)+(-9)=");
  const float rule7 = After(44, "⑦(-3)+(+4)=");
  const std::vector<Visit> visits = {
      {"1", Item1Keys(), 14,
       {T(44, 30, 3, "教科書P27Q　をやってみよう。"), T(44, 105, 0, "① (+3)+(+5)="), T(546, 529, 0, "A"),
        T(50, 450, 0, "西"), T(1040, 450, 0, "東"), T(853, 529, 3, "+8"), T(After(44, "① (+3)+(+5)="), 105, 5, "+8"),
        T(44, 330, 0, "④ (+3)+(-9)="), T(After(44, "④ (+3)+(-9)="), 330, 5, "-6"), T(572, 105, 0, "⑤ (-3)+(+5)="),
        T(572, 330, 0, "⑧ (-3)+(-9)="), T(53, 529, 5, "-12"), L(kKeyWaitBox), T(sum8, 330, 5, "-12")}},
      {"2", "xxxxxxxxxxxx", 12,
       {T(44, 30, 0, "問　次の2数の和を求め、表にまとめなさい。"),
        T(After(44, "問　次の2数の和を求め、表にまとめなさい。"), 30, 3, "(和…加法の結果、答)"),
        T(After(44, "①(+3)+(+4)=") + 132, 105, 0, "②(+6)+(+2)="), T(rule7 + 132, 330, 0, "⑧(-6)+(+2)="),
        L("fill 44 420 308 480 c=3 f=11"), L("fill 836 540 1100 600 c=3 f=13"), L(kKeyWaitBox),
        T(After(44, "①(+3)+(+4)="), 105, 3, "+7"), T(After(rule7 + 132, "⑧(-6)+(+2)="), 330, 3, "-4"),
        L("fill 308 480 836 540 c=3 f=13"), L("fill 836 540 1100 600 c=3 f=13")}},
      {"4", Item4Keys(), 5,
       {T(44, 18, 0, "問　次の計算をしなさい。"), T(44, 78, 0, "① (+5)+(-5)"), T(546, 529, 7, "0"),
        T(After(44, "① (+5)+(-5)"), 78, 3, "=0"), T(572, 78, 0, "② (-7)+(+7)"),
        T(After(572, "② (-7)+(+7)"), 78, 3, "=0"), T(88, 138, 5, "※絶対値の等しい異符号の和は、０である。"),
        T(44, 570, 3, "教科書P29 問1,問2　をしなさい。")}},
      {"5", "xxxxxxxxxxx", 11,
       {T(40, 30, 7, "教科書P29　問1の答"), T(40, 90, 3, "(1)"), T(94, 140, 0, "=+(2+7)"),
        T(After(94, "=-(5+8)"), 470, 5, "=-13"), L(kKeyWaitBox), L(kPageErase), T(40, 30, 7, "教科書P29　問2の答"),
        T(After(94, "=(6-6)"), 140, 5, "=0"), T(600, 90, 3, "(5)"), T(After(600, "(5)"), 90, 0, "(+7)+(-9)"),
        T(654, 250, 0, "=+(7-2)"), T(After(654, "=+(7-2)"), 250, 5, "=+5")}},
      {"6", Item6Keys(), 5,
       {T(44, 18, 0, "問　次の計算をしなさい。"), T(44, 78, 0, "① (-3)+0="), T(413, 529, 5, "-3"),
        T(After(44, "① (-3)+0="), 78, 3, "-3"), T(44, 138, 0, "② 0+(-5)="), T(333, 529, 5, "-5"),
        T(After(44, "② 0+(-5)="), 138, 3, "-5"), T(88, 198, 5, "※どんな数に０を加えても、和ははじめの数になる。"),
        T(88, 258, 5, "※０にどんな数を加えても、和は加えた数になる。"), L(kKeyWaitBox),
        T(44, 570, 3, "教科書P30 問3　をしなさい。")}},
      {"7", "xxxxxxxx", 8,
       {T(74, 30, 3, "教科書P30　問3の答"), T(38, 100, 0, "(1) (-3)+(+8)"), T(114, 390, 0, "="),
        T(After(114, "="), 390, 5, "-2"), T(After(114, "= (4-4)="), 510, 5, "0"), T(604, 100, 0, "(5) (+15)+(-8)"),
        T(680, 510, 0, "=-(36-24)="), T(After(680, "=-(36-24)="), 510, 5, "-12")}},
  };
  for (const Visit& v : visits) {
    SCOPED_TRACE(std::string("item ") + v.item);
    const Replay r = Orvane1(kUnit + std::string(v.item) + "{enter}" + v.keys);
    // From the bar's erase after the choice.
    const int start = FirstAfter(r.lines, "fill 0 657 992 720 c=15 f=15", Last(r.lines, kMainMenu));
    const int end = ExpectInOrder(r.lines, v.moments, start);
    EXPECT_EQ(Count(r.lines, kKeyWaitBox), v.waits);
    EXPECT_EQ(Count(r.lines, kItemLine), 2u);
    const int line = Last(r.lines, kItemLine);
    EXPECT_GE(line, end);
    // Between the page's last moment and the item line: no erase and no key wait.
    for (int i = end; i < line; ++i) {
      EXPECT_NE(r.lines[i].rfind("fill 0 0 ", 0), 0u) << r.lines[i];
      EXPECT_NE(r.lines[i], kKeyWaitBox);
    }
  }
}

// ---- the number line from the program's start

TEST(Unit1Replay, TheNumberLineRefusesEnterAwayFromThePoint) {
  // Item 1, sum 1 asks for +3: Enter at 0 and at 1 are refused, Enter at 3 goes on to the +5.
  const Replay r = Orvane1(kUnit + std::string("1{enter}{enter}{right}{enter}{right}{right}{enter}"));
  const std::string firstHint = "text 144 666 mx=1 my=1 c=9 font=ゴシック size=16 bold=1 italic=0 \"３\"";
  const std::string secondHint = "text 144 666 mx=1 my=1 c=9 font=ゴシック size=16 bold=1 italic=0 \"５\"";
  EXPECT_EQ(Count(r.lines, kArrowHintBox), 7u);  // one per key of the first move, then the second move's
  EXPECT_EQ(Count(r.lines, firstHint), 6u);
  ASSERT_EQ(Count(r.lines, secondHint), 1u);
  EXPECT_GT(Last(r.lines, secondHint), Last(r.lines, firstHint));
  // A refused Enter only redraws: the zero circle at 0, the arrow to 1 twice, then the arrow to 3.
  ExpectInOrder(r.lines, {L("fill 20 400 1100 610 c=15 f=15"), L("circle 560 435 9 c=7 fill=0 w=3"),
                          L("line 560 435 600 435 c=3 w=12"), L("line 560 435 600 435 c=3 w=12"),
                          L("line 560 435 680 435 c=3 w=12")});
  EXPECT_EQ(Count(r.lines, "line 560 435 680 435 c=3 w=12"), 2u);  // after the last right arrow and Enter
  EXPECT_EQ(Count(r.lines, "text 853 529"), 0u);                  // no sum yet
}

TEST(Unit1Replay, TheNumberLineStopsAtTwelveAndMinusTwelve) {
  // Sums 2 and 8 end at 12 and -12: three arrow keys too many each, then Enter.
  const std::string over = Move(0, 3) + Repeat("{right}", 12) + "{enter}";
  const std::string under = Move(0, -3) + Repeat("{left}", 12) + "{enter}";
  std::string keys = kUnit + std::string("1{enter}") + NumberLine(3, 5) + "xx" + over + "xx" + NumberLine(3, -5) +
                     "xx" + NumberLine(3, -9) + "x" + NumberLine(-3, 5) + "xx" + NumberLine(-3, 9) + "xx" +
                     NumberLine(-3, -5) + "xx" + under + "x";
  const Replay r = Orvane1(keys);
  EXPECT_EQ(Count(r.lines, kItemLine), 2u);  // the item came to its end
  // The second arrow never goes past the ends of the range.
  EXPECT_EQ(Count(r.lines, "line 680 470 1040 470 c=3 w=12"), 5u);  // the ninth right arrow, 3 more, Enter
  EXPECT_EQ(Count(r.lines, "line 680 470 1080 470"), 0u);
  EXPECT_EQ(Count(r.lines, "line 440 470 80 470 c=5 w=12"), 5u);
  EXPECT_EQ(Count(r.lines, "line 440 470 40 470"), 0u);
  ExpectInOrder(r.lines, {T(1013, 529, 3, "+12"), T(After(44, "② (+3)+(+9)="), 180, 5, "+12"), T(53, 529, 5, "-12"),
                          T(After(572, "⑧ (-3)+(-9)="), 330, 5, "-12"), L(kItemLine)},
                Last(r.lines, "fill 0 0 1760 1300"));
}

// Items 4 and 6 draw their number lines without "A", "西" and "東"; item 1 afterwards has them.
TEST(Unit1Replay, ItemOneShowsTheAxisLabelsAgainAfterItemsFourAndSix) {
  const Moment west = T(50, 450, 0, "西"), east = T(1040, 450, 0, "東"), a = T(546, 529, 0, "A");
  for (const auto& [item, keys] : {std::pair<const char*, std::string>{"4", Item4Keys()}, {"6", Item6Keys()}}) {
    SCOPED_TRACE(std::string("item ") + item);
    const Replay r = Orvane1(kUnit + std::string(item) + "{enter}" + keys + "1{enter}" + Move(0, 3));
    const Moment title = T(44, 30, 3, "教科書P27Q　をやってみよう。");
    const int item1 = Find(r.lines, title, 0);
    ASSERT_GE(item1, 0);
    const std::vector<std::string> before(r.lines.begin(), r.lines.begin() + item1);
    for (const Moment* label : {&west, &east, &a}) EXPECT_EQ(Find(before, *label, 0), -1) << label->what;
    // Item 1's axis: once when the figure opens and again with the first arrow key.
    int from = item1;
    for (int k = 0; k < 2; ++k) from = ExpectInOrder(r.lines, {a, west, east}, from);
  }
}

// ---- item 3's drills

TEST(Unit1Replay, TheThreeDrillsRunInTurnAndHandBackToTheItemMenu) {
  const Replay r = Orvane1(kUnit + std::string("3{enter}x1{enter}x1{enter}x1{enter}"));
  const int start = FirstAfter(r.lines, "fill 0 657 992 720 c=15 f=15", Last(r.lines, kMainMenu));
  ExpectInOrder(r.lines,
                {L("fill 0 0 1320 1300 c=15 f=15"), T(88, 18, 0, "問①　符号をいいなさい。"), L(kKeyWaitBox),
                 L(kNextStepBox), L("fill 0 178 1320 418 c=15 f=15"), T(88, 178, 0, "問②　絶対値をいいなさい。"),
                 L(kKeyWaitBox), L(kNextStepBox), L("fill 0 338 1320 578 c=15 f=15"),
                 T(88, 338, 0, "問③　次の計算をしなさい。"), L(kKeyWaitBox), L(kNextStepBox), L(kItemLine)},
                start);
  EXPECT_EQ(Count(r.lines, kNextStepBox), 3u);
  EXPECT_EQ(Count(r.lines, kItemLine), 2u);
}

// What the next-step prompt does with what was typed: a value of exactly 1 goes on to drill 2,
// anything else (a zero denominator included) gives drill 1 a fresh example.
TEST(Unit1Replay, TheNextStepPromptGoesOnOnlyOnAValueOfOne) {
  const struct {
    const char* typed;
    bool goesOn;
  } cases[] = {{"1", true}, {"2/2", true}, {"1.0", true}, {"2", false}, {"0", false}, {"", false},
               {"-1", false}, {"0.5", false}, {"3/0", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    const Replay r = Orvane1(kUnit + std::string("3{enter}x") + c.typed + "{enter}x");
    EXPECT_EQ(Count(r.lines, "fill 0 0 1320 1300 c=15 f=15"), c.goesOn ? 1u : 2u);
    EXPECT_EQ(Count(r.lines, "fill 0 178 1320 418 c=15 f=15"), c.goesOn ? 1u : 0u);
    EXPECT_EQ(Count(r.lines, "text 288 432"), 0u);  // never the error screen
  }
}

// Many times of day, so many random pairs: every question shown is a pair of signed numbers from
// 1 to 9 with a sum other than 0, and every revealed answer is that sum's sign, size or value.
TEST(Unit1Replay, TheDrillsAskSignedPairsAndRevealTheirTrueSumsForManyTimesOfDay) {
  const float rows[3] = {98, 258, 418};
  // Every question that could be shown, by its drawing on each drill's row.
  std::map<std::vector<std::string>, std::pair<int, int>> questions[3];
  std::set<size_t> lengths;
  auto text = [](int v) { return (v > 0 ? "+" : "") + std::to_string(v); };
  for (int d = 0; d < 3; ++d)
    for (int a = -9; a <= 9; ++a)
      for (int b = -9; b <= 9; ++b) {
        if (a == 0 || b == 0) continue;
        auto ops = TextOps(220, rows[d], 0, "(" + text(a) + ")+(" + text(b) + ")=");
        lengths.insert(ops.size());
        questions[d][ops] = {a, b};
      }

  std::set<std::pair<int, int>> seen;
  int asked = 0;
  for (int k = 0; k < 40; ++k) {
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", 7 + k % 10, (k * 7) % 60, (k * 13) % 60);
    SCOPED_TRACE(time);
    // Two passes of each drill.
    const Replay r = Orvane1(kUnit + std::string("3{enter}x2{enter}x1{enter}x2{enter}x1{enter}x0{enter}x1{enter}"), time);
    ASSERT_EQ(Count(r.lines, kItemLine), 2u);
    const auto plain = WithoutPen(r.lines);
    int found[3] = {0, 0, 0};
    for (int d = 0; d < 3; ++d) {
      std::ostringstream head;
      head << "text 220 " << rows[d] << " ";
      for (int i : Indices(r.lines, head.str())) {
        for (size_t n : lengths) {
          if (static_cast<size_t>(i) + n > r.lines.size()) continue;
          const std::vector<std::string> ops(r.lines.begin() + i, r.lines.begin() + i + static_cast<long>(n));
          const auto q = questions[d].find(ops);
          if (q == questions[d].end()) continue;
          const auto [a, b] = q->second;
          const int sum = a + b;
          ASSERT_NE(sum, 0) << a << " " << b;
          seen.insert({a, b});
          ++found[d];
          const std::string sign = sum > 0 ? "+" : "-", size = std::to_string(std::abs(sum));
          const float end = TextEnd(220, "(" + text(a) + ")+(" + text(b) + ")=");
          const float y = rows[d];
          if (d == 0) {  // the size beside an empty cell; the key puts the sign in the cell
            ExpectInOrder(r.lines, {T(end + 48, y, 3, size), L(kKeyWaitBox)}, i);
            EXPECT_GE(FindBlock(plain, WithoutPen(CellOps(end + 4, y, 44, sign)), i), 0) << a << b;
          } else if (d == 1) {  // the sign, then the size in the 88 wide cell
            ExpectInOrder(r.lines, {T(end, y, 3, sign), L(kKeyWaitBox)}, i);
            EXPECT_GE(FindBlock(plain, WithoutPen(CellOps(TextEnd(end, sign) + 4, y, 88, size)), i), 0)
                << a << b;
          } else {  // the sum itself after the key
            ExpectInOrder(r.lines, {L(kKeyWaitBox), T(end, y, 5, sign + size)}, i);
          }
          break;
        }
      }
    }
    EXPECT_EQ(found[0], 2);
    EXPECT_EQ(found[1], 2);
    EXPECT_EQ(found[2], 2);
    asked += found[0] + found[1] + found[2];
  }
  EXPECT_EQ(asked, 240);
  EXPECT_GT(seen.size(), 60u);  // the times of day do give different pairs
}
