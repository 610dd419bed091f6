// Pelliq unit 4 end to end: the whole program from start-up, unit 4 chosen in the main menu and
// each item in the unit's item menu, checked on the draw log at the moments that matter.
#include <string>
#include <vector>

#include "tests/replay_moments.h"

namespace {

using namespace replay;

const std::string kUnitStart = "fill 0 0 1760 1800 c=15 f=15";  // the main menu's blank page
// Each page clears its own rectangle first, so counting these fills tells which pages were drawn
// and, for a pass, how many examples it showed.
const std::string kReciprocalsClear = "fill 0 0 1320 1300 c=15 f=15";
const std::string kDivisionPass = "fill 40 30 1360 2030 c=15 f=15";
const std::string kIntegersPass = "fill 40 90 1360 2090 c=15 f=15";
const std::string kFractionsPass = "fill 640 90 1960 2090 c=15 f=15";

// Starts the whole program with 4 and Enter, choosing unit 4 in the main menu, then the given
// keys; the time is noon unless one is given.
Replay Unit4(const std::string& keys, const std::string& time = "12:00:00") {
  return Waiting("pelliq", "4{enter}" + keys, time);
}
// Each x answers one key wait.
std::string Keys(int n) { return Repeat("x", n); }

// Item 6 through to its fixed example: one integer pass, one fraction pass, each ended with 1.
const std::string kThroughBothDrills = "6{enter}" + Keys(7) + "1{enter}" + Keys(9) + "1{enter}";

}  // namespace

TEST(PelliqUnit4Replay, EntryShowsTheAimsPageAndTheMenuTakesOnlyOneToEight) {
  // 0, 9, -3, 1/2, 8.5, 5/0 and the empty entry are all refused and 16/2 is taken as 8; the prompt
  // shows once at first and once after each refusal, 8 times.
  const Replay r = Unit4("0{enter}9{enter}-3{enter}1/2{enter}8.5{enter}5/0{enter}{enter}16/2{enter}");
  ExpectInOrder(r.lines, {L(kUnitStart), T(44, 240, 3, "<めあて>"), T(76, 305, 0, "1　逆数を求めよう。"),
                          T(76, 370, 0, "2　逆数を使って、除法の計算をしよう。"), L(kItemLine)});
  // Seven refusals (a fraction over zero among them) ask again; 16/2 is 8, the main menu.
  EXPECT_EQ(Count(r.lines, kItemLine), 8u);
  // No page erase, so no refused entry opened an item.
  EXPECT_EQ(Count(r.lines, kPageErase), 0u);
  // The main menu appears at start-up and again after 8, its last showing after the last prompt.
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);
  EXPECT_GT(Last(r.lines, kMainMenu), Last(r.lines, kItemLine));
  // The value counts, not the text: 2/2 is item 1.
  EXPECT_NE(Last(Unit4("2/2{enter}").lines, kReciprocalsClear), -1);
}

TEST(PelliqUnit4Replay, TheAimsPageComesWithEveryEntryAndNeverAfterAnItem) {
  // Item 2 is finished with its eight keys, 8 returns to the main menu and 4 enters the unit
  // again; the aims appear once per entry, twice in all, and not when item 2 returns.
  const Replay r = Unit4("2{enter}" + Keys(8) + "8{enter}4{enter}");
  const std::string aims = "text 44 240 mx=3 my=3 c=3 ";  // "<めあて>" (the main menu's line 3 is in 13)
  ExpectInOrder(r.lines, {L(aims), L(kPageErase), L(kItemLine), L(kMainMenu), L(kUnitStart), T(44, 240, 3, "<めあて>"),
                          L(kItemLine)});
  EXPECT_EQ(Count(r.lines, aims), 2u);
}

// ---- item 1

namespace {

// The question's row: each text starts where the one before ended, on line 105.
std::vector<Moment> RowOfNumbers() {
  // Each text starts where After says the previous one ended, from x 40; the circled labels are
  // colour 0 and the numbers colour 3.
  const char* texts[] = {"① ", "2 ", "② ", "ﾀ1/2ﾀ ", "③ ", "-2 ", "④ ", "ﾀ3/4ﾀ ", "⑤ ", "-ﾀ3/4ﾀ "};
  std::vector<Moment> row;
  float x = 40;
  for (int k = 0; k < 10; ++k) {
    row.push_back(TAnyPen(x, 105, k % 2 ? 3 : 0, texts[k]));
    x = After(x, texts[k]);
  }
  return row;
}

}  // namespace

TEST(PelliqUnit4Replay, ReciprocalsPageAfterOneKey) {
  // One key after item 1 shows the question row, a wait, the definition on the right and a second
  // wait.
  const Replay r = Unit4("1{enter}x");
  std::vector<Moment> moments = {L(kReciprocalsClear), T(40, 30, 0, "問　次の数の逆数を求めなさい。")};
  for (const Moment& m : RowOfNumbers()) moments.push_back(m);
  moments.insert(moments.end(), {L(kKeyWaitBox), T(720, 30, 5, "<逆数>"), T(720, 80, 7, "その数の逆数はかけて1になる数"),
                                 L(kKeyWaitBox)});
  ExpectInOrder(r.lines, moments);
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 2u);
  EXPECT_EQ(Count(r.lines, "text 40 185 "), 0u) << "the first answer waits for the second key";
}

TEST(PelliqUnit4Replay, ReciprocalsPageAfterFifteenKeys) {
  // Fifteen keys run item 1 to its end, with fifteen waits in all.
  const Replay r = Unit4("1{enter}" + Keys(15));
  const float one = After(40, "① ");
  ExpectInOrder(r.lines, {
                             L(kReciprocalsClear),
                             // the answers at the margin under the row, 80 apart
                             T(40, 185, 3, "① "), TAnyPen(one, 185, 0, "2*ﾀ1/2ﾀ=1 だから "), L(kKeyWaitBox),
                             T(After(one, "2*ﾀ1/2ﾀ=1 だから "), 185, 5, "ﾀ1/2ﾀ"), L(kKeyWaitBox),
                             T(40, 265, 3, "② "), T(40, 345, 3, "③ "), T(40, 425, 3, "④ "), T(40, 505, 3, "⑤ "),
                             TAnyPen(After(After(40, "⑤ "), "(-ﾀ3/4ﾀ)*(-ﾀ4/3ﾀ)=1 だから "), 505, 5, "-ﾀ4/3ﾀ"),
                             L(kKeyWaitBox),
                             // then the rules under the definition on the right
                             T(720, 160, 3, "整数の逆数…"), T(After(720, "整数の逆数…"), 160, 5, "1をわった数"),
                             TAnyPen(780, 240, 0, "1/(-2)=-ﾀ1/2ﾀ"), L(kKeyWaitBox), T(720, 320, 3, "分数の逆数…"),
                             T(720, 370, 5, "分母と分子を入れかえた数"), TAnyPen(780, 450, 0, "-ﾀ3/4ﾀ → -ﾀ4/3ﾀ"),
                             L(kKeyWaitBox), T(720, 530, 3, "0の逆数はない"), L(kKeyWaitBox),
                             T(160, 600, 7, "教科書P48 問5　をしなさい。"), L(kItemLine),
                         });
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 15u);
  // With one key fewer the prompt appears only for the initial choice, so the fifteenth key is
  // what returns to the menu.
  EXPECT_EQ(Count(Unit4("1{enter}" + Keys(14)).lines, kItemLine), 1u);
}

// ---- items 2, 3, 5 and 7: fixed pages

TEST(PelliqUnit4Replay, FixedPagesRevealTheirStepsOnKeysAndEndWithoutOne) {
  // A page's key count is both the number of waits it must show and the number of keys that bring
  // back the prompt.
  struct Page {
    const char* item;
    int keys;
    std::vector<Moment> moments;
  };
  const std::vector<Page> pages = {
      {"2", 8,
       {L(kPageErase), T(40, 30, 3, "問5 解答"), T(40, 105, 3, "(1)"), TAnyPen(121, 105, 0, "-ﾀ15/4ﾀ の逆数は "),
        L(kKeyWaitBox), TAnyPen(After(121, "-ﾀ15/4ﾀ の逆数は "), 105, 5, "-ﾀ4/15ﾀ"), T(40, 180, 3, "(2)"),
        T(40, 255, 3, "(3)"), T(40, 330, 3, "(4)"), TAnyPen(121, 330, 0, "-1 の逆数は "), L(kKeyWaitBox),
        TAnyPen(After(121, "-1 の逆数は 1/(-1)="), 330, 0, "-ﾀ1/1ﾀ="), L(kKeyWaitBox), TAnyPen(650, 330, 5, "-1"),
        L(kItemLine)}},
      {"3", 6,
       {L(kPageErase), T(40, 30, 3, "次の計算をしなさい。"), T(40, 105, 3, "(1)"), TAnyPen(121, 105, 0, "10/(-2)="),
        L(kKeyWaitBox), TAnyPen(342, 105, 5, "-5"), TAnyPen(121, 180, 0, "10*(-ﾀ1/2ﾀ)="), L(kKeyWaitBox),
        L(kKeyWaitBox), TAnyPen(470, 180, 5, "-5"), L(kKeyWaitBox), T(40, 260, 0, "この結果からわかること"),
        L(kKeyWaitBox), TAnyPen(40, 340, 3, " 10/(-2)=10*(-ﾀ1/2ﾀ)"), L(kKeyWaitBox), T(40, 420, 3, "   <除法と逆数>"),
        T(94, 470, 5, "除法は逆数をかければよい。"), L(kItemLine)}},
      {"5", 12,
       {L(kPageErase), T(40, 20, 3, "教科書P49 問6 解答"), T(40, 95, 3, "(1)"), TAnyPen(94, 95, 0, " (-ﾀ9/8ﾀ)/(-ﾀ3/4ﾀ)"),
        L(kKeyWaitBox), TAnyPen(94, 165, 0, "=(-ﾀ9/8ﾀ)"), TAnyPen(After(94, "=(-ﾀ9/8ﾀ)"), 165, 3, "*(-ﾀ4/3ﾀ)"),
        L(kKeyWaitBox), TAnyPen(94, 245, 0, "=+ﾀ9*4/8*3ﾀ="), L(kKeyWaitBox),
        T(After(94, "=+ﾀ9*4/8*3ﾀ="), 245, 5, "ﾀ3/2ﾀ"), T(40, 335, 3, "(2)"),
        T(After(94, "=+(ﾀ2/7ﾀ*ﾀ1/4ﾀ)="), 485, 5, "ﾀ1/14ﾀ"), T(600, 20, 3, "(3)"), TAnyPen(654, 20, 0, " (-ﾀ3/2ﾀ)/(-ﾀ5/7ﾀ)"),
        T(After(654, "=+ﾀ3*7/2*5ﾀ="), 170, 5, "ﾀ21/10ﾀ"), T(600, 260, 3, "(4)"), TAnyPen(654, 330, 0, "=6"),
        L(kKeyWaitBox), TAnyPen(654, 410, 0, "=-ﾀ6*2/3ﾀ="), L(kKeyWaitBox),
        TAnyPen(After(654, "=-ﾀ6*2/3ﾀ="), 410, 5, "-4"), L(kItemLine)}},
      {"7", 24,
       {L(kPageErase), T(40, 15, 3, "問7　解答"), T(40, 90, 3, "(1)"), TAnyPen(121, 90, 0, "(-12)/ﾀ3/4ﾀ*(-8)"),
        L(kKeyWaitBox), TAnyPen(94, 170, 0, "=(-12)"), T(After(94, "=(-12)"), 170, 3, "*ﾀ4/3ﾀ"),
        TAnyPen(After(94, "=(-12)*ﾀ4/3ﾀ"), 170, 0, "*(-8)"), L(kKeyWaitBox), T(After(94, "=+(4*ﾀ4/1ﾀ*8)="), 330, 5, "128"),
        T(40, 405, 3, "(2)"), TAnyPen(121, 405, 0, "(-6)/4*(-14)"), T(After(94, "=+(6*ﾀ1/4ﾀ*14)="), 565, 5, "21"),
        T(600, 15, 3, "(3)"), TAnyPen(681, 15, 0, "(-ﾀ5/3ﾀ)*ﾀ7/15ﾀ/ﾀ5/6ﾀ"), TAnyPen(654, 255, 0, "=-(ﾀ1/1ﾀ*ﾀ7/15ﾀ*ﾀ2/1ﾀ)="),
        T(600, 330, 3, "(4)"), T(After(654, "=+(ﾀ1/1ﾀ*ﾀ1/8ﾀ*ﾀ1/2ﾀ)="), 570, 5, "ﾀ1/16ﾀ"),
        // the sixteenth key clears the left column only; (5) takes the heading's place
        L(kKeyWaitBox), L("fill 0 0 600 1300 c=15 f=15"), T(40, 15, 3, "(5)"), TAnyPen(121, 15, 0, "(-2)^2*(-15)/(-18)"),
        L(kKeyWaitBox), TAnyPen(94, 85, 0, "=4*(-15)*(-ﾀ1/18ﾀ)"), L(kKeyWaitBox), TAnyPen(94, 155, 0, "=+(4*15*ﾀ1/18ﾀ)"),
        TAnyPen(94, 235, 0, "=+(2*5*ﾀ1/3ﾀ)="), T(40, 310, 3, "(6)"), TAnyPen(94, 380, 0, "=24/(-4)*(-3)"),
        TAnyPen(94, 450, 0, "=24*(-ﾀ1/4ﾀ)*(-3)"), TAnyPen(94, 530, 0, "=+(24*ﾀ1/4ﾀ*3)="), L(kKeyWaitBox),
        T(406, 530, 5, "18"), L(kItemLine)}},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(std::string("item ") + p.item);
    const Replay r = Unit4(std::string(p.item) + "{enter}" + Keys(p.keys));
    ExpectInOrder(r.lines, p.moments);
    EXPECT_EQ(Count(r.lines, kKeyWaitBox), static_cast<size_t>(p.keys));
    // One key short, the prompt appears only once: the page's last key is what returns to the
    // menu.
    EXPECT_EQ(Count(Unit4(std::string(p.item) + "{enter}" + Keys(p.keys - 1)).lines, kItemLine), 1u);
  }
}

TEST(PelliqUnit4Replay, MixedAnswersClearTheLeftColumnAfterTheSixteenthKeyAndKeepTheRight) {
  const Replay r = Unit4("7{enter}" + Keys(24));
  // Indices gives the position of every wait; waits[15] is the sixteenth, and the left-column fill
  // must lie between it and the seventeenth.
  const auto waits = Indices(r.lines, kKeyWaitBox);
  ASSERT_EQ(waits.size(), 24u);
  const int clear = FirstAfter(r.lines, "fill 0 0 600 1300 c=15 f=15", 0);
  EXPECT_GT(clear, waits[15]);
  EXPECT_LT(clear, waits[16]);
  // (3) is drawn exactly once, so clearing the left column does not redraw the right.
  EXPECT_EQ(Count(r.lines, T(600, 15, 3, "(3)").block.front()), 1u) << "(3) and (4) are drawn once and stay";
}

// ---- item 4

TEST(PelliqUnit4Replay, FractionDivisionDrillEndsOnOneThenAKeyThenThePointer) {
  // Seven keys run the example, 1 ends the drill and one more key brings the textbook pointer and
  // the prompt.
  const Replay r = Unit4("4{enter}" + Keys(7) + "1{enter}x");
  ExpectInOrder(r.lines, {L("fill 0 0 1760 1800 c=15 f=15 w=3"), L(kDivisionPass), T(40, 30, 3, "例5 次の計算をしなさい。"),
                          L(kNextStepBox), L(kKeyWaitBox), T(160, 600, 7, "教科書P49 問6　をしなさい。"), L(kItemLine)});
  EXPECT_EQ(Count(r.lines, kDivisionPass), 1u);
  // Without the key after the 1 the pointer does not come.
  EXPECT_EQ(Count(Unit4("4{enter}" + Keys(7) + "1{enter}").lines, "text 160 600 "), 0u);
}

TEST(PelliqUnit4Replay, DrillsEndOnExactlyOneAndAFractionOverZeroGivesANewExample) {
  // Only values equal to 1 end a drill, however they are typed; 0, 0.5, 2 and 1/0 each draw a new
  // example, so the pass's fill is counted twice.
  struct Case {
    const char* typed;
    bool ends;
  } cases[] = {{"1", true}, {"1.0", true}, {"2/2", true}, {"0", false}, {"0.5", false}, {"2", false}, {"1/0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string typed = std::string(c.typed) + "{enter}";
    // item 4
    const Replay four = Unit4("4{enter}" + Keys(7) + typed + "x");
    // Item 4 needs the extra x after the answer for its pointer to appear.
    EXPECT_EQ(Count(four.lines, kDivisionPass), c.ends ? 1u : 2u);
    EXPECT_EQ(Count(four.lines, "text 160 600 "), c.ends ? 1u : 0u);
    // item 6: the integers, then the fractions
    const Replay integers = Unit4("6{enter}" + Keys(7) + typed);
    EXPECT_EQ(Count(integers.lines, kIntegersPass), c.ends ? 1u : 2u);
    // Ending the integer drill starts the fraction drill; otherwise no fraction pass is drawn.
    EXPECT_EQ(Count(integers.lines, kFractionsPass), c.ends ? 1u : 0u);
    const Replay fractions = Unit4("6{enter}" + Keys(7) + "1{enter}" + Keys(9) + typed);
    EXPECT_EQ(Count(fractions.lines, kFractionsPass), c.ends ? 1u : 2u);
    EXPECT_EQ(Count(fractions.lines, kPageErase), c.ends ? 1u : 0u) << "the fixed example's page";
  }
}

// ---- item 6

TEST(PelliqUnit4Replay, MultiplicationOnlyDrillsShareOnePageThenTheFixedExampleHasItsOwn) {
  // Both drills, then five keys through the fixed example.
  const Replay r = Unit4(kThroughBothDrills + Keys(5));
  // FirstAfter gives the index of the first match from the given position, and -1 when there is
  // none.
  const int fractions = FirstAfter(r.lines, kFractionsPass, 0);
  ExpectInOrder(r.lines, {L("fill 0 0 1760 1800 c=15 f=15 w=3"), T(40, 30, 3, "例6 乗法だけの式になおして計算しなさい。"),
                          L(kIntegersPass), L(kNextStepBox), L(kFractionsPass), L(kNextStepBox)});
  // The integers' last example stays beside the fractions: nothing erases the left after it.
  EXPECT_EQ(FirstAfter(r.lines, kIntegersPass, fractions), -1);
  // Matched from the fraction pass onwards, so the fixed example's steps are checked after both
  // drills.
  ExpectInOrder(r.lines,
                {L(kPageErase), T(40, 30, 3, "例6 乗法だけの式になおして計算しなさい。"),
                 TAnyPen(40, 110, 0, "③ 8/(-ﾀ14/5ﾀ)*(-7)"), L(kKeyWaitBox), TAnyPen(67, 190, 0, "=8"), L(kKeyWaitBox),
                 TAnyPen(After(67, "=8"), 190, 3, "*(-ﾀ5/14ﾀ)"), TAnyPen(After(67, "=8*(-ﾀ5/14ﾀ)"), 190, 0, "*(-7)"),
                 L(kKeyWaitBox), TAnyPen(67, 270, 0, "=+(8*ﾀ5/14ﾀ*7)"), L(kKeyWaitBox), TAnyPen(67, 350, 0, "=+(4*ﾀ5/1ﾀ*1)="),
                 T(352, 350, 5, "20"), L(kKeyWaitBox), T(600, 200, 7, "教科書P49 問7　をしなさい。"), L(kItemLine)},
                fractions);
  // Four keys leave the fixed example waiting, so the prompt appears only for the initial choice.
  EXPECT_EQ(Count(Unit4(kThroughBothDrills + Keys(4)).lines, kItemLine), 1u);
}

TEST(PelliqUnit4Replay, EveryItemReturnsToTheMenuAndEightToTheMainMenu) {
  // Each item with the keys that finish it: item 4 ended with 1 and a key, item 6 through both
  // drills and its fixed example, then 8.
  const std::string all = "1{enter}" + Keys(15) + "2{enter}" + Keys(8) + "3{enter}" + Keys(6) + "4{enter}" + Keys(7) +
                          "1{enter}x" + "5{enter}" + Keys(12) + kThroughBothDrills + Keys(5) + "7{enter}" + Keys(24) +
                          "8{enter}";
  const Replay r = Unit4(all);
  // One prompt at entry plus one after each of the seven items; 8 then leaves for the main menu,
  // shown at start-up and at the end.
  EXPECT_EQ(Count(r.lines, kItemLine), 8u);
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);
  EXPECT_GT(Last(r.lines, kMainMenu), Last(r.lines, kItemLine));
}
