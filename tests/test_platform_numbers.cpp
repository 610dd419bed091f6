// Numbers in single precision: VAL, the short number text, INT, the checked division, arrays and
// the random numbers.
#include <gtest/gtest.h>

#include <cfloat>

#include "platform/arrays.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "tests/harness.h"

namespace {

TEST(Val, ReadsTheLeadingNumber) {
  // Val reads an optional minus, then digits with at most one point, and stops at the first other
  // character. Leading spaces are skipped, so " -2.5" reads -2.5 and "1.2.3" reads 1.2. A plus
  // sign, a second minus, or a sign or point with no digit gives 0.
  struct Case { const char* s; float v; } cases[] = {
      {"", 0},       {"12", 12},     {"-3", -3},     {"3.5", 3.5f},  {"-.5", -0.5f}, {".5", 0.5f},
      {"5.", 5},     {"1.2.3", 1.2f}, {"12abc", 12},  {"abc", 0},     {"-", 0},       {".", 0},
      {"-.", 0},     {"-x", 0},      {"--1", 0},     {"1-2", 1},     {"3/4", 3},     {"+4", 0},
      {" 7", 7},     {" -2.5", -2.5f}, {"0.1", 0.1f}, {"007", 7},
  };
  for (const auto& c : cases) EXPECT_EQ(pf::Val(c.s), c.v) << '"' << c.s << '"';
  EXPECT_EQ(pf::Val(pf::J("１２")), 0) << "full-width digits are no number";
  // Sixty nines lie far beyond the float range. The result clamps to the largest finite float and
  // keeps its sign, as the negative case below checks.
  EXPECT_EQ(pf::Val(std::string(60, '9')), FLT_MAX) << "never infinite";
  EXPECT_EQ(pf::Val("-" + std::string(60, '9')), -FLT_MAX);
}

TEST(Str, WritesTheShortForm) {
  // Reading a volatile cannot be folded at compile time, so 1/3 and 2/3 are divided in single
  // precision at run time.
  volatile float three = 3;
  // Positive numbers get a leading space where negatives get the minus, and the zero before the
  // point is dropped, so 0.5 writes " .5" and -0 writes " 0". Fractions keep six significant
  // digits: 1/3 writes " .333333" and pi writes " 3.14159". 99999.96 rounds up to " 100000".
  struct Case { float x; const char* s; } cases[] = {
      {0, " 0"},           {-0.0f, " 0"},       {1, " 1"},           {-1, "-1"},
      {0.5f, " .5"},       {-0.5f, "-.5"},      {0.261f, " .261"},   {-2.5f, "-2.5"},
      {1 / three, " .333333"}, {2 / three, " .666667"}, {-2 / three, "-.666667"},
      {100, " 100"},       {12.5f, " 12.5"},    {0.001f, " .001"},   {3.14159265f, " 3.14159"},
      {0.00001f, " .00001"}, {1.5f, " 1.5"},    {99999.96f, " 100000"},
      // Whole numbers below ten million with all their digits, and from 100000 on the tenths.
      {7, " 7"},           {123456, " 123456"}, {-999999, "-999999"}, {1e6f, " 1000000"},
      {1234567, " 1234567"}, {-9999999, "-9999999"}, {123456.7f, " 123456.7"}, {999999.6f, " 999999.6"},
      {-100000.5f, "-100000.5"}, {1234567.5f, " 1234568"},
      // Plain from one ten-millionth on; beyond, an exponent.
      {1e-6f, " .000001"}, {-2.5e-7f, "-.00000025"}, {1e-7f, " .0000001"}, {1.5e-8f, " 1.5E-08"},
      {1e7f, " 1E+07"},    {16777216, " 1.677722E+07"}, {1e20f, " 1E+20"},
  };
  for (const auto& c : cases) EXPECT_EQ(pf::Str(c.x), c.s) << c.x;
  // Each value must come back exactly. This includes 1234567, so Str must keep all seven digits of
  // a whole number below ten million.
  for (float x : {0.261f, -17.25f, 0.4f, 1000.5f, 123456.7f, 1234567.0f, -9999999.0f})
    EXPECT_EQ(pf::Val(pf::Str(x)), x) << "Val reads Str back";
}

TEST(Str, ReadsTheDrillsSumsProductsAndDifferencesAsTheirShortDecimals) {
  // Single-precision results that miss their short decimal in the seventh digit.
  struct Case { float a; char op; float b; const char* s; } cases[] = {
      {0.29f, '*', 0.9f, " .261"}, {0.3f, '*', 0.18f, " .054"}, {0.3f, '*', 0.27f, " .081"},
      {0.1f, '*', 0.8f, " .08"},   {0.3f, '*', 2.9f, " .87"},   {-0.3f, '*', 0.28f, "-.084"},
      {5.2f, '-', 4.8f, " .4"},    {4.3f, '-', 4.7f, "-.4"},    {0.83f, '-', 1.7f, "-.87"},
      {1.2f, '-', 0.32f, " .88"},  {0.1f, '-', 0.18f, "-.08"},  {0.09f, '+', 0.72f, " .81"},
  };
  for (const auto& c : cases) {
    // The volatile copies make each product, difference and sum be computed in float at run time.
    // Str therefore sees the inexact result, not a constant the compiler worked out.
    volatile float a = c.a, b = c.b;
    const float x = c.op == '*' ? a * b : c.op == '-' ? a - b : a + b;
    EXPECT_EQ(pf::Str(x), c.s) << c.a << c.op << c.b;
  }
}

TEST(Int, IsFloor) {
  // Int rounds toward minus infinity, so -2.5 gives -3 and even -1e-7 gives -1, while -0 gives 0.
  struct Case { float x, v; } cases[] = {
      {2.5f, 2}, {-2.5f, -3}, {3, 3}, {-3, -3}, {1e-7f, 0}, {-1e-7f, -1}, {0.9999999f, 0}, {-0.0f, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(pf::Int(c.x), c.v) << c.x;
}

TEST(Div, RaisesTheDivisionErrorOnZero) {
  Headless h;  // the error carries the runtime's step
  EXPECT_EQ(pf::Div(1, 2), 0.5f);
  EXPECT_EQ(pf::Div(-3, 4), -0.75f);
  // The dividend makes no difference: zero over zero raises the same error as one over zero.
  for (float a : {1.0f, 0.0f, -2.0f}) {
    try {
      pf::Div(a, 0);
      ADD_FAILURE() << "no error for " << a << "/0";
    } catch (const pf::RuntimeError& e) {
      EXPECT_EQ(e.code, pf::kErrDivisionByZero);
    }
  }
}

// Runs f and returns the code of the RuntimeError it throws, or 0 if it returns normally. Other
// exception types pass through to the test.
template <typename F>
int ErrorCode(F f) {
  try {
    f();
  } catch (const pf::RuntimeError& e) {
    return e.code;
  }
  return 0;
}

TEST(Arrays, RunFromZeroToTheirBoundAndRaiseTheSubscriptError) {
  Headless h;
  // NumArray(10) holds eleven elements, indices 0 to 10 inclusive, as the writes to a(0) and a(10)
  // show.
  pf::NumArray a(10);
  a(0) = 1;
  a(10) = 2;
  EXPECT_EQ(a(0) + a(10), 3);
  EXPECT_EQ(a(5), 0) << "elements start at 0";
  EXPECT_EQ(a(2.9999999f), a(3)) << "an index a hair off a whole number is that number";
  for (float i : {11.0f, -1.0f, 1000.0f})
    EXPECT_EQ(ErrorCode([&] { a(i) = 1; }), pf::kErrSubscript) << i;
  EXPECT_EQ(ErrorCode([&] { a(1, 1); }), pf::kErrSubscript) << "two indices on a one-dimensional array";

  // TextArray(2, 5) spans indices 0 to 2 by 0 to 5. The bad pairs each step one past a bound or
  // one below zero.
  pf::TextArray t(2, 5);
  t(2, 5) = "x";
  EXPECT_EQ(t(2, 5), "x");
  EXPECT_EQ(t(0, 0), "") << "elements start empty";
  struct Bad { float i, j; } bad[] = {{3, 0}, {0, 6}, {-1, 0}, {0, -1}};
  for (const auto& b : bad) EXPECT_EQ(ErrorCode([&] { t(b.i, b.j); }), pf::kErrSubscript) << b.i << "," << b.j;
  EXPECT_EQ(ErrorCode([&] { t(1); }), pf::kErrSubscript) << "one index on a two-dimensional array";

  pf::NumArray none;
  EXPECT_EQ(ErrorCode([&] { none(0); }), pf::kErrSubscript) << "an array not yet dimensioned";
  // Dim(3) replaces the elements with zeroed ones at indices 0 to 3, so index 4, valid before, now
  // raises the subscript error.
  a.Dim(3);
  EXPECT_EQ(a(0), 0) << "dimensioning again empties it";
  EXPECT_EQ(ErrorCode([&] { a(4); }), pf::kErrSubscript);
}

TEST(RandomNumbers, LieInZeroToOneOnACoarseGrid) {
  Headless h;
  h.rt.Randomize(102);
  float largest = 0;
  for (int i = 0; i < 200000; ++i) {
    float r = h.rt.Rnd();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    // r times 65536 must be a whole number, so every draw is a multiple of 1/65536 and the largest
    // possible is 65535/65536.
    ASSERT_EQ(r * 65536.0f, pf::Int(r * 65536.0f)) << "on the grid of 1/65536";
    largest = std::max(largest, r);
  }
  const float top = 65535.0f / 65536.0f;
  EXPECT_LE(largest, top);
  // INT(r * k + c) stays inside the range even at r's largest value.
  for (int k = 1; k <= 1000; ++k)
    for (float c : {-10.0f, 0.0f, 1.0f, 100.0f}) {
      float kf = static_cast<float>(k);
      // With r at most 65535/65536, r*k + c stays below k + c. For k = 1000 and c = 100, top*k + c
      // is about 1099.985, which floors to 1099, never 1100.
      ASSERT_LT(pf::Int(top * kf + c), kf + c) << "k=" << k << " c=" << c;
    }
}

TEST(RandomNumbers, FollowTheSeed) {
  Headless h;
  // Randomize reseeds the generator, so the same seed repeats the eight draws and another seed
  // gives a different sequence.
  auto draw = [&](int seed) {
    h.rt.Randomize(seed);
    std::vector<float> v;
    for (int i = 0; i < 8; ++i) v.push_back(h.rt.Rnd());
    return v;
  };
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));
}

}  // namespace
