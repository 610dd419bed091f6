// The division ladder, checked on the draw log: its rows, divisors, right-aligned values and
// rules, the key waits it asks for, and the globals it leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figures/division_ladder.h"
#include "figures/figures.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "tests/harness.h"

namespace {

constexpr float kLeft = 704;  // SENTAKU, as the random factorisation drill passes it
constexpr float kTop = 160;   // XI
constexpr float kPen = 2;     // the rules take the pen in force

// One division row as the pupil reads it: "p)" and the value, the rule, the quotient below;
// the values' x as offsets from the ladder's left x.
struct Row {
  const char* divisor;
  const char* value;
  float valueX;
  const char* quotient;
  float quotientX;
};

struct Ladder {
  float n;
  float ruleRight;  // offset of the rule's right end: 30 (D + 2)
  std::vector<Row> rows;
  const char* largestPrime;  // the text the ladder leaves in A_s
};

const Ladder kLadders[] = {
    {5, 90, {}, "5"},
    {6, 90, {{"2)", " 6", 30, " 3", 30}}, "3"},
    {12, 120, {{"2)", " 12", 30, " 6", 60}, {"2)", " 6", 60, " 3", 60}}, "3"},
    {33, 120, {{"3)", " 33", 30, " 11", 30}}, "11"},
    {63, 120, {{"3)", " 63", 30, " 21", 30}, {"3)", " 21", 30, " 7", 60}}, "7"},
    {70, 120, {{"2)", " 70", 30, " 35", 30}, {"5)", " 35", 30, " 7", 60}}, "7"},
    {2310, 180,
     {{"2)", " 2310", 30, " 1155", 30},
      {"3)", " 1155", 30, " 385", 60},
      {"5)", " 385", 60, " 77", 90},
      {"7)", " 77", 90, " 11", 90}},
     "11"},
    // The largest prime repeated: it divides once less than its exponent, and its rows are the
    // last texts drawn.
    {8, 90, {{"2)", " 8", 30, " 4", 30}, {"2)", " 4", 30, " 2", 30}}, "2"},
    {18, 120, {{"2)", " 18", 30, " 9", 60}, {"3)", " 9", 60, " 3", 60}}, "3"},
    {242, 150, {{"2)", " 242", 30, " 121", 30}, {"11)", " 121", 30, " 11", 60}}, "11"},
};

// The draw ops of `draw` on a fresh page with the pen at kPen.
template <typename Draw>
std::string Drawn(Draw draw) {
  Started<> r("k");
  r.rt.SetDrawWidth(kPen);
  draw(r);
  return r.Log();
}

std::string Text(float x, float y, const char* text) {
  return Drawn([&](Started<>& r) { Say(r.s, x, y, 0, std::string(text)); });
}

// The ladder the table describes, a key wait after every rule and quotient when `waits`.
std::string ExpectedLog(const Ladder& ladder, bool waits) {
  // The prompt is drawn in the font that the texts before it left.
  const std::string wait = Drawn([](Started<>& r) {
    Say(r.s, 0, 1800, 0, std::string("1"));
    r.ResetLog();
    WaitForKey(r.s);
  });
  std::string log;
  float y = kTop;
  for (const Row& row : ladder.rows) {
    log += Text(kLeft, y, row.divisor);
    log += Text(kLeft + row.valueX, y, row.value);
    log += Drawn([&](Started<>& r) { r.rt.Line(kLeft + 30, y + 46, kLeft + ladder.ruleRight, y + 46, 0); });
    if (waits) log += wait;
    log += Text(kLeft + row.quotientX, y + 64, row.quotient);
    if (waits) log += wait;
    y += 64;
  }
  return log;
}

// Factorises n and draws its ladder with the wait flag `llt` on a headless page holding `keys`.
void DrawLadder(Started<>& t, float n, float llt) {
  t.rt.SetDrawWidth(kPen);
  t.s.TX = n;
  FactorIntoPrimes(t.s);
  t.s.SENTAKU = kLeft;
  t.s.XI = kTop;
  t.s.LLT = llt;
  t.ResetLog();
  DrawDivisionLadder(t.s);
}

TEST(DivisionLadder, RowsDivisorsValuesAndRulesWithoutWaits) {
  for (const Ladder& ladder : kLadders) {
    for (float llt : {0.0f, 2.0f}) {
      // No key in the script: a wait would end the run.
      Started<> t;
      ASSERT_NO_THROW(DrawLadder(t, ladder.n, llt)) << ladder.n << " waited with LLT " << llt;
      EXPECT_EQ(t.Log(), ExpectedLog(ladder, false)) << ladder.n << " with LLT " << llt;
      const float rows = static_cast<float>(ladder.rows.size());
      EXPECT_EQ(t.s.XI, kTop + 64 * rows) << ladder.n << ": the final quotient's row";
      EXPECT_EQ(t.s.LLT, 0) << ladder.n;
      EXPECT_EQ(t.s.TX, ladder.n) << ladder.n;
      EXPECT_EQ(t.s.XI0, t.s.Y7 + 1) << ladder.n << ": the prime index";
      EXPECT_EQ(t.s.A_s, ladder.largestPrime) << ladder.n << ": the last prime looked at";
      EXPECT_EQ(t.rt.GetDrawWidth(), kPen) << ladder.n;
    }
  }
}

TEST(DivisionLadder, WaitsAfterEveryRuleAndQuotientWhenAsked) {
  for (const Ladder& ladder : kLadders) {
    // Exactly two keys a row, then one the ladder must leave for whoever waits next.
    Started<> t(std::string(2 * ladder.rows.size(), 'x') + "z");
    DrawLadder(t, ladder.n, 1);
    EXPECT_EQ(t.Log(), ExpectedLog(ladder, true)) << ladder.n;
    EXPECT_EQ(t.s.XI, kTop + 64 * static_cast<float>(ladder.rows.size())) << ladder.n;
    EXPECT_EQ(t.s.LLT, 0) << ladder.n;
    WaitForKey(t.s);
    EXPECT_EQ(t.s.I_s, "z") << ladder.n << ": the ladder took a key too many";
  }
}

TEST(DivisionLadder, AfterAPrimeItIsStillClearedAndTheNextCallDrawsAgain) {
  // A prime draws nothing, waits for nothing and still clears the flag; the flag must be set
  // afresh for the next ladder's waits.
  Started<> t("xx");
  DrawLadder(t, 5, 1);
  EXPECT_EQ(t.Log(), "");
  EXPECT_EQ(t.s.LLT, 0);
  t.s.TX = 6;
  FactorIntoPrimes(t.s);
  t.s.XI = 300;
  t.ResetLog();
  DrawDivisionLadder(t.s);  // LLT left 0 by the first call: no waits
  EXPECT_EQ(t.s.XI, 364);
  EXPECT_EQ(t.Log().find("何かキー"), std::string::npos);
}

}  // namespace
