// The cancellation strokes of the fraction drills on a stacked fraction whose layout the test
// sets: where the later factors are placed, each stroke's ends, where each reduced factor is
// written, and the key wait after each pair.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figures/cancellation.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "tests/harness.h"

namespace {

constexpr float kPen = 5;  // the drills strike at pen width 5

// The draw ops of `draw` on a fresh page at the drills' pen, in fraction glyphs.
template <typename Draw>
std::string Drawn(Draw draw) {
  Started<> r("k");
  r.rt.SetDrawWidth(kPen);
  r.s.RTASKAI1 = 1;
  draw(r);
  return r.Log();
}

// The log without the measurements, which draw on the row y 1800 below every page.
std::string OnThePage(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines)
    if (l.find(" 1800 ") == std::string::npos) out += l + "\n";
  return out;
}

struct Stroke {
  float x1, y1, x2, y2;  // the line
  const char* rest;
  float restX, restY;
};

struct Case {
  const char* what;
  float d1, t0005, bsen, ta5;  // the layout the renderer published for the fraction
  FractionFactors factors;
  std::vector<CancelledPair> pairs;
  std::vector<float> slotX;  // GX3(1..) after the call
  std::vector<Stroke> strokes;
};

// The two drills' shapes: two factors a part (unit 1, and unit 4's division drill, with its
// worked example -9/10 / +21/10), and three a part (unit 4's multiplication-only drill, primes 3,
// 2, 11, 7, 5).
const Case kCases[] = {
    {"two factors a part",
     142, 280, 126, 318,
     {{"9", "10"}, {"10", "21"}},
     {{1, "3", 2, "7"}, {2, "1", 1, "1"}},
     {142, 126, 212, 228},
     {{146, 306, 174, 280, "3", 142, 250},
      {232, 342, 292, 320, "7", 228, 346},
      {216, 306, 276, 280, "1", 198, 250},
      {130, 342, 190, 318, "1", 126, 346}}},
    {"three factors a part",
     700, 270, 690, 308,
     {{"3", "10", "11"}, {"11", "21", "5"}},
     {{1, "1", 2, "7"}, {2, "2", 3, "1"}, {3, "1", 1, "1"}},
     {700, 690, 770, 792, 872, 894},
     {{704, 296, 732, 270, "1", 700, 240},
      {796, 332, 856, 310, "7", 792, 336},
      {774, 296, 834, 270, "2", 756, 240},
      {898, 332, 926, 308, "1", 894, 336},
      {876, 296, 936, 270, "1", 858, 240},
      {694, 332, 754, 308, "1", 690, 336}}},
};

void Strike(Started<>& t, const Case& c) {
  t.rt.SetDrawWidth(kPen);
  t.s.D1 = c.d1;
  t.s.t0005 = c.t0005;
  t.s.BSEN = c.bsen;
  t.s.TA5 = c.ta5;
  KeepFractionPlaces(t.s);
  t.ResetLog();
  switch (c.pairs.size()) {
    case 2: StrikeCancelledPairs(t.s, c.factors, {c.pairs[0], c.pairs[1]}); break;
    case 3: StrikeCancelledPairs(t.s, c.factors, {c.pairs[0], c.pairs[1], c.pairs[2]}); break;
  }
}

TEST(CancellationStrokes, StrikeEachFactorWhereItStandsAndWriteItsRestBeside) {
  for (const Case& c : kCases) {
    Started<> t(std::string(c.pairs.size(), 'x'));
    Strike(t, c);
    for (size_t k = 0; k < c.slotX.size(); ++k) {
      const float slot = static_cast<float>(k + 1);
      EXPECT_EQ(t.s.GX3_a(slot), c.slotX[k]) << c.what << ": x of slot " << slot;
      EXPECT_EQ(t.s.GY3_a(slot), k % 2 == 0 ? c.t0005 : c.ta5) << c.what << ": y of slot " << slot;
    }
    const std::string wait = Drawn([](Started<>& r) {
      Say(r.s, 0, 1800, 3, std::string("1"));
      r.ResetLog();
      WaitForKey(r.s);
    });
    std::string expected;
    for (size_t k = 0; k < c.strokes.size(); ++k) {
      const Stroke& s = c.strokes[k];
      expected += Drawn([&](Started<>& r) { r.rt.Line(s.x1, s.y1, s.x2, s.y2, 3); });
      expected += Drawn([&](Started<>& r) { Say(r.s, s.restX, s.restY, 3, std::string(s.rest)); });
      if (k % 2 == 1) expected += wait;
    }
    EXPECT_EQ(OnThePage(t.LogLines()), expected) << c.what;
    EXPECT_EQ(t.s.RTASKAI1, 1) << c.what << ": the rests leave the fraction glyphs on";
    EXPECT_EQ(t.rt.GetDrawWidth(), kPen) << c.what;
  }
}

TEST(CancellationStrokes, WaitForOneKeyAfterEachPair) {
  for (const Case& c : kCases) {
    Started<> t(std::string(c.pairs.size(), 'x') + "z");
    Strike(t, c);
    WaitForKey(t.s);
    EXPECT_EQ(t.s.I_s, "z") << c.what << ": the strokes took a key too many";
  }
  Started<> t("x");
  EXPECT_THROW(Strike(t, kCases[0]), pf::KeysExhausted) << "the second pair waits too";
}

TEST(CancellationStrokes, TheFirstDenominatorStrokeRisesLessWhicheverFactorItIs) {
  // A pass that strikes the denominator's first factor first: that stroke rises 22, the later 24.
  Started<> t("xx");
  Strike(t, {"", 142, 280, 126, 318, {{"9", "10"}, {"10", "21"}}, {{2, "1", 1, "1"}, {1, "3", 2, "7"}}, {}, {}});
  std::vector<std::string> lines = LinesStartingWith(t.LogLines(), "line ");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "line 130 342 190 320 c=3 w=5");
  EXPECT_EQ(lines[3], "line 232 342 292 318 c=3 w=5");
}

}  // namespace
