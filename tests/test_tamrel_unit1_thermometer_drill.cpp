// Tamrel unit 1 item 3, the thermometer drill: its thermometer on the draw log, and over several
// times of day the agreement of each example's mercury, reading and sentence.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "lessons/tamrel/minus_numbers.h"
#include "platform/text.h"
#include "tests/replay_moments.h"

namespace {

using namespace replay;
using Tamrel = Started<TamrelState>;

const std::string kExampleErase = "fill 0 0 1320 1300 c=15 f=15";
const std::string kEmptyTube = "fill 768 40 784 550 c=14 f=14";

// The temperatures of the examples in a run, read off the tops of their mercury columns, with the
// log line after which each column stands.
struct Example {
  int at;
  float t;
};
std::vector<Example> Examples(const std::vector<std::string>& lines) {
  std::vector<Example> out;
  for (int erase : Indices(lines, kExampleErase)) {
    const int column = FirstAfter(lines, "fill 768 550 784 ", FirstAfter(lines, kEmptyTube, erase));
    if (column < 0) continue;
    float top = 0;
    EXPECT_EQ(std::sscanf(lines[column].c_str(), "fill 768 550 784 %f c=5 f=5", &top), 1) << lines[column];
    out.push_back({column, (295 - top) / 15});
  }
  return out;
}

std::string Whole(float v) { return std::to_string(static_cast<int>(v)); }

}  // namespace

TEST(TamrelThermometerDrill, ThermometerIsDrawnInItsOrderWithTheTubeOverTheScaleAtPen2) {
  Tamrel h;
  h.rt.SetDrawWidth(7);  // whatever the screen before left: the board takes it
  DrawDrillThermometer(h.s);
  const auto lines = h.LogLines();
  const int tube = ExpectInOrder(
      lines, {L("fill 600 10 947 630 c=13 f=12 w=7"), L("circle 776 582 32 c=15 fill=1 f=5 w=7"),
              L("fill 768 550 784 582 c=5 f=5 w=7"), L("line 752 40 800 40 c=15 w=4"),
              L("line 752 535 800 535 c=15 w=4"), L("line 736 70 816 70 c=15 w=4"), L("line 736 520 816 520 c=15 w=4"),
              L("line 640 145 816 145 c=15 w=4"), T(640, 251, 11, " 0"), L("line 640 295 912 295 c=15 w=4"),
              T(640, 101, 11, "10"), TAnyPen(856, 135, 11, "+"), L("line 736 445 912 445 c=15 w=4"),
              T(816, 401, 11, "10"), TAnyPen(640, 415, 11, "-"), L("fill 768 20 784 550 c=14 f=14 w=2")});
  EXPECT_EQ(tube, static_cast<int>(lines.size()));
  EXPECT_EQ(Count(lines, "line 752 "), 34u);
  EXPECT_EQ(Count(lines, "line 736 "), 8u);  // seven five-degree lines and the -10 line
  EXPECT_EQ(h.rt.GetDrawWidth(), 2);

  // The column at the ends of the range: +17 reaches the top degree line, -17 has no height.
  for (const auto& [t, top] : {std::pair{17.0f, "40"}, std::pair{-17.0f, "550"}, std::pair{-3.0f, "340"}}) {
    h.ResetLog();
    h.s.T_a(3) = t;
    ShowDrillMercury(h.s);
    EXPECT_EQ(h.LogLines(),
              (std::vector<std::string>{kEmptyTube + " w=2", std::string("fill 768 550 784 ") + top + " c=5 f=5 w=2"}));
    EXPECT_EQ(h.s.t0014_a(35), 295 - 15 * t);
  }
}

TEST(TamrelThermometerDrill, ReadingSentenceAndMercuryAgreeAndEveryVisitStartsPositive) {
  // Two visits: six examples (a zero denominator at a prompt counts as 0 and goes on), then one.
  const std::string visit1 = "3{enter}xx2{enter}xx0{enter}xx5/0{enter}xx{enter}xx7{enter}xx1{enter}x";
  const std::string visit2 = "3{enter}xx1{enter}x";
  bool negative = false, positive = false;
  for (const char* time : {"00:00:00", "07:45:12", "12:00:00", "13:08:59", "18:30:30", "23:59:59"}) {
    SCOPED_TRACE(time);
    const Replay r = Waiting("tamrel", "1{enter}" + visit1 + visit2, time);
    const auto examples = Examples(r.lines);
    ASSERT_EQ(examples.size(), 7u);
    for (size_t k = 0; k < examples.size(); ++k) {
      const float t = examples[k].t;
      ASSERT_EQ(t, std::floor(t));
      EXPECT_TRUE(t != 0 && std::fabs(t) <= 17) << t;
      if (k == 0 || k == 6) {
        EXPECT_GT(t, 0) << "the first example of a visit";
      }
      (t > 0 ? positive : negative) = true;
      const std::string magnitude = Whole(std::fabs(t));
      ExpectInOrder(
          r.lines,
          {L(kKeyWaitBox), TAnyPen(176, 150, 5, pf::J(t > 0 ? "+" : "-") + magnitude + pf::J("℃")), L(kKeyWaitBox),
           TAnyPen(44, 210, 3, pf::J("0℃より") + magnitude + pf::J(t > 0 ? "℃高い温度" : "℃低い温度")),
           L(kNextStepBox)},
          examples[k].at);
    }
    // After the last example of each visit: the textbook's question, a key, its answers, the menu.
    for (int from : {examples[5].at, examples[6].at})
      ExpectInOrder(r.lines,
                    {L(kNextStepBox), T(40, 350, 7, "教科書P20 問1 をしなさい。"), L(kKeyWaitBox), T(44, 400, 3, "問1"),
                     TAnyPen(After(After(44, "問1"), "(1)"), 400, 5, "-5.5℃ "), L(kItemLine)},
                    from);
  }
  EXPECT_TRUE(positive && negative);
}
