// Orvane unit 3 end to end: the laws-of-addition unit from the main menu, its item menu and its
// five pages with their keys, places, colours and underline marks.
#include <string>
#include <vector>

#include "tests/replay_moments.h"

namespace {

using namespace replay;

// The erase that opens each page of unit 3's items; a count of zero in a replay shows that no item
// ran.
const std::string kErase1320 = "fill 0 0 1320 1300 c=15 f=15";

// Chooses unit 3 in the main menu first, so each replay's `keys` start at the unit's item menu.
Replay Unit3(const std::string& keys) { return Waiting("orvane", "3{enter}" + keys); }

// A mark: a line of pen width 8.
Moment Mark(int x1, int y, int x2, int c) {
  return L("line " + std::to_string(x1) + " " + std::to_string(y) + " " + std::to_string(x2) + " " + std::to_string(y) +
           " c=" + std::to_string(c) + " w=8");
}

// An item needs exactly `keys` keys: one fewer leaves it unfinished, with no item line after it.
void ExpectKeys(const char* item, int keys) {
  // The item is chosen, and then exactly `keys` single keys are pressed.
  const Replay done = Unit3(std::string(item) + "{enter}" + Repeat("x", keys));
  // Each key the item waits on draws one key-wait box, so the box count must equal `keys`.
  EXPECT_EQ(Count(done.lines, kKeyWaitBox), static_cast<size_t>(keys)) << item;
  // One item line comes from entering the unit and a second from the menu coming back after the
  // item ends.
  EXPECT_EQ(Count(done.lines, kItemLine), 2u) << item;
  // The menu must return only after the final wait; an item line before that wait would mean the
  // item ended a key early.
  EXPECT_GT(Last(done.lines, kItemLine), Last(done.lines, kKeyWaitBox)) << item;
  // With one key short, only the entry's item line is drawn, because the item is still waiting.
  EXPECT_EQ(Count(Unit3(std::string(item) + "{enter}" + Repeat("x", keys - 1)).lines, kItemLine), 1u) << item;
}

}  // namespace

TEST(Unit3Replay, EntryShowsTheAimsPageAndTheMenuTakesOnlyOneToSix) {
  // The keys 0, 7, -3 and 1/0 are each refused at the item menu, and 6 then leaves for the main
  // menu.
  const Replay r = Unit3("0{enter}7{enter}-3{enter}1/0{enter}6{enter}");
  ExpectInOrder(r.lines, {L(kMainMenu), L("fill 0 54 1440 900 c=15 f=15"), T(44, 240, 3, "<めあて>"),
                          T(76, 305, 0, "3つ以上の数の加法を工夫して計算しよう。"), L(kItemLine), L(kItemBarErase)});
  EXPECT_EQ(Count(r.lines, kItemLine), 5u);  // four refusals, the zero denominator among them
  EXPECT_EQ(Count(r.lines, kErase1320), 0u);
  // The main menu is drawn once at start-up and once after 6.
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);
  EXPECT_GT(Last(r.lines, kMainMenu), Last(r.lines, kItemLine));
}

TEST(Unit3Replay, EveryItemTakesItsKeysAndComesBackToTheItemMenu) {
  // These are the key counts of items 1 to 5: 13, 4, 4, 1 and 7.
  for (const auto& [item, keys] : std::vector<std::pair<const char*, int>>{{"1", 13}, {"2", 4}, {"3", 4}, {"4", 1}, {"5", 7}})
    ExpectKeys(item, keys);
}

TEST(Unit3Replay, ThreeOrdersUnderlineEachComputationOnItsKey) {
  // The page is drawn whole before the first wait; the remaining twelve keys each reveal one
  // answer phrase or one underline.
  const Replay r = Unit3("1{enter}" + Repeat("x", 13));
  ExpectInOrder(r.lines, {
                             L(kErase1320), T(44, 18, 0, "問　①～③はどんな計算のくふうをしていますか。"),
                             T(44, 93, 3, "①"), TAnyPen(78, 93, 0, "(+3)+(-9)"), TAnyPen(321, 93, 0, "+(+7)"),
                             TAnyPen(44, 153, 0, "=(-6)+(+7)"), TAnyPen(44, 213, 0, "=+1"), T(44, 288, 3, "②"),
                             TAnyPen(78, 288, 0, "(+3)+"), TAnyPen(213, 288, 0, "(-9)+(+7)"),
                             TAnyPen(44, 348, 0, "=(+3)+(-2)"), TAnyPen(44, 408, 0, "=+1"), T(704, 93, 3, "③"),
                             TAnyPen(738, 93, 0, "(+3)+(-9)+(+7)"), TAnyPen(704, 153, 0, "="),
                             TAnyPen(736, 153, 0, "(+3)+"), TAnyPen(871, 153, 0, "(+7)"), TAnyPen(979, 153, 0, "+(-9)"),
                             TAnyPen(704, 213, 0, "=(+10)+(-9)"), TAnyPen(704, 273, 0, "=+1"), L(kKeyWaitBox),
                             T(396, 393, 7, "①は、"), L(kKeyWaitBox), Mark(78, 143, 321, 7), L(kKeyWaitBox),
                             TAnyPen(After(396, "①は、"), 393, 7, "前から順番に計算している。"), L(kKeyWaitBox),
                             T(44, 483, 7, "②は、"), L(kKeyWaitBox), Mark(213, 338, 456, 3), L(kKeyWaitBox),
                             TAnyPen(After(44, "②は、"), 483, 3, "後ろから計算している。"), L(kKeyWaitBox),
                             TAnyPen(After(44, "②は、後ろから計算している。"), 483, 5, "(加法の結合法則)"), L(kKeyWaitBox),
                             T(44, 558, 7, "③は、"), L(kKeyWaitBox), Mark(871, 203, 1114, 3), L(kKeyWaitBox),
                             TAnyPen(After(44, "③は、"), 558, 3, "入れかえて"), L(kKeyWaitBox),
                             Mark(736, 213, 979, 7), L(kKeyWaitBox),
                             TAnyPen(After(44, "③は、入れかえて"), 558, 7, "正の数どうし計算している。"), L(kKeyWaitBox),
                             TAnyPen(After(44, "③は、入れかえて正の数どうし計算している。"), 558, 5, "(加法の交換法則)"),
                             L(kItemLine),
                         });
}

TEST(Unit3Replay, GroupingPagesUnderlineTheMovedTermsThenTheGroups) {
  // Item 2 underlines the swapped terms, states the first rule, underlines both groups on a single
  // key and then states the second rule.
  const Replay bySign = Unit3("2{enter}" + Repeat("x", 4));
  ExpectInOrder(bySign.lines, {
                                  L(kErase1320), T(44, 18, 0, "問　次の計算はどんなくふうをしていますか。"),
                                  T(44, 93, 3, "　"), TAnyPen(78, 93, 0, "(+3)+(-8)+(+7)+(-5)"),
                                  TAnyPen(44, 153, 0, "=(+3)+"), TAnyPen(211, 153, 0, "(+7)+(-8)"),
                                  TAnyPen(454, 153, 0, "+(-5)"), TAnyPen(44, 213, 0, "=｛"),
                                  TAnyPen(110, 213, 0, "(+3)+(+7)"), TAnyPen(353, 213, 0, "｝+｛"),
                                  TAnyPen(448, 213, 0, "(-8)+(-5)"), TAnyPen(691, 213, 0, "｝"),
                                  TAnyPen(44, 273, 0, "=(+10)+(-13)"), TAnyPen(44, 333, 0, "=-3"), L(kKeyWaitBox),
                                  Mark(211, 203, 454, 3), L(kKeyWaitBox), T(44, 423, 3, "①加法の交換法則を使っている。"),
                                  L(kKeyWaitBox),
                                  // one key, two marks: the braces between them stay without one
                                  Mark(110, 263, 353, 3), Mark(448, 263, 691, 3), L(kKeyWaitBox),
                                  T(44, 493, 3, "②正の数どうし、負の数どうしを先に計算している。"), L(kItemLine),
                              });
  // Item 3 keeps item 2's layout; its second mark covers (+6)+(-6) and its last line says that
  // pair sums to 0.
  const Replay opposites = Unit3("3{enter}" + Repeat("x", 4));
  ExpectInOrder(opposites.lines, {
                                     L(kErase1320), T(44, 93, 3, "　"), TAnyPen(78, 93, 0, "(+6)+(-18)+(-6)"),
                                     TAnyPen(211, 153, 0, "(-6)+(-18)"), TAnyPen(110, 213, 0, "(+6)+(-6)"),
                                     TAnyPen(353, 213, 0, "｝+(-18)"), TAnyPen(44, 273, 0, "=0+(-18)"),
                                     TAnyPen(44, 333, 0, "=-18"), L(kKeyWaitBox), Mark(211, 203, 481, 3), L(kKeyWaitBox),
                                     T(44, 423, 3, "①加法の交換法則を使っている。"), L(kKeyWaitBox),
                                     Mark(110, 263, 353, 3), L(kKeyWaitBox), TAnyPen(44, 493, 3, "②(+6)+(-6)=0を使っている。"),
                                     L(kItemLine),
                                 });
}

TEST(Unit3Replay, MarkedItemsLeaveThePenAt8AndDrawTheSamePageTwice) {
  // Only items 1 to 3 draw marks, and the marks are what leave pen width 8 behind.
  for (const auto& [item, keys] : std::vector<std::pair<std::string, int>>{{"1", 13}, {"2", 4}, {"3", 4}}) {
    SCOPED_TRACE(item);
    const std::string once = item + "{enter}" + Repeat("x", keys);
    // The item is run twice in a row, then 0 is refused at the menu, which makes it erase its item
    // bar once more.
    const Replay r = Unit3(once + once + "0{enter}");
    // The item bar is erased after the next choice with the pen the item left.
    EXPECT_GT(FirstAfter(r.lines, "fill 0 657 992 720 c=15 f=15 w=8", Last(r.lines, "line ")), 0);
    // Both runs draw the same page (their strokes apart: the second starts with pen 8).
    std::vector<std::vector<std::string>> pages;
    // Each page runs from its erase up to the next item line.
    for (int from : Indices(r.lines, kErase1320)) {
      std::vector<std::string> page;
      // WithoutPen drops the pen from each line, so the second run, which starts at width 8, can
      // be compared with the first.
      for (int k = from; k < FirstAfter(r.lines, kItemLine, from); ++k) page.push_back(WithoutPen(r.lines[k]));
      pages.push_back(page);
    }
    ASSERT_EQ(pages.size(), 2u);
    // Equal pages show that the first run leaves no state behind that changes what the second run
    // draws.
    EXPECT_EQ(pages[0], pages[1]);
  }
}

TEST(Unit3Replay, SummaryWaitsOnceBeforeSendingThePupilToQuestion5) {
  // The summary waits once, after all its rules are drawn; the single key reveals the textbook
  // prompt.
  const Replay r = Unit3("4{enter}x");
  ExpectInOrder(r.lines, {
                             L(kErase1320), T(88, 18, 5, "<加法の計算法則>"), T(44, 93, 3, "① 加法の結合法則"),
                             T(132, 153, 0, "どこから計算してもよい。( )をどこにつけてもよい。"),
                             T(44, 228, 3, "② 加法の交換法則"), T(44, 288, 0, " 　順番を交換することがでる。"),
                             T(88, 378, 5, "<計算の工夫>"), T(44, 453, 3, "① 正の数どうし、負の数どうしを先に計算する。"),
                             T(44, 528, 3, "② たして０になる計算を利用する。"), L(kKeyWaitBox),
                             T(44, 580, 7, "教科書P31 問5　をしなさい。"), L(kItemLine),
                         });
  // Without that key the prompt never appears, so the item is still waiting.
  EXPECT_EQ(Count(Unit3("4{enter}").lines, TextOps(44, 580, 7, "教科書P31 問5　をしなさい。").front()), 0u);
}

TEST(Unit3Replay, Question5AnswersRevealOneLineAKey) {
  // Each key reveals one further line of the two worked answers, and the final results are drawn
  // in colour 5.
  const Replay r = Unit3("5{enter}" + Repeat("x", 7));
  ExpectInOrder(r.lines, {
                             L(kErase1320), T(108, 18, 3, "問5 解答"), T(36, 93, 3, "(1)　"),
                             TAnyPen(151, 93, 0, "(+5)+(-9)+(-7)+(+6)"), L(kKeyWaitBox),
                             TAnyPen(108, 153, 0, "=(+5)+(+6)+(-9)+(-7)"), L(kKeyWaitBox),
                             TAnyPen(108, 213, 0, "=(+11)+(-16)"), L(kKeyWaitBox), TAnyPen(108, 273, 5, "=-5"),
                             L(kKeyWaitBox), T(36, 348, 3, "(2)　"), TAnyPen(151, 348, 0, "(-8)+(+5)+(-3)+(+8)+(-1)"),
                             L(kKeyWaitBox), TAnyPen(108, 408, 0, "=(-8)+(+8)+(+5)+(-3)+(-1)"), L(kKeyWaitBox),
                             TAnyPen(108, 468, 0, "=0+(+5)+(-4)"), L(kKeyWaitBox), TAnyPen(108, 528, 5, "=+1"),
                             L(kItemLine),
                         });
  EXPECT_EQ(After(36, "(1)　"), 151);
}
