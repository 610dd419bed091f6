// Fractions reduced and added, gcd and lcm, and a drill's numbers as texts.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/text.h"
#include "shell/fractions.h"
#include "shell/number_texts.h"
#include "tests/harness.h"

using pf::J;

namespace {
// The mark-up texts are written with "ﾀ" as its one-byte code.
std::string M(const char* utf8) { return pf::ToCp932(utf8); }
}  // namespace

// ReduceFraction takes the numerator in X and the denominator in R1B, and writes the reduced pair
// back to them. It also fills the marked-up texts. Tracing 6/4: the gcd is 2, so X becomes 3 and
// R1B 2, YY_s is the given ﾀ6/4ﾀ and T_s the reduced ﾀ3/2ﾀ. By the cases, DB is 3 for a positive
// fraction already in lowest terms, 2 when reducing or moving the sign changes the text, 1 for a
// whole number and 0 over zero.
TEST(ReduceFraction, KindsAndTexts) {
  struct Case {
    // The given numerator and denominator, then the expected reduced numerator, denominator and
    // DB.
    float num, den, x, r1b, db;
    // The expected texts: the fraction as given, reduced, reduced with its sign, the equation
    // between them, and that equation with signs.
    const char *yy, *t, *f, *u, *dbs;
  } cases[] = {
      {6, 4, 3, 2, 2, "ﾀ6/4ﾀ", "ﾀ3/2ﾀ", "+ﾀ3/2ﾀ", "ﾀ6/4ﾀ=ﾀ3/2ﾀ", "+ﾀ6/4ﾀ=+ﾀ3/2ﾀ"},
      {-6, 4, -3, 2, 2, "ﾀ-6/4ﾀ", "-ﾀ3/2ﾀ", "-ﾀ3/2ﾀ", "ﾀ-6/4ﾀ=-ﾀ3/2ﾀ", "ﾀ-6/4ﾀ=-ﾀ3/2ﾀ"},
      {6, -4, -3, 2, 2, "ﾀ6/-4ﾀ", "-ﾀ3/2ﾀ", "-ﾀ3/2ﾀ", "ﾀ6/-4ﾀ=-ﾀ3/2ﾀ", "ﾀ6/-4ﾀ=-ﾀ3/2ﾀ"},
      {-6, -4, 3, 2, 2, "ﾀ-6/-4ﾀ", "ﾀ3/2ﾀ", "+ﾀ3/2ﾀ", "ﾀ-6/-4ﾀ=ﾀ3/2ﾀ", "+ﾀ-6/-4ﾀ=+ﾀ3/2ﾀ"},
      {2, 4, 1, 2, 2, "ﾀ2/4ﾀ", "ﾀ1/2ﾀ", "+ﾀ1/2ﾀ", "ﾀ2/4ﾀ=ﾀ1/2ﾀ", "+ﾀ2/4ﾀ=+ﾀ1/2ﾀ"},
      {3, 5, 3, 5, 3, "ﾀ3/5ﾀ", "ﾀ3/5ﾀ", "+ﾀ3/5ﾀ", "ﾀ3/5ﾀ", "+ﾀ3/5ﾀ"},
      {-3, 5, -3, 5, 2, "ﾀ-3/5ﾀ", "-ﾀ3/5ﾀ", "-ﾀ3/5ﾀ", "ﾀ-3/5ﾀ=-ﾀ3/5ﾀ", "ﾀ-3/5ﾀ=-ﾀ3/5ﾀ"},
      {4, 2, 2, 1, 1, "ﾀ4/2ﾀ", "2", "+2", "ﾀ4/2ﾀ=2", "+ﾀ4/2ﾀ=+2"},
      {-4, 2, -2, 1, 1, "ﾀ-4/2ﾀ", "-2", "-2", "ﾀ-4/2ﾀ=-2", "ﾀ-4/2ﾀ=-2"},
      {5, 1, 5, 1, 1, "ﾀ5/1ﾀ", "5", "+5", "ﾀ5/1ﾀ=5", "+ﾀ5/1ﾀ=+5"},
      {5, -1, -5, 1, 1, "ﾀ5/-1ﾀ", "-5", "-5", "ﾀ5/-1ﾀ=-5", "ﾀ5/-1ﾀ=-5"},
      {0, 3, 0, 1, 1, "ﾀ0/3ﾀ", "0", "+0", "ﾀ0/3ﾀ=0", "+ﾀ0/3ﾀ=+0"},
      // Over zero nothing is reduced, and the texts show the fraction as given.
      {5, 0, 5, 0, 0, "ﾀ5/0ﾀ", "ﾀ5/0ﾀ", "+ﾀ5/0ﾀ", "ﾀ5/0ﾀ=ﾀ5/0ﾀ", "+ﾀ5/0ﾀ=+ﾀ5/0ﾀ"},
      {-5, 0, -5, 0, 0, "ﾀ-5/0ﾀ", "ﾀ-5/0ﾀ", "+ﾀ-5/0ﾀ", "ﾀ-5/0ﾀ=ﾀ-5/0ﾀ", "+ﾀ-5/0ﾀ=+ﾀ-5/0ﾀ"},
  };
  for (const auto& c : cases) {
    Started<> t;
    // Both texts start stale, so each case proves ReduceFraction writes them, over zero too.
    t.s.T_s = "stale";
    t.s.F_s = "stale";
    t.s.X = c.num;
    t.s.R1B = c.den;
    ReduceFraction(t.s);
    SCOPED_TRACE(c.yy);
    EXPECT_EQ(t.s.X, c.x);
    EXPECT_EQ(t.s.R1B, c.r1b);
    EXPECT_EQ(t.s.DB, c.db);
    // KJ2 keeps the numerator as given, before the sign moves or anything is divided.
    EXPECT_EQ(t.s.KJ2, c.num);
    EXPECT_EQ(t.s.YY_s, M(c.yy));
    EXPECT_EQ(t.s.T_s, M(c.t));
    EXPECT_EQ(t.s.F_s, M(c.f));
    EXPECT_EQ(t.s.U_s, M(c.u));
    EXPECT_EQ(t.s.DB_s, M(c.dbs));
    // A_s is left equal to FFNAME_s whatever the case.
    EXPECT_EQ(t.s.A_s, t.s.FFNAME_s);
  }
}

TEST(ReduceFraction, TextsWithoutMarkup) {
  // The same results with no markup; FFNAME_s carries a plus for values of zero or more, as in 0/3
  // giving +0.
  struct Case { float num, den; const char *hyouji, *ffname; } cases[] = {
      {6, 4, "3/2", "+3/2"}, {-6, 4, "-3/2", "-3/2"}, {3, 5, "3/5", "+3/5"}, {4, 2, "2", "+2"}, {0, 3, "0", "+0"}};
  for (const auto& c : cases) {
    Started<> t;
    t.s.X = c.num;
    t.s.R1B = c.den;
    ReduceFraction(t.s);
    EXPECT_EQ(t.s.HYOUJI_s, c.hyouji) << c.num << "/" << c.den;
    EXPECT_EQ(t.s.FFNAME_s, c.ffname) << c.num << "/" << c.den;
  }
}

// With a denominator of 1, TKAI and TBBOYAKY keep their stale 77 and 88. With -1 they get the gcd
// 1 and the lcm 5 of 5 and -1.
TEST(ReduceFraction, ComputesAGcdOnlyWhenTheDenominatorIsNotOne) {
  Started<> t;
  t.s.TKAI = 77;
  t.s.TBBOYAKY = 88;
  t.s.X = 5;
  t.s.R1B = 1;
  ReduceFraction(t.s);
  EXPECT_EQ(t.s.TKAI, 77);
  EXPECT_EQ(t.s.TBBOYAKY, 88);
  t.s.X = 5;
  t.s.R1B = -1;
  ReduceFraction(t.s);
  EXPECT_EQ(t.s.TKAI, 1);
  EXPECT_EQ(t.s.TBBOYAKY, 5);
}

// Tracing 6 and 4: the gcd is 2 and the lcm 6×4/2 = 12. A single zero gives the other number as
// gcd and 0 as lcm, and two zeros give 0 and 0.
TEST(ComputeGcdLcm, EuclidWithZeros) {
  struct Case { float a, b, gcd, lcm; } cases[] = {
      {6, 4, 2, 12}, {4, 6, 2, 12}, {3, 5, 1, 15}, {12, 12, 12, 12}, {0, 5, 5, 0}, {5, 0, 5, 0}, {0, 0, 0, 0}};
  for (const auto& c : cases) {
    Started<> t;
    t.s.X = c.a;
    t.s.R1B = c.b;
    ComputeGcdLcm(t.s);
    EXPECT_EQ(t.s.TKAI, c.gcd) << c.a << "," << c.b;
    EXPECT_EQ(t.s.TBBOYAKY, c.lcm) << c.a << "," << c.b;
    // The inputs come back unchanged and KASANARIX stays 0.
    EXPECT_EQ(t.s.X, c.a);
    EXPECT_EQ(t.s.R1B, c.b);
    EXPECT_EQ(t.s.KASANARIX, 0);
  }
}

// AddFractions adds DS/A31 to YAK1/LB8 over their lcm R1B. Tracing 5/3 + -1/4: R1B is 12, KJ2 is
// 5×4 = 20, X2 is -1×3 = -3 and X4 is 17. V_s shows ﾀ17/12ﾀ, while A4_s and A5_s hold both terms
// unsigned over 12.
TEST(AddFractions, OverTheLeastCommonDenominator) {
  struct Case {
    // The two terms, the common denominator, each numerator scaled to it and their sum.
    float ds, a31, yak1, lb8, r1b, kj2, x2, x4;
    const char *yy, *rabm, *t, *f, *u, *e1, *v, *dbm2, *a4, *a5;
  } cases[] = {
      {5, 3, -1, 4, 12, 20, -3, 17, "ﾀ20/12ﾀ", "+ﾀ20/12ﾀ", "-ﾀ3/12ﾀ", "-ﾀ3/12ﾀ", "ﾀ20-3/12ﾀ", "ﾀ20/12ﾀ-ﾀ3/12ﾀ",
       "ﾀ17/12ﾀ", "+ﾀ17/12ﾀ", "ﾀ20/12ﾀ", "ﾀ3/12ﾀ"},
      {1, 2, 3, 7, 14, 7, 6, 13, "ﾀ7/14ﾀ", "+ﾀ7/14ﾀ", "ﾀ6/14ﾀ", "+ﾀ6/14ﾀ", "ﾀ7+6/14ﾀ", "ﾀ7/14ﾀ+ﾀ6/14ﾀ", "ﾀ13/14ﾀ",
       "+ﾀ13/14ﾀ", "ﾀ7/14ﾀ", "ﾀ6/14ﾀ"},
      {-1, 2, 3, 7, 14, -7, 6, -1, "-ﾀ7/14ﾀ", "-ﾀ7/14ﾀ", "ﾀ6/14ﾀ", "+ﾀ6/14ﾀ", "ﾀ-7+6/14ﾀ", "-ﾀ7/14ﾀ+ﾀ6/14ﾀ",
       "-ﾀ1/14ﾀ", "-ﾀ1/14ﾀ", "ﾀ7/14ﾀ", "ﾀ6/14ﾀ"},
      // The sign of a negative denominator moves onto the numerator.
      {1, -2, 3, 7, 14, -7, 6, -1, "-ﾀ7/14ﾀ", "-ﾀ7/14ﾀ", "ﾀ6/14ﾀ", "+ﾀ6/14ﾀ", "ﾀ-7+6/14ﾀ", "-ﾀ7/14ﾀ+ﾀ6/14ﾀ",
       "-ﾀ1/14ﾀ", "-ﾀ1/14ﾀ", "ﾀ7/14ﾀ", "ﾀ6/14ﾀ"},
      {2, 1, 1, 3, 3, 6, 1, 7, "ﾀ6/3ﾀ", "+ﾀ6/3ﾀ", "ﾀ1/3ﾀ", "+ﾀ1/3ﾀ", "ﾀ6+1/3ﾀ", "ﾀ6/3ﾀ+ﾀ1/3ﾀ", "ﾀ7/3ﾀ", "+ﾀ7/3ﾀ",
       "ﾀ6/3ﾀ", "ﾀ1/3ﾀ"},
      {2, 1, 3, 1, 1, 2, 3, 5, "ﾀ2/1ﾀ", "+ﾀ2/1ﾀ", "ﾀ3/1ﾀ", "+ﾀ3/1ﾀ", "ﾀ2+3/1ﾀ", "ﾀ2/1ﾀ+ﾀ3/1ﾀ", "ﾀ5/1ﾀ", "+ﾀ5/1ﾀ",
       "ﾀ2/1ﾀ", "ﾀ3/1ﾀ"},
      // A term's sign is that of its value: both parts negative make it positive.
      {-1, -2, 1, 3, 6, 3, 2, 5, "ﾀ3/6ﾀ", "+ﾀ3/6ﾀ", "ﾀ2/6ﾀ", "+ﾀ2/6ﾀ", "ﾀ3+2/6ﾀ", "ﾀ3/6ﾀ+ﾀ2/6ﾀ", "ﾀ5/6ﾀ", "+ﾀ5/6ﾀ",
       "ﾀ3/6ﾀ", "ﾀ2/6ﾀ"},
      {1, -2, -1, 3, 6, -3, -2, -5, "-ﾀ3/6ﾀ", "-ﾀ3/6ﾀ", "-ﾀ2/6ﾀ", "-ﾀ2/6ﾀ", "ﾀ-3-2/6ﾀ", "-ﾀ3/6ﾀ-ﾀ2/6ﾀ", "-ﾀ5/6ﾀ",
       "-ﾀ5/6ﾀ", "ﾀ3/6ﾀ", "ﾀ2/6ﾀ"},
      // A sum of 0, and a term of 0 (over a negative denominator too), take no minus.
      {1, 4, -1, 4, 4, 1, -1, 0, "ﾀ1/4ﾀ", "+ﾀ1/4ﾀ", "-ﾀ1/4ﾀ", "-ﾀ1/4ﾀ", "ﾀ1-1/4ﾀ", "ﾀ1/4ﾀ-ﾀ1/4ﾀ", "ﾀ0/4ﾀ", "+ﾀ0/4ﾀ",
       "ﾀ1/4ﾀ", "ﾀ1/4ﾀ"},
      {0, 5, 2, 5, 5, 0, 2, 2, "ﾀ0/5ﾀ", "+ﾀ0/5ﾀ", "ﾀ2/5ﾀ", "+ﾀ2/5ﾀ", "ﾀ0+2/5ﾀ", "ﾀ0/5ﾀ+ﾀ2/5ﾀ", "ﾀ2/5ﾀ", "+ﾀ2/5ﾀ",
       "ﾀ0/5ﾀ", "ﾀ2/5ﾀ"},
      {0, -5, 2, 5, 5, 0, 2, 2, "ﾀ0/5ﾀ", "+ﾀ0/5ﾀ", "ﾀ2/5ﾀ", "+ﾀ2/5ﾀ", "ﾀ0+2/5ﾀ", "ﾀ0/5ﾀ+ﾀ2/5ﾀ", "ﾀ2/5ﾀ", "+ﾀ2/5ﾀ",
       "ﾀ0/5ﾀ", "ﾀ2/5ﾀ"},
      {2, 3, -4, -6, 6, 4, 4, 8, "ﾀ4/6ﾀ", "+ﾀ4/6ﾀ", "ﾀ4/6ﾀ", "+ﾀ4/6ﾀ", "ﾀ4+4/6ﾀ", "ﾀ4/6ﾀ+ﾀ4/6ﾀ", "ﾀ8/6ﾀ", "+ﾀ8/6ﾀ",
       "ﾀ4/6ﾀ", "ﾀ4/6ﾀ"},
      // A term over zero: numerators kept, nothing divided.
      {2, 0, 3, 4, 0, 2, 3, 5, "ﾀ2/0ﾀ", "+ﾀ2/0ﾀ", "ﾀ3/0ﾀ", "+ﾀ3/0ﾀ", "ﾀ2+3/0ﾀ", "ﾀ2/0ﾀ+ﾀ3/0ﾀ", "ﾀ5/0ﾀ", "+ﾀ5/0ﾀ",
       "ﾀ2/0ﾀ", "ﾀ3/0ﾀ"},
  };
  // Each case runs in a fresh state, so no earlier sum feeds this one.
  for (const auto& c : cases) {
    Started<> t;
    t.s.TKAI = 0;  // a stale gcd of 0 must not be divided by
    t.s.DS = c.ds;
    t.s.A31 = c.a31;
    t.s.YAK1 = c.yak1;
    t.s.LB8 = c.lb8;
    AddFractions(t.s);
    SCOPED_TRACE(c.yy);
    EXPECT_EQ(t.s.R1B, c.r1b);
    EXPECT_EQ(t.s.KJ2, c.kj2);
    EXPECT_EQ(t.s.X2, c.x2);
    EXPECT_EQ(t.s.X4, c.x4);
    EXPECT_EQ(t.s.YY_s, M(c.yy));
    EXPECT_EQ(t.s.RABM_s, M(c.rabm));
    EXPECT_EQ(t.s.T_s, M(c.t));
    EXPECT_EQ(t.s.F_s, M(c.f));
    EXPECT_EQ(t.s.U_s, M(c.u));
    EXPECT_EQ(t.s.E1_s, M(c.e1));
    EXPECT_EQ(t.s.V_s, M(c.v));
    EXPECT_EQ(t.s.DBM2_s, M(c.dbm2));
    EXPECT_EQ(t.s.A4_s, M(c.a4));
    EXPECT_EQ(t.s.A5_s, M(c.a5));
  }
}

// Besides the sum, AddFractions leaves ReduceFraction's work on 3/4 in X, DB and DB_s. TKAI and
// TBBOYAKY hold the gcd 1 and lcm 12 of the denominators 3 and 4.
TEST(AddFractions, LeavesTheReductionOfTheDenominatorsAndReducesTheSum) {
  Started<> t;
  t.s.DS = 5;
  t.s.A31 = 3;
  t.s.YAK1 = -1;
  t.s.LB8 = 4;
  AddFractions(t.s);
  EXPECT_EQ(t.s.X, 3);  // ReduceFraction ran on 3/4
  EXPECT_EQ(t.s.DB, 3);
  EXPECT_EQ(t.s.DB_s, M("+ﾀ3/4ﾀ"));
  EXPECT_EQ(t.s.TKAI, 1);
  EXPECT_EQ(t.s.TBBOYAKY, 12);

  // Every sum the lessons make: their four pairs, the second term of either sign.
  struct Case { float a, b, c, d, r1b, x4; const char* v; float db; const char* t; } sums[] = {
      {5, 3, 1, 4, 12, 23, "ﾀ23/12ﾀ", 3, "ﾀ23/12ﾀ"},  {5, 3, -1, 4, 12, 17, "ﾀ17/12ﾀ", 3, "ﾀ17/12ﾀ"},
      {1, 2, 3, 7, 14, 13, "ﾀ13/14ﾀ", 3, "ﾀ13/14ﾀ"},  {1, 2, -3, 7, 14, 1, "ﾀ1/14ﾀ", 3, "ﾀ1/14ﾀ"},
      {3, 5, 1, 10, 10, 7, "ﾀ7/10ﾀ", 3, "ﾀ7/10ﾀ"},   {3, 5, -1, 10, 10, 5, "ﾀ5/10ﾀ", 2, "ﾀ1/2ﾀ"},
      {3, 4, 1, 12, 12, 10, "ﾀ10/12ﾀ", 2, "ﾀ5/6ﾀ"},  {3, 4, -1, 12, 12, 8, "ﾀ8/12ﾀ", 2, "ﾀ2/3ﾀ"}};
  // Unlike the table above, these sums share one state, so whatever a sum leaves behind must not
  // change the next.
  for (const auto& c : sums) {
    t.s.DS = c.a;
    t.s.A31 = c.b;
    t.s.YAK1 = c.c;
    t.s.LB8 = c.d;
    AddFractions(t.s);
    SCOPED_TRACE(c.v);
    EXPECT_EQ(t.s.R1B, c.r1b);
    EXPECT_EQ(t.s.X4, c.x4);
    EXPECT_EQ(t.s.V_s, M(c.v));
    // Reduce the sum over the common denominator still in R1B. For 3/5 + -1/10 that is 5/10: the
    // result text is ﾀ1/2ﾀ and DB 2, whereas 7/10 stays as it is with DB 3.
    t.s.X = t.s.X4;
    ReduceFraction(t.s);
    EXPECT_EQ(t.s.DB, c.db);
    EXPECT_EQ(t.s.T_s, M(c.t));
  }
}

// FormatNumberArrays writes each T_a(k) as A1_sa(k) and each F_a(k) as TITLE_sa(k). Each text is
// short and has no blank or leading zero: 0.25 becomes .25, and the float product 0.29×0.9 becomes
// .261.
TEST(FormatNumberArrays, ShortTextsWithoutBlanks) {
  Started<> t;
  t.s.T_a(1) = 0.25f;
  t.s.T_a(2) = -0.5f;
  t.s.T_a(3) = 0.29f * 0.9f;
  t.s.T_a(4) = 7;
  t.s.T_a(5) = -12;
  t.s.T_a(6) = 2.5f;
  t.s.T_a(80) = 1;
  t.s.F_a(1) = -0.25f;
  t.s.F_a(40) = 3;
  FormatNumberArrays(t.s);
  const char* expected[] = {".25", "-.5", ".261", "7", "-12", "2.5"};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(t.s.A1_sa(k), expected[k - 1]) << k;
  // An element never set keeps 0 and is written as 0.
  EXPECT_EQ(t.s.A1_sa(7), "0");  // never set since start-up
  EXPECT_EQ(t.s.A1_sa(80), "1");
  EXPECT_EQ(t.s.TITLE_sa(1), "-.25");
  EXPECT_EQ(t.s.TITLE_sa(40), "3");
  // HENK ends at 41, one past F's last index 40, and A_s holds the last text formatted.
  EXPECT_EQ(t.s.A_s, "3");  // the text of F(40)
  EXPECT_EQ(t.s.HENK, 41);
  // Formatting leaves the number arrays themselves unchanged.
  EXPECT_EQ(t.s.T_a(3), 0.29f * 0.9f);
}
