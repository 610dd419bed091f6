// Orvane unit 1: the interactive addition number line, on its own.
#include <sstream>
#include <string>

#include "lessons/orvane/addition.h"
#include "tests/test_orvane_unit1_support.h"

namespace {

std::string Repeat(const std::string& key, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += key;
  return out;
}

// Keys that take the arrow's end from `from` to `to` one unit a key and press Enter.
std::string MoveKeys(int from, int to) {
  return Repeat(to > from ? "{right}" : "{left}", to > from ? to - from : from - to) + "{enter}";
}

// A line between two points in either direction, in colour c with pen w.
bool HasLine(const std::vector<std::string>& lines, float x1, float y1, float x2, float y2, int c, int w) {
  auto line = [&](float a, float b, float cc, float d) {
    std::ostringstream o;
    o << "line " << a << " " << b << " " << cc << " " << d << " c=" << c << " w=" << w;
    return o.str();
  };
  for (const std::string& l : lines)
    if (l == line(x1, y1, x2, y2) || l == line(x2, y2, x1, y1)) return true;
  return false;
}

struct NumberLine : Orvane {
  using Orvane::Orvane;
  // Runs a + b until the figure returns or the keys run out; true when it returned.
  bool Run(float a, const char* aText, float b, const char* bText) {
    bool done = false;
    RunUntilKeysRunOut([&] {
      AddOnNumberLine(s, a, aText, b, bText);
      done = true;
    });
    return done;
  }
};

}  // namespace

TEST(AdditionNumberLine, AxisTicksAndLabels) {
  for (float labels : {0.0f, 1.0f}) {
    NumberLine h;
    h.s.Y18 = labels;
    h.s.t0014_a(31) = 520;
    DrawAdditionAxis(h.s);
    const auto lines = h.LogLines();
    EXPECT_EQ(lines.front(), "line 60 520 1060 520 c=0 w=5");
    EXPECT_TRUE(HasLine(lines, 80, 500, 80, 520, 0, 5));     // -12
    EXPECT_TRUE(HasLine(lines, 160, 490, 160, 520, 7, 5));   // -10: a long tick
    EXPECT_TRUE(HasLine(lines, 560, 490, 560, 520, 7, 5));   // 0
    EXPECT_TRUE(HasLine(lines, 600, 500, 600, 520, 0, 5));   // 1
    EXPECT_TRUE(HasLine(lines, 1040, 500, 1040, 520, 0, 5));  // 12
    EXPECT_EQ(LinesStartingWith(lines, "line").size(), 26u);
    EXPECT_EQ(LinesStartingWith(lines, "circle"), (std::vector<std::string>{"circle 560 520 9 c=7 fill=0 w=5"}));
    const bool shown = labels == 0;
    EXPECT_EQ(FindText(lines, 546, 529, 0, "A") >= 0, shown);
    EXPECT_EQ(FindText(lines, 50, 450, 0, "西") >= 0, shown);
    EXPECT_EQ(FindText(lines, 1040, 450, 0, "東") >= 0, shown);
    EXPECT_EQ(h.rt.GetDrawWidth(), 3);
    EXPECT_EQ(h.s.GY5_a(32), 560);
    EXPECT_EQ(h.s.t0014_a(35), 435);
  }
}

TEST(AdditionNumberLine, TwoMovesThenTheSumUnderTheAxis) {
  NumberLine h(MoveKeys(0, 3) + MoveKeys(3, 8));
  ASSERT_TRUE(h.Run(3, "+3", 5, "+5"));
  const auto lines = h.LogLines();
  // The first move above, the second below it, each coloured by its direction.
  EXPECT_TRUE(HasLine(lines, 560, 435, 680, 435, 3, 12));
  EXPECT_TRUE(HasLine(lines, 680, 470, 880, 470, 3, 12));
  EXPECT_GE(FindText(lines, 853, 529, 3, "+8"), 0);
  EXPECT_EQ(h.s.GY5_a(4), 8);
  EXPECT_EQ(h.s.GY5_a(1), 880);
  EXPECT_EQ(h.s.GY5_a(22), 680);
  EXPECT_EQ(h.s.I_s, std::string(1, pf::kKeyEnter));
  EXPECT_EQ(h.rt.GetDrawWidth(), 3);
  // Every acted-on key erases the band first: 3 + 1 + 5 + 1 keys.
  EXPECT_EQ(LinesStartingWith(lines, "fill 20 400 1100 610 c=15 f=15").size(), 10u);
}

TEST(AdditionNumberLine, EnterIsRefusedAwayFromThePointAndOtherKeysDrawNothing) {
  NumberLine h("{enter}x{right}{right}{enter}");  // the first move asks for 3
  EXPECT_FALSE(h.Run(3, "+3", -5, "-5"));
  EXPECT_EQ(h.s.IM, 1);
  EXPECT_EQ(h.s.GY5_a(1), 640);
  // Enter, right, right and Enter redraw; "x" does not.
  EXPECT_EQ(LinesStartingWith(h.LogLines(), "fill 20 400 1100 610").size(), 4u);
}

TEST(AdditionNumberLine, TheEndStopsAtTwelveAndMinusTwelve) {
  // (+3)+(+9): one right arrow too many at 12 leaves the end there.
  NumberLine right(MoveKeys(0, 3) + Repeat("{right}", 10) + "{enter}");
  ASSERT_TRUE(right.Run(3, "+3", 9, "+9"));
  EXPECT_EQ(right.s.GY5_a(1), 1040);
  EXPECT_GE(FindText(right.LogLines(), 1013, 529, 3, "+12"), 0);

  NumberLine left(MoveKeys(0, -3) + Repeat("{left}", 10) + "{enter}");
  ASSERT_TRUE(left.Run(-3, "-3", -9, "-9"));
  EXPECT_EQ(left.s.GY5_a(1), 80);
  const auto lines = left.LogLines();
  EXPECT_TRUE(HasLine(lines, 440, 470, 80, 470, 5, 12));
  EXPECT_GE(FindText(lines, 53, 529, 5, "-12"), 0);
}

TEST(AdditionNumberLine, ZeroMovesShowTheZeroCircle) {
  // a = 0: Enter is taken at once and the first row shows the circle at the origin, pen 3.
  NumberLine first("{enter}{left}{left}{left}{enter}");
  ASSERT_TRUE(first.Run(0, "0", -3, "-3"));
  auto lines = first.LogLines();
  EXPECT_EQ(LinesStartingWith(lines, "circle 560 435 9 c=7 fill=0 w=3").size(), 5u);
  EXPECT_GE(FindText(lines, 413, 529, 5, "-3"), 0);

  // b = 0: the second row's circle stands at the first target, drawn with the arrow's pen 12.
  NumberLine second(MoveKeys(0, -3) + "{enter}");
  ASSERT_TRUE(second.Run(-3, "-3", 0, "0"));
  lines = second.LogLines();
  EXPECT_EQ(LinesStartingWith(lines, "circle 440 470 9 c=7 fill=0 w=12").size(), 1u);

  // A sum of 0: "0" in colour 7 where "A" stands.
  NumberLine zero(MoveKeys(0, 5) + MoveKeys(5, 0));
  zero.s.Y18 = 1;
  ASSERT_TRUE(zero.Run(5, "+5", -5, "-5"));
  EXPECT_GE(FindText(zero.LogLines(), 546, 529, 7, "0"), 0);
  EXPECT_EQ(zero.s.X21, 14);
}

TEST(AdditionNumberLine, MovingBackPastTheStartTurnsTheColour) {
  NumberLine h("{right}{left}{left}");
  EXPECT_FALSE(h.Run(-1, "-1", 1, "+1"));
  const auto lines = h.LogLines();
  EXPECT_TRUE(HasLine(lines, 560, 435, 600, 435, 3, 12));
  EXPECT_EQ(LinesStartingWith(lines, "circle 560 435 9 c=7").size(), 1u);  // back at the start
  EXPECT_TRUE(HasLine(lines, 560, 435, 520, 435, 5, 12));
}
