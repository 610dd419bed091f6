// Pelliq's routines one at a time: the bracket stripper, the main-menu prompt, the time number
// line, and the numbers of the product drills over many seeds.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "lessons/pelliq/menu_prompt.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "tests/test_pelliq_support.h"

using pf::J;

TEST(BracketStripper, RemovesEveryBracketAndPlus) {
  struct Case { const char* in; const char* out; } cases[] = {
      {"", ""},
      {"12-3", "12-3"},
      {"(-3)", "-3"},
      {"(+5)", "5"},
      {"((-2)", "-2"},
      {")(+4(", "4"},
      {"(-2)*(-2)*(-2)+8", "-2*-2*-28"},
      {"(-3)の3乗", "-3の3乗"},
      {"a+b-(c)", "ab-c"},
  };
  for (const auto& c : cases) {
    Started<PelliqState> t;
    t.s.A_s = J(c.in);
    StripBracketsAndPlus(t.s);
    EXPECT_EQ(t.s.A_s, J(c.out)) << c.in;
  }
}

TEST(MenuPrompt, TextEndsEightyUnitsBeforeTheFieldAndReadsTheNumber) {
  // Ten characters start where the main menu's own prompt stands; each character fewer, 16 later.
  struct Case { const char* text; float x; } cases[] = {{"番号を入力して下さい", 816}, {"番号", 944}};
  for (const auto& c : cases) {
    Started<PelliqState> t("4/2{enter}");
    t.s.KKAI_s = J(c.text);
    AskMenuNumberWithText(t.s);
    EXPECT_EQ(t.Log().rfind("text " + pf::Str(c.x).substr(1) + " 648 ", 0), 0u) << t.Log();
    EXPECT_NE(t.Log().find(" c=5 "), std::string::npos);
    EXPECT_EQ(t.s.YMOTO, 5);
    EXPECT_EQ(t.s.DS2_s, "4/2");
    EXPECT_EQ(t.s.AINP, 2);
    EXPECT_TRUE(t.s.KKAI_s.empty());
  }
}

TEST(MenuPrompt, EmptyTextDrawsNothingBeforeTheEntryAndTheEraseIsWide) {
  Started<PelliqState> t("7{enter}");
  AskMenuNumberWithText(t.s);
  EXPECT_EQ(t.Log().rfind("text 1008 648 ", 0), 0u) << "the entry's label comes first: " << t.Log();
  EXPECT_EQ(t.s.AINP, 7);
  t.ResetLog();
  EraseWideMenuPrompt(t.s);
  EXPECT_EQ(t.Log(), "fill 416 640 1472 690 c=15 f=15 w=3\n");
}

namespace {

// One question of the time number line with the keys given; true when it returned (Enter on
// the product's point), false when it still waited after the last key.
bool TimeQuestion(Started<PelliqState>& t, float direction, float speed, float time, const char* timeText) {
  t.s.t0014_a(31) = 520;
  t.s.TimeNumberLine_Y = direction;
  t.s.GY5_a(1) = speed;
  t.s.GY5_a(2) = time;
  t.s.X_sa(2) = J(timeText);
  try {
    ShowTimeNumberLineQuestion(t.s);
  } catch (const pf::KeysExhausted&) {
    return false;
  }
  return true;
}

}  // namespace

TEST(TimeNumberLine, EnterCountsOnlyOnTheProductsPoint) {
  Started<PelliqState> refused("{enter}{right}{enter}");
  EXPECT_FALSE(TimeQuestion(refused, 1, 4, 2, "+2"));
  // A refused Enter at now redraws the figure with the disc at now.
  EXPECT_NE(refused.Log().find("fill 20 430 2020 830 c=15 f=15"), std::string::npos);
  EXPECT_NE(refused.Log().find("circle 560 500 9 c=7 fill=1"), std::string::npos);

  Started<PelliqState> t("{enter}x{right}{right}{enter}");
  ASSERT_TRUE(TimeQuestion(t, 1, 4, 2, "+2"));
  EXPECT_EQ(t.s.GY5_a(3), 8);
  EXPECT_EQ(t.s.GX3_a(1), 800);
  EXPECT_EQ(t.s.GY5_a(11), 800);
  EXPECT_EQ(t.s.TimeNumberLine_Y, 1) << "the arrow's head flag is not the walking direction";
  EXPECT_EQ(t.rt.GetDrawWidth(), 3);
  // Four accepted keys, four redraws; the other key changes nothing.
  EXPECT_EQ(Count(t.Log(), "fill 20 430 2020 830 c=15 f=15"), 4u);
  // The position under the target tick, in the colour of its side.
  const std::string log = t.Log();
  EXPECT_EQ(log.substr(log.size() - Rendered(773, 538, 3, "+8km").size()), Rendered(773, 538, 3, "+8km"));
}

TEST(TimeNumberLine, ThePointStopsOnTheEndTicks) {
  // Five steps west stop on 80; six east from there reach 800 only if the point stopped.
  Started<PelliqState> west("{left}{left}{left}{left}{left}{right}{right}{right}{right}{right}{right}{enter}");
  EXPECT_TRUE(TimeQuestion(west, 1, 4, 2, "+2"));
  // Six steps east stop on 1040; one back is 920.
  Started<PelliqState> east("{right}{right}{right}{right}{right}{right}{left}{enter}");
  EXPECT_TRUE(TimeQuestion(east, 1, 4, 3, "+3"));
}

TEST(TimeNumberLine, WestwardWalkTurnsTheLabelsAndTheTarget) {
  // Speed -4, time +2: two ticks west of now, "後(+)" on the west end.
  Started<PelliqState> t("{right}{right}{enter}{left}{left}{left}{left}{enter}");
  ASSERT_TRUE(TimeQuestion(t, 0, -4, 2, "+2"));
  EXPECT_EQ(t.s.GX3_a(1), 320);
  EXPECT_TRUE(Shows(t.Log(), 50, 570, 3, "後(+)", 5));
  EXPECT_TRUE(Shows(t.Log(), 1040, 570, 5, "前(-)", 5));
  const std::string log = t.Log();
  EXPECT_EQ(log.substr(log.size() - Rendered(293, 538, 5, "-8km").size()), Rendered(293, 538, 5, "-8km"));
}

TEST(TimeNumberLine, EveryQuestionEndsOnItsTargetWithItsResultUnderIt) {
  // The calls of item 1, and a zero product, which no caller asks: Enter counts at now at once.
  struct Case {
    float direction, speed, time;
    const char* timeText;
    float target;
    const char* result;
    float colour, x;
  } cases[] = {
      {1, 4, 2, "+2", 800, "+8km", 3, 773},   {1, 4, 3, "+3", 920, "+12km", 3, 893},
      {1, 4, -2, "-2", 320, "-8km", 5, 293},  {1, 4, -3, "-3", 200, "-12km", 5, 173},
      {0, -4, 2, "+2", 320, "-8km", 5, 293},  {0, -4, -2, "-2", 800, "+8km", 3, 773},
      {0, -4, -3, "-3", 920, "+12km", 3, 893}, {1, 4, 0, "0", 560, "0km", 7, 546},
  };
  for (const auto& c : cases) {
    std::string keys;
    for (float x = 560; x != c.target; x += c.target > 560 ? 120 : -120) keys += c.target > 560 ? "{right}" : "{left}";
    Started<PelliqState> t(keys + "{enter}");
    ASSERT_TRUE(TimeQuestion(t, c.direction, c.speed, c.time, c.timeText)) << c.result;
    EXPECT_EQ(t.s.GY5_a(3), c.speed * c.time);
    EXPECT_EQ(t.s.GX3_a(1), c.target);
    EXPECT_EQ(t.s.GY5_a(11), c.target);
    EXPECT_EQ(t.s.TimeNumberLine_Y, c.direction) << "the arrow's head flag is not the walking direction";
    EXPECT_EQ(t.rt.GetDrawWidth(), 3);
    const std::string log = t.Log(), last = Rendered(c.x, 538, c.colour, c.result);
    ASSERT_GE(log.size(), last.size());
    EXPECT_EQ(log.substr(log.size() - last.size()), last) << c.result;
  }
}

TEST(TimeNumberLine, AxisTicksLabelsAndOrigin) {
  Started<PelliqState> t;
  t.s.t0014_a(31) = 520;
  t.s.TimeNumberLine_Y = 1;
  DrawTimeNumberLineAxis(t.s);
  const std::string log = t.Log();
  EXPECT_EQ(t.s.GY5_a(31), 80);
  EXPECT_EQ(t.s.GY5_a(32), 560);
  EXPECT_EQ(t.s.GY5_a(33), 1040);
  EXPECT_EQ(t.s.t0014_a(32), 500);
  EXPECT_EQ(t.s.t0014_a(33), 470);
  EXPECT_NE(log.find("line 60 520 1060 520 c=0 w=5"), std::string::npos);
  for (int k = 0; k < 9; ++k) {
    std::string x = pf::Str(80.0f + 120.0f * k).substr(1);
    EXPECT_NE(log.find("line " + x + " 500 " + x + " 520 c=0 w=5"), std::string::npos) << x;
  }
  EXPECT_NE(log.find("circle 560 520 9 c=7 fill=1 w=5"), std::string::npos);
  EXPECT_TRUE(Shows(log, 528, 529, 7, "現在", 5));
  EXPECT_TRUE(Shows(log, 50, 570, 5, "前(-)", 5));
  EXPECT_TRUE(Shows(log, 1040, 570, 3, "後(+)", 5));
  EXPECT_EQ(t.rt.GetDrawWidth(), 3);
}

TEST(ProductDrills, FactorsAreSignedDigitsAndTheTextsCarryTheirSigns) {
  std::set<float> products;
  for (int seed = 0; seed < 400; ++seed) {
    Started<PelliqState> t;
    t.rt.Randomize(seed);
    DrawProductPair(t.s);
    for (int k = 1; k <= 2; ++k) {
      float f = t.s.T_a(k);
      ASSERT_TRUE(f != 0 && std::fabs(f) <= 9 && f == std::floor(f)) << f;
      EXPECT_EQ(t.s.A1_sa(k), (f > 0 ? "+" : "") + pf::Str(f).substr(f > 0 ? 1 : 0));
    }
    EXPECT_EQ(t.s.T_a(3), t.s.T_a(1) * t.s.T_a(2));
    EXPECT_EQ(t.s.A21_s, t.s.T_a(3) > 0 ? "+" : "-");
    EXPECT_EQ(t.s.A1_sa(4), pf::Str(std::fabs(t.s.T_a(3))).substr(1));
    products.insert(t.s.T_a(3));
  }
  EXPECT_TRUE(products.count(81) || products.count(-81) || products.size() > 30);
}

TEST(DecimalProducts, ReadAsTheirExactDecimalValues) {
  for (int seed = 0; seed < 600; ++seed) {
    Started<PelliqState> t;
    t.rt.Randomize(seed);
    DrawDecimalProduct(t.s);
    // The factors as whole numbers of hundredths and tenths, exactly.
    float places = t.s.F_a(1);
    ASSERT_TRUE(places == 1 || places == 2);
    long k = std::lround(std::fabs(t.s.T_a(1)) * (places == 1 ? 10 : 100));
    long j = std::lround(std::fabs(t.s.T_a(2)) * 10);
    ASSERT_TRUE(k >= 2 && k <= 29 && k != 10 && k != 20) << k;
    ASSERT_TRUE(j >= 2 && j <= 9) << j;
    EXPECT_EQ(t.s.F_a(2), places + 1);
    // The exact product has F(2) places: k*j units of 10^-F(2), written out by hand.
    long units = k * j, scale = places == 1 ? 100 : 1000;
    std::string frac = std::to_string(units % scale);
    frac = std::string(places == 1 ? 2 - frac.size() : 3 - frac.size(), '0') + frac;
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    std::string exact = std::to_string(units / scale) + (frac.empty() ? "" : "." + frac);
    bool negative = t.s.T_a(3) < 0;
    EXPECT_EQ(t.s.A1_sa(6), exact) << k << " " << j;
    EXPECT_EQ(t.s.A1_sa(3), (negative ? "-" : "") + exact);
    EXPECT_EQ(t.s.A21_s, negative ? "-" : "+");
    EXPECT_EQ(t.s.A1_sa(1).substr(0, 2), t.s.T_a(1) > 0 ? "(+" : "(-");
    EXPECT_EQ(t.s.TITLE_sa(2), pf::Str(places + 1).substr(1));
    EXPECT_EQ(t.s.XI0, 3) << "the text loops count in the shared counter";
  }
}

TEST(DecimalProducts, SingleProductsThatMissTheirDecimalStillReadExactly) {
  // Pairs whose single-precision product is not the single nearest the decimal product.
  struct Case { float a, b; const char* text; } cases[] = {{0.2f, 0.4f, "0.08"}, {0.9f, 0.9f, "0.81"}};
  for (const auto& c : cases) {
    bool found = false;
    for (int seed = 0; seed < 20000 && !found; ++seed) {
      Started<PelliqState> t;
      t.rt.Randomize(seed);
      DrawDecimalProduct(t.s);
      if (t.s.T_a(4) != c.a || t.s.T_a(5) != c.b) continue;
      found = true;
      EXPECT_EQ(t.s.A1_sa(6), c.text);
      EXPECT_EQ(t.s.A1_sa(3), (t.s.T_a(3) < 0 ? "-" : "") + std::string(c.text));
    }
    EXPECT_TRUE(found) << c.text;
  }
}

TEST(FractionProducts, CancelCrosswiseToAReducedProperFraction) {
  for (int seed = 0; seed < 600; ++seed) {
    Started<PelliqState> t;
    t.rt.Randomize(seed);
    DrawFractionProduct(t.s);
    auto& T = t.s.T_a;
    float p = t.s.t0014_a(1), q = t.s.t0014_a(2);
    ASSERT_TRUE(p == 2 || p == 3 || p == 5) << p;
    ASSERT_NE(p, q);
    for (float prime : {q, T(35), T(36)}) ASSERT_TRUE(prime == 2 || prime == 3 || prime == 5 || prime == 7);
    EXPECT_LT(T(37), T(35));
    EXPECT_LT(T(38), T(36));
    EXPECT_GE(T(37), 1);
    EXPECT_GE(T(38), 1);
    // The product and its reduced result: numerator and denominator coprime, 0 < result < 1.
    float n = T(40), d = T(39);
    EXPECT_EQ(T(32) * T(34), n * p * q);
    EXPECT_EQ(T(31) * T(33), d * p * q);
    EXPECT_GE(d, 4);
    EXPECT_GT(n, 0);
    EXPECT_LT(n, d);
    t.s.X = n;
    t.s.R1B = d;
    long a = std::lround(n), b = std::lround(d);
    while (b) { long r = a % b; a = b; b = r; }
    std::string reduced = J("ﾀ") + std::to_string(std::lround(n) / a) + "/" + std::to_string(std::lround(d) / a) + J("ﾀ");
    EXPECT_EQ(t.s.X_sa(1), reduced);
    // The rests of the cancelled numbers.
    EXPECT_EQ(T(2) * T(36), T(3) * T(37));
    EXPECT_EQ(T(4) * T(35), T(1) * T(38));
    std::string sign = t.s.F_a(4) * t.s.F_a(5) == 1 ? "" : "-";
    EXPECT_EQ(t.s.TITLE_sa(1), sign);
    EXPECT_EQ(t.s.TITLE_sa(6), sign.empty() ? "+" : "-");
  }
}
