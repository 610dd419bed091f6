// Orvane unit 2, item 1: the decimal drill. Its numbers and texts for every pair of operands and
// every sign pattern, and whole runs from program start read back from the screen: the operands
// by pass, the sign patterns in turn, the column figures and the one-decimal results.
#include <set>
#include <string>
#include <vector>

#include "lessons/orvane/decimals_fractions.h"
#include "platform/numbers.h"
#include "shell/dialogue.h"
#include "tests/replay_moments.h"

namespace {

using namespace replay;

// What the column figure shows for one pair of magnitudes, added or subtracted.
struct Column {
  const char* top;
  const char* bottom;
  float topTenths, bottomTenths;  // F(12), F(14)
  const char* d15;                // tens of a sum (" " for none), ones of a difference
  const char* d16;
  const char* d17;
  bool mark;  // a carry (addition) or a borrow (subtraction)
};
// kColumns[pair][0] the addition, [1] the subtraction.
const Column kColumns[3][2] = {
    {{"4.8", "5.2", 8, 2, "1", "0", "0", true}, {"5.2", "4.8", 2, 8, "0", "4", "4", true}},
    {{"0.8", "1.5", 8, 5, " ", "2", "3", true}, {"1.5", "0.8", 5, 8, "0", "7", "0", true}},
    {{"4", "2.6", 0, 6, " ", "6", "6", false}, {"4", "2.6", 0, 6, "1", "4", "3", true}},
};

// What a pass shows for one pair and sign pattern.
struct Pass {
  const char* question;
  const char* sign;
  const char* magnitudes;
  bool addition;
  const char* result;
};
// kPasses[pair][pattern - 1]; the pairs 4.8 and 5.2, 0.8 and 1.5, 4 and 2.6; the patterns (+,+),
// (-,+), (-,-), (+,-).
const Pass kPasses[3][4] = {
    {{"(+4.8)+(+5.2)", "+", "(4.8+5.2)", true, "+10"},
     {"(-4.8)+(+5.2)", "+", "(5.2-4.8)", false, "+0.4"},
     {"(-4.8)+(-5.2)", "-", "(4.8+5.2)", true, "-10"},
     {"(+4.8)+(-5.2)", "-", "(5.2-4.8)", false, "-0.4"}},
    {{"(+0.8)+(+1.5)", "+", "(0.8+1.5)", true, "+2.3"},
     {"(-0.8)+(+1.5)", "+", "(1.5-0.8)", false, "+0.7"},
     {"(-0.8)+(-1.5)", "-", "(0.8+1.5)", true, "-2.3"},
     {"(+0.8)+(-1.5)", "-", "(1.5-0.8)", false, "-0.7"}},
    {{"(+4)+(+2.6)", "+", "(4+2.6)", true, "+6.6"},
     {"(-4)+(+2.6)", "-", "(4-2.6)", false, "-1.4"},
     {"(-4)+(-2.6)", "-", "(4+2.6)", true, "-6.6"},
     {"(+4)+(-2.6)", "+", "(4-2.6)", false, "+1.4"}},
};

// Passes 1 and 2 of every six take 4.8 and 5.2, so do 6; 3 and 4 take 0.8 and 1.5; 5 takes 4 and 2.6.
int PairOfPass(int pass) {
  const int r = pass % 6;
  return r <= 2 ? 0 : r <= 4 ? 1 : 2;
}
// The sign pattern of a pass, the first pass having `first`.
int PatternOfPass(int first, int pass) { return (first - 1 + pass - 1) % 4 + 1; }

const Column& ColumnOf(int pair, const Pass& p) { return kColumns[pair][p.addition ? 0 : 1]; }

}  // namespace

TEST(DecimalDrill, EveryPairAndPatternGivesItsTextsDigitsAndOneDecimalResult) {
  for (float start = 1; start <= 4; ++start) {
    Orvane h;
    auto& s = h.s;
    s.TKAI1 = 0;
    s.ZY1 = start;
    const int first = (static_cast<int>(start) + 1) % 4 + 1;  // the cycle steps before the first pass
    for (int pass = 1; pass <= 24; ++pass) {
      SCOPED_TRACE("start " + std::to_string(int(start)) + " pass " + std::to_string(pass));
      const std::string op = NextDecimalSum(s);
      const int pair = PairOfPass(pass);
      const Pass& p = kPasses[pair][PatternOfPass(first, pass) - 1];
      const Column& c = ColumnOf(pair, p);
      EXPECT_EQ(s.TKAI1, pass);
      EXPECT_EQ("(" + s.A1_sa(1) + ")+(" + s.A1_sa(2) + ")", p.question);
      EXPECT_EQ(s.A21_s, p.sign);
      EXPECT_EQ(op, p.addition ? "+" : "-");
      EXPECT_EQ("(" + s.A1_sa(11) + op + s.A1_sa(12) + ")", p.magnitudes);
      EXPECT_EQ(s.A1_sa(3), p.result);  // never "+.3999996" nor "-1.400000"
      EXPECT_EQ(s.TITLE_sa(1), c.top);
      EXPECT_EQ(s.TITLE_sa(2), c.bottom);
      EXPECT_EQ(s.F_a(12), c.topTenths);
      EXPECT_EQ(s.F_a(14), c.bottomTenths);
      EXPECT_EQ(s.TITLE_sa(15), c.d15);
      EXPECT_EQ(s.TITLE_sa(16), c.d16);
      EXPECT_EQ(s.TITLE_sa(17), c.d17);
    }
  }
}

TEST(DecimalDrill, TheSignCycleStartsAnywhereWithOneRandomNumber) {
  std::set<float> starts;
  for (int seed = 0; seed < 200; ++seed) {
    Orvane h;
    h.rt.Randomize(seed);
    const float r = h.rt.Rnd();
    h.rt.Randomize(seed);
    StartSignCycle(h.s);
    EXPECT_EQ(h.s.ZY1, pf::Int(r * 4 + 1));
    starts.insert(h.s.ZY1);
  }
  EXPECT_EQ(starts, (std::set<float>{1, 2, 3, 4}));
}

TEST(ColumnFigures, TakeFiveKeysAndLeaveThePenAt2) {
  for (auto figure : {DrawColumnAddition, DrawColumnSubtraction}) {
    Orvane h(Repeat("x", 5));
    h.s.ZY1 = 4;  // (+,+) for the addition, then (-,+) for the subtraction
    NextDecimalSum(h.s);
    if (figure == DrawColumnSubtraction) NextDecimalSum(h.s);
    h.rt.SetDrawWidth(7);
    figure(h.s);
    EXPECT_EQ(h.rt.GetDrawWidth(), 2);
    EXPECT_EQ(Count(h.LogLines(), kKeyWaitBox.substr(0, kKeyWaitBox.size() - 4)), 5u);
    EXPECT_THROW(WaitForKey(h.s), pf::KeysExhausted);
  }
}

namespace {

// The moments of one whole pass on the screen.
std::vector<Moment> PassMoments(int pair, const Pass& p) {
  const Column& c = ColumnOf(pair, p);
  const float afterEq = After(176, "=");
  std::vector<Moment> m = {
      L(kPageErase),
      T(88, 18, 0, "例１　次の計算をしなさい。"),
      TAnyPen(220, 98, 0, p.question),
      TAnyPen(176, 178, 0, "="),
      T(88, 378, 7, "<小数の計算>"),
      L(kKeyWaitBox),
      T(88, 438, 7, "①　符号を決める"),
      L(kKeyWaitBox),
      TAnyPen(afterEq, 178, 0, p.sign),
      L(kKeyWaitBox),
      T(88, 498, 7, "②　絶対値を計算する"),
      L(kKeyWaitBox),
      TAnyPen(After(afterEq, p.sign), 178, 0, p.magnitudes),
      L(kKeyWaitBox),
      // the figure: rows, first note and rule, a key, the second note, a key
      TAnyPen(731, 92, 0, c.top),
      TAnyPen(704, 138, 0, std::string(p.addition ? "+" : "-") + c.bottom),
      T(572, 318, 3, "①小数点をそろえて書く"),
      L("line 704 206 836 206 c=0 w=5"),
      L(kKeyWaitBox),
      T(572, 378, 3, "②整数と同じように計算する"),
      L(kKeyWaitBox),
  };
  if (c.mark && p.addition) m.push_back(T(731, 184, 3, "1"));
  if (c.mark && !p.addition) {
    m.push_back(T(731, 46, 3, c.d17));
    m.push_back(T(731, 92, 3, "／"));
  }
  m.push_back(T(764, 228, 0, p.addition ? c.d17 : c.d16));
  m.push_back(L(kKeyWaitBox));
  if (p.addition) m.push_back(T(704, 228, 0, std::string(c.d15) + c.d16));
  else m.push_back(T(731, 228, 0, c.d15));
  for (const Moment& more : {L(kKeyWaitBox), T(572, 438, 3, "③答えも、同じ位置に小数点をうつ"), L(kKeyWaitBox),
                             T(758, 228, 3, "."), L(kKeyWaitBox), TAnyPen(176, 258, 3, std::string("=") + p.result),
                             L(kNextStepBox)})
    m.push_back(more);
  return m;
}

// The sign pattern of the first pass of the run, read from its question (the first one drawn).
int FirstPatternOnScreen(const Replay& r) {
  int first = 0, firstAt = -1;
  for (int p = 1; p <= 4; ++p) {
    const int at = Find(r.lines, TAnyPen(220, 98, 0, kPasses[0][p - 1].question), 0);
    if (at >= 0 && (firstAt < 0 || at < firstAt)) first = p, firstAt = at;
  }
  return first;
}

const std::string kPassKeys = Repeat("x", 11);

}  // namespace

TEST(DecimalDrillReplay, ManyPassesAndSeedsShowThePairsInTurnTheNextPatternAndTheFigures) {
  // Any number but 1 goes on: 0, 2, 1.5, an empty entry, and 1/0, which the entry counts as 0.
  const char* const goOn[] = {"2{enter}", "0{enter}", "1.5{enter}", "{enter}", "1/0{enter}"};
  std::set<int> firstPatterns;
  for (const char* time : {"12:00:00", "07:31:05", "09:15:44", "13:02:59", "16:45:12", "22:10:30"}) {
    SCOPED_TRACE(time);
    const int passes = 13;
    std::string keys = "2{enter}1{enter}";
    for (int k = 1; k < passes; ++k) keys += kPassKeys + goOn[k % 5];
    keys += kPassKeys + "2/2{enter}";  // 2/2 is 1: back to the item menu
    const Replay r = Waiting("orvane", keys, time);
    const int first = FirstPatternOnScreen(r);
    ASSERT_GT(first, 0);
    firstPatterns.insert(first);
    EXPECT_EQ(Count(r.lines, kPageErase), static_cast<size_t>(passes));
    EXPECT_EQ(Count(r.lines, kKeyWaitBox), static_cast<size_t>(11 * passes));
    const std::vector<int> erases = Indices(r.lines, kPageErase);
    for (int pass = 1; pass <= passes; ++pass) {
      SCOPED_TRACE(pass);
      const int pair = PairOfPass(pass);
      const Pass& p = kPasses[pair][PatternOfPass(first, pass) - 1];
      const int from = erases[pass - 1];
      const int to = pass < passes ? erases[pass] : static_cast<int>(r.lines.size());
      const std::vector<std::string> page(r.lines.begin() + from, r.lines.begin() + to);
      ExpectInOrder(page, PassMoments(pair, p));
      // A sum without a tens digit draws nothing in the tens column; carries and borrows only
      // where the tenths ask for them.
      const Column& c = ColumnOf(pair, p);
      EXPECT_EQ(Count(page, "text 704 228 ") > 0, p.addition && std::string(c.d15) != " ");
      EXPECT_EQ(Count(page, "text 731 184 "), c.mark && p.addition ? 1u : 0u);
      EXPECT_EQ(Count(page, "text 731 46 "), c.mark && !p.addition ? 1u : 0u);
    }
    EXPECT_GT(Last(r.lines, kItemLine), Last(r.lines, kNextStepBox));
  }
  EXPECT_GT(firstPatterns.size(), 1u);
}

TEST(DecimalDrillReplay, ANewVisitStartsAgainWith48And52) {
  const Replay r = Waiting("orvane", "2{enter}1{enter}" + kPassKeys + "2{enter}" + kPassKeys + "2{enter}" + kPassKeys +
                                         "1{enter}1{enter}" + kPassKeys);
  const int visit2 = Indices(r.lines, kPageErase).at(3);
  bool found = false;
  for (const Pass& p : kPasses[0]) found |= Find(r.lines, TAnyPen(220, 98, 0, p.question), visit2) >= 0;
  EXPECT_TRUE(found);
}
