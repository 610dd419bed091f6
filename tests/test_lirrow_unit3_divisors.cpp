// Lirrow unit 3, divisors from the prime factorisation: the two random examples over every seed
// of the random numbers (numbers in their sets, factors ascending, the pairs, the list of
// divisors), the pages of 70 and 63, and the unit end to end from the main menu.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "lessons/lirrow/divisors.h"
#include "tests/test_lirrow_support.h"

namespace {

using namespace lirrow_test;

const char* const kUnit = "3{enter}";
const char* const kExampleQuestion = " の約数を素因数分解を利用して求めなさい。";
const char* const kLead = "素因数分解すると ";

// What a divisor work page of n shows, from the question to the list, on the draw log.
struct WorkPage {
  const char* heading;
  const char* question;
  int n;
  std::vector<int> factors;
  int pairs;
};

std::vector<Moment> PageMoments(const WorkPage& p) {
  const std::string n = std::to_string(p.n);
  const std::string heading = p.heading;
  const std::string product = n + "=" + Joined(p.factors);
  const std::vector<int> divisors = DivisorsOf(p.n);
  std::vector<Moment> m = {
      TAnyPen(40, 30, 7, pf::ToCp932(heading)),
      TU(AfterU(40, heading), 30, 3, n),
      TU(AfterU(40, heading + n), 30, 0, p.question),
      L(kKeyWaitBox),
      T(80, 80, 0, kLead),
      T(800, 140, 3, " <素数でわる方法>"),
      T(AfterU(80, kLead + product) + 40, 80, 0, "だから"),
  };
  float y = 80;
  for (int k = 0; k < p.pairs; ++k) {
    y += 50;
    m.push_back(L(kKeyWaitBox));
    const std::string pair = n + "=" + std::to_string(divisors[k]) + "*" + std::to_string(p.n / divisors[k]);
    m.push_back(TU(80, y, 3, pair));
  }
  y += 50;
  m.push_back(L(kKeyWaitBox));
  m.push_back(T(80, y, 0, "したがって"));
  m.push_back(TU(After(80, "したがって"), y, 3, n));
  m.push_back(T(AfterU(80, "したがって" + n), y, 0, "の約数は、"));
  m.push_back(L(kKeyWaitBox));
  y += 50;
  std::string list;
  for (size_t k = 0; k < divisors.size(); ++k) {
    const std::string d = std::to_string(divisors[k]);
    m.push_back(TU(AfterU(80, list), y, 5, d));
    list += d;
    if (k + 1 < divisors.size()) {
      m.push_back(T(AfterU(80, list), y, 5, ","));
      list += ",";
    }
  }
  return m;
}

// Where the last of the moments ends, so that a test can say what follows the page.
size_t EndOf(const std::vector<std::string>& lines, const std::vector<Moment>& moments, int from = 0) {
  return static_cast<size_t>(ExpectInOrder(lines, moments, from) - 1) + moments.back().block.size();
}

// The factorisation line continues "素因数分解すると " in colour 3.
Moment FactorisationLine(const WorkPage& p) {
  const std::string product = std::to_string(p.n) + "=" + Joined(p.factors);
  return TU(After(80, kLead), 80, 3, product);
}

// Runs one example pass on a started state; the page must end with its list (no comma after it).
void ExpectExamplePage(Lirrow& h, void (*pass)(LirrowState&), const char* heading, int pairs) {
  h.ResetLog();
  pass(h.s);
  const int n = static_cast<int>(h.s.T_a(5));
  const WorkPage page{heading, kExampleQuestion, n, PrimeFactors(n), pairs};
  const std::vector<std::string> lines = h.LogLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().rfind("fill 0 0 1320 1300 c=15 f=15", 0), 0u);
  const std::vector<Moment> moments = PageMoments(page);
  EXPECT_EQ(EndOf(lines, moments), lines.size()) << "nothing follows the last divisor of " << n;
  EXPECT_NE(Find(lines, FactorisationLine(page), 0), -1) << n;
  // The factors shown are the texts A1$(1..) in ascending order, whatever order they were drawn in.
  for (size_t k = 0; k < page.factors.size(); ++k)
    EXPECT_EQ(Utf8(h.s.A1_sa(static_cast<float>(k + 1))), std::to_string(page.factors[k])) << n;
}

TEST(LirrowDivisorExamples, EverySeedGivesNumbersOfTheirSetsWithAscendingFactorsPairsAndAllDivisors) {
  const std::set<int> twoPrimes = {10, 14, 15, 21, 22, 26, 33, 34, 39, 51};
  const std::set<int> threePrimes = {30,  42,  66,  70,  78,  102, 105, 110, 130, 154,
                                     165, 170, 182, 195, 231, 238, 255, 273, 357};
  std::set<int> seenTwo, seenThree;
  for (int seed = 0; seed <= 141; ++seed) {
    Lirrow h(Keys(200), SeedTime(seed).c_str());
    for (int pass = 0; pass < 3; ++pass) {
      ExpectExamplePage(h, ShowExampleOfTwoPrimes, "例1-1 ", 2);
      const int n = static_cast<int>(h.s.T_a(5));
      EXPECT_TRUE(twoPrimes.count(n)) << "例1-1 " << n << " at seed " << seed;
      EXPECT_LT(h.s.T_a(1), h.s.T_a(2));  // p is the smaller prime
      seenTwo.insert(n);
    }
    for (int pass = 0; pass < 3; ++pass) {
      ExpectExamplePage(h, ShowExampleOfThreePrimes, "例1-2 ", 4);
      const int n = static_cast<int>(h.s.T_a(5));
      EXPECT_TRUE(threePrimes.count(n)) << "例1-2 " << n << " at seed " << seed;
      EXPECT_EQ(PrimeFactors(n).size(), 3u);
      seenThree.insert(n);
    }
    if (HasFailure()) return;
  }
  EXPECT_EQ(seenTwo, twoPrimes);
  EXPECT_EQ(seenThree, threePrimes);
}

TEST(LirrowDivisorExamples, ExampleWithThirtyAndSixtySixShowTheirPairsAndLists) {
  // 30 = 2*3*5 and 66 = 2*3*11 (whose fourth pair is 6*11): the pages as the pupil reads them.
  for (const int n : {30, 66}) {
    bool found = false;
    for (int seed = 0; seed <= 141 && !found; ++seed) {
      Lirrow h(Keys(200), SeedTime(seed).c_str());
      ShowExampleOfThreePrimes(h.s);
      if (h.s.T_a(5) != n) continue;
      found = true;
      const std::vector<std::string> lines = h.LogLines();
      ExpectInOrder(lines, {T(80, 280, 3, n == 30 ? "30=5*6" : "66=6*11"), T(80, 330, 0, "したがって")});
      EXPECT_EQ(Utf8(h.s.A1_sa(1)) + Utf8(h.s.A1_sa(2)) + Utf8(h.s.A1_sa(3)), n == 30 ? "235" : "2311");
    }
    EXPECT_TRUE(found) << n << " is drawn at some seed";
  }
}

TEST(LirrowDivisorsOf70And63, TwoPagesWithTheirLaddersPairsAndListsOnTwentyTwoKeys) {
  const Replay r = RunLirrow(std::string(kUnit) + "2{enter}" + Keys(22));
  const std::vector<std::string>& lines = r.lines;
  const int item = Indices(lines, kItemBarErase)[0];
  std::vector<Moment> moments = PageMoments({"数学の窓 ", " の約数を求めなさい。", 70, {2, 5, 7}, 4});
  moments.insert(moments.begin(), L("fill 0 0 1320 1300 c=15 f=15"));
  moments.push_back(L(kKeyWaitBox));
  moments.push_back(L("fill 0 0 1320 1300 c=15 f=15"));
  const int page63 = ExpectInOrder(lines, moments, item);
  // The item menu follows the list of 63 without a key.
  const size_t end = EndOf(lines, PageMoments({"数学の窓 ", " の約数を求めなさい。", 63, {3, 3, 7}, 3}), page63);
  ASSERT_LT(end, lines.size());
  EXPECT_EQ(lines[end].rfind(kItemLine, 0), 0u);
  EXPECT_NE(Find(lines, FactorisationLine({"", "", 70, {2, 5, 7}, 4}), item), -1);
  EXPECT_NE(Find(lines, FactorisationLine({"", "", 63, {3, 3, 7}, 3}), page63), -1);
  // Both ladders stand at (844, 210): 70 by 2 then 5, 63 by 3 twice.
  ExpectInOrder(lines, {T(844, 210, 0, "2)"), T(844, 274, 0, "5)"), T(844, 210, 0, "3)"), T(844, 274, 0, "3)")}, item);
  EXPECT_EQ(Count(lines, kKeyWaitBox), 22u);
  EXPECT_EQ(Count(RunLirrow(std::string(kUnit) + "2{enter}" + Keys(21)).lines, kItemLine), 1u);
}

TEST(LirrowUnit3Replay, AimsPageMenuAndItsRefusals) {
  const Replay r = RunLirrow(std::string(kUnit) + "0{enter}4{enter}-1{enter}1/0{enter}");
  ExpectInOrder(r.lines, {L(kWholeErase), T(44, 240, 3, "<めあて>"), T(76, 305, 0, "素因数分解を利用して約数を求めよう。"),
                          L(kItemLine), L(kItemBarErase)});
  EXPECT_EQ(Count(r.lines, kItemLine), 5u);  // four refusals, the zero denominator among them
  EXPECT_EQ(Count(r.lines, "fill 0 0 1320 1300"), 0u);
  const Replay back = RunLirrow(std::string(kUnit) + "3{enter}");
  EXPECT_EQ(Count(back.lines, kMainMenu), 2u);
}

TEST(LirrowUnit3Replay, ItemOneRunsBothDrillsAndEndsWithThePointerToTheTextbook) {
  // 例1-1 twice (2 at its prompt), 1, a key, 例1-2 once with a zero denominator at its prompt
  // (a new pass), then 1; every wait takes an x, which the number entry ignores.
  const std::string keys = std::string(kUnit) + "1{enter}" + Keys(10) + "2{enter}" + Keys(10) + "1{enter}x" + Keys(16) +
                           "1/0{enter}" + Keys(16) + "1{enter}";
  const Replay r = RunLirrow(keys);
  EXPECT_EQ(Count(r.lines, "fill 0 0 1320 1300 c=15 f=15"), 4u);
  EXPECT_EQ(Count(r.lines, kNextStepBox), 4u);
  const int last = Last(r.lines, "fill 0 0 1320 1300");
  ExpectInOrder(r.lines, {TAnyPen(40, 30, 7, "例1-2 "), T(44, 570, 7, "P16 数学の窓1を考えよう。"), L(kItemLine)}, last);
  EXPECT_EQ(Count(r.lines, "text 40 30"), 4u);
}

TEST(LirrowUnit3Replay, ItemTwoAgainRepeatsBothPagesUnchanged) {
  const Replay once = RunLirrow(std::string(kUnit) + "2{enter}" + Keys(22));
  const Replay twice = RunLirrow(std::string(kUnit) + "2{enter}" + Keys(22) + "2{enter}" + Keys(22));
  // From the erase of the bar after the choice to the item menu that follows the page of 63.
  ASSERT_EQ(Count(once.lines, kItemBarErase), 1u);
  ASSERT_EQ(Count(twice.lines, kItemBarErase), 2u);
  const int first = Indices(once.lines, kItemBarErase)[0];
  const int second = Indices(twice.lines, kItemBarErase)[1];
  const std::vector<std::string> a(once.lines.begin() + first, once.lines.end());
  const std::vector<std::string> b(twice.lines.begin() + second, twice.lines.end());
  EXPECT_EQ(a, b);
}

}  // namespace
