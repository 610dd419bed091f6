// Orvane unit 2, items 3 and 4: the fraction drills. The worked texts for every pair and relation
// of the signs (items 3 and 4 alike), and whole runs from program start: the page's order, eight
// keys a pass, the unreduced line only when the sum reduces, item 4's closing line once.
#include <string>
#include <vector>

#include "lessons/orvane/decimals_fractions.h"
#include "platform/text.h"
#include "tests/replay_moments.h"

namespace {

using namespace replay;

// One sum of a pair: the texts over the common denominator and the absolute value of the sum,
// then the result (the same as the sum's absolute value when it does not reduce).
struct SumTexts {
  const char* v;
  const char* result;
};
struct PairTexts {
  const char* first;
  const char* second;
  const char* a4;
  const char* a5;
  SumTexts equalSigns;
  SumTexts oppositeSigns;
};

// Item 3: over the product of the denominators; nothing reduces.
const PairTexts kProductPairs[2] = {
    {"ﾀ5/3ﾀ", "ﾀ1/4ﾀ", "ﾀ20/12ﾀ", "ﾀ3/12ﾀ", {"ﾀ23/12ﾀ", "ﾀ23/12ﾀ"}, {"ﾀ17/12ﾀ", "ﾀ17/12ﾀ"}},
    {"ﾀ1/2ﾀ", "ﾀ3/7ﾀ", "ﾀ7/14ﾀ", "ﾀ6/14ﾀ", {"ﾀ13/14ﾀ", "ﾀ13/14ﾀ"}, {"ﾀ1/14ﾀ", "ﾀ1/14ﾀ"}},
};
// Item 4: over the larger denominator; three sums of four reduce.
const PairTexts kMultiplePairs[2] = {
    {"ﾀ3/5ﾀ", "ﾀ1/10ﾀ", "ﾀ6/10ﾀ", "ﾀ1/10ﾀ", {"ﾀ7/10ﾀ", "ﾀ7/10ﾀ"}, {"ﾀ5/10ﾀ", "ﾀ1/2ﾀ"}},
    {"ﾀ3/4ﾀ", "ﾀ1/12ﾀ", "ﾀ9/12ﾀ", "ﾀ1/12ﾀ", {"ﾀ10/12ﾀ", "ﾀ5/6ﾀ"}, {"ﾀ8/12ﾀ", "ﾀ2/3ﾀ"}},
};

std::string J(const char* utf8) { return pf::J(utf8); }

// The texts of an example, as the drill should make them (CP932).
FractionWorking Expected(FractionDrill drill, int example, int pattern) {
  const PairTexts* pairs = drill == FractionDrill::kDifferentDenominators ? kProductPairs : kMultiplePairs;
  const PairTexts& pair = pairs[example % 4 < 2 ? 0 : 1];
  const std::string s1 = pattern == 1 || pattern == 4 ? "+" : "-";
  const std::string s2 = pattern == 1 || pattern == 2 ? "+" : "-";
  const bool equal = s1 == s2;
  const SumTexts& sum = equal ? pair.equalSigns : pair.oppositeSigns;
  FractionWorking w;
  w.problem = "(" + s1 + J(pair.first) + ")+(" + s2 + J(pair.second) + ")";
  w.rewritten = "(" + s1 + J(pair.a4) + ")+(" + s2 + J(pair.a5) + ")";
  w.sign = s1;  // the first fraction is the larger: the sum takes its sign
  w.combined = "(" + J(pair.a4) + (equal ? "+" : "-") + J(pair.a5) + ")";
  w.result = J(sum.result);
  if (std::string(sum.v) != sum.result) w.unreduced = "=" + s1 + J(sum.v);
  return w;
}

const FractionDrill kDrills[] = {FractionDrill::kDifferentDenominators, FractionDrill::kMultipleDenominator};

}  // namespace

TEST(FractionDrills, EveryPairAndSignRelationGivesTheTextsOfItsWorking) {
  for (FractionDrill drill : kDrills)
    for (float start = 1; start <= 4; ++start) {
      Orvane h;
      h.s.TKAI1 = 0;
      h.s.ZY1 = start;
      // Entry values 1, 2, 3, 4 give the first example the patterns 3, 4, 1, 2.
      const int first = (static_cast<int>(start) + 1) % 4 + 1;
      for (int example = 1; example <= 8; ++example) {
        SCOPED_TRACE("drill " + std::to_string(int(drill)) + " start " + std::to_string(int(start)) + " example " +
                     std::to_string(example));
        const FractionWorking w = NextFractionSum(h.s, drill);
        const FractionWorking e = Expected(drill, example, (first - 1 + example - 1) % 4 + 1);
        EXPECT_EQ(h.s.TKAI1, example);
        EXPECT_EQ(w.problem, e.problem);
        EXPECT_EQ(w.rewritten, e.rewritten);
        EXPECT_EQ(w.sign, e.sign);
        EXPECT_EQ(w.combined, e.combined);
        EXPECT_EQ(w.unreduced, e.unreduced);
        EXPECT_EQ(w.result, e.result);
      }
    }
}

namespace {

// The moments of one example on the screen.
std::vector<Moment> ExampleMoments(FractionDrill drill, const FractionWorking& w) {
  const bool item3 = drill == FractionDrill::kDifferentDenominators;
  const float afterEq = After(88, "=");
  std::vector<Moment> m = {
      L(kPageErase),
      T(44, 18, 0, item3 ? "例3　次の計算をしなさい。" : "例4　次の計算をしなさい。"),
      TAnyPen(132, 98, 0, w.problem),
      T(572, 78, 5, item3 ? "<分母が異なる場合の計算>" : "<分母が倍数の場合の計算>"),
      TAnyPen(88, 218, 0, "="),
      L(kKeyWaitBox),
      T(572, 138, 7, "①通分する"),
      T(572, 198, 7, item3 ? "・分母どうしをかけて分母とする" : "・大きい方を分母とする"),
      T(572, 258, 7, item3 ? "・分子は、反対の分母をかける" : "・小さい方の分子は、倍数をかける"),
      L(kKeyWaitBox),
      // the first working line goes on after its "=", across the notes and the key
      TAnyPen(afterEq, 218, 0, w.rewritten),
      TAnyPen(88, 338, 0, "="),
      L(kKeyWaitBox),
      T(572, 318, 7, "②符号を決める"),
      L(kKeyWaitBox),
      TAnyPen(afterEq, 338, 0, w.sign),
      L(kKeyWaitBox),
      T(572, 378, 7, "③絶対値を計算する"),
      L(kKeyWaitBox),
      TAnyPen(After(afterEq, w.sign), 338, 0, w.combined),
      L(kKeyWaitBox),
  };
  const Moment note4 = T(572, 438, 7, "④約分できるときは、約分する");
  const std::string result = "=" + w.sign + w.result;
  if (item3) {
    m.push_back(TAnyPen(88, 458, 3, result));
    m.push_back(L(kKeyWaitBox));
    m.push_back(note4);  // though nothing reduces
  } else {
    m.push_back(note4);
    m.push_back(L(kKeyWaitBox));
    if (!w.unreduced.empty()) m.push_back(TAnyPen(88, 458, 0, w.unreduced));
    m.push_back(TAnyPen(w.unreduced.empty() ? 88 : After(88, w.unreduced), 458, 3, result));
  }
  m.push_back(L(kNextStepBox));
  return m;
}

// The examples a drill started at `time` works, as a fresh program started then makes them
// (nothing before the drill draws a random number).
std::vector<FractionWorking> ExamplesAt(const char* time, FractionDrill drill, int n) {
  Orvane h("", time);
  h.s.TKAI1 = 0;
  StartSignCycle(h.s);
  std::vector<FractionWorking> out;
  for (int k = 0; k < n; ++k) out.push_back(NextFractionSum(h.s, drill));
  return out;
}

const std::string kClosing = "text 44 570 ";

}  // namespace

TEST(FractionDrillsReplay, EachExampleTakesEightKeysInThePageOrderAndItem4ClosesOnce) {
  for (FractionDrill drill : kDrills)
    for (const char* time : {"12:00:00", "06:20:11", "10:45:37", "19:03:58"}) {
      const bool item3 = drill == FractionDrill::kDifferentDenominators;
      SCOPED_TRACE(std::string(item3 ? "item 3 " : "item 4 ") + time);
      // Five examples: 0, 1/0 (counted as 0), an empty entry and 3 go on; 1 leaves.
      const int n = 5;
      const std::string keys = std::string("2{enter}") + (item3 ? "3" : "4") + "{enter}" + Repeat("x", 8) + "0{enter}" +
                               Repeat("x", 8) + "1/0{enter}" + Repeat("x", 8) + "{enter}" + Repeat("x", 8) + "3{enter}" +
                               Repeat("x", 8) + "1{enter}";
      const Replay r = Waiting("orvane", keys, time);
      const std::vector<FractionWorking> examples = ExamplesAt(time, drill, n);
      const std::vector<int> erases = Indices(r.lines, kPageErase);
      ASSERT_EQ(erases.size(), static_cast<size_t>(n));
      EXPECT_EQ(Count(r.lines, kKeyWaitBox), static_cast<size_t>(8 * n));
      for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(k + 1);
        const int to = k + 1 < n ? erases[k + 1] : static_cast<int>(r.lines.size());
        const std::vector<std::string> page(r.lines.begin() + erases[k], r.lines.begin() + to);
        ExpectInOrder(page, ExampleMoments(drill, examples[k]));
        // The unreduced line, in colour 0 on the result's row, only when the sum reduces.
        EXPECT_EQ(Count(page, TextOps(88, 458, 0, "=").front()), examples[k].unreduced.empty() ? 0u : 1u);
        EXPECT_EQ(Count(page, kClosing), k + 1 < n || item3 ? 0u : 1u);
      }
      // Item 4's closing line stands after the last prompt, before the item menu, without a key.
      if (!item3)
        ExpectInOrder(r.lines, {L(kNextStepBox), T(44, 570, 3, "教科書P30 問4　をしなさい。"), L(kItemLine)},
                      Last(r.lines, kNextStepBox));
      EXPECT_GT(Last(r.lines, kItemLine), Last(r.lines, kKeyWaitBox));
    }
}

TEST(FractionDrillsReplay, LeavingAfterTheFirstExampleClosesUnderIt) {
  const Replay r = Waiting("orvane", "2{enter}4{enter}" + Repeat("x", 8) + "2/2{enter}");
  EXPECT_EQ(Count(r.lines, kPageErase), 1u);
  EXPECT_EQ(Count(r.lines, kClosing), 1u);
  EXPECT_GT(Last(r.lines, kItemLine), Last(r.lines, kClosing));
}
