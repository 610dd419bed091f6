// Lirrow unit 2, items 6 and 7: the random factorisation drill over every seed of the random
// numbers and end to end (the ladder's key waits, a prime, the next-step prompt), and the
// multiplication table factorised over five pages.
#include <set>
#include <string>
#include <vector>

#include "lessons/lirrow/prime_factorisation.h"
#include "tests/test_lirrow_support.h"

namespace {

using namespace lirrow_test;

const char* const kDrill = "2{enter}6{enter}";
const char* const kTable = "2{enter}7{enter}";
const std::string kDrillErase = "fill 0 0 1320 1300 c=15 f=15";

// Products of different primes among 2, 3, 5, 7, 11 holding 5, 7 or 11, and 6.
std::set<int> DrillNumbers() {
  std::set<int> out = {6};
  for (int mask = 1; mask < 32; ++mask) {
    if ((mask & 0b11100) == 0) continue;
    int n = 1;
    const int primes[] = {2, 3, 5, 7, 11};
    for (int k = 0; k < 5; ++k)
      if (mask & (1 << k)) n *= primes[k];
    out.insert(n);
  }
  return out;
}

TEST(LirrowFactorisationDrill, EverySeedDrawsOneOfTheTwentyNineNumbersWithItsAscendingFactorisation) {
  const std::set<int> numbers = DrillNumbers();
  ASSERT_EQ(numbers.size(), 29u);
  std::set<int> seen;
  for (int seed = 0; seed <= 141; ++seed) {
    Lirrow h("", SeedTime(seed).c_str());
    Lirrow twin("", SeedTime(seed).c_str());
    for (int pass = 0; pass < 6; ++pass) {
      DrawFactorisationNumber(h.s);
      const int n = static_cast<int>(h.s.F_a(5));
      EXPECT_TRUE(numbers.count(n)) << n << " at seed " << seed;
      EXPECT_EQ(Utf8(h.s.TITLE_sa(5)), std::to_string(n));
      EXPECT_EQ(Utf8(h.s.A1_sa(4)), Joined(PrimeFactors(n))) << "seed " << seed;
      // The exponents of 2, 3, 5, 7, 11 in F(1, 2, 3, 4, 6): each 0 or 1, and N their product.
      int product = 1;
      for (const auto& [entry, prime] : std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 5}, {4, 7}, {6, 11}}) {
        const float e = h.s.F_a(static_cast<float>(entry));
        EXPECT_TRUE(e == 0 || e == 1) << "exponent of " << prime << " is " << e;
        if (e == 1) product *= prime;
      }
      EXPECT_EQ(product, n);
      seen.insert(n);
      // Five draws every pass, also when the last two are not used (N = 6).
      for (int k = 0; k < 5; ++k) twin.rt.Rnd();
    }
    EXPECT_EQ(h.rt.Rnd(), twin.rt.Rnd()) << "seed " << seed;
    if (HasFailure()) return;
  }
  EXPECT_EQ(seen, numbers);
}

// The pass at (seed) shows n: its question, its ladder's rows with a key after every rule and
// quotient, and the answer in colour 5 at (88, 110) only after the last of them.
struct DrillCase {
  int seed;
  int n;
  int ladderRows;
  const char* answer;
};

TEST(LirrowFactorisationDrill, TheLadderAsksForTwoKeysARowAndTheAnswerFollowsTheLast) {
  for (const DrillCase& c : {DrillCase{0, 2310, 4, "2310=2*3*5*7*11"}, DrillCase{2, 6, 1, "6=2*3"},
                             DrillCase{7, 11, 0, "11=11"}}) {
    SCOPED_TRACE(c.n);
    const int keys = 1 + 2 * c.ladderRows;
    const Replay r = RunLirrow(kDrill + Keys(keys), SeedTime(c.seed));
    const int page = Last(r.lines, kDrillErase);
    const std::string n = std::to_string(c.n);
    const int heading = ExpectInOrder(r.lines,
                                      {T(44, 30, 0, "Q4 "), TU(After(44, "Q4 "), 30, 3, n),
                                       TU(AfterU(44, "Q4 " + n), 30, 0, " を素因数分解しなさい。"), L(kKeyWaitBox),
                                       T(660, 90, 3, " <素数でわる方法>")},
                                      page);
    EXPECT_EQ(Count(r.lines, kKeyWaitBox), static_cast<size_t>(keys));
    // The rules at the pen width of the moment, 46 below each row, from x 734.
    std::vector<Moment> rows;
    for (int k = 0; k < c.ladderRows; ++k) {
      rows.push_back(L("line 734 " + std::to_string(160 + 64 * k + 46) + " "));
      rows.push_back(L(kKeyWaitBox));
      rows.push_back(L(kKeyWaitBox));
    }
    const int answer = ExpectInOrder(r.lines, rows, heading);
    EXPECT_EQ(Count(r.lines, "line "), static_cast<size_t>(c.ladderRows));
    ExpectInOrder(r.lines, {TU(88, 110, 5, c.answer), L(kNextStepBox)}, answer);
    // One key fewer: no answer yet.
    const Replay early = RunLirrow(kDrill + Keys(keys - 1), SeedTime(c.seed));
    EXPECT_EQ(Find(early.lines, TU(88, 110, 5, c.answer), 0), -1);
  }
}

TEST(LirrowFactorisationDrill, AnyNumberButOneAtThePromptGivesANewNumberAndOneEndsTheItem) {
  // Seed 7 shows 11 first (one key); 2 and a zero denominator each start a new pass.
  const std::string keys = std::string(kDrill) + Keys(1) + "2{enter}" + Keys(9) + "1/0{enter}" + Keys(9) + "1{enter}x";
  const Replay r = RunLirrow(keys, SeedTime(7));
  EXPECT_EQ(Count(r.lines, kDrillErase), 3u);
  EXPECT_EQ(Count(r.lines, kNextStepBox), 3u);
  ExpectInOrder(r.lines, {L(kNextStepBox), L(kKeyWaitBox), T(44, 570, 7, "P13 ②　をやろう。"), L(kItemLine)},
                Last(r.lines, kDrillErase));
  // Without the last key the pointer to the textbook is not drawn yet.
  const Replay before = RunLirrow(keys.substr(0, keys.size() - 1), SeedTime(7));
  EXPECT_EQ(Find(before.lines, T(44, 570, 7, "P13 ②　をやろう。"), 0), -1);
}

// ---- item 7

constexpr float kX0 = 175;  // 40 + the width of "2*2*2"
constexpr float kXR = kX0 + 600 + 10;

float X(int k) { return kX0 + 60 * static_cast<float>(k); }
float Y(int k) { return 150 + 50 * static_cast<float>(k); }
std::string CellFill(int col, int row, int fill) {
  return "fill " + std::to_string(static_cast<int>(X(col))) + " " + std::to_string(static_cast<int>(Y(row))) + " " +
         std::to_string(static_cast<int>(X(col) + 60)) + " " + std::to_string(static_cast<int>(Y(row) + 50)) +
         " c=3 f=" + std::to_string(fill) + " ";
}

TEST(LirrowTableFactorisation, NinetyTwoKeysThroughFivePagesThenTheItemMenu) {
  const Replay done = RunLirrow(kTable + Keys(92));
  EXPECT_EQ(Count(done.lines, kItemLine), 2u);
  EXPECT_GT(Last(done.lines, kItemLine), Last(done.lines, kKeyWaitBox));
  EXPECT_EQ(Count(done.lines, kKeyWaitBox), 92u);
  EXPECT_EQ(Count(RunLirrow(kTable + Keys(91)).lines, kItemLine), 1u);
  // Pages 2 to 5 each erase only right of the table.
  EXPECT_EQ(Count(done.lines, "fill 785 0 2545 1800 c=15 f=15"), 4u);
}

TEST(LirrowTableFactorisation, PageOneMarksTheHeadersAndLabelsEndAtTheTable) {
  EXPECT_EQ(After(40, "  2*2"), kX0);
  EXPECT_EQ(After(40, "2*2*2"), kX0);
  EXPECT_EQ(After(40, "  3*3"), kX0);
  const Replay r = RunLirrow(kTable + Keys(20));
  ExpectInOrder(r.lines, {
                             T(40, 30, 7, "九九表の数を素因数分解しよう。"),
                             L(CellFill(1, 0, 11)),
                             L(CellFill(0, 0, 11)),
                             L(CellFill(0, 1, 11)),
                             L(CellFill(9, 9, 15)),
                             L(kKeyWaitBox),
                             T(kXR, 30, 0, "1は"),
                             T(After(kXR, "1は"), 30, 0, "素数ではない。"),
                             T(X(0), Y(1), 5, "*"),
                             T(X(1), Y(0), 5, "*"),
                             L(CellFill(2, 0, 13)),
                             L(CellFill(0, 2, 13)),
                             L(CellFill(3, 0, 13)),
                             T(kXR, 80, 0, "4="),
                             T(After(kXR, "4="), 80, 3, "2*2"),
                             T(40, Y(4), 3, "  2*2"),
                             T(X(4) - 30, 100, 3, "2*2"),
                             L(CellFill(5, 0, 13)),
                             T(After(kXR, "4=2*2") + 20, 80, 0, "6="),
                             T(40, Y(6), 3, "  2*3"),
                             L(CellFill(7, 0, 13)),
                             T(kXR, 130, 0, "8="),
                             T(40, Y(8), 3, "2*2*2"),
                             T(X(8) - 30, 60, 3, "2*2*2"),
                             T(After(kXR, "8=2*2*2") + 20, 130, 0, "9="),
                             T(X(9) - 30, 100, 3, "3*3"),
                         });
  // Twenty waits on page 1; the twentieth key brings page 2, whose heading waits.
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 21u);
  EXPECT_EQ(Count(r.lines, "fill 785 0 2545 1800"), 1u);
  // 1, 4, 6, 8 and 9 keep their fill 11.
  EXPECT_EQ(Count(r.lines, CellFill(4, 0, 13)), 0u);
}

TEST(LirrowTableFactorisation, RowWalksColourTheirCellsAndWriteEachFactorisation) {
  const Replay r = RunLirrow(kTable + Keys(81));
  // Row 2: only the cell of 2 turns yellow; the products 4 to 18 turn light blue.
  EXPECT_EQ(Count(r.lines, CellFill(1, 2, 13)), 1u);
  for (int c = 2; c <= 9; ++c) EXPECT_EQ(Count(r.lines, CellFill(c, 2, 11)), 1u) << c;
  for (int c = 1; c <= 9; ++c) {
    EXPECT_EQ(Count(r.lines, CellFill(c, 6, 11)), 1u) << c;
    EXPECT_EQ(Count(r.lines, CellFill(c, 9, 11)), 1u) << c;
  }
  const int page4 = Indices(r.lines, "fill 785 0 2545 1800")[2];
  ExpectInOrder(r.lines,
                {T(kXR, 30, 7, "9の段の数を素因数分解しよう。"), L(CellFill(1, 9, 11)), T(kXR, 80, 0, "9="),
                 T(After(kXR, "9="), 80, 3, "3*3"), T(kXR, 480, 0, "81="), T(After(kXR, "81="), 480, 3, "3*3*3*3"),
                 T(kXR, 530, 5, "3*3とかける数を素因数分解"), T(kXR, 580, 5, "した数をかける"),
                 T(kXR, 630, 7, "どんな数の積になりますか？"), L(kKeyWaitBox), L("fill 785 0 2545 1800")},
                page4);
}

TEST(LirrowTableFactorisation, ConclusionContinuesEachListOnItsOwnLine) {
  const Replay r = RunLirrow(kTable + Keys(92));
  const int page5 = Last(r.lines, "fill 785 0 2545 1800");
  ExpectInOrder(r.lines,
                {T(kXR, 30, 0, "九九表の数を素因数分解すると"), T(kXR, 80, 5, "2,3,5,7の積"),
                 T(After(kXR, "2,3,5,7の積"), 80, 0, "になる。"), T(kXR, 140, 7, "九九表にない2けたの整数は？"),
                 T(kXR, 190, 3, "11"), T(After(kXR, "11,13,17"), 190, 3, ",19"), T(kXR, 290, 3, "22"),
                 T(After(kXR, "11,13,17,19"), 190, 3, ",23…"), T(After(kXR, "22"), 290, 3, ",26…"),
                 T(kXR, 240, 5, "2けたの素数"), T(kXR, 340, 5, "2けたの素数の倍数"), L(kItemLine)},
                page5);
}

}  // namespace
