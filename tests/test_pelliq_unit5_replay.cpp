// Pelliq unit 5 end to end: the whole program from start-up, unit 5 chosen in the main menu and
// each item in the unit's item menu, checked on the draw log at the moments that matter: texts at
// their places in their colours, the figure's rectangles, the dotted arcs' dots and apexes, the
// number of keys each page takes, and the way back to the menus.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/replay_moments.h"

namespace {

using namespace replay;

const std::string kUnitStart = "fill 0 0 1760 1800 c=15 f=15";  // the main menu's blank page, item 1's erase
// The erase of items 2 and 3, which leaves everything right of x 1320 on the page.
const std::string kNarrowErase = "fill 0 0 1320 1300 c=15 f=15";
const std::string kDrillArea = "fill 40 90 1360 2090 c=15 f=15";
// Text lines with vertical scale 4 instead of the usual 3; only the tall brackets of question 4
// use it.
const std::string kTallGlyph = "my=4 ";

// Types 5 and Enter to pick unit 5 in the main menu, then the given keys. Runs at noon unless a
// time is given.
Replay Unit5(const std::string& keys, const std::string& time = "12:00:00") {
  return Waiting("pelliq", "5{enter}" + keys, time);
}
// Each "x" answers one key wait.
std::string Keys(int n) { return Repeat("x", n); }

// One dotted arc as the log shows it: its dots (circles of radius 0.5) drawn one after another.
struct DotRun {
  std::string look;  // colour and pen, e.g. "c=7 fill=1 w=5"
  // Dot centres in the order they were drawn, so front() and back() are the arc's two ends.
  std::vector<float> x, y;
};
// Any line that is not a circle of radius "0.5" ends the current run. Two runs drawn back to back
// are still told apart when their look changes, which is how the colour-7 and colour-9 arcs of the
// identity come out as separate runs.
std::vector<DotRun> DottedArcs(const std::vector<std::string>& lines) {
  std::vector<DotRun> runs;
  bool inRun = false;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    std::string op, r, look;
    float x = 0, y = 0;
    in >> op >> x >> y >> r;
    std::getline(in, look);
    if (op != "circle" || r != "0.5") {
      inRun = false;
      continue;
    }
    // Drops the space that getline leaves in front of the look after reading the radius.
    look = look.substr(1);
    if (!inRun || runs.back().look != look) runs.push_back({look, {}, {}});
    inRun = true;
    runs.back().x.push_back(x);
    runs.back().y.push_back(y);
  }
  return runs;
}
// The dot that an arc above its chord reaches highest with.
void ExpectApex(const DotRun& arc, float x, float y) {
  // The smallest y is the highest dot on the page; on a tie the first such dot counts.
  size_t top = 0;
  for (size_t k = 1; k < arc.y.size(); ++k)
    if (arc.y[k] < arc.y[top]) top = k;
  EXPECT_NEAR(arc.x[top], x, 0.01f);
  EXPECT_NEAR(arc.y[top], y, 0.01f);
}
// Ends in drawing order; the arcs checked below run from their right end to their left.
void ExpectEnds(const DotRun& arc, float x1, float y1, float x2, float y2) {
  EXPECT_NEAR(arc.x.front(), x1, 0.01f);
  EXPECT_NEAR(arc.y.front(), y1, 0.01f);
  EXPECT_NEAR(arc.x.back(), x2, 0.01f);
  EXPECT_NEAR(arc.y.back(), y2, 0.01f);
}

// A label's first glyph at about (x, y) in colour 3, the first such text on the page after line `from`.
void ExpectLabel(const std::vector<std::string>& lines, int from, float x, float y, const char* glyph) {
  // Only the first colour-3 text after `from` that holds the glyph and lies on the page is
  // checked; if there is none, the test fails.
  for (int i : Indices(lines, "text ")) {
    if (i <= from || lines[i].find(" c=3 ") == std::string::npos || lines[i].find(glyph) == std::string::npos) continue;
    std::istringstream in(lines[i]);
    std::string op;
    float lx = 0, ly = 0;
    in >> op >> lx >> ly;
    if (ly >= 900) continue;  // measured below the page
    EXPECT_NEAR(lx, x, 0.01f) << glyph;
    EXPECT_NEAR(ly, y, 0.01f) << glyph;
    return;
  }
  ADD_FAILURE() << glyph << " not found";
}

}  // namespace

// ---- the entry and the item menu

TEST(PelliqUnit5Replay, EntryShowsTheAimsPageAndTheMenuTakesOnlyOneToNine) {
  // 0, 10, -1, an empty entry, 0.5 and a fraction over zero ask again; 18/2 is 9, the main menu.
  const Replay r = Unit5("0{enter}10{enter}-1{enter}{enter}0.5{enter}5/0{enter}18/2{enter}");
  ExpectInOrder(r.lines, {L(kUnitStart), T(44, 240, 3, "<めあて>"), T(76, 305, 0, "1　四則(加減乗除)の混じった計算をしよう。"),
                          T(76, 370, 0, "2　分配法則を利用した計算をしよう。"), L(kItemLine)});
  // One menu drawn on entry, plus one redraw for each of the six rejected entries: 7.
  EXPECT_EQ(Count(r.lines, kItemLine), 7u);
  // No erase of any item means none of the rejected entries started an item.
  EXPECT_EQ(Count(r.lines, kPageErase), 0u);
  EXPECT_EQ(Count(r.lines, kNarrowErase), 0u);
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);
  // The later main-menu line follows the last item menu, so 18/2 was taken as 9.
  EXPECT_GT(Last(r.lines, kMainMenu), Last(r.lines, kItemLine));
}

TEST(PelliqUnit5Replay, TheAimsPageComesWithEveryEntryAndNeverAfterAnItem) {
  // Item 8 takes seven keys; 9 leaves to the main menu and 5 enters unit 5 again.
  const Replay r = Unit5("8{enter}" + Keys(7) + "9{enter}5{enter}");
  const std::string aims = "text 44 240 mx=3 my=3 c=3 ";  // "<めあて>"
  // The aims appear on the first entry and again on re-entry, but not between item 8's return and
  // the main menu.
  ExpectInOrder(r.lines, {L(aims), L(kPageErase), L(kItemLine), L(kMainMenu), L(kUnitStart), L(aims), L(kItemLine)});
  EXPECT_EQ(Count(r.lines, aims), 2u);
}

TEST(PelliqUnit5Replay, EachItemErasesItsOwnAreaAndComesBackToTheMenu) {
  struct Case {
    const char* keys;
    std::string erase;
  } cases[] = {
      {"1{enter}xx1{enter}", kUnitStart},      {"2{enter}", kNarrowErase}, {"3{enter}xxxx1{enter}", kNarrowErase},
      {"4{enter}", kPageErase},               {"5{enter}", kPageErase},   {"6{enter}", kPageErase},
      {"7{enter}", kPageErase},               {"8{enter}", kPageErase},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const Replay r = Unit5(c.keys);
    // Searching from the first menu line skips the start-up fill, which uses the same text as item
    // 1's erase.
    const int menu = FirstAfter(r.lines, kItemLine, 0);
    const int erase = FirstAfter(r.lines, c.erase + " ", menu);
    EXPECT_GT(erase, menu);
    for (const std::string& other : {kUnitStart, kNarrowErase, kPageErase})
      if (other != c.erase) {
        EXPECT_EQ(FirstAfter(r.lines, other + " ", menu), -1) << other;
      }
  }
  // Item 2 after item 1 keeps what lies right of x 1320: only its own box is erased.
  const Replay r = Unit5("1{enter}xx1{enter}" + Keys(14) + "2{enter}");
  // The only narrow erase is item 2's own, so item 1's full-page erase is not repeated.
  EXPECT_EQ(Count(r.lines, kUnitStart), 3u) << "start-up, the main menu's blank page, item 1's erase";
  EXPECT_EQ(Count(r.lines, kNarrowErase), 1u);
}

TEST(PelliqUnit5Replay, EveryItemReturnsToTheMenuAndNineToTheMainMenu) {
  // Each item gets exactly the keys its page takes, so every one returns to the menu before the
  // next is typed.
  const std::string all = "1{enter}xx1{enter}" + Keys(14) + "2{enter}" + Keys(13) + "3{enter}xxxx1{enter}" + Keys(16) +
                          "4{enter}" + Keys(16) + "5{enter}" + Keys(11) + "6{enter}" + Keys(8) + "7{enter}" + Keys(7) +
                          "8{enter}" + Keys(7) + "9{enter}";
  const Replay r = Unit5(all);
  // One menu line on entry plus one for each of the eight items returning.
  EXPECT_EQ(Count(r.lines, kItemLine), 9u);
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);
  EXPECT_GT(Last(r.lines, kMainMenu), Last(r.lines, kItemLine));
}

// ---- the drills of items 1 and 3

TEST(PelliqUnit5Replay, MulDivDrillThenTheRuleAfterAKeyThenTheAnswersOfQuestion1) {
  // A first pass answered with 2 draws a new example; the second pass ends on 1, and fourteen keys
  // follow.
  const Replay r = Unit5("1{enter}xx2{enter}xx1{enter}" + Keys(14));
  ExpectInOrder(r.lines, {L(kUnitStart), T(40, 30, 3, "例1　次の計算をしなさい。"), L(kDrillArea), L(kNextStepBox),
                          L(kDrillArea), L(kNextStepBox), L(kKeyWaitBox), T(67, 280, 5, "※乗除を先に計算する"),
                          L(kKeyWaitBox), T(40, 350, 7, "教科書P50 問1　をやろう。"), L(kKeyWaitBox),
                          // (1): the step computed first in 3, the result on a row of its own
                          T(40, 420, 3, "(1)"), TAnyPen(94, 420, 0, " 5+"), TAnyPen(After(94, " 5+"), 420, 3, "2*(-3) "),
                          L(kKeyWaitBox), TAnyPen(94, 470, 0, "=5+"), TAnyPen(After(94, "=5+"), 470, 3, "(-6) "),
                          L(kKeyWaitBox), TAnyPen(94, 520, 5, "=-1"),
                          // (2) to (5) from the top of a right column
                          T(640, 80, 3, "(2)"), TAnyPen(694, 80, 0, " -7-6*(-3)"), L(kKeyWaitBox),
                          TAnyPen(694, 130, 0, "=-7+18"), L(kKeyWaitBox), TAnyPen(After(694, "=-7+18"), 130, 5, "=11"),
                          T(640, 190, 3, "(3)"), T(640, 300, 3, "(4)"), T(640, 410, 3, "(5)"),
                          TAnyPen(694, 410, 0, " (-3)*(-4)-(-5)*2"), L(kKeyWaitBox), TAnyPen(694, 460, 0, "=12-(-10)"),
                          L(kKeyWaitBox), TAnyPen(694, 510, 0, "=12+10"), L(kKeyWaitBox), TAnyPen(861, 510, 5, "=22"),
                          L(kItemLine)});
  EXPECT_EQ(Count(r.lines, kDrillArea), 2u);
  // Two waits in each of the two passes, plus fourteen for the rule and the answers: 18.
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 2u * 2 + 14);
  // The rule waits for the key after the drill; the menu for the fourteenth.
  EXPECT_EQ(Count(Unit5("1{enter}xx1{enter}").lines, "text 67 280 "), 0u);
  // A count of one is only the menu drawn on entry, so thirteen keys leave the page unfinished.
  EXPECT_EQ(Count(Unit5("1{enter}xx1{enter}" + Keys(13)).lines, kItemLine), 1u);
}

TEST(PelliqUnit5Replay, PowersDrillThenTheRuleAtOnceThenTheAnswersOfQuestion3) {
  // Each pass of item 3 waits for four keys; the 0 gives a second example and the 1 ends the
  // drill.
  const Replay r = Unit5("3{enter}xxxx0{enter}xxxx1{enter}" + Keys(16));
  const int ended = Last(r.lines, kNextStepBox);
  ExpectInOrder(r.lines, {L(kNarrowErase), T(40, 30, 3, "例3　次の計算をしなさい。"), L(kDrillArea), L(kNextStepBox),
                          L(kDrillArea)});
  // No key between the next-step prompt and the rule, drawn whole ("累" ends in the byte of "ﾝ").
  EXPECT_EQ(FirstAfter(r.lines, "text 67 310 ", ended), Find(r.lines, T(67, 310, 5, "※累乗を先に計算する"), ended));
  // The rule comes before any key wait that follows the last next-step prompt.
  EXPECT_LT(FirstAfter(r.lines, "text 67 310 ", ended), FirstAfter(r.lines, kKeyWaitBox, ended));
  ExpectInOrder(r.lines,
                {T(67, 310, 5, "※累乗を先に計算する"), L(kKeyWaitBox), T(40, 380, 7, "教科書P51 問3　をやろう。"),
                 L(kKeyWaitBox), T(40, 430, 3, "(1)"), TAnyPen(94, 430, 0, " (-4)*(-2)^3+(-6)"), L(kKeyWaitBox),
                 TAnyPen(After(94, "=32-6"), 530, 5, "=26"), T(640, 30, 3, "(2)"), TAnyPen(694, 30, 0, " 16/"),
                 TAnyPen(After(694, " 16/"), 30, 0, "(-2)^2"), TAnyPen(After(694, " 16/(-2)^2"), 30, 0, "-(-7)"),
                 L(kKeyWaitBox), TAnyPen(694, 80, 0, "=16/"), TAnyPen(After(694, "=16/"), 80, 0, "4"),
                 TAnyPen(After(694, "=16/4"), 80, 0, "+7"), L(kKeyWaitBox), T(640, 190, 3, "(3)"),
                 TAnyPen(After(694, "=8-8"), 340, 5, "=0"), T(640, 400, 3, "(4)"), TAnyPen(694, 550, 0, "=-8-9"),
                 L(kKeyWaitBox), TAnyPen(834, 550, 5, "=-17"), L(kItemLine)},
                ended);
  // Four waits in each of the two passes, plus sixteen afterwards: 24.
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 2u * 4 + 16);
  EXPECT_EQ(Count(Unit5("3{enter}xxxx1{enter}" + Keys(15)).lines, kItemLine), 1u);
}

TEST(PelliqUnit5Replay, DrillsEndOnAValueOfExactlyOneAndAFractionOverZeroGivesANewExample) {
  struct Case {
    const char* typed;
    bool ends;
  } cases[] = {{"1", true},   {"1.0", true}, {"2/2", true}, {"0", false},
               {"1.5", false}, {"", false},   {"1/0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string typed = std::string(c.typed) + "{enter}";
    // The extra key after the answer is what brings up item 1's rule when the drill ends; item 3
    // draws its rule at once, so it needs none.
    const Replay one = Unit5("1{enter}xx" + typed + "x");
    EXPECT_EQ(Count(one.lines, kDrillArea), c.ends ? 1u : 2u);
    // The rule's row is drawn only when the answer ends the drill.
    EXPECT_EQ(Count(one.lines, "text 67 280 "), c.ends ? 1u : 0u);
    const Replay three = Unit5("3{enter}xxxx" + typed);
    EXPECT_EQ(Count(three.lines, kDrillArea), c.ends ? 1u : 2u);
    EXPECT_EQ(Count(three.lines, "text 67 310 "), c.ends ? 1u : 0u);
  }
}

// ---- the fixed pages

TEST(PelliqUnit5Replay, FixedPagesRevealTheirStepsOnKeysAndEndWithoutOne) {
  struct Page {
    const char* item;
    int keys;
    std::vector<Moment> moments;
  };
  // Each page lists its key count and the moments it must show in order. The result texts can be
  // drawn with any pen, while titles and labels are checked with their pen.
  const std::vector<Page> pages = {
      {"2", 13,
       {L(kNarrowErase), T(40, 30, 0, "例2　次の計算をしなさい。"), TAnyPen(67, 105, 0, " 60/"),
        TAnyPen(After(67, " 60/"), 105, 3, "(-6+2)"), L(kKeyWaitBox), TAnyPen(67, 155, 0, "=60/"),
        TAnyPen(After(67, "=60/"), 155, 3, "(-4) "), L(kKeyWaitBox), TAnyPen(67, 205, 5, "=-15"), L(kKeyWaitBox),
        T(67, 275, 5, "※( )の中を先に計算する"), L(kKeyWaitBox), T(694, 30, 7, "教科書P40 問2　をやろう。"),
        L(kKeyWaitBox), T(640, 90, 3, "(1)"), TAnyPen(694, 90, 0, " 14/(-5+3)"), L(kKeyWaitBox),
        TAnyPen(694, 140, 0, "=14/(-2)"), L(kKeyWaitBox), TAnyPen(After(694, "=14/(-2)"), 140, 5, "=-7"),
        T(640, 200, 3, "(2)"), T(640, 310, 3, "(3)"), T(640, 420, 3, "(4)"), TAnyPen(694, 420, 0, " (9-13)/(-8)"),
        L(kKeyWaitBox), TAnyPen(694, 500, 0, "=-4/(-8)"), L(kKeyWaitBox), TAnyPen(915, 500, 5, "=ﾀ1/2ﾀ"),
        L(kItemLine)}},
      {"7", 7,
       {L(kPageErase), T(40, 30, 3, "例6 分配法則を使って計算しなさい。"), T(40, 105, 3, "(1)"),
        TAnyPen(121, 105, 0, "92*"), TAnyPen(After(121, "92*"), 105, 3, "(-15)"),
        TAnyPen(After(121, "92*(-15)"), 105, 0, "+8*"), TAnyPen(After(121, "92*(-15)+8*"), 105, 3, "(-15)"),
        L(kKeyWaitBox), TAnyPen(94, 175, 0, "=(92+8)*"), TAnyPen(After(94, "=(92+8)*"), 175, 3, "(-15)"),
        L(kKeyWaitBox), TAnyPen(94, 245, 0, "=100*(-15)"), TAnyPen(369, 245, 5, "=-1500"), L(kKeyWaitBox),
        T(40, 320, 3, "(2)"), T(121, 320, 3, "98"), TAnyPen(After(121, "98"), 320, 0, "*(-13)"), L(kKeyWaitBox),
        TAnyPen(94, 390, 3, "=(100-2)"), L(kKeyWaitBox), TAnyPen(94, 460, 0, "=100*(-13)-2*(-13)"), L(kKeyWaitBox),
        TAnyPen(94, 530, 0, "=-1300+26"), TAnyPen(After(94, "=-1300+26"), 530, 5, "=-1274"), L(kKeyWaitBox),
        T(94, 610, 7, "教科書P51 問5　をしなさい。"), L(kItemLine)}},
      {"8", 7,
       {L(kPageErase), T(40, 30, 3, "問5　解答"), T(40, 105, 3, "(1)"), TAnyPen(121, 105, 0, "9*14-59*14"),
        L(kKeyWaitBox), TAnyPen(94, 185, 0, "=(9-59)*14"), L(kKeyWaitBox), TAnyPen(94, 265, 0, "=-50*14="),
        L(kKeyWaitBox), TAnyPen(After(94, "=-50*14="), 265, 5, "-700"), T(40, 340, 3, "(2)"),
        TAnyPen(121, 340, 0, "102*(-32)"), L(kKeyWaitBox), TAnyPen(94, 420, 0, "=(100+2)*(-32)"), L(kKeyWaitBox),
        TAnyPen(94, 500, 0, "=100*(-32)+2*(-32)"), L(kKeyWaitBox), TAnyPen(94, 580, 0, "=-3200-64="), L(kKeyWaitBox),
        TAnyPen(374, 580, 5, "-3264"), L(kItemLine)}},
      {"6", 8,
       {L(kPageErase), T(40, 30, 3, "問4　解答"), T(40, 105, 3, "(1)"), L("text 117 99 mx=3 my=4 c=0 "),
        L(kKeyWaitBox), TAnyPen(94, 185, 0, "=ﾀ7/9ﾀ*18-ﾀ5/6ﾀ*18"), L(kKeyWaitBox), TAnyPen(94, 255, 0, "=7*2-5*3"),
        L(kKeyWaitBox), TAnyPen(94, 305, 0, "=14-15="), L(kKeyWaitBox), TAnyPen(After(94, "=14-15="), 305, 5, "-1"),
        T(600, 105, 3, "(2)"), TAnyPen(681, 105, 0, "(-24)*(ﾀ5/6ﾀ-ﾀ11/8ﾀ)"), L(kKeyWaitBox),
        TAnyPen(654, 185, 0, "=-24*ﾀ5/6ﾀ-24*(-ﾀ11/8ﾀ)"), L(kKeyWaitBox), TAnyPen(654, 255, 0, "=-4*5+3*11"),
        L(kKeyWaitBox), TAnyPen(654, 305, 0, "=-20+33="), L(kKeyWaitBox), TAnyPen(After(654, "=-20+33="), 305, 5, "13"),
        L(kItemLine)}},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(std::string("item ") + p.item);
    const Replay r = Unit5(std::string(p.item) + "{enter}" + Keys(p.keys));
    ExpectInOrder(r.lines, p.moments);
    // The page waits exactly as many times as its key count, no more.
    EXPECT_EQ(Count(r.lines, kKeyWaitBox), static_cast<size_t>(p.keys));
    // With one key fewer, only the menu drawn on entry is there, so the last key is what returns
    // to the menu.
    EXPECT_EQ(Count(Unit5(std::string(p.item) + "{enter}" + Keys(p.keys - 1)).lines, kItemLine), 1u);
  }
}

TEST(PelliqUnit5Replay, Question4HasTallBracketsInItsFirstQuestionOnly) {
  const Replay r = Unit5("6{enter}" + Keys(8));
  // "(" before the first fraction and ")" after the second, 6 above the row, before the first key
  std::vector<int> tall;
  for (int i : Indices(r.lines, "text "))
    if (r.lines[i].find(kTallGlyph) != std::string::npos) tall.push_back(i);
  // Exactly two tall glyphs: the opening one at (117, 99) and the closing one on the same row 99.
  ASSERT_EQ(tall.size(), 2u);
  EXPECT_EQ(r.lines[tall[0]].substr(0, 12), "text 117 99 ");
  EXPECT_NE(r.lines[tall[0]].find("\"(\""), std::string::npos);
  EXPECT_NE(r.lines[tall[1]].find(" 99 mx=3 my=4 c=0"), std::string::npos);
  EXPECT_NE(r.lines[tall[1]].find("\")\""), std::string::npos);
  // Both are drawn before the page's first key wait.
  EXPECT_LT(tall[1], FirstAfter(r.lines, kKeyWaitBox, 0));
  ExpectInOrder(r.lines, {T(40, 105, 3, "(1)"), TAnyPen(600, 105, 3, "(2)"), TAnyPen(681, 105, 0, "(-24)*(ﾀ5/6ﾀ-ﾀ11/8ﾀ)")});
}

// ---- the rectangles and the law in letters

TEST(PelliqUnit5Replay, RectanglesWithTheirArcsThenTheIdentityLinkedByTwoArcs) {
  const Replay r = Unit5("4{enter}" + Keys(16));
  // The bed and the strip are each drawn twice: first on their own, then again before their area
  // labels.
  const Moment bed = L("fill 124 240 364 390 c=0 f=13 w=5");
  const Moment strip = L("fill 124 390 364 490 c=0 f=11 w=5");
  ExpectInOrder(r.lines, {L(kPageErase), T(44, 30, 0, "縦"), T(After(44, "縦"), 30, 3, "□m"),
                          T(44, 90, 0, "縦を"), bed, L(kKeyWaitBox), strip, L(kKeyWaitBox), T(484, 150, 3, "<解答>"),
                          T(484, 200, 0, "縦の長さは…"), L(kKeyWaitBox), T(484, 300, 0, "黄色の面積は…"), L(kKeyWaitBox),
                          TAnyPen(After(484, "黄色の面積は…"), 300, 3, "□*▲ m^2"), bed,
                          TAnyPen(124 + (240 - After(0, "□*▲ m^2")) / 2, 293, 5, "□*▲ m^2"),
                          L(kKeyWaitBox), T(484, 350, 0, "水色の面積は…"), L(kKeyWaitBox), strip,
                          TAnyPen(124 + (240 - After(0, "○*▲ m^2")) / 2, 418, 5, "○*▲ m^2"),
                          T(After(484, "水色の面積は…○*▲ m^2"), 350, 0, "   だから"), L(kKeyWaitBox),
                          T(484, 450, 0, "①②から　"), L(kKeyWaitBox), T(484, 550, 3, "("), T(511, 550, 5, "□"),
                          T(572, 550, 5, "○"), T(660, 550, 5, "▲"), L(kKeyWaitBox), L(kKeyWaitBox), L(kKeyWaitBox),
                          T(484, 610, 5, "分配法則"), L(kItemLine)});
  // Sixteen waits, and fifteen keys leave the menu undrawn, as for the other pages.
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 16u);
  EXPECT_EQ(Count(Unit5("4{enter}" + Keys(15)).lines, kItemLine), 1u);

  const std::vector<DotRun> arcs = DottedArcs(r.lines);
  ASSERT_EQ(arcs.size(), 5u);
  // Dot counts per arc; the first four are in colour 7, the fifth in colour 9.
  const size_t counts[] = {21, 26, 19, 181, 181};
  const char* looks[] = {"c=7 fill=1 w=5", "c=7 fill=1 w=5", "c=7 fill=1 w=5", "c=7 fill=1 w=5", "c=9 fill=1 w=5"};
  for (size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE("arc " + std::to_string(k + 1));
    EXPECT_EQ(arcs[k].x.size(), counts[k]);
    EXPECT_EQ(arcs[k].look, looks[k]);
  }
  ExpectEnds(arcs[0], 124, 240, 124, 390);  // corner to corner, bowing left
  // Bows out to x 108, 16 left of the rectangle's left edge.
  EXPECT_NEAR(*std::min_element(arcs[0].x.begin(), arcs[0].x.end()), 108, 0.01f);
  EXPECT_NEAR(arcs[1].x.front(), 364, 0.01f);  // from the top-right corner, 5° short of the top-left
  EXPECT_NEAR(arcs[1].x.back(), 124.457f, 0.01f);
  // Rises to y 224, 16 above the top edge at 240.
  EXPECT_NEAR(*std::min_element(arcs[1].y.begin(), arcs[1].y.end()), 224, 0.01f);
  ExpectEnds(arcs[2], 124, 390, 124, 490);
  // The identity's arcs from the anchors 521 (□), 582 (○) and 670 (▲), with no label.
  ExpectEnds(arcs[3], 670, 550, 521, 550);
  // Apex over the midpoint of 670 and 521, which is 595.5, and 30 above row 550.
  ExpectApex(arcs[3], 595.5f, 520);
  ExpectEnds(arcs[4], 670, 550, 582, 550);
  // Midpoint of 670 and 582 is 626; this arc peaks only 10 above the row.
  ExpectApex(arcs[4], 626, 540);
  // The side arcs' labels beside their middles (the toolkit's turns leave them a hair off the unit).
  const int bedAt = FirstAfter(r.lines, "fill 124 240 364 390 ", 0);
  ExpectLabel(r.lines, bedAt, 47, 293, "□");
  ExpectLabel(r.lines, bedAt, 213.5f, 180, "▲");
  ExpectLabel(r.lines, FirstAfter(r.lines, "fill 124 390 364 490 ", bedAt), 47, 418, "○");
  // Arcs 4 and 5 carry no label: nothing in colour 3 from the first dot of arc 4 on.
  const int arc4 = FirstAfter(r.lines, "circle ", Find(r.lines, T(660, 550, 5, "▲"), 0));
  for (int i : Indices(r.lines, "text "))
    if (i > arc4) {
      EXPECT_EQ(r.lines[i].find(" c=3 "), std::string::npos) << r.lines[i];
    }
}

TEST(PelliqUnit5Replay, TheLawInLettersDrawsFourArcsWithThePenInForce) {
  const Replay r = Unit5("5{enter}" + Keys(11));
  ExpectInOrder(r.lines, {L(kPageErase), T(40, 30, 3, "教科書P51Q をやろう。"), T(40, 90, 3, "(1)"),
                          TAnyPen(94, 90, 0, " {(-7)+(-3)}*5"), L(kKeyWaitBox), TAnyPen(94, 150, 0, "=-10*5"),
                          TAnyPen(After(94, "=-10*5"), 150, 5, "=-50"), L(kKeyWaitBox), T(40, 240, 3, "(2)"),
                          L(kKeyWaitBox), L(kKeyWaitBox), T(94, 360, 3, "正負の数についても"),
                          T(After(94, "正負の数についても"), 360, 5, "分配法則"), L(kKeyWaitBox), T(94, 460, 3, "("),
                          T(121, 460, 5, "a"), T(175, 460, 5, "b"), T(256, 460, 5, "c"), L(kKeyWaitBox),
                          L("circle "), T(After(256, "c="), 460, 5, "a"), L(kKeyWaitBox), L("circle "),
                          L(kKeyWaitBox), T(94, 560, 5, "c"), T(175, 560, 5, "a"), T(229, 560, 5, "b"),
                          L(kKeyWaitBox), L("circle "), L(kKeyWaitBox), L("circle "), L(kKeyWaitBox),
                          T(94, 620, 7, "教科書P51 問4　をしなさい。"), L(kItemLine)});
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 11u);
  EXPECT_EQ(Count(Unit5("5{enter}" + Keys(10)).lines, kItemLine), 1u);

  const std::vector<DotRun> arcs = DottedArcs(r.lines);
  // Four arcs of 181 dots each, drawn in the pen width start-up left: 3.
  ASSERT_EQ(arcs.size(), 4u);
  struct Arc {
    float from, to, y, apexX, apexY;
    const char* look;
  } expected[] = {{131, 266, 460, 198.5f, 430, "c=7 fill=1 w=3"},
                  {185, 266, 460, 225.5f, 450, "c=9 fill=1 w=3"},
                  {104, 185, 560, 144.5f, 550, "c=7 fill=1 w=3"},
                  {104, 239, 560, 171.5f, 530, "c=9 fill=1 w=3"}};
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE("arc " + std::to_string(k + 1));
    const Arc& e = expected[k];
    EXPECT_EQ(arcs[k].x.size(), 181u);
    EXPECT_EQ(arcs[k].look, e.look) << "the pen width that start-up left";
    // Arcs run from `to` back to `from`, right end first.
    ExpectEnds(arcs[k], e.to, e.y, e.from, e.y);
    ExpectApex(arcs[k], e.apexX, e.apexY);
  }
  // After the rectangles, which leave pen width 5, the same dots are drawn with it.
  const Replay after = Unit5("4{enter}" + Keys(16) + "5{enter}" + Keys(11));
  const std::vector<DotRun> later = DottedArcs(after.lines);
  // Five arcs from item 4 and four from item 5; index 5 is item 5's first arc, now drawn at width
  // 5.
  ASSERT_EQ(later.size(), 9u);
  EXPECT_EQ(later[5].look, "c=7 fill=1 w=5");
}
