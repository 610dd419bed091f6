// The figure toolkit's computations: the crossing of two lines, prime factorisation and the
// divisor list, checked on the globals and arrays they leave.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "figures/figures.h"
#include "tests/harness.h"

namespace {

// ---------------------------------------------------------------- crossing of two lines

struct Lines {
  // Line A runs from (ax1, ay1) to (ax2, ay2) and line B from (bx1, by1) to (bx2, by2).
  float ax1, ay1, ax2, ay2, bx1, by1, bx2, by2;
};

// Loads the eight coordinates into the globals that IntersectLines reads: A's points go to TAKASA,
// BX and YA, CX, and B's to CCC0, DX and X21, XII1. The tests read the crossing back from AY1 (x)
// and BY1 (y).
void Intersect(SharedState& s, const Lines& l) {
  s.TAKASA = l.ax1;
  s.BX = l.ay1;
  s.YA = l.ax2;
  s.CX = l.ay2;
  s.CCC0 = l.bx1;
  s.DX = l.by1;
  s.X21 = l.bx2;
  s.XII1 = l.by2;
  IntersectLines(s);
}

// Preset into AY1 and BY1 before each call, so a case where the function writes no result shows
// this value still in place.
constexpr float kKept = -77;  // the value the results held before the call

// Worked first case: A has slope -192/160 = -1.2 and intercept 572 + 1.2*720 = 1436, and B is
// level at 460, so x = (1436 - 460)/1.2 = 976/1.2 ≈ 813.33. The slope-1000 case checks that a
// computed slope equal to the vertical mark is still crossed as a sloping line.
TEST(IntersectLines, CrossingsParallelsAndVerticals) {
  struct Case {
    const char* what;
    Lines l;
    float x, y;
  } cases[] = {
      {"sloping line and sea level", {720, 572, 880, 380, 760, 460, 840, 460}, 976.0f / 1.2f, 460},
      {"vertical A, sloping B", {100, 0, 100, 50, 0, 1, 1, 3}, 100, 201},
      {"sloping A, vertical B", {0, 1, 1, 3, 100, 0, 100, 50}, 100, 201},
      {"vertical A, horizontal B", {30, 0, 30, 50, 0, 7, 9, 7}, 30, 7},
      {"horizontal A, vertical B", {0, 7, 9, 7, 30, 0, 30, 50}, 30, 7},
      {"A two equal points: the level through them", {4, 11, 4, 11, 0, 1, 1, 3}, 5, 11},
      {"a slope of exactly 1000 is no vertical line", {0, 0, 1, 1000, 0, 500, 10, 500}, 0.5f, 500},
      {"both horizontal: no crossing", {0, 1, 5, 1, 0, 2, 5, 2}, kKept, kKept},
      {"equal slopes: no crossing", {0, 0, 1, 2, 0, 5, 1, 7}, kKept, kKept},
      {"both vertical: B's x, no y", {3, 0, 3, 9, 8, 0, 8, 9}, 8, kKept},
  };
  for (const auto& c : cases) {
    Started<> t;
    t.s.AY1 = kKept;
    t.s.BY1 = kKept;
    Intersect(t.s, c.l);
    // A tolerance of 1e-3 absorbs single-precision rounding in the division, such as 976/1.2.
    EXPECT_NEAR(t.s.AY1, c.x, 1e-3f) << c.what;
    EXPECT_NEAR(t.s.BY1, c.y, 1e-3f) << c.what;
    // The parameters are left as given.
    EXPECT_EQ(t.s.TAKASA, c.l.ax1) << c.what;
    // Only the first and last of the eight inputs are checked; both must come back unchanged.
    EXPECT_EQ(t.s.XII1, c.l.by2) << c.what;
  }
}

// GX2 and GY2 hold line A's slope and intercept, here -1.2 and 1436 as traced above. For a
// vertical A, GX2 takes the mark 1000 and GY2 is not written.
TEST(IntersectLines, LeavesLineAsSlopeAndIntercept) {
  Started<> t;
  Intersect(t.s, {720, 572, 880, 380, 760, 460, 840, 460});
  EXPECT_NEAR(t.s.GX2, -1.2f, 1e-6f);
  EXPECT_NEAR(t.s.GY2, 1436, 1e-3f);
  Intersect(t.s, {100, 0, 100, 50, 0, 1, 1, 3});
  EXPECT_EQ(t.s.GX2, 1000);  // the mark of a vertical line
  EXPECT_NEAR(t.s.GY2, 1436, 1e-3f);  // which has no intercept: the earlier one stays
}

// ---------------------------------------------------------------- prime factorisation

struct Factor {
  // One column of R1A_a: row 1 holds the prime and row 2 its exponent.
  float prime, exponent;
};

// Y7 counts the primes found. Columns 1 to 9 hold primes and exponents, and column 10 holds what
// is left after trial division by Q_a(1..9) = 2..23, with exponent 1. So 29 stays whole, 58 leaves
// 29, and 841 = 29² is left undivided. TX and TJ end as |n| for every case.
TEST(FactorIntoPrimes, PrimesExponentsAndWhatIsLeft) {
  struct Case {
    float n;
    std::vector<Factor> factors;
    float leftOver;
  } cases[] = {
      {12, {{2, 2}, {3, 1}}, 1},
      {-12, {{2, 2}, {3, 1}}, 1},
      {1, {}, 1},
      {5, {{5, 1}}, 1},
      {23, {{23, 1}}, 1},
      {16, {{2, 4}}, 1},
      {100, {{2, 2}, {5, 2}}, 1},
      {2310, {{2, 1}, {3, 1}, {5, 1}, {7, 1}, {11, 1}}, 1},
      {29, {}, 29},
      {58, {{2, 1}}, 29},
      {841, {}, 841},
      {9699690, {{2, 1}, {3, 1}, {5, 1}, {7, 1}, {11, 1}, {13, 1}, {17, 1}, {19, 1}}, 1},
      {4600, {{2, 3}, {5, 2}, {23, 1}}, 1},
  };
  for (const auto& c : cases) {
    Started<> t;
    t.s.TX = c.n;
    FactorIntoPrimes(t.s);
    // A wrong count stops this case, because the column checks below would then index the expected
    // factors against the wrong layout.
    ASSERT_EQ(t.s.Y7, static_cast<float>(c.factors.size())) << c.n;
    for (int k = 1; k <= 9; ++k) {
      const bool found = k <= static_cast<int>(c.factors.size());
      EXPECT_EQ(t.s.R1A_a(1, k), found ? c.factors[k - 1].prime : 0) << c.n << " column " << k;
      EXPECT_EQ(t.s.R1A_a(2, k), found ? c.factors[k - 1].exponent : 0) << c.n << " column " << k;
    }
    EXPECT_EQ(t.s.R1A_a(1, 10), c.leftOver) << c.n;
    EXPECT_EQ(t.s.R1A_a(2, 10), 1) << c.n;
    EXPECT_EQ(t.s.TX, std::fabs(c.n)) << c.n;
    EXPECT_EQ(t.s.TJ, std::fabs(c.n)) << c.n;
    EXPECT_EQ(t.s.XW, 10) << c.n;
    EXPECT_EQ(t.s.EY, 11) << c.n;
    const float primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23};
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(t.s.Q_a(k), primes[k - 1]);
  }
}

// Factorising 2310 fills five columns, and the later 12 needs two. Columns 3 to 9 must be zeroed
// rather than keep 5, 7 and 11.
TEST(FactorIntoPrimes, NothingOfAnEarlierResultRemains) {
  Started<> t;
  t.s.TX = 2310;
  FactorIntoPrimes(t.s);
  t.s.TX = 12;
  FactorIntoPrimes(t.s);
  EXPECT_EQ(t.s.Y7, 2);
  for (int k = 3; k <= 9; ++k) {
    EXPECT_EQ(t.s.R1A_a(1, k), 0) << k;
    EXPECT_EQ(t.s.R1A_a(2, k), 0) << k;
  }
}

// Values below 1 in magnitude find no prime and land whole, as |n|, in column 10.
TEST(FactorIntoPrimes, ZeroStopsWithNoPrimes) {
  for (float n : {0.0f, 0.3f, -0.4f}) {
    Started<> t;
    t.s.TX = n;
    FactorIntoPrimes(t.s);  // returns: it used to divide 0 by 2 for ever
    EXPECT_EQ(t.s.Y7, 0) << n;
    EXPECT_EQ(t.s.R1A_a(1, 1), 0) << n;
    EXPECT_EQ(t.s.R1A_a(2, 1), 0) << n;
    EXPECT_EQ(t.s.R1A_a(1, 10), std::fabs(n)) << n;
    EXPECT_EQ(t.s.TX, std::fabs(n)) << n;
  }
}

// Values too large to factorise, infinity and NaN, must throw pf::RuntimeError with kErrOverflow.
// ADD_FAILURE records it if the call returns instead.
TEST(FactorIntoPrimes, NumberBeyondTheTrialsIsARuntimeError) {
  for (float n : {3e9f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    Started<> t;
    t.s.TX = n;
    try {
      FactorIntoPrimes(t.s);
      ADD_FAILURE() << n << " returned";
    } catch (const pf::RuntimeError& e) {
      EXPECT_EQ(e.code, pf::kErrOverflow) << n;
    }
  }
}

// ---------------------------------------------------------------- divisor list

TEST(ListDivisors, DivisorsAscendingWithTheirCofactors) {
  // The input goes in XII1. XW receives the count, GY5_a the divisors in ascending order and
  // t0014_a each cofactor n/d.
  struct Case {
    float n;
    std::vector<float> divisors;
  } cases[] = {
      {12, {1, 2, 3, 4, 6, 12}},
      {70, {1, 2, 5, 7, 10, 14, 35, 70}},
      {63, {1, 3, 7, 9, 21, 63}},
      {110, {1, 2, 5, 10, 11, 22, 55, 110}},
      {-12, {1, 2, 3, 4, 6, 12}},
      {13, {1, 13}},
      {1, {1}},
      {36, {1, 2, 3, 4, 6, 9, 12, 18, 36}},
      {2.5f, {}},
      {0.5f, {}},
  };
  // Entry 1 is preset to -1 so that non-integers such as 2.5 and 0.5, which yield no divisors, can
  // be seen to write nothing.
  for (const auto& c : cases) {
    Started<> t;
    t.s.GY5_a(1) = -1;
    t.s.t0014_a(1) = -1;
    t.s.XII1 = c.n;
    ListDivisors(t.s);
    const float n = std::fabs(c.n);
    ASSERT_EQ(t.s.XW, static_cast<float>(c.divisors.size())) << c.n;
    for (size_t k = 1; k <= c.divisors.size(); ++k) {
      EXPECT_EQ(t.s.GY5_a(k), c.divisors[k - 1]) << c.n << " entry " << k;
      EXPECT_EQ(t.s.t0014_a(k), n / c.divisors[k - 1]) << c.n << " entry " << k;
    }
    if (c.divisors.empty()) {
      EXPECT_EQ(t.s.GY5_a(1), -1) << c.n;
      EXPECT_EQ(t.s.t0014_a(1), -1) << c.n;
    }
    EXPECT_EQ(t.s.XII1, n) << c.n;
  }
}

// Zero gets one trial with divisor 1 and cofactor 0/1 = 0, giving a count of 1.
TEST(ListDivisors, ZeroHasTheOneTrialOfOne) {
  Started<> t;
  t.s.XII1 = 0;
  ListDivisors(t.s);
  EXPECT_EQ(t.s.XW, 1);
  EXPECT_EQ(t.s.GY5_a(1), 1);
  EXPECT_EQ(t.s.t0014_a(1), 0);
}

// For 12 the lists are 1, 2, 3, 4, 6, 12. For 10 only entries 1 to 4 are rewritten as 1, 2, 5, 10.
// Entries 5 and 6 keep 6 and 12 with their cofactors 2 and 1.
TEST(ListDivisors, EntriesAboveTheCountKeepWhatTheyHeld) {
  Started<> t;
  t.s.XII1 = 12;
  ListDivisors(t.s);
  t.s.XII1 = 10;
  ListDivisors(t.s);
  EXPECT_EQ(t.s.XW, 4);
  EXPECT_EQ(t.s.GY5_a(5), 6);
  EXPECT_EQ(t.s.GY5_a(6), 12);
  EXPECT_EQ(t.s.t0014_a(5), 2);
  EXPECT_EQ(t.s.t0014_a(6), 1);
}

// 5040 = 2^4·3^2·5·7 has 5·3·2·2 = 60 divisors. The 50th ascending is the 11th from the top (5040,
// 2520, 1680, 1260, 1008, 840, 720, 630, 560, 504, 420), so it is 420 with cofactor 12, and the
// 49th is 360.
TEST(ListDivisors, MoreDivisorsThanTheListsHoldKeepsTheFirstFifty) {
  Started<> t;
  t.s.XII1 = 5040;  // 60 divisors
  ListDivisors(t.s);
  ASSERT_EQ(t.s.XW, 50);
  EXPECT_EQ(t.s.GY5_a(50), 420);  // the 50th divisor of 5040
  EXPECT_EQ(t.s.t0014_a(50), 12);
  EXPECT_EQ(t.s.GY5_a(49), 360);
}

TEST(ListDivisors, NumberBeyondTheCounterEnds) {
  // The trial divisor cannot count past 2^24 in single precision; the search must still end.
  Started<> t;
  // The divisor count of infinity must come out as zero, and the call must return.
  t.s.XII1 = std::numeric_limits<float>::infinity();
  ListDivisors(t.s);
  EXPECT_EQ(t.s.XW, 0);
}

}  // namespace
