// Orvane unit 5's drills, run pass after pass for every seed that start-up can make (the sum of
// the hours, minutes and seconds: 0 to 141), read back from the screen at every next-step prompt.
// The terms a pass must show come from the same random numbers drawn in the drills' order (a size
// from 1 to 9 and its sign coin, term after term, and the operator draw where there is one); the
// sums are checked on the numbers read from the screen.
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "lessons/orvane/mixed.h"
#include "lessons/orvane/signed_terms.h"
#include "platform/numbers.h"
#include "tests/replay_moments.h"
#include "tests/screen_reader.h"
#include "tests/test_orvane_unit1_support.h"

namespace {

constexpr int kSeeds = 142;

// The random numbers a drill draws, taken in the drill's order from a generator seeded alike.
struct Draws {
  explicit Draws(int seed) { h.rt.Randomize(seed); }
  int Size() { return static_cast<int>(pf::Int(h.rt.Rnd() * 9 + 1)); }
  int Coin() { return static_cast<int>(pf::Int(h.rt.Rnd() * 2 + 1)); }
  int Term() {
    const int size = Size();
    return Coin() == 1 ? -size : size;
  }
  Orvane h;
};

std::string Bare(int v) { return std::to_string(v); }
std::string Signed(int v) { return (v > 0 ? "+" : "") + std::to_string(v); }

// The addends of a row such as "=-6+(+4)+8+(-3)" or "-2-(-8)": each term with the sign before it
// applied, a bracketed number counted with its own sign too.
std::vector<int> Addends(const std::string& row) {
  std::vector<int> out;
  size_t i = row.compare(0, 1, "=") == 0 ? 1 : 0;
  while (i < row.size()) {
    int sign = 1;
    if (row[i] == '+' || row[i] == '-') sign = row[i++] == '-' ? -1 : 1;
    const bool bracket = i < row.size() && row[i] == '(';
    if (bracket) {
      ++i;
      if (row[i] == '+' || row[i] == '-') sign *= row[i++] == '-' ? -1 : 1;
    }
    size_t end = i;
    while (end < row.size() && std::isdigit(static_cast<unsigned char>(row[end]))) ++end;
    if (end == i) {
      ADD_FAILURE() << "no number at " << i << " in " << row;
      return out;
    }
    out.push_back(sign * std::stoi(row.substr(i, end - i)));
    i = end + (bracket ? 1 : 0);
  }
  return out;
}

int Sum(const std::vector<int>& v) {
  int total = 0;
  for (int x : v) total += x;
  return total;
}

// Runs an item for a seed on a key script until it returns (or the keys run out); the screen at
// each next-step prompt, the draw log whole.
struct DrillRun {
  std::vector<screen::Reader> passes;
  std::vector<std::string> lines;
};
DrillRun RunItem(void (*item)(OrvaneState&), int seed, const std::string& keys) {
  Orvane h(keys);
  h.rt.Randomize(seed);
  RunUntilKeysRunOut([&] { item(h.s); });
  DrillRun r;
  r.lines = h.LogLines();
  r.passes = screen::At(r.lines, replay::kNextStepBox);
  return r;
}

// Three passes of the first drill (the second ended by a zero denominator, which counts as 0),
// two of the second; `keys` are the keys a pass waits for before its prompt.
std::string TwoDrills(const std::string& keys) {
  return keys + "0{enter}" + keys + "5/0{enter}" + keys + "1{enter}" + keys + "2{enter}" + keys + "1{enter}";
}
constexpr int kFirstDrillPasses = 3;

}  // namespace

TEST(Unit5Drills, NamingTheTermsListsExactlyTheDrawnTermsWithTheirSigns) {
  for (int seed = 0; seed < kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    const DrillRun r = RunItem(MixedAddSubtractItem2, seed, TwoDrills("x"));
    ASSERT_EQ(r.passes.size(), 5u);
    Draws d(seed);
    std::string lastFirst;
    for (size_t p = 0; p < r.passes.size(); ++p) {
      const screen::Reader& at = r.passes[p];
      const int a = d.Term(), b = d.Term(), c = d.Term();
      ASSERT_TRUE(a != 0 && b != 0 && c != 0);
      const std::string list = Signed(a) + "," + Signed(b) + "," + Signed(c);
      if (p < kFirstDrillPasses) {
        // The first term in brackets with its "+", the list with it too.
        EXPECT_EQ(at.Row(98), "①(" + Signed(a) + ")+(" + Signed(b) + ")+(" + Signed(c) + ")");
        EXPECT_EQ(at.Row(178), list);
        EXPECT_EQ(at.RowColour(178), 3);
        EXPECT_TRUE(at.EmptyIn(0, 258, 1320, 640));
        lastFirst = at.Row(98) + at.Row(178);
      } else {
        // Without brackets the first term is bare; the first drill's last example stays above.
        EXPECT_EQ(at.Row(258), "②" + Bare(a) + Signed(b) + Signed(c));
        EXPECT_EQ(at.Row(338), list);
        EXPECT_EQ(at.Row(98) + at.Row(178), lastFirst);
      }
    }
  }
}

TEST(Unit5Drills, WritingWithoutParenthesesRewritesTheDrawnTermsAndTurnsTheSubtractionRound) {
  int seen[2] = {0, 0};
  for (int seed = 0; seed < kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    const DrillRun r = RunItem(MixedAddSubtractItem4, seed, "x0{enter}x5/0{enter}x1{enter}xx2{enter}xx1{enter}");
    ASSERT_EQ(r.passes.size(), 5u);
    Draws d(seed);
    for (size_t p = 0; p < r.passes.size(); ++p) {
      const screen::Reader& at = r.passes[p];
      if (p < kFirstDrillPasses) {
        const int a = d.Term(), b = d.Term(), c = d.Term();
        EXPECT_EQ(at.Row(98), "①(" + Signed(a) + ")+(" + Signed(b) + ")+(" + Signed(c) + ")");
        EXPECT_EQ(at.Row(178), "=" + Bare(a) + Signed(b) + Signed(c));
        continue;
      }
      const int a = d.Term(), b = d.Term(), c = d.Term(), e = d.Term();
      const int f1 = d.Coin() == 1 ? 1 : -1;
      ++seen[f1 > 0];
      const std::string question = at.Row(258), sum = at.Row(338), plain = at.Row(418);
      EXPECT_EQ(question, "②" + Bare(a) + (f1 > 0 ? "+(" : "-(") + Signed(b) + ")" + Signed(c) + (f1 > 0 ? "-(" : "+(") +
                              Signed(e) + ")");
      // One "+" and one "-" before the brackets; behind "-" the term is negated in the sum.
      const size_t first = question.find('('), second = question.find('(', first + 1);
      EXPECT_NE(question[first - 1], question[second - 1]);
      EXPECT_EQ(sum, "=" + Bare(a) + "+(" + Signed(f1 * b) + ")" + Signed(c) + "+(" + Signed(-f1 * e) + ")");
      EXPECT_EQ(plain, "=" + Bare(a) + Signed(f1 * b) + Signed(c) + Signed(-f1 * e));
      EXPECT_EQ(Sum(Addends(question.substr(std::string("②").size()))), Sum(Addends(plain)));
      EXPECT_EQ(at.RowColour(418), 3);
    }
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

TEST(Unit5Drills, SumsOfTwoTermsNeverShowOppositesOrZero) {
  bool flipped = false;
  for (int seed = 0; seed < kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    const DrillRun r = RunItem(MixedAddSubtractItem6, seed, "x0{enter}x5/0{enter}x2{enter}x1{enter}");
    ASSERT_EQ(r.passes.size(), 4u);
    Draws d(seed);
    for (const screen::Reader& at : r.passes) {
      int a = d.Term(), b = d.Term();
      flipped |= a + b == 0;
      if (a + b == 0) b = -b;
      const std::string row = at.Row(110);
      const size_t eq = row.find('=');
      ASSERT_NE(eq, std::string::npos) << row;
      const std::vector<int> terms = Addends(row.substr(0, eq));
      ASSERT_EQ(terms.size(), 2u) << row;
      EXPECT_NE(terms[0] + terms[1], 0) << row;
      EXPECT_EQ(row, Bare(a) + Signed(b) + "=" + Bare(a + b));
      EXPECT_EQ(at.Row(30), "Q1　次の計算をしなさい。");
    }
  }
  EXPECT_TRUE(flipped);
}

namespace {

// The four addends of the grouped drills as the screen shows them, checked against the rules:
// two of each sign, the second opposite to the first and the fourth to the third, the grouped row
// the first term, its partner of the same sign, then the other two in the question's order, the
// partial sums of opposite signs and never 0, the result their sum. Returns the result.
int CheckGrouped(const std::vector<int>& addends, const std::string& grouped, const std::string& partial,
                 const std::string& result) {
  EXPECT_EQ(addends.size(), 4u);
  if (addends.size() != 4u) return 0;
  int positive = 0;
  for (int v : addends) {
    EXPECT_TRUE(v != 0 && std::abs(v) <= 9) << v;
    positive += v > 0;
  }
  EXPECT_EQ(positive, 2);
  EXPECT_LT(addends[0] * addends[1], 0);
  EXPECT_LT(addends[2] * addends[3], 0);
  const bool thirdFirst = addends[0] * addends[2] > 0;
  const std::vector<int> order = {addends[0], thirdFirst ? addends[2] : addends[3], addends[1],
                                  thirdFirst ? addends[3] : addends[2]};
  EXPECT_EQ(Addends(grouped), order) << grouped;
  const std::vector<int> sums = Addends(partial);
  EXPECT_EQ(sums, (std::vector<int>{order[0] + order[1], order[2] + order[3]})) << partial;
  if (sums.size() == 2u) {
    EXPECT_LT(sums[0] * sums[1], 0) << partial;
  }
  // Bare where a number stands first after "=", signed after it.
  EXPECT_EQ(grouped, "=" + Bare(order[0]) + Signed(order[1]) + Signed(order[2]) + Signed(order[3]));
  EXPECT_EQ(partial, "=" + Bare(order[0] + order[1]) + Signed(order[2] + order[3]));
  EXPECT_EQ(result, "=" + Bare(Sum(addends)));
  return Sum(addends);
}

}  // namespace

TEST(Unit5Drills, FourTermsAreTwoOfEachSignAndAddUpBySign) {
  bool zero = false;
  for (int seed = 0; seed < kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    const DrillRun r = RunItem(MixedAddSubtractItem6, seed, "x1{enter}xx" "xxxx0{enter}xxxx5/0{enter}xxxx1{enter}");
    ASSERT_EQ(r.passes.size(), 4u);
    for (size_t p = 1; p < r.passes.size(); ++p) {
      const screen::Reader& at = r.passes[p];
      EXPECT_EQ(at.Row(18), "Q2　次の計算をしなさい。");
      EXPECT_EQ(at.Row(190), "") << "the rule is gone";
      const std::string question = at.Row(98, 0, 760);
      EXPECT_NE(question[0], '+');
      const int result = CheckGrouped(Addends(question), at.Row(178), at.Row(258), at.Row(338));
      zero |= result == 0;
      EXPECT_EQ(at.RowColour(338), 3);
      EXPECT_EQ(at.Row(98, 760), "②正の項どうし、");
      EXPECT_EQ(at.Row(158) + at.Row(218), "負の項どうしを先に計算する");
    }
  }
  EXPECT_TRUE(zero) << "a result of 0 is shown like any other";
}

TEST(Unit5Drills, ExpressionsWithParenthesesGoThroughEveryStepToTheirValue) {
  bool zero = false;
  for (int seed = 0; seed < kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    const DrillRun r = RunItem(MixedAddSubtractItem8, seed, "xxxxxxxx0{enter}xxxxxxxx5/0{enter}xxxxxxxx1{enter}");
    ASSERT_EQ(r.passes.size(), 3u);
    for (const screen::Reader& at : r.passes) {
      const std::string question = at.Row(98, 0, 760);
      // a op (b) c op (d): the operators before the brackets differ.
      const size_t first = question.find('('), second = question.find('(', first + 1);
      ASSERT_TRUE(first != std::string::npos && second != std::string::npos) << question;
      EXPECT_NE(question[first - 1], question[second - 1]) << question;
      EXPECT_NE(question[first + 1], question[first + 2]) << "the bracketed numbers carry their signs";
      // The working left of the hints, which start at x 792.
      const std::string asSumRow = at.Row(178, 0, 760), plainRow = at.Row(258, 0, 760);
      const std::vector<int> plain = Addends(plainRow);
      EXPECT_EQ(Addends(question), plain);
      EXPECT_EQ(Addends(asSumRow), plain);
      EXPECT_EQ(asSumRow.substr(asSumRow.find('(') - 1, 2), "+(") << asSumRow;
      EXPECT_EQ(asSumRow.substr(asSumRow.rfind('(') - 1, 2), "+(") << asSumRow;
      EXPECT_EQ(plainRow.find('('), std::string::npos);
      const int result = CheckGrouped(plain, at.Row(338), at.Row(418), at.Row(498));
      zero |= result == 0;
      EXPECT_EQ(at.RowColour(498), 3);
      EXPECT_EQ(at.Row(98, 760) + at.Row(178, 760) + at.Row(258, 760), "①加法になおす②かっこのない式にする③正の項どうし、");
    }
  }
  EXPECT_TRUE(zero);
}

// The generators alone: the texts they leave for the pages.
TEST(Unit5Drills, GeneratorsLeaveSignedTextsAndTheFirstTermBare) {
  Orvane h;
  auto& s = h.s;
  for (int k = 0; k < 2000; ++k) {
    DrawThreeTerms(s);
    ASSERT_EQ(s.A1_sa(11), Signed(static_cast<int>(s.T_a(1))));
    ASSERT_EQ(s.A1_sa(1), Bare(static_cast<int>(s.T_a(1))));
    DrawGroupedFourTerms(s);
    for (int i : {2, 3, 4, 5, 6, 7, 8, 10}) ASSERT_EQ(s.A1_sa(i), Signed(static_cast<int>(s.T_a(i)))) << i;
    for (int i : {1, 9, 11}) ASSERT_EQ(s.A1_sa(i), Bare(static_cast<int>(s.T_a(i)))) << i;
    ASSERT_EQ(s.F_a(2), -s.F_a(1));
    ASSERT_TRUE(s.F_a(1) == 1 || s.F_a(1) == -1);
  }
}
