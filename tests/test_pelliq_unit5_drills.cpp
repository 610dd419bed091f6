// Pelliq unit 5's drills: passes drawn from set numbers (the worked examples of a×b−c÷d and of
// a³−b÷c³), checked on the draw log, and the numbers and rows that the generators give over many
// times of day.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "lessons/pelliq/mixed_operations.h"
#include "platform/text.h"
#include "tests/replay_moments.h"
#include "tests/test_pelliq_support.h"

namespace {

using pf::J;
using replay::ExpectInOrder;
using replay::L;
using replay::Moment;

using Pelliq = Started<PelliqState>;

// Ten start times spread over the day; each sweep below starts a fresh Pelliq at every one of
// them, so the drawn numbers are checked under as many clocks.
const char* const kTimes[] = {"00:00:00", "04:44:04", "07:05:09", "09:59:58", "12:00:00",
                              "13:31:47", "16:20:02", "19:45:33", "21:12:12", "23:59:59"};

// A rich text as the drills draw it, at pen width 5.
Moment Drawn(float x, float y, float c, const std::string& cp932) {
  // The expected lines are whatever Rendered logs for this text at pen width 5, so a pass drawn
  // with any other width fails to match. The empty middle field and the label built from x, y and
  // the UTF-8 text only serve the failure message.
  return {LogLinesOf(Rendered(x, y, c, cp932, 5)), "", "text at " + std::to_string(x) + "," + std::to_string(y) + " \"" +
                                                           pf::ToUtf8(cp932) + "\""};
}
// Lets the cases be written as UTF-8 literals; J turns them into the string the first overload
// takes.
Moment Drawn(float x, float y, float c, const char* utf8) { return Drawn(x, y, c, J(utf8)); }
// Stands between rows wherever the pass stops for a key; ExpectInOrder needs it in sequence, so a
// missing or extra wait shows up.
const Moment kKey = L(replay::kKeyWaitBox);

// A pass on a page whose drill area starts at (40, 90), the margins and pen as the item sets them.
void ReadyForPass(Pelliq& t) {
  // Every row in the expected logs starts at x 67, the value given to B1 here.
  t.s.A1 = 40;
  t.s.B1 = 67;
  // The drill area's top-left corner, the origin of the "fill 40 90 …" line each pass opens with.
  t.s.GX3_a(31) = 40;
  t.s.GY3_a(31) = 90;
  // Must agree with the width 5 that Drawn renders with, or no text moment matches.
  t.rt.SetDrawWidth(5);
}

// ---- item 1: a×b−c÷d

void ShowMulDiv(Pelliq& t, float a, float b, float c, float d) {
  ReadyForPass(t);
  t.s.T_a(1) = a;
  t.s.T_a(2) = b;
  t.s.T_a(3) = c;
  t.s.T_a(4) = d;
  // Must run before the show: it fills in the quotient and the row texts that ShowMulDivFirstPass
  // reads. The third-row choice tested further down depends on T_a(6) set here.
  WorkOutMulDivFirst(t.s);
  ShowMulDivFirstPass(t.s);
}

TEST(MulDivFirstPass, TheWorkedExamplesRowByRow) {
  struct Case {
    float a, b, c, d;
    const char *row1, *row2, *row3, *result;
  } cases[] = {
      {-3, -2, 8, -4, "-3*(-2)-8/(-4)", "=6-(-2)", "=6+2", "=8"},
      {-5, 3, 12, 4, "-5*3-12/4", "=-15-3", "", "=-18"},
      {-2, 4, -20, 5, "-2*4-(-20)/5", "=-8-(-4)", "=-8+4", "=-4"},
  };
  // Tracing the first case: -3·(-2)=6 and 8÷(-4)=-2, so 6-(-2) becomes 6+2 and the result is 8. In
  // the second case 12÷4=3 is positive, so no third row is drawn.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row1);
    Pelliq t("xx");
    ShowMulDiv(t, c.a, c.b, c.c, c.d);
    // A positive quotient leaves the third row empty: the result stands on it from the margin.
    const float resultX = EndOf(67, c.row3);
    // Rows step down by 60 (90, 150, 210), with a key wait after each of the first two rows.
    std::vector<Moment> rows = {L("fill 40 90 1360 2090 c=15 f=15 w=5"), Drawn(67, 90, 0, c.row1), kKey,
                                Drawn(67, 150, 0, c.row2), kKey};
    if (*c.row3) rows.push_back(Drawn(67, 210, 0, c.row3));
    // The result is drawn in colour 5 on row 210 whether or not a third row was written. It starts
    // where row 3 ends, or at 67 when row 3 is empty.
    rows.push_back(Drawn(resultX, 210, 5, c.result));
    ExpectInOrder(t.LogLines(), rows);
    // Two such fills, one for each kKey above; a third would mean a wait before the result.
    EXPECT_EQ(replay::Count(t.LogLines(), "fill 96 657"), 2u) << "no key before the result";
    // B2 keeps the y of the last row used, 210 in every case.
    EXPECT_EQ(t.s.B2, 210);
    // YI1 is left at the x where the result text ends, which is where later text on the page can
    // continue.
    EXPECT_EQ(t.s.YI1, EndOf(resultX, c.result));
  }
}

// 10 times × 40 passes gives 400 draws. Each Pelliq is reused across its 40 passes, so any state
// the generator keeps between draws is part of what is tested.
TEST(MulDivFirstDrill, NumbersAndRowsOverManyTimesOfDay) {
  std::set<int> signPatterns;
  for (const char* time : kTimes) {
    Pelliq t("", time);
    auto& s = t.s;
    for (int pass = 0; pass < 40; ++pass) {
      SCOPED_TRACE(std::string(time) + " pass " + std::to_string(pass));
      DrawMulDivFirstNumbers(s);
      WorkOutMulDivFirst(s);
      const float a = s.T_a(1), b = s.T_a(2), c = s.T_a(3), d = s.T_a(4);
      EXPECT_TRUE(a >= -6 && a <= -2 && a == std::floor(a)) << a;
      EXPECT_TRUE(std::fabs(b) >= 2 && std::fabs(b) <= 4) << b;
      EXPECT_TRUE(std::fabs(d) >= 2 && std::fabs(d) <= 5) << d;
      // |c| = |b|·|d| makes c÷d exact, and its size is |b|. For example, b=3, d=-4 allows c=±12.
      EXPECT_EQ(std::fabs(c), std::fabs(b) * std::fabs(d));
      // Packs the signs of b, c and d into three bits, 0 to 7.
      signPatterns.insert((b < 0) * 4 + (c < 0) * 2 + (d < 0));
      EXPECT_EQ(s.T_a(6), c / d);
      EXPECT_EQ(std::fabs(s.T_a(6)), std::fabs(b));
      const float result = s.T_a(8);
      EXPECT_EQ(result, a * b - c / d);
      EXPECT_NE(result, 0);
      // The bound is reached at a=-6, b=-4, c=8, d=-2: 24-(-4)=28.
      EXPECT_LE(std::fabs(result), 28);
      EXPECT_EQ(result, std::floor(result));
      // The first factor bare, every negative later operand in brackets, a positive one bare.
      EXPECT_EQ(pf::Instr(s.A1_sa(1), "("), 0);
      // For slots 2, 3, 4 and 6, slot 20+k holds the same text in brackets only when the value is
      // negative.
      for (int k : {2, 3, 4, 6}) {
        const std::string text = s.A1_sa(k);
        EXPECT_EQ(s.A1_sa(20 + k), s.T_a(k) < 0 ? "(" + text + ")" : text) << k;
      }
      // Slot 27 becomes the tail of the third row; the later test builds that row as "=" +
      // A1_sa(5) + A1_sa(27).
      EXPECT_EQ(s.A1_sa(27), s.T_a(7) > 0 ? "+" + s.A1_sa(7) : s.A1_sa(7));
    }
  }
  // All eight patterns must occur, so no sign is tied to another.
  EXPECT_EQ(signPatterns.size(), 8u) << "the signs of factor, dividend and divisor are drawn apart";
}

TEST(MulDivFirstDrill, APositiveQuotientPutsTheResultAtTheMarginOnTheThirdRow) {
  int positives = 0, negatives = 0;
  for (const char* time : kTimes) {
    // Twelve keys: each of the six passes waits for two.
    Pelliq t(std::string(2 * 6, 'x'), time);
    ReadyForPass(t);
    for (int pass = 0; pass < 6; ++pass) {
      DrawMulDivFirstNumbers(t.s);
      WorkOutMulDivFirst(t.s);
      // Clears the log so that Shows only sees the pass drawn next, not the earlier ones.
      t.ResetLog();
      ShowMulDivFirstPass(t.s);
      const std::string result = "=" + t.s.A1_sa(8);
      const std::string third = "=" + t.s.A1_sa(5) + t.s.A1_sa(27);
      if (t.s.T_a(6) > 0) {
        ++positives;
        EXPECT_TRUE(Shows(t.Log(), 67, 210, 5, result, 5)) << t.s.A1_sa(8);
      } else {
        ++negatives;
        EXPECT_TRUE(Shows(t.Log(), 67, 210, 0, third, 5));
        EXPECT_TRUE(Shows(t.Log(), EndOf(67, third), 210, 5, result, 5));
      }
    }
  }
  // Both branches must have run across the ten times, or the test proves only one layout.
  EXPECT_GT(positives, 0);
  EXPECT_GT(negatives, 0);
}

// ---- item 3: a³−b÷c³

void WorkOutPowers(Pelliq& t, float a, float k, float c) {
  // T_a(12) goes in as k and comes out as k·c³; the check below sees -5 become 40 for c=-2.
  t.s.T_a(11) = a;
  t.s.T_a(12) = k;
  t.s.T_a(13) = c;
  WorkOutPowersFirst(t.s);
}

TEST(PowersFirstPass, MinusThreeMinusFiveMinusTwo) {
  Pelliq t("xxxx");
  ReadyForPass(t);
  WorkOutPowers(t, -3, -5, -2);
  // -5·(-2)³=40, and the result is (-3)³-40÷(-8) = -27+5 = -22.
  EXPECT_EQ(t.s.T_a(12), 40);
  EXPECT_EQ(t.s.T_a(18), -22);
  ShowPowersFirstPass(t.s);
  // Rows here step by 50 (90, 140, 190, 240), with a key wait after every row before the result.
  ExpectInOrder(t.LogLines(), {L("fill 40 90 1360 2090 c=15 f=15 w=5"), Drawn(67, 90, 0, "(-3)^3-(+40)/(-2)^3"), kKey,
                               Drawn(67, 140, 0, "=-27-(+40)/(-8)"), kKey, Drawn(67, 190, 0, "=-27-(-5)"), kKey,
                               Drawn(67, 240, 0, "=-27+5"), kKey, Drawn(EndOf(67, "=-27+5"), 240, 5, "=-22")});
  EXPECT_EQ(t.s.B2, 240);
}

TEST(PowersFirstPass, APositiveQuotientKeepsItsPlusInBracketsThenFoldsTheSigns) {
  Pelliq t("xxxx");
  ReadyForPass(t);
  WorkOutPowers(t, -5, 7, 3);  // b = 189, c³ = 27: the widest second row
  ShowPowersFirstPass(t.s);
  // 7·27=189, and -125-189÷27 = -125-7 = -132, the lowest result the drill can give.
  ExpectInOrder(t.LogLines(), {Drawn(67, 90, 0, "(-5)^3-(+189)/(+3)^3"), kKey, Drawn(67, 140, 0, "=-125-(+189)/(+27)"),
                               kKey, Drawn(67, 190, 0, "=-125-(+7)"), kKey, Drawn(67, 240, 0, "=-125-7"), kKey,
                               Drawn(EndOf(67, "=-125-7"), 240, 5, "=-132")});
  // This widest row ends at x 558, the bound every drawn row is held to in the sweep below.
  EXPECT_EQ(EndOf(67, "=-125-(+189)/(+27)"), 558);
}

TEST(PowersFirstDrill, NumbersAndRowsOverManyTimesOfDay) {
  std::set<float> as, ks, cs;
  for (const char* time : kTimes) {
    Pelliq t("", time);
    auto& s = t.s;
    for (int pass = 0; pass < 40; ++pass) {
      SCOPED_TRACE(std::string(time) + " pass " + std::to_string(pass));
      DrawPowersFirstNumbers(s);
      const float a = s.T_a(11), k = s.T_a(12), c = s.T_a(13);
      as.insert(a);
      ks.insert(k);
      cs.insert(c);
      EXPECT_TRUE(a >= -5 && a <= -2) << a;
      EXPECT_TRUE(std::fabs(k) >= 2 && std::fabs(k) <= 7) << k;
      EXPECT_TRUE(std::fabs(c) == 2 || std::fabs(c) == 3) << c;
      WorkOutPowersFirst(s);
      EXPECT_EQ(s.T_a(15), c * c * c);
      EXPECT_EQ(s.T_a(12), k * c * c * c);
      EXPECT_EQ(s.T_a(16), k);
      // The ends of this range are -5³-7 = -132 and -2³-(-7) = -1.
      EXPECT_TRUE(s.T_a(18) >= -132 && s.T_a(18) <= -1) << s.T_a(18);
      EXPECT_EQ(s.T_a(18), a * a * a - s.T_a(12) / (c * c * c));
      // a³ bare and negative; a, b, c and c³ in brackets with their signs; ±k signed
      EXPECT_EQ(s.A1_sa(14), std::to_string(std::lround(a * a * a)));
      for (int e : {11, 12, 13, 15}) {
        const std::string& text = s.A1_sa(e);
        EXPECT_EQ(text.front(), '(');
        EXPECT_EQ(text.back(), ')');
        EXPECT_EQ(text[1], s.T_a(e) > 0 ? '+' : '-') << pf::ToUtf8(text);
      }
      // Slot 16 carries k with its own sign and slot 17 the sign flipped: "-(-5)" is folded into
      // "+5", "-(+7)" into "-7".
      EXPECT_EQ(s.A1_sa(16)[0], k > 0 ? '+' : '-');
      EXPECT_EQ(s.A1_sa(17)[0], k > 0 ? '-' : '+');
      // No row reaches the right column at x 640.
      const std::string rows[] = {s.A1_sa(11) + "^3-" + s.A1_sa(12) + "/" + s.A1_sa(13) + "^3",
                                  "=" + s.A1_sa(14) + "-" + s.A1_sa(12) + "/" + s.A1_sa(15),
                                  "=" + s.A1_sa(14) + "-(" + s.A1_sa(16) + ")", "=" + s.A1_sa(14) + s.A1_sa(17) + "=" + s.A1_sa(18)};
      for (const std::string& row : rows) EXPECT_LE(EndOf(67, row), 558) << pf::ToUtf8(row);
    }
  }
  // Four a's (-5 to -2), twelve k's (±2 to ±7) and four c's (±2, ±3): every value in range turns
  // up within the 400 draws.
  EXPECT_EQ(as.size(), 4u);
  EXPECT_EQ(ks.size(), 12u);
  EXPECT_EQ(cs.size(), 4u);
}

}  // namespace
