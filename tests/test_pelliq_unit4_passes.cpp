// Pelliq unit 4's drills: one pass of each drawn from numbers the test sets (the worked examples
// of the fraction division and of the two multiplication-only drills), checked on the draw log,
// and the numbers that the generators draw over many times of day.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "lessons/pelliq/reciprocals.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "tests/replay_moments.h"
#include "tests/test_pelliq_support.h"

namespace {

using pf::J;
using replay::ExpectInOrder;
using replay::L;
using replay::Moment;

using Pelliq = Started<PelliqState>;

// Every helper sets the runtime to this width before a pass, and two pass tests check the width is
// 5 again afterwards, so a pass that changes the pen must put it back.
constexpr float kPen = 5;  // the drills draw at pen width 5

// A rich text as a drill draws it: at pen width 5, in fraction glyphs when `fractionGlyphs`.
Moment Drawn(float x, float y, float c, const std::string& cp932, bool fractionGlyphs = false) {
  // The expected block comes from Say itself on a fresh state, so the match checks where and how a
  // pass draws a text rather than hand-written glyph lines; RTASKAI1 is 1 only when fraction
  // glyphs are asked for.
  Pelliq t;
  t.rt.SetDrawWidth(kPen);
  t.s.RTASKAI1 = fractionGlyphs ? 1 : 0;
  Say(t.s, x, y, c, cp932);
  // The third field is a readable label of the position and of the text in UTF-8.
  return {t.LogLines(), "", "text at " + std::to_string(x) + "," + std::to_string(y) + " \"" + pf::ToUtf8(cp932) + "\""};
}
// J turns the UTF-8 literal into the string the first overload draws, so tests can write the
// Japanese text directly.
Moment Drawn(float x, float y, float c, const char* utf8, bool fractionGlyphs = false) {
  return Drawn(x, y, c, J(utf8), fractionGlyphs);
}
// A line of the draw log from (x1, y1) to (x2, y2) with its colour and pen.
Moment LineOp(float x1, float y1, float x2, float y2, const std::string& look) {
  // Drops the first character of pf::Str's text for values of zero or more and keeps it for
  // negative ones, so a negative coordinate keeps its minus sign in the log line.
  auto n = [](float v) { return pf::Str(v).substr(v < 0 ? 0 : 1); };
  return L("line " + n(x1) + " " + n(y1) + " " + n(x2) + " " + n(y2) + " " + look);
}
// A cancellation stroke: colour 3 at the drill's pen.
Moment Stroke(float x1, float y1, float x2, float y2) { return LineOp(x1, y1, x2, y2, "c=3 w=5"); }
// One log line marks each wait for a key; the sequences below place it between the steps a key
// reveals.
const Moment kKey = L(replay::kKeyWaitBox);

// Draws the text at x on a fresh state at pen 5 and returns what Say returns, which the tests use
// as the x where the text ends; EndOf5(67, "=-") is 126.
float EndOf5(float x, const char* utf8) {
  Pelliq t;
  t.rt.SetDrawWidth(kPen);
  return Say(t.s, x, 0, 0, J(utf8));
}

// Rounds to the nearest integer so gcd, modulo and exact products work on whole numbers rather
// than floats.
long Whole(float v) { return std::lround(v); }

// ---- item 4

// The fraction division from the dividend's and the divisor's draws.
void SetFractionDivision(Pelliq& t, float dividendSign, float divisorSign, float p, float q, float t35, float t36,
                         float t37, float t38) {
  // The inputs are set first because WorkOutFractionProduct derives the rest of the state from
  // them; in both worked examples below the question reads p·T37 over q·T35 divided by p·T36 over
  // q·T38, with F_a(4) and F_a(5) as the signs.
  auto& s = t.s;
  s.F_a(4) = dividendSign;
  s.F_a(5) = divisorSign;
  s.t0014_a(1) = p;
  s.t0014_a(2) = q;
  s.T_a(35) = t35;
  s.T_a(36) = t36;
  s.T_a(37) = t37;
  s.T_a(38) = t38;
  WorkOutFractionProduct(s);
  // The origin is written after the work-out, so it stays at 40,30, matching the pass's first fill
  // at 40 30.
  s.GX3_a(31) = 40;
  s.GY3_a(31) = 30;
  t.rt.SetDrawWidth(kPen);
}

TEST(FractionDivisionPass, WorkedExampleMinusNineTenthsByTwentyOneTenths) {
  Pelliq t(std::string(7, 'x'));
  // Signs -1 and +1 with p 3, q 2 and 5, 7, 3, 5 give (-9/10)/(+21/10); the 10s cancel fully and 9
  // over 21 reduces by 3, so the quotient is -3/7.
  SetFractionDivision(t, -1, 1, 3, 2, 5, 7, 3, 5);
  ShowFractionDivisionPass(t.s);
  auto& s = t.s;
  // Only the magnitude sits between the ﾀ markers; the minus is drawn separately as the fraction
  // minus.
  EXPECT_EQ(s.X_sa(1), J("ﾀ3/7ﾀ"));
  // The product fraction starts at 126 (67, "=" 32, the stroke-drawn "-" 27); its numerator is
  // centred over the wider denominator.
  EXPECT_EQ(EndOf5(67, "=-"), 126);
  // GX3_a(1) to (4) are where the cancellation marks go: each stroke below starts 4 to their right
  // (146, 130, 216, 232), and the 3, the lower 1 and the 7 stand at 142, 126 and 228.
  EXPECT_EQ(s.GX3_a(1), 142);
  EXPECT_EQ(s.GX3_a(2), 126);
  EXPECT_EQ(s.GX3_a(3), 212);
  EXPECT_EQ(s.GX3_a(4), 228);
  EXPECT_EQ(s.GY3_a(1), 280);
  EXPECT_EQ(s.GY3_a(2), 318);
  // The divisor's reciprocal is drawn in colour 3 exactly where the dividend's text ends, so its x
  // comes from the same Say measurement.
  const float afterDividend = EndOf5(67, "=(-ﾀ9/10ﾀ)");
  ExpectInOrder(t.LogLines(), {
                                  L("fill 40 30 1360 2030 c=15 f=15"),
                                  Drawn(40, 30, 3, "例5 次の計算をしなさい。"),
                                  Drawn(94, 110, 0, "(-ﾀ9/10ﾀ)/(+ﾀ21/10ﾀ)"),
                                  kKey,
                                  Drawn(67, 190, 0, "=(-ﾀ9/10ﾀ)"),
                                  Drawn(afterDividend, 190, 3, "*(+ﾀ10/21ﾀ)"),
                                  kKey,
                                  Drawn(67, 290, 0, "="),
                                  Drawn(EndOf5(67, "="), 290, 5, "-"),
                                  kKey,
                                  Drawn(126, 290, 0, "ﾀ9*10/10*21ﾀ"),
                                  kKey,
                                  Stroke(146, 306, 174, 280),
                                  Drawn(142, 250, 3, "3", true),
                                  Stroke(232, 342, 292, 320),
                                  Drawn(228, 346, 3, "7", true),
                                  kKey,
                                  Stroke(216, 306, 276, 280),
                                  Drawn(198, 250, 3, "1", true),
                                  Stroke(130, 342, 190, 318),
                                  Drawn(126, 346, 3, "1", true),
                                  kKey,
                                  // "=" and the fraction minus, then the fraction, which ends the fraction glyphs
                                  Drawn(67, 390, 5, "=-ﾀ3/7ﾀ", true),
                                  kKey,
                                  Drawn(600, 100, 3, "① 逆数をかける。"),
                                  Drawn(600, 150, 3, "② 符号を決める。"),
                                  Drawn(600, 200, 3, "③ 分母どうし，分子どうしをかける。"),
                                  Drawn(600, 250, 3, "④ 約分できれば約分する。"),
                              });
  // Seven waits in the whole log, the seven in the list, so the pass asks for a key nowhere else.
  EXPECT_EQ(Count(t.Log(), replay::kKeyWaitBox), 7u);
  // The pass leaves fraction glyphs off and the pen at 5, so whatever is drawn next starts plain.
  EXPECT_EQ(s.RTASKAI1, 0);
  EXPECT_EQ(t.rt.GetDrawWidth(), kPen);
}

TEST(FractionDivisionPass, PositiveQuotientShowsPlusOnTheSignLineAndNoSignInTheResult) {
  // 9/14 ÷ 15/4 with both signs -: = +, and = 6/35.
  Pelliq t(std::string(7, 'x'));
  // 9/14 is 3·3 over 2·7 and 15/4 is 3·5 over 2·2; two minus signs make the quotient positive,
  // 9/14 · 4/15 = 36/210 = 6/35.
  SetFractionDivision(t, -1, -1, 3, 2, 7, 5, 3, 2);
  ShowFractionDivisionPass(t.s);
  // The four strings are checked joined, so the test holds however the digits are split among
  // them.
  EXPECT_EQ(t.s.A1_sa(31) + t.s.A1_sa(32) + t.s.A1_sa(33) + t.s.A1_sa(34), "149154");
  ExpectInOrder(t.LogLines(), {Drawn(94, 110, 0, "(-ﾀ9/14ﾀ)/(-ﾀ15/4ﾀ)"), Drawn(EndOf5(67, "="), 290, 5, "+"),
                               Drawn(67, 390, 5, "=ﾀ6/35ﾀ", true)});
}

TEST(FractionDivisionDrill, NumbersKeepTheirPromisesAtEveryTimeOfDay) {
  // The draws depend on the time the state starts with, so each start time gives its own 300-draw
  // sequence, and every check must hold for every draw.
  const char* times[] = {"00:00:00", "07:05:09", "09:59:58", "12:00:00", "13:31:47", "16:20:02", "19:45:33", "23:59:59"};
  for (const char* time : times) {
    Pelliq t("", time);
    auto& s = t.s;
    for (int pass = 0; pass < 300; ++pass) {
      DrawFractionProduct(s);
      SCOPED_TRACE(std::string(time) + " pass " + std::to_string(pass));
      // a/b is the dividend and c/d the divisor: the cross-multiplied check below makes a/b ÷ c/d
      // equal n/m.
      const long a = Whole(s.T_a(32)), b = Whole(s.T_a(31)), c = Whole(s.T_a(33)), d = Whole(s.T_a(34));
      ASSERT_EQ(std::gcd(a, b), 1) << a << "/" << b << ": the dividend is in lowest terms";
      ASSERT_TRUE(a >= 1 && a <= 30 && b <= 49 && c <= 35 && d >= 1 && d <= 42);
      // The four reduced factors multiply to the quotient, already in lowest terms.
      const long n = Whole(s.T_a(2) * s.T_a(4)), m = Whole(s.T_a(3) * s.T_a(1));
      ASSERT_EQ(std::gcd(n, m), 1);
      ASSERT_EQ(s.X_sa(1), J("ﾀ") + std::to_string(n) + "/" + std::to_string(m) + J("ﾀ"));
      // Cross-multiplying keeps the check in integers: n/m = (a·d)/(b·c) exactly when n·c·b equals
      // m·a·d.
      ASSERT_EQ(n * c * b, m * a * d) << "a/b ÷ c/d is n/m";
      ASSERT_TRUE(n > 0 && n < m) << n << "/" << m << " lies strictly between 0 and 1";
      // t0014_a(1) must divide both numerators and t0014_a(2) both denominators, so the common
      // factors the generator records really are common.
      ASSERT_EQ(std::gcd(a, c) % Whole(s.t0014_a(1)), 0);
      ASSERT_EQ(std::gcd(b, d) % Whole(s.t0014_a(2)), 0);
      // TITLE_sa(1) holds the sign drawn before the result: empty when the two signs are alike, a
      // minus otherwise.
      ASSERT_EQ(s.TITLE_sa(1), s.F_a(4) * s.F_a(5) == 1 ? "" : "-");
    }
  }
}

// ---- item 6, the integers

void SetIntegers(Pelliq& t, float common, float divisor, float multiplier, float s1, float s2, float s3) {
  // T_a(1) is the common factor, T_a(2) the divisor and T_a(3) the multiplier, with F_a(1) to (3)
  // their signs; A1 and B1 get 40 and 67, the x where the question and the = lines start in the
  // log.
  auto& s = t.s;
  s.T_a(1) = common;
  s.T_a(2) = divisor;
  s.T_a(3) = multiplier;
  s.F_a(1) = s1;
  s.F_a(2) = s2;
  s.F_a(3) = s3;
  WorkOutIntegerMultiplicationOnly(s);
  s.A1 = 40;
  s.B1 = 67;
  s.GX3_a(31) = 40;
  s.GY3_a(31) = 90;
  t.rt.SetDrawWidth(kPen);
}

TEST(IntegerMultiplicationOnlyPass, MinusFifteenByPlusFiveTimesMinusSeven) {
  Pelliq t(std::string(7, 'x'));
  // Common 3, divisor 5, multiplier 7 and signs -, +, - give (-15)/(+5)*(-7): two minuses make +,
  // and 15·7/5 reduces to 3·7 = 21.
  SetIntegers(t, 3, 5, 7, -1, 1, -1);
  ShowIntegerMultiplicationOnlyPass(t.s);
  EXPECT_EQ(t.s.X_sa(1), "21");
  // The numerator 15×7 is wider than the 5: it starts at the bar's left end, the 5 centred under it.
  const float x = EndOf5(67, "=+");
  // The bar spans 15*7, three digits of 32 and a times sign of 38, so 134; the 5 then starts (134
  // − 32)/2 = 51 right of x.
  const float bar = 32 + 32 + 38 + 32;
  const float five = x + (bar - 32) / 2;
  // The fraction is first drawn in the fill's colour 15; its bar, denominator and numerator then
  // appear on separate keys in colour 0.
  ExpectInOrder(t.LogLines(), {
                                  L("fill 40 90 1360 2090 c=15 f=15"),
                                  Drawn(40, 90, 0, "① (-15)/(+5)*(-7)"),
                                  kKey,
                                  Drawn(67, 170, 0, "=(-15)*(+ﾀ1/5ﾀ)*(-7)"),
                                  kKey,
                                  Drawn(67, 270, 0, "=+"),
                                  kKey,
                                  Drawn(x, 270, 15, "ﾀ15*7/5ﾀ"),
                                  LineOp(x, 295, x + bar, 295, "c=0 w=4"),
                                  kKey,
                                  Drawn(five, 298, 0, "5", true),
                                  kKey,
                                  Drawn(x, 260, 0, "15*7", true),
                                  kKey,
                                  Stroke(x + 4, 286, x + 64, 260),
                                  Drawn(x, 230, 3, "3", true),
                                  Stroke(five + 4, 322, five + 32, 300),
                                  Drawn(five, 326, 3, "1", true),
                                  kKey,
                                  Drawn(67, 370, 0, "="),
                                  Drawn(EndOf5(67, "="), 370, 5, "21"),
                              });
  // Exactly the seven waits listed, so no step of the pass waits twice.
  EXPECT_EQ(Count(t.Log(), replay::kKeyWaitBox), 7u);
  EXPECT_EQ(t.s.RTASKAI1, 0);
  EXPECT_EQ(t.rt.GetDrawWidth(), kPen) << "the bar's pen 4 goes back to 5";
}

TEST(IntegerMultiplicationOnlyDrill, DividendIsTwoOrThreeTimesTheDivisorAndTheMultiplierAnotherPrime) {
  const char* times[] = {"00:00:01", "06:30:00", "11:11:11", "12:00:00", "14:59:30", "18:08:08", "22:22:22"};
  // Over seven start times of 300 draws each, these sets gather every divisor and multiplier
  // drawn, so the end can check that all five primes occur in both roles.
  std::set<float> divisors, multipliers;
  for (const char* time : times) {
    Pelliq t("", time);
    auto& s = t.s;
    for (int pass = 0; pass < 300; ++pass) {
      DrawIntegerMultiplicationOnly(s);
      const float d = s.T_a(2), m = s.T_a(3), common = s.T_a(1);
      ASSERT_TRUE(common == 2 || common == 3) << common;
      ASSERT_EQ(s.T_a(5), common * d);
      ASSERT_TRUE(d == 5 || d == 7 || d == 11 || d == 13 || d == 17) << d;
      ASSERT_TRUE(m == 5 || m == 7 || m == 11 || m == 13 || m == 17) << m;
      ASSERT_NE(m, d);
      divisors.insert(d);
      multipliers.insert(m);
      const float sign = s.F_a(1) * s.F_a(2) * s.F_a(3);
      ASSERT_EQ(s.F_a(10), sign);
      // The dividend is common·d, so dividing by d and multiplying by m leaves common·m; only a
      // negative sign is written out.
      ASSERT_EQ(s.X_sa(1), (sign < 0 ? "-" : "") + std::to_string(Whole(common * m)));
      // Each sign, and the result's sign in F_a(10), has its text in TITLE_sa at the same index.
      for (int k : {1, 2, 3, 10}) ASSERT_EQ(s.TITLE_sa(k), s.F_a(k) == 1 ? "+" : "-");
    }
  }
  EXPECT_EQ(divisors.size(), 5u);
  EXPECT_EQ(multipliers.size(), 5u);
}

// ---- item 6, the fractions

void SetFractions(Pelliq& t, std::initializer_list<float> primes, float s1, float s2, float s3) {
  // Primes fill T_a(1), T_a(2) and on in the order given before the work-out derives the question
  // from them; the origin moves to 640, the right half of the page.
  auto& s = t.s;
  int k = 0;
  for (float p : primes) s.T_a(++k) = p;
  s.F_a(1) = s1;
  s.F_a(2) = s2;
  s.F_a(3) = s3;
  WorkOutFractionMultiplicationOnly(s);
  s.A1 = 640;
  s.B1 = 667;
  s.GX3_a(31) = 640;
  s.GY3_a(31) = 90;
  t.rt.SetDrawWidth(kPen);
}

TEST(FractionMultiplicationOnlyPass, PrimesThreeTwoElevenSevenFive) {
  Pelliq t(std::string(9, 'x'));
  // Primes 3, 2, 11, 7, 5 give (-3/11)/(+21/10)*(-11/5): 3/11 is T1/T3, 21/10 is T1·T4 over T5·T2,
  // 11/5 is T3/T5; cancelling 3 against 21, 10 against 5 and 11 against 11 leaves T2/T4 = 2/7.
  SetFractions(t, {3, 2, 11, 7, 5}, -1, 1, -1);
  ShowFractionMultiplicationOnlyPass(t.s);
  // The signs' product is +, so no sign precedes the fraction.
  EXPECT_EQ(t.s.X_sa(1), J("ﾀ2/7ﾀ"));
  // 3×10×11 over 11×21×5: both parts 236 wide, so both start at the bar's left end.
  const float x = EndOf5(667, "=+");
  // 3*10*11 and 11*21*5 are each 32+38+64+38+64 = 236 wide; T7 and T3up mark the 10 and the upper
  // 11, T6 and T5 the 21 and the 5.
  const float digit = 32, times = 38;
  const float T7 = x + digit + times, T3up = T7 + 2 * digit + times;  // the numerator's factors
  const float T6 = x + 2 * digit + times, T5 = T6 + 2 * digit + times;  // the denominator's
  ExpectInOrder(t.LogLines(), {
                                  L("fill 640 90 1960 2090 c=15 f=15"),
                                  Drawn(640, 100, 0, "②　(-ﾀ3/11ﾀ)/(+ﾀ21/10ﾀ)*(-ﾀ11/5ﾀ)"),
                                  kKey,
                                  Drawn(667, 180, 0, "=(-ﾀ3/11ﾀ)*(+ﾀ10/21ﾀ)*(-ﾀ11/5ﾀ)"),
                                  kKey,
                                  Drawn(667, 280, 0, "=+"),
                                  kKey,
                                  Drawn(x, 280, 15, "ﾀ3*10*11/11*21*5ﾀ"),
                                  LineOp(x, 305, x + 236, 305, "c=0 w=4"),
                                  kKey,
                                  Drawn(x, 308, 0, "11*21*5", true),
                                  kKey,
                                  Drawn(x, 270, 0, "3*10*11", true),
                                  kKey,
                                  Stroke(x + 4, 296, x + 32, 270),
                                  Drawn(x, 240, 3, "1", true),
                                  Stroke(T6 + 4, 332, T6 + 64, 310),
                                  Drawn(T6, 336, 3, "7", true),
                                  kKey,
                                  Stroke(T7 + 4, 296, T7 + 64, 270),
                                  Drawn(T7 - 14, 240, 3, "2", true),
                                  Stroke(T5 + 4, 332, T5 + 32, 308),
                                  Drawn(T5, 336, 3, "1", true),
                                  kKey,
                                  Stroke(T3up + 4, 296, T3up + 64, 270),
                                  Drawn(T3up - 14, 240, 3, "1", true),
                                  Stroke(x + 4, 332, x + 64, 308),
                                  Drawn(x, 336, 3, "1", true),
                                  kKey,
                                  Drawn(667, 380, 5, "=ﾀ2/7ﾀ", true),
                              });
  // Nine waits, all of them in the list above.
  EXPECT_EQ(Count(t.Log(), replay::kKeyWaitBox), 9u);
  EXPECT_EQ(t.s.RTASKAI1, 0) << "the result's fraction ends the fraction glyphs";
}

TEST(FractionMultiplicationOnlyPass, NegativeResultTakesTheFractionMinus) {
  Pelliq t(std::string(9, 'x'));
  // Primes 2, 5, 3, 11, 7 with signs +, +, - give the negative result T2/T4 = 5/11; here the minus
  // is part of X_sa(1), unlike the fraction division's result.
  SetFractions(t, {2, 5, 3, 11, 7}, 1, 1, -1);
  ShowFractionMultiplicationOnlyPass(t.s);
  EXPECT_EQ(t.s.X_sa(1), J("-ﾀ5/11ﾀ"));
  ExpectInOrder(t.LogLines(), {Drawn(667, 280, 0, "=-"), Drawn(667, 380, 5, "=-ﾀ5/11ﾀ", true)});
}

TEST(FractionMultiplicationOnlyDrill, FiveDifferentPrimesAndNeverTheSameFirstPrimeTwice) {
  const char* times[] = {"00:00:00", "05:17:43", "08:00:59", "12:00:00", "15:15:15", "20:40:00", "23:58:07"};
  for (const char* time : times) {
    Pelliq t("", time);
    auto& s = t.s;
    // The first-prime field starts at 0 on a fresh state.
    EXPECT_EQ(s.DrawFractionMultiplicationOnly_F, 0) << "nothing shown yet";
    // 0 is no prime, so the first draw's inequality check always passes.
    float before = 0;
    for (int pass = 0; pass < 300; ++pass) {
      DrawFractionMultiplicationOnly(s);
      std::set<float> primes;
      for (int k = 1; k <= 5; ++k) {
        ASSERT_TRUE(std::set<float>({2, 3, 5, 7, 11, 13, 17}).count(s.T_a(k))) << s.T_a(k);
        primes.insert(s.T_a(k));
      }
      ASSERT_EQ(primes.size(), 5u);
      // The first two primes come only from 2, 3 and 5.
      for (int k : {1, 2}) ASSERT_TRUE(s.T_a(k) == 2 || s.T_a(k) == 3 || s.T_a(k) == 5) << s.T_a(k);
      // Consecutive draws never repeat the first prime, and the field holds that prime after each
      // draw.
      ASSERT_NE(s.T_a(1), before) << time << " pass " << pass;
      ASSERT_EQ(s.DrawFractionMultiplicationOnly_F, s.T_a(1));
      before = s.T_a(1);
      ASSERT_EQ(s.T_a(6), s.T_a(1) * s.T_a(4));
      ASSERT_EQ(s.T_a(7), s.T_a(5) * s.T_a(2));
      // The result T2/T4 with the product of the signs; no test for a value below 1 (5/3 occurs).
      const float sign = s.F_a(1) * s.F_a(2) * s.F_a(3);
      // The result is T2 over T4, written from the strings A1_sa(2) and A1_sa(4), with a minus
      // before the ﾀ marker when the signs' product is negative.
      ASSERT_EQ(s.X_sa(1), (sign < 0 ? "-" : "") + J("ﾀ") + s.A1_sa(2) + "/" + s.A1_sa(4) + J("ﾀ"));
      ASSERT_EQ(s.TITLE_sa(10), sign == 1 ? "+" : "-");
    }
  }
}

TEST(FractionMultiplicationOnlyDrill, TheFirstPrimeChangesAlsoAcrossVisitsOfTheItem) {
  // Item 6 twice on one run: drill 1 once, drill 2 once, the fixed example; the second visit's
  // example starts with another prime than the first visit's.
  const std::string visit = std::string(7, 'x') + "1{enter}" + std::string(9, 'x') + "1{enter}" + std::string(5, 'x');
  // Each visit is seven keys and 1 for the integers, nine keys and 1 for the fractions, then five
  // keys for the fixed example; the input holds two visits.
  for (const char* time : {"00:00:00", "03:14:15", "12:00:00", "17:29:31", "21:12:12"}) {
    Pelliq t(visit + visit, time);
    // Both runs use the same state, so the field left by the first run is what the second visit's
    // draw sees.
    RunMultiplicationOnlyDrills(t.s);
    const float first = t.s.T_a(1);
    ASSERT_EQ(t.s.DrawFractionMultiplicationOnly_F, first);
    RunMultiplicationOnlyDrills(t.s);
    EXPECT_NE(t.s.T_a(1), first) << time;
    EXPECT_EQ(t.s.DrawFractionMultiplicationOnly_F, t.s.T_a(1));
  }
}

}  // namespace
