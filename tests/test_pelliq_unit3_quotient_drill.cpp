// The quotient drill of Pelliq's unit 3 over every seed that start-up can give (the sum of hours,
// minutes and seconds, 0 to 141): its questions always divide exactly and never by 0, and each of
// the three drills shows its question and its answer where and how the lesson says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "lessons/pelliq/division.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "tests/replay_moments.h"

namespace {

using namespace replay;

constexpr int kSeeds = 23 + 59 + 59;  // the largest seed, from 23:59:59

std::string Digits(float v) { return std::to_string(static_cast<int>(std::fabs(v))); }
std::string Signed(float v) { return (v > 0 ? "+" : "-") + Digits(v); }
std::string Num(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// The quotient and divisor of each question, read straight from the random numbers in the order
// the lesson draws them: the quotient's size and sign, then the divisor's.
std::vector<std::pair<float, float>> Questions(int seed, int n) {
  Started<PelliqState> ref;
  ref.rt.Randomize(seed);
  std::vector<std::pair<float, float>> out;
  for (int k = 0; k < n; ++k) {
    float v[2];
    for (float& x : v) {
      x = pf::Int(ref.rt.Rnd() * 9 + 1);
      if (pf::Int(ref.rt.Rnd() * 2 + 1) == 1) x = -x;
    }
    out.push_back({v[0], v[1]});
  }
  return out;
}

// The y1 of every box filled in the lines.
std::vector<float> FillTops(const std::vector<std::string>& lines) {
  std::vector<float> tops;
  for (const std::string& l : lines) {
    if (!l.starts_with("fill ")) continue;
    std::istringstream in(l.substr(5));
    float x1, y1;
    in >> x1 >> y1;
    tops.push_back(y1);
  }
  return tops;
}

std::string CellBox(float x, float y, float w) {
  return "fill " + Num(x) + " " + Num(y) + " " + Num(x + w) + " " + Num(y + 46) + " c=3 f=13 w=5";
}

}  // namespace

TEST(QuotientDrill, QuestionsAreMadeFromAQuotientAndADivisorSoTheyAlwaysDivideExactly) {
  std::set<std::pair<float, float>> seen;
  for (int seed = 0; seed <= kSeeds; ++seed) {
    Started<PelliqState> t;
    t.rt.Randomize(seed);
    for (int pass = 0; pass < 40; ++pass) {
      DrawQuotientPair(t.s);
      const float q = t.s.T_a(1), d = t.s.T_a(2), dividend = t.s.T_a(3);
      ASSERT_TRUE(q != 0 && std::fabs(q) <= 9 && q == std::floor(q)) << q;
      ASSERT_TRUE(d != 0 && std::fabs(d) <= 9 && d == std::floor(d)) << d;
      ASSERT_EQ(dividend, q * d);
      ASSERT_EQ(dividend / d, q);  // exact, and never by 0
      ASSERT_EQ(t.s.T_a(4), std::fabs(q));
      // Dividend and divisor carry their signs, the quotient only its minus, |q| none.
      ASSERT_EQ(t.s.A1_sa(3), Signed(dividend));
      ASSERT_EQ(t.s.A1_sa(2), Signed(d));
      ASSERT_EQ(t.s.A1_sa(1), (q < 0 ? "-" : "") + Digits(q));
      ASSERT_EQ(t.s.A1_sa(4), Digits(q));
      ASSERT_EQ(t.s.A21_s, q > 0 ? "+" : "-");
      seen.insert({q, d});
    }
  }
  EXPECT_EQ(seen.size(), 324u);  // every pair of quotient and divisor comes up
}

TEST(QuotientDrill, EachDrillShowsItsQuestionAndAnswerOverEverySeed) {
  // Drill 1 twice, drill 2 twice (0 and then 1), drill 3 twice (a 1/0 asks again).
  const std::string keys = "x2{enter}x1{enter}x0{enter}x1{enter}x1/0{enter}x1{enter}";
  const std::string bands[] = {"fill 0 0 1320 1300 c=15 f=15", "fill 0 178 1320 418 c=15 f=15",
                               "fill 0 338 1320 578 c=15 f=15"};
  const std::string note = pf::ToCp932("答の + は書かない。");
  bool positive = false, negative = false;
  for (int seed = 0; seed <= kSeeds; ++seed) {
    Started<PelliqState> t(keys);
    t.rt.Randomize(seed);
    RunQuotientDrill(t.s);
    EXPECT_EQ(t.rt.GetDrawWidth(), 5) << seed;
    const std::vector<std::string> lines = t.LogLines();
    const auto questions = Questions(seed, 6);
    // The passes, each from its band's erase to the next erase.
    std::vector<int> starts;
    for (int drill = 0; drill < 3; ++drill)
      for (int at : Indices(lines, bands[drill])) starts.push_back(at);
    ASSERT_EQ(starts.size(), 6u) << seed;
    ASSERT_TRUE(std::is_sorted(starts.begin(), starts.end())) << seed;
    starts.push_back(static_cast<int>(lines.size()));
    for (int pass = 0; pass < 6; ++pass) {
      const std::vector<std::string> part(lines.begin() + starts[pass], lines.begin() + starts[pass + 1]);
      const auto [q, d] = questions[pass];
      const std::string row = "(" + Signed(q * d) + ")/(" + Signed(d) + ")=";
      const std::string sign = q > 0 ? "+" : "-";
      const int drill = pass / 2;
      const float y = 98 + 160.0f * drill;
      const float end = After(220, row);
      const std::string what = "seed " + std::to_string(seed) + " pass " + std::to_string(pass) + " " + row;
      SCOPED_TRACE(what);
      if (drill == 0) {
        ExpectInOrder(part, {TAnyPen(88, 18, 0, "問①　符号をいいなさい。"), TAnyPen(220, y, 0, row), L(CellBox(end, y, 44)),
                             TAnyPen(end + 54, y, 3, Digits(q)), L(kKeyWaitBox), L(CellBox(end, y, 44)),
                             TAnyPen(end + (44 - After(0, sign)) / 2, y + 1, 5, sign), L(kNextStepBox)});
      } else if (drill == 1) {
        const float cell = After(end, sign) + 10;
        ExpectInOrder(part, {TAnyPen(88, 178, 0, "問②　絶対値をいいなさい。"), TAnyPen(220, y, 0, row),
                             TAnyPen(end, y, 3, sign), L(CellBox(cell, y, 88)), L(kKeyWaitBox), L(CellBox(cell, y, 88)),
                             TAnyPen(cell + (88 - After(0, Digits(q))) / 2, y + 1, 5, Digits(q)),
                             L(kNextStepBox)});
      } else {
        const std::string answer = (q < 0 ? "-" : "") + Digits(q);
        std::vector<Moment> moments = {TAnyPen(88, 338, 0, "問③　次の計算をしなさい。"), TAnyPen(220, y, 0, row),
                                       L(kKeyWaitBox), TAnyPen(end, y, 5, answer)};
        if (q > 0) moments.push_back(TAnyPen(After(end, answer) + 100, y, 3, note));
        moments.push_back(L(kNextStepBox));
        ExpectInOrder(part, moments);
        size_t notes = 0;
        for (const std::string& l : part) notes += l.ends_with("\"答\"");
        EXPECT_EQ(notes, q > 0 ? 1u : 0u);
        (q > 0 ? positive : negative) = true;
      }
      // Drills 2 and 3 erase only their own bands: nothing above them is filled again.
      if (drill > 0) {
        for (float top : FillTops(part)) EXPECT_GE(top, 178 + 160.0f * (drill - 1));
      }
    }
  }
  EXPECT_TRUE(positive && negative);
}
