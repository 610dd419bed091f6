// Orvane unit 1: the sum drills' random pairs, and the subtraction diagram on its own.
#include <cmath>
#include <sstream>
#include <string>

#include "lessons/orvane/addition.h"
#include "lessons/orvane/subtraction_diagram.h"
#include "tests/test_orvane_unit1_support.h"

namespace {

// Formats a value as the drills print a signed operand: positives gain a leading "+", negatives
// keep the stream's own "-", and zero gets no sign, so 5 gives "+5", -3 gives "-3" and 0 gives
// "0".
std::string Signed(float v) {
  std::ostringstream o;
  o << (v > 0 ? "+" : "") << v;
  return o.str();
}

}  // namespace

// Many seeds: the first pass of drill 1 up to its revealed sign (the keys run out at the
// next-step prompt).
TEST(SumDrills, PairsAreSignedOneToNineWithANonZeroSumAndTheRightAnswer) {
  for (int seed = 0; seed < 300; ++seed) {
    Orvane h("k");
    h.rt.Randomize(seed);
    RunUntilKeysRunOut([&] { ShowSumDrills(h.s); });
    auto& s = h.s;
    // T_a(1) and T_a(2) hold the two drawn operands, and T_a(3) and T_a(4) hold their sum and its
    // absolute value.
    const float a = s.T_a(1), b = s.T_a(2);
    ASSERT_TRUE(a == std::floor(a) && std::fabs(a) >= 1 && std::fabs(a) <= 9) << seed << " " << a;
    ASSERT_TRUE(b == std::floor(b) && std::fabs(b) >= 1 && std::fabs(b) <= 9) << seed << " " << b;
    ASSERT_NE(a + b, 0) << seed;
    ASSERT_EQ(s.T_a(3), a + b);
    ASSERT_EQ(s.T_a(4), std::fabs(a + b));
    ASSERT_EQ(s.A21_s, a + b > 0 ? "+" : "-");
    ASSERT_EQ(s.A1_sa(1), Signed(a));
    ASSERT_EQ(s.A1_sa(2), Signed(b));
    // The absolute value is written as an integer, so a = -7 and b = 3 give "4" and never
    // "4.000000".
    ASSERT_EQ(s.A1_sa(4), std::to_string(static_cast<int>(std::fabs(a + b))));

    // The question, the absolute value after the empty cell, then the sign in the cell.
    const auto lines = h.LogLines();
    // Rebuilds the question from the operand texts, for example "(+2)+(-5)=", so the drawn text
    // must match character for character.
    const std::string question = "(" + s.A1_sa(1) + ")+(" + s.A1_sa(2) + ")=";
    ASSERT_GE(FindText(lines, 88, 18, 0, "問①　符号をいいなさい。"), 0) << seed;
    ASSERT_GE(FindText(lines, 220, 98, 0, question), 0) << seed;
    // The answer cell starts 4 units past the question's end and is 44 wide, from y 98 to 144.
    const float cell = TextEnd(220, question) + 4;
    std::ostringstream box;
    box << "fill " << cell << " 98 " << cell + 44 << " 144 c=0 f=13";
    // LinesStartingWith matches exact prefixes, so this requires the same cell fill to appear
    // exactly twice.
    ASSERT_EQ(LinesStartingWith(lines, box.str()).size(), 2u) << seed;
    // The absolute value sits just right of the empty cell in colour 3, leaving the cell itself
    // for the sign.
    ASSERT_GE(FindText(lines, cell + 44, 98, 3, s.A1_sa(4)), 0) << seed;
    // HENK2 and HENK3 keep the cell's top-left corner.
    EXPECT_EQ(s.HENK2, cell);
    EXPECT_EQ(s.HENK3, 98);
  }
}

TEST(SumDrills, AZeroSumIsAskedWithTheSecondSignFlipped) {
  // Find a seed whose first draw is a pair of opposites, then check it is shown as equal addends.
  int found = 0;
  // Stops after three matching seeds, or after 2000 seeds if fewer turn up.
  for (int seed = 0; seed < 2000 && found < 3; ++seed) {
    Orvane probe;
    probe.rt.Randomize(seed);
    float v[4];
    // A probe runtime seeded the same way replays the first four Rnd draws, which the test takes
    // as the drill's first pair.
    for (float& r : v) r = probe.rt.Rnd();
    // Magnitude floor(v*9+1) lies in 1..9 for v in [0,1), and a coin of 1 makes it negative; for
    // example, v0 = 0.45 and v1 = 0.3 give floor(5.05) = 5 and coin floor(1.6) = 1, so a = -5.
    const float a = std::floor(v[0] * 9 + 1) * (std::floor(v[1] * 2 + 1) == 1 ? -1 : 1);
    const float b = std::floor(v[2] * 9 + 1) * (std::floor(v[3] * 2 + 1) == 1 ? -1 : 1);
    // Only seeds whose first pair are opposites, such as 4 and -4, are checked.
    if (a + b != 0) continue;
    ++found;
    Orvane h("k");
    h.rt.Randomize(seed);
    RunUntilKeysRunOut([&] { ShowSumDrills(h.s); });
    EXPECT_EQ(h.s.T_a(1), a);
    // The second operand comes out equal to the first, so the sum is 2a and never 0.
    EXPECT_EQ(h.s.T_a(2), a);
    EXPECT_EQ(h.s.T_a(3), 2 * a);
  }
  EXPECT_EQ(found, 3);
}

TEST(SubtractionDiagram, EightMinusFiveInDrawingOrder) {
  Orvane h("kk");
  auto& s = h.s;
  // Entry 31 of t0014_a is the axis y; the axis line is drawn at y 520.
  s.t0014_a(31) = 520;
  s.GY5_a(1) = 8;
  s.GY5_a(2) = 5;
  ShowSubtractionOnNumberLine(s);
  const auto lines = h.LogLines();
  EXPECT_EQ(lines[0], "fill 20 430 1100 610 c=15 f=15 w=3");
  EXPECT_EQ(lines[1], "line 60 520 1060 520 c=0 w=5");
  EXPECT_EQ(lines[2], "line 560 610 560 430 c=7 w=5");
  EXPECT_EQ(lines[3], "circle 560 520 9 c=7 fill=0 w=5");
  int at = FindText(lines, 546, 610, 0, "0");
  EXPECT_GE(at, 0);
  // With 0 at x 560 and 40 per unit, a = 8 lands at 880 and a - b = 3 at 680; each guide is drawn
  // twice.
  for (const char* guide : {"line 880 610 880 430 c=0 w=3", "line 680 610 680 430 c=0 w=3"})
    EXPECT_EQ(LinesStartingWith(lines, guide).size(), 2u) << guide;
  // Passing `at` as the start index makes each text be found after the previous one, which checks
  // the drawing order.
  at = FindText(lines, 680, 496, 0, " 8", at);
  EXPECT_GE(at, 0);
  at = FindText(lines, 740, 461, 0, " 5", at);
  EXPECT_GE(at, 0);
  // The "？" box spans 0 to a - b, from x 560 to 680.
  EXPECT_EQ(LinesStartingWith(lines, "fill 560 430 680 460 c=0 f=13 w=3").size(), 1u);
  at = FindText(lines, 740, 531, 0, " 5", at);  // the arrow of -b, after the first key
  EXPECT_GE(at, 0);
  EXPECT_GE(FindText(lines, 580, 566, 0, " 3", at), 0);
  EXPECT_EQ(s.GY5_a(3), 3);
  EXPECT_EQ(s.GY5_a(4), -5);
  EXPECT_EQ(s.GY5_a(11), 880);
  EXPECT_EQ(s.GY5_a(12), 880);
  EXPECT_EQ(s.GY5_a(13), 680);
  EXPECT_EQ(s.GY5_a(14), 680);
  // L is the last colour used: 3 for a positive difference, 5 for a negative one.
  EXPECT_EQ(s.L, 3);
  EXPECT_EQ(h.rt.GetDrawWidth(), 12);
  EXPECT_EQ(s.YMOTO, 0);
  EXPECT_EQ(h.backend.KeysLeft(), 0u);
}

TEST(SubtractionDiagram, NegativeValuesAndTheFixedBand) {
  struct Case {
    float a, b;
    const char* box;  // the "？" box over 0 to a - b
    float diffLabelX;
    float lastColour;
  };
  // For example, 2 - 5 = -3 gives a box from 560 - 3*40 = 440 to 560, and 2 - (-5) = 7 gives a box
  // from 560 to 840.
  const Case cases[] = {
      {2, 5, "fill 440 430 560 460 c=0 f=13", 460, 5},
      {-5, 3, "fill 240 430 560 460 c=0 f=13", 360, 5},
      {2, -5, "fill 560 430 840 460 c=0 f=13", 660, 3},
  };
  for (const Case& c : cases) {
    Orvane h("kk");
    auto& s = h.s;
    s.t0014_a(31) = 520;
    s.GY5_a(31) = 0;  // whatever an earlier figure left: the band is still x 20 to 1100
    s.GY5_a(33) = 0;
    s.GY5_a(1) = c.a;
    s.GY5_a(2) = c.b;
    ShowSubtractionOnNumberLine(s);
    const auto lines = h.LogLines();
    EXPECT_EQ(lines[0], "fill 20 430 1100 610 c=15 f=15 w=3") << c.a;
    EXPECT_EQ(LinesStartingWith(lines, c.box).size(), 1u) << c.a;
    std::ostringstream label;
    // The difference label is a space followed by |a - b|, such as " 3".
    label << " " << std::fabs(c.a - c.b);
    EXPECT_GE(FindText(lines, c.diffLabelX, 566, 0, label.str()), 0) << c.a;
    EXPECT_EQ(s.L, c.lastColour) << c.a;
  }
}

TEST(SubtractionDiagram, PartsCalledDirectlyEraseNothing) {
  Orvane h("k");
  auto& s = h.s;
  s.t0014_a(31) = 520;
  s.GY5_a(1) = 8;
  s.GY5_a(2) = 5;
  DrawSubtractionAxis(s);
  ComputeSubtractionPoints(s);
  DrawAddOppositeArrows(s);
  DrawMissingAddendArrows(s);
  const auto lines = h.LogLines();
  // Without ShowSubtractionOnNumberLine around them, the parts never erase the band that starts at
  // x 20.
  EXPECT_EQ(LinesStartingWith(lines, "fill 20").size(), 0u);
  EXPECT_EQ(LinesStartingWith(lines, "fill 560 430 680 460 c=0 f=13").size(), 1u);
  // Here YMOTO stays 5 and the pen width stays 3, whereas the whole figure ends with 0 and 12.
  EXPECT_EQ(s.YMOTO, 5);
  EXPECT_EQ(h.rt.GetDrawWidth(), 3);
}
