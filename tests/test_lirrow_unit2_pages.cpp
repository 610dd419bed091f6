// Lirrow unit 2 end to end, items 1 to 5: the entry with its aims page and menu, the pages of
// divisors, multiples and primes (texts placed under earlier texts' ends), the sieve, and the
// factor trees with the tree of 12.
#include <string>
#include <vector>

#include "tests/test_lirrow_support.h"

namespace {

using namespace lirrow_test;

// Prefixed to every replay's keys, so the keys each test passes to Unit2 start inside unit 2
// instead of at the main menu.
const char* const kUnit = "2{enter}";

// A std::string on the right makes the const char* + std::string overload build the full key
// string, so callers pass only the keys after the unit's choice.
Replay Unit2(const std::string& keys) { return RunLirrow(kUnit + keys); }

TEST(LirrowUnit2Replay, AimsPageStaysUnderTheMenuWhichRefusesWhatNamesNoItem) {
  // Item 0 draws the aims page, the next three entries name no item, and the entries are read as
  // numbers, so 16/2 chooses item 8 and leaves the unit.
  const Replay r = Unit2("0{enter}9{enter}-1{enter}1/0{enter}16/2{enter}");
  // The aims text must come after the unit's erase and before an item line, so the menu is drawn
  // over a page that is still showing.
  ExpectInOrder(r.lines, {L(kWholeErase), T(44, 240, 3, "<めあて>"), T(76, 305, 0, "素因数分解できるようになろう。"),
                          L(kItemLine)});
  EXPECT_EQ(Count(r.lines, kItemLine), 5u);  // four refusals; 16/2 is 8, the end item
  EXPECT_EQ(Count(r.lines, kWholeErase), 3u);  // the menu twice and the unit's start: no page erased
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);
  // The main menu's last drawing follows the last item line, so choosing 8 returns to the main
  // menu after the unit's menu, not before it.
  EXPECT_GT(Last(r.lines, kMainMenu), Last(r.lines, kItemLine));
}

TEST(LirrowUnit2Replay, DivisorsAndMultiplesStartLinesUnderTheColumnsOfEarlierTexts) {
  const Replay r = Unit2("1{enter}" + Keys(20));
  // Both 約数 and 倍数 start at columnA, so they form one column that begins 30 units past the end of
  // the heading written at x=40.
  const float columnA = After(40, "<約数と倍数>") + 30;
  // The 3 and 10 drawn at y=360 and 410 share columnB, 60 units past the end of "30=3*10" as if it
  // were written at x=40.
  const float columnB = After(40, "30=3*10") + 60;
  ExpectInOrder(r.lines, {
                             L(kWholeErase), T(40, 30, 7, "Q1 "), T(121, 30, 0, "30人の生徒を3人班に分けると、何班できますか。"),
                             L(kKeyWaitBox), T(121, 80, 0, "30/3=10"), L(kKeyWaitBox),
                             T(After(121, "30/3=10") + 60, 80, 5, "答 10班"), L(kKeyWaitBox),
                             T(40, 130, 7, "<約数と倍数>"), T(columnA, 130, 5, "約数"), L(kKeyWaitBox),
                             T(columnA, 180, 5, "倍数"),
                             T(After(121, "例 3は30の約数") + 60, 230, 3, "30"),
                             T(40, 360, 0, "30=3*"), L(kKeyWaitBox), T(After(40, "30=3*"), 360, 0, "10"), L(kKeyWaitBox),
                             T(columnB, 360, 3, "3"), T(columnB, 410, 3, "10"),
                             T(After(columnB, "10は30の約数") + 60, 410, 3, "30"),
                             T(121, 510, 3, "30"), L(kKeyWaitBox), T(121, 590, 0, "教科書 P12 問1　をしなさい。"),
                             L(kItemLine),
                         });
  // One key-wait box per key, so the 20 keys are used up by the page's own waits and none is left
  // over for the menu.
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 20u);
  // With 19 keys the last wait is never released, so only the item line drawn before choosing item
  // 1 appears.
  EXPECT_EQ(Count(Unit2("1{enter}" + Keys(19)).lines, kItemLine), 1u);
}

TEST(LirrowUnit2Replay, AnswerPagesShowTheirLinesWithTwoKeysAndWithNone) {
  // Item 2 has two waits, so two keys reach its item line.
  const Replay q1 = Unit2("2{enter}" + Keys(2));
  // The search starts at the last whole erase, so these moments must belong to the answer page and
  // not to the menu drawn before it.
  ExpectInOrder(q1.lines, {T(121, 30, 7, "問1の 解答"), L(kKeyWaitBox), T(121, 80, 5, "120=10*12"), L(kKeyWaitBox),
                           T(121, 130, 3, "120は10の倍数であり、12の倍数でもある。"),
                           T(121, 180, 3, "10と12は120の約数である。"), L(kItemLine)},
                Last(q1.lines, kWholeErase));
  // No keys follow the choice: item 4 has to draw its whole page and its item line without
  // waiting.
  const Replay q2 = Unit2("4{enter}");
  // Starting at the first item line skips the unit's opening erase, so the erase that is matched
  // is the one that clears the menu for the answer page.
  ExpectInOrder(q2.lines, {L(kWholeErase), T(132, 30, 7, "問2の 解答"), T(132, 130, 3, "11,13,17,19"), L(kItemLine)},
                Indices(q2.lines, kItemLine)[0]);
  EXPECT_EQ(Count(q2.lines, kKeyWaitBox), 0u);
}

TEST(LirrowUnit2Replay, PrimesPageContinuesUnderTheDefinitionAndEndsUnderTheSieve) {
  // Sixteen keys match the sixteen waits counted below, so the item line at the end is reached.
  const Replay r = Unit2("3{enter}" + Keys(16));
  // columnC is where 素数 written at x=121 ends; the definition and its bracketed note continue from
  // there.
  const float columnC = After(121, "素数");
  // Each piece of the bracket line starts where all the earlier pieces together would end, so
  // pieces in different colours join up without gaps.
  ExpectInOrder(r.lines, {
                             T(40, 140, 7, "問3 "), T(After(40, "問3 "), 140, 0, "31は、1と31以外の数でわり切れますか。"),
                             T(121, 300, 5, "素数"), L(kKeyWaitBox),
                             T(columnC, 300, 0, "…その数自身と１以外に約数をもたない自然数"),
                             T(columnC, 350, 0, "　(ただし、"), T(After(columnC, "　(ただし、"), 350, 3, "１を除く"),
                             T(After(columnC, "　(ただし、１を除く"), 350, 0, "）"),
                             T(After(columnC, "　(ただし、１を除く）"), 350, 5, "約数が2個だけ"), L(kKeyWaitBox),
                             T(121, 420, 0, " 例 2,3,5"), T(121, 490, 7, " 100までに素数はいくつあるだろうか。"),
                             L(kKeyWaitBox), L("fill 0 0 1320 1500 c=15 f=15"), T(172, 10, 7, " <エラトステネスのふるい>"),
                             L(kKeyWaitBox), L(kKeyWaitBox), L(kKeyWaitBox), L(kKeyWaitBox), L(kKeyWaitBox),
                             T(44, 570, 7, "P12 問2　をしなさい。"), L(kItemLine),
                         });
  // Five of the sixteen waits come in a row after the sieve's heading, with no expected text
  // between them.
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 16u);
}

// The fill of the sieve's cell of n (highlighted 8 or plain 15), each time it is drawn.
std::vector<int> SieveFills(const std::vector<std::string>& lines, int n) {
  // Cells are 120 wide in rows of ten from x=40; for n=30, (29 % 10) = 9 gives x = 40 + 1080 =
  // 1120.
  const int x = 40 + 120 * ((n - 1) % 10);
  // Rows are 50 high from y=70; for n=30, 29 / 10 = 2 gives y = 170, so its cell is fill 1120 170
  // 1240 220.
  const int y = 70 + 50 * ((n - 1) / 10);
  const std::string at = "fill " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x + 120) + " " +
                         std::to_string(y + 50) + " c=0 f=";
  std::vector<int> out;
  // Only lines that begin with the cell's exact rectangle and c=0 match; the fill colour is the
  // number right after "f=".
  for (const std::string& l : lines)
    if (l.compare(0, at.size(), at) == 0) out.push_back(std::stoi(l.substr(at.size())));
  return out;
}

// Trial division up to the square root gives the reference for the sieve; 0 and 1 are not prime.
bool IsPrime(int n) {
  if (n < 2) return false;
  for (int d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

TEST(LirrowSieve, AfterItsFourKeysExactlyTheTwentyFivePrimesAreHighlighted) {
  // Eleven keys bring the sieve; its four passes each wait first; the item's own key follows.
  const Replay r = Unit2("3{enter}" + Keys(15));
  // Counts the cells whose last fill is 8, to compare with the 25 primes up to 100.
  int highlighted = 0;
  for (int n = 1; n <= 100; ++n) {
    const std::vector<int> fills = SieveFills(r.lines, n);
    // Every number from 1 to 100 must have its cell drawn at least once; otherwise fills.back()
    // below would have nothing to read.
    ASSERT_FALSE(fills.empty()) << n;
    // The cell's final colour decides the result: 8 for a prime and anything else for a composite
    // or 1.
    EXPECT_EQ(fills.back() == 8, IsPrime(n)) << n;
    highlighted += fills.back() == 8;
    // A prime is drawn once; 1 highlighted with the grid, then plain, and never again.
    if (IsPrime(n)) {
      // A prime is never crossed out, so its cell is drawn only with the grid.
      EXPECT_EQ(fills.size(), 1u) << n;
    }
  }
  // There are 25 primes up to 100, so the loop above and this count have to agree.
  EXPECT_EQ(highlighted, 25);
  // 1 is neither prime nor a multiple of any pass, so it is drawn with the grid and then plain
  // exactly once.
  EXPECT_EQ(SieveFills(r.lines, 1), (std::vector<int>{8, 15}));
  EXPECT_EQ(SieveFills(r.lines, 100), (std::vector<int>{8, 15, 15}));      // by 2 and by 5
  EXPECT_EQ(SieveFills(r.lines, 30), (std::vector<int>{8, 15, 15, 15}));   // by 2, 3 and 5
  EXPECT_EQ(Count(r.lines, kItemLine), 1u);                                // the item's key still waits

  // One key fewer: the pass of 7 waits, and 49 is still highlighted.
  const Replay early = Unit2("3{enter}" + Keys(14));
  // 49 = 7·7 has no factor 2, 3 or 5, so only the pass of 7 could turn it plain.
  EXPECT_EQ(SieveFills(early.lines, 49).back(), 8);
  // 35 is a multiple of 5, so the pass of 5 has already turned it plain.
  EXPECT_EQ(SieveFills(early.lines, 35).back(), 15);
}

TEST(LirrowFactorTrees, TwoTreesFillInOnNineteenKeysAndTheTreeOf12TakesFourMore) {
  // Twenty-three keys release every wait, so the page ends with a second item line after the one
  // drawn before the choice.
  const Replay r = Unit2("5{enter}" + Keys(23));
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 23u);
  EXPECT_EQ(Count(r.lines, kItemLine), 2u);
  // One key fewer leaves the last wait pending, so the closing item line never appears.
  EXPECT_EQ(Count(Unit2("5{enter}" + Keys(22)).lines, kItemLine), 1u);
  // The expected drawing starts at the page's own erase, so fills of the same rectangles drawn on
  // an earlier page cannot match.
  const int page = Last(r.lines, kWholeErase);
  // The digits are written 4 units inside the left edge of their answer boxes, as in T(244 + 4,
  // ...) inside the box that starts at x=244.
  ExpectInOrder(r.lines,
                {
                    T(40, 30, 7, "Q3 "), T(After(40, "Q3 "), 30, 0, "30を素数だけの積で表してみよう。"), L(kKeyWaitBox),
                    T(94, 80, 7, "<みのりさんの考え>"), L(kKeyWaitBox),
                    // the first tree with empty boxes under 3, then its product line and answer boxes
                    L("fill 80 180 170 230 c=0 f=15 w=5"), L("line 170 205 210 175 c=0 w=5"),
                    L("fill 210 150 300 200 c=0 f=13 w=5"), L("fill 210 210 300 260 c=0 f=15 w=5"),
                    L("fill 340 180 430 230 c=0 f=15 w=5"), L("fill 340 240 430 290 c=0 f=15 w=5"),
                    T(94, 330, 3, "30=3*"), L("fill 244 327 279 377 c=0 f=15 w=5"), T(289, 330, 3, "*"),
                    L("fill 326 327 361 377 c=0 f=15 w=5"), L(kKeyWaitBox),
                    T(681, 80, 7, "<そうまさんの考え>"), L(kKeyWaitBox), T(681, 330, 3, "30=5*"),
                    L("fill 831 327 866 377 c=0 f=15 w=5"), L("fill 913 327 948 377 c=0 f=15 w=5"), L(kKeyWaitBox),
                    // the first tree again on its own grid: 10, then its step part by part
                    L("fill 210 210 300 260 c=0 f=15 w=5"), L(kKeyWaitBox), L("fill 210 210 300 260 c=0 f=15 w=5"),
                    L(kKeyWaitBox), L("line 300 235 340 205 c=0 w=5"), L("fill 340 180 430 230 c=0 f=13 w=5"),
                    L(kKeyWaitBox), L("line 300 235 340 265 c=0 w=5"), L("fill 340 240 430 290 c=0 f=13 w=5"),
                    L(kKeyWaitBox), L("fill 244 327 279 377 c=0 f=15 w=5"), T(244 + 4, 330, 5, "2"), L(kKeyWaitBox),
                    L("fill 326 327 361 377 c=0 f=15 w=5"), T(326 + 4, 330, 5, "5"), L(kKeyWaitBox),
                    L("fill 810 210 900 260 c=0 f=15 w=5"), L(kKeyWaitBox), L("fill 810 210 900 260 c=0 f=15 w=5"),
                    L(kKeyWaitBox), L("fill 940 180 1030 230 c=0 f=13 w=5"), L(kKeyWaitBox),
                    L("fill 940 240 1030 290 c=0 f=13 w=5"), L(kKeyWaitBox), T(831 + 4, 330, 5, "2"), L(kKeyWaitBox),
                    T(913 + 4, 330, 5, "3"), L(kKeyWaitBox),
                    T(40, 420, 0, "自然数を素数の積"), T(40, 470, 0, "として表すことを"), T(40, 520, 5, "素因数分解"),
                    T(After(40, "素因数分解"), 520, 0, "するという。"), L(kKeyWaitBox),
                    T(40, 580, 0, "どんな順序で行っても同じ結果になる。"), L(kKeyWaitBox),
                    // the tree of 12 from (520, 380), at the pen width the trees left
                    T(520, 380, 3, "<12の素因数分解>"), L("fill 520 440 608 490 c=0 f=15 w=5"),
                    L("line 608 465 652 465 c=0 w=5"), L("line 608 465 652 525 c=0 w=5"), L(kKeyWaitBox),
                    L("fill 652 440 740 490 c=5 f=4 w=5"), L("fill 652 500 740 550 c=0 f=15 w=5"), L(kKeyWaitBox),
                    L("line 740 525 784 525 c=0 w=5"), L("line 740 525 784 585 c=0 w=5"), L(kKeyWaitBox),
                    L("fill 784 500 872 550 c=5 f=4 w=5"), L("fill 784 560 872 610 c=5 f=4 w=5"), L(kKeyWaitBox),
                    T(920, 560, 3, "12=2*2*3"), L(kItemLine),
                },
                page);
}

}  // namespace
