// The figure toolkit's drawn figures: arrows, directions and ray angles, vertex labels, dotted
// arcs and the square grid, checked on the draw log and on the globals they leave.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "figures/figures.h"
#include "platform/text.h"
#include "tests/harness.h"

namespace {

// Tolerance for positions compared with expected values written to two decimals, such as 270.71.
constexpr float kTol = 0.01f;

// A line or circle of the draw log, read back as numbers.
struct Stroke {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The value -1 remains only when a log line fails to parse, and the sscanf count check reports
  // that line.
  int c = -1;
  float w = 0;
};
struct Dot {
  float x = 0, y = 0, r = 0;
  int c = -1, fill = -1;
  float w = 0;
};

// Every "line" entry of the log, in order. An entry in another format fails the field-count check
// of 6 but is still returned.
std::vector<Stroke> Lines(const Headless& h) {
  std::vector<Stroke> out;
  for (const std::string& l : LinesStartingWith(h.LogLines(), "line ")) {
    Stroke s;
    EXPECT_EQ(std::sscanf(l.c_str(), "line %f %f %f %f c=%d w=%f", &s.x1, &s.y1, &s.x2, &s.y2, &s.c, &s.w), 6) << l;
    out.push_back(s);
  }
  return out;
}

std::vector<Dot> Dots(const Headless& h) {
  std::vector<Dot> out;
  for (const std::string& l : LinesStartingWith(h.LogLines(), "circle ")) {
    Dot d;
    EXPECT_EQ(std::sscanf(l.c_str(), "circle %f %f %f c=%d fill=%d w=%f", &d.x, &d.y, &d.r, &d.c, &d.fill, &d.w), 6) << l;
    out.push_back(d);
  }
  return out;
}

void ExpectStroke(const Stroke& s, float x1, float y1, float x2, float y2, const std::string& what) {
  EXPECT_NEAR(s.x1, x1, kTol) << what;
  EXPECT_NEAR(s.y1, y1, kTol) << what;
  EXPECT_NEAR(s.x2, x2, kTol) << what;
  EXPECT_NEAR(s.y2, y2, kTol) << what;
}

// ---------------------------------------------------------------- arrow

void SetArrow(SharedState& s, float x1, float y1, float x2, float y2, float y, float p) {
  // In the cases below, y = -1 puts the head at the second point, and p sets how far back along
  // the shaft the head's strokes start.
  s.II = x1;
  s.XI1 = y1;
  s.FU5_ST_H = x2;
  s.IB8 = y2;
  s.Y = y;
  s.P = p;
}

// The head's strokes start p back along the shaft and p/2 to either side. In the slanting case the
// shaft from (0,0) to (30,40) is 50 long with unit (0.6, 0.8). With p = 10 the base is (24, 32),
// the sides are ±5·(-0.8, 0.6), and so the strokes start at (20, 35) and (28, 29).
TEST(Arrow, HeadEndsStrokesAndPointsLeft) {
  struct Case {
    const char* what;
    float x1, y1, x2, y2, y, p;
    float tipX, tipY, tailX, tailY;      // where the head and the tail end up
    float s1x, s1y, s2x, s2y;            // outer ends of the first and second stroke
  } cases[] = {
      {"head at the first point (Y 1)", 300, 200, 100, 200, 1, 16, 300, 200, 100, 200, 284, 208, 284, 192},
      {"Y 0 acts as 1", 300, 200, 100, 200, 0, 16, 300, 200, 100, 200, 284, 208, 284, 192},
      {"Y -2 acts as 1", 300, 200, 100, 200, -2, 16, 300, 200, 100, 200, 284, 208, 284, 192},
      {"Y -1: head at the second point", 100, 200, 300, 200, -1, 16, 300, 200, 100, 200, 284, 208, 284, 192},
      {"pointing down the screen", 500, 100, 500, 360, -1, 16, 500, 360, 500, 100, 492, 344, 508, 344},
      {"longer head", 100, 200, 300, 200, -1, 32, 300, 200, 100, 200, 268, 216, 268, 184},
      {"slanting", 0, 0, 30, 40, -1, 10, 30, 40, 0, 0, 20, 35, 28, 29},
  };
  // Each case takes a fresh Started<>, so nothing left by the previous draw carries over; the next
  // test shows what does.
  for (const auto& c : cases) {
    Started<> t;
    t.s.X13 = 5;
    t.rt.SetDrawWidth(12);
    SetArrow(t.s, c.x1, c.y1, c.x2, c.y2, c.y, c.p);
    DrawArrow(t.s);
    const auto lines = Lines(t);
    // The shaft comes first, from tail to tip, then each head stroke from its outer end to the
    // tip. All three take colour 5, set through X13, and the draw width unchanged.
    ASSERT_EQ(lines.size(), 3u) << c.what;
    ExpectStroke(lines[0], c.tailX, c.tailY, c.tipX, c.tipY, c.what);
    ExpectStroke(lines[1], c.s1x, c.s1y, c.tipX, c.tipY, c.what);
    ExpectStroke(lines[2], c.s2x, c.s2y, c.tipX, c.tipY, c.what);
    for (const auto& l : lines) {
      EXPECT_EQ(l.c, 5) << c.what;
      EXPECT_EQ(l.w, 12) << c.what;
    }
    // The tip stands in (FU5_ST_H, IB8) afterwards: the points come back exchanged unless Y was -1.
    EXPECT_NEAR(t.s.FU5_ST_H, c.tipX, kTol) << c.what;
    EXPECT_NEAR(t.s.IB8, c.tipY, kTol) << c.what;
    EXPECT_NEAR(t.s.II, c.tailX, kTol) << c.what;
    EXPECT_NEAR(t.s.XI1, c.tailY, kTol) << c.what;
    EXPECT_NEAR(t.s.ZY0, c.s1x, kTol) << c.what;
    EXPECT_NEAR(t.s.F, c.s1y, kTol) << c.what;
    EXPECT_NEAR(t.s.T1, c.s2x, kTol) << c.what;
    EXPECT_NEAR(t.s.KAKKO1, c.s2y, kTol) << c.what;
    EXPECT_EQ(t.s.Y, 0) << c.what;
    EXPECT_EQ(t.s.P, c.p) << c.what;
    EXPECT_EQ(t.s.X13, 5) << c.what;
    EXPECT_EQ(t.rt.GetDrawWidth(), 12) << c.what;
  }
}

// The first call leaves Y at 0, so a second call that sets the points but not Y puts the head at
// the first point, (100, 200). Its upper stroke starts at (116, 192).
TEST(Arrow, SecondCallWithoutSettingYPutsTheHeadAtTheFirstPoint) {
  Started<> t;
  SetArrow(t.s, 100, 200, 300, 200, -1, 16);
  DrawArrow(t.s);
  t.s.II = 100, t.s.XI1 = 200, t.s.FU5_ST_H = 300, t.s.IB8 = 200;
  t.ResetLog();
  DrawArrow(t.s);
  const auto lines = Lines(t);
  ASSERT_EQ(lines.size(), 3u);
  ExpectStroke(lines[1], 116, 192, 100, 200, "head at the first point");
}

// HENK1 = 2 adds a second pass of three lines and is then cleared. With y = -1 the second head
// lands at the other end, x 100. With y = 1 it lands at x 100 both times. HENK1 = 1 draws once and
// stays 1.
TEST(Arrow, TwoHeadsSwitch) {
  struct Case {
    float y, henk1;
    size_t lines;
    float henk1After;
    float secondTipX;  // tip of the second pass (the last three lines)
  } cases[] = {
      {-1, 2, 6, 0, 100},  // a head at each end
      {1, 2, 6, 0, 100},   // the second pass repeats the first (head at the first point, 100)
      {-1, 1, 3, 1, 300},  // one head; the switch is left alone
  };
  for (const auto& c : cases) {
    Started<> t;
    SetArrow(t.s, 100, 200, 300, 200, c.y, 16);
    t.s.HENK1 = c.henk1;
    DrawArrow(t.s);
    const auto lines = Lines(t);
    ASSERT_EQ(lines.size(), c.lines) << c.y << " " << c.henk1;
    EXPECT_NEAR(lines.back().x2, c.secondTipX, kTol);
    EXPECT_NEAR(t.s.FU5_ST_H, c.secondTipX, kTol);  // the last tip stands in the second point
    EXPECT_EQ(t.s.HENK1, c.henk1After);
    EXPECT_EQ(t.s.Y, 0);
  }
}

// Coinciding points give no direction, so no line is drawn, but Y and HENK1 are still cleared.
TEST(Arrow, EqualEndsDrawNothing) {
  Started<> t;
  SetArrow(t.s, 250, 250, 250, 250, 1, 16);
  t.s.HENK1 = 2;
  DrawArrow(t.s);
  EXPECT_TRUE(Lines(t).empty());
  EXPECT_EQ(t.s.Y, 0);
  EXPECT_EQ(t.s.HENK1, 0);
}

// ---------------------------------------------------------------- directions and ray angles

void SetRays(SharedState& s, float vx, float vy, float ax, float ay, float bx, float by, float a41 = 0) {
  // The vertex comes first, then the point on each ray. The cases below pass a41 = -1 to take the
  // angle the other way round.
  s.FU5_ST_H = vx;
  s.IB8 = vy;
  s.ZY0 = ax;
  s.F = ay;
  s.T1 = bx;
  s.KAKKO1 = by;
  s.A41 = a41;
}

// The direction is in radians, counter-clockwise with screen y pointing down, so straight up, (0,
// -10), gives π/2. It is built on 3.14159: (1, -1) gives 0.785397, not π/4 to full float
// precision.
TEST(Angles, DirectionOfASegment) {
  struct Case {
    float dx, dy, angle;
  } cases[] = {
      {10, 0, 0}, {0, -10, 1.570795f}, {-10, 0, 3.14159f}, {0, 10, 4.712385f}, {1, -1, 0.785397f},
      {0, 0, 3.14159f},  // a point on the origin counts as one to the left
  };
  for (const auto& c : cases) {
    Started<> t;
    SetRays(t.s, 300, 300, 300 + c.dx, 300 + c.dy, 0, 0);
    ComputeDirectionAngle(t.s);
    EXPECT_NEAR(t.s.NAGASA1, c.angle, 2e-6f) << c.dx << "," << c.dy;
    EXPECT_EQ(t.s.AX, 3.14159f);
  }
}

// YY1 and ZX2 are the rays' directions and ZY2 is their bisector. a41 = -1 exchanges the rays, and
// a41 = 1 acts as 0. For A (200, 110), the direction is -0.0997, kept as 6.1835, and B gives
// 0.0997. ZX2 is below YY1, so 2π is added, and the difference of 0.1993 rad is 11.42 degrees,
// written "11.4".
TEST(Angles, RaysBisectorAndAngleSize) {
  struct Case {
    float ax, ay, bx, by, a41;
    float yy1, zx2, xx1, aida1, zy2;
    float degrees;
    const char* text;
  } cases[] = {
      {200, 100, 100, 0, 0, 0, 1.570795f, 1, 0.75f, 0.7853975f, 90, "90"},
      {200, 100, 100, 0, -1, 1.570795f, 0, 0.75f, 1, 3.9269876f, 270, "270"},
      {200, 100, 100, 0, 1, 0, 1.570795f, 1, 0.75f, 0.7853975f, 90, "90"},
      {200, 110, 200, 90, 0, 6.1835127f, 0.0996674f, 0.0158626f, 0.9841374f, 6.2831802f, 11.42107f, "11.4"},
      {200, 110, 200, 90, -1, 0.0996674f, 6.1835127f, 0.9841374f, 0.0158626f, 3.14159f, 348.5789f, "348.6"},
      // Both rays one way: the bisector is that direction whatever A41 holds.
      {200, 100, 300, 100, 0, 0, 0, 1, 1, 0, 0, "0"},
      {200, 100, 300, 100, -1, 0, 0, 1, 1, 0, 0, "0"},
  };
  for (const auto& c : cases) {
    Started<> t;
    SetRays(t.s, 100, 100, c.ax, c.ay, c.bx, c.by, c.a41);
    ComputeRayAngles(t.s);
    const std::string what = std::to_string(c.bx) + "," + std::to_string(c.by) + " A41 " + std::to_string(c.a41);
    EXPECT_NEAR(t.s.YY1, c.yy1, 2e-6f) << what;
    EXPECT_NEAR(t.s.ZX2, c.zx2, 2e-6f) << what;
    EXPECT_NEAR(t.s.XX1, c.xx1, 2e-6f) << what;
    EXPECT_NEAR(t.s.AIDA1, c.aida1, 2e-6f) << what;
    EXPECT_NEAR(t.s.ZY2, c.zy2, 2e-6f) << what;
    EXPECT_EQ(t.s.A41, c.a41) << what;
    // The direction to point 3 as found, before any exchange.
    EXPECT_NEAR(t.s.NAGASA1, c.a41 == -1 ? c.yy1 : c.zx2, 2e-6f) << what;

    ComputeAngleDegrees(t.s);
    // The second ray is carried a full turn on when the turn passes the direction to the right.
    EXPECT_NEAR(t.s.ZX2, c.zx2 < c.yy1 ? c.zx2 + 2 * 3.14159f : c.zx2, 2e-6f) << what;
    EXPECT_NEAR(t.s.t0004, c.degrees, 1e-3f) << what;
    // The degrees are written rounded to one decimal, without a trailing ".0", into both HH2_s and
    // A_s.
    EXPECT_EQ(t.s.HH2_s, c.text) << what;
    EXPECT_EQ(t.s.A_s, c.text) << what;
  }
}

// With the rays pointing right and up from (100, 100), the mark runs (120, 100), (120, 80), (100,
// 80). That is 20 out along each ray, with the corner between. Its colour comes from X13 and its
// width from the draw width.
TEST(Angles, CornerMarkIsAParallelogramOnTheRays) {
  for (float a41 : {0.0f, -1.0f}) {
    Started<> t;
    SetRays(t.s, 100, 100, 200, 100, 100, 0, a41);
    t.s.P = 20;
    t.s.X13 = 9;
    t.rt.SetDrawWidth(2);
    DrawAngleCornerMark(t.s);
    const auto polys = LinesStartingWith(t.LogLines(), "poly ");
    ASSERT_EQ(polys.size(), 1u);
    float p[6];
    int c = -1;
    float w = 0;
    ASSERT_EQ(std::sscanf(polys[0].c_str(), "poly c=%d w=%f %f,%f %f,%f %f,%f", &c, &w, &p[0], &p[1], &p[2], &p[3],
                          &p[4], &p[5]),
              8)
        << polys[0];
    EXPECT_EQ(c, 9);
    EXPECT_EQ(w, 2);
    // Exchanged rays draw the same strokes in the other order.
    const float want[2][6] = {{120, 100, 120, 80, 100, 80}, {100, 80, 120, 80, 120, 100}};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(p[i], want[a41 == 0 ? 0 : 1][i], kTol) << a41 << " " << i;
    EXPECT_EQ(t.s.P, 20);
  }
}

// ---------------------------------------------------------------- vertex label

TEST(VertexLabel, BoxSetAgainstTheAnchorAlongTheBisector) {
  // With θ the bisector, left = vx + p·cosθ - (width/2)(1 - cosθ) and top = vy - p·sinθ - (H/2)(1
  // + sinθ). H is 44 for a plain label and 80 for a fraction. iro1 adds to the left and y22 to the
  // top. For "up and right", θ = π/4 and width 100 give 300 - 50·0.2929 = 285.36 and 300 -
  // 22·1.7071 = 262.44.
  struct Case {
    const char* what;
    float ax, ay, bx, by, p, width;
    const char* label;
    float iro1, y22;
    float left, top;
  } cases[] = {
      {"up", 400, 300, 200, 300, 0, 54, "12", 0, 0, 273, 256},
      {"right", 300, 400, 300, 200, 20, 54, "12", 0, 0, 320, 278},
      {"left", 300, 200, 300, 400, 20, 54, "12", 0, 0, 226, 278},
      {"down, with a fraction", 200, 300, 400, 300, 20, 54, "ﾀ1/2ﾀ", 0, 0, 273, 320},
      {"up and right", 400, 300, 300, 200, 0, 100, "12", 0, 0, 285.36f, 262.44f},
      {"up, with a fraction", 400, 300, 200, 300, 0, 54, "ﾀ1/2ﾀ", 0, 0, 273, 220},
      {"moved down and sideways", 400, 300, 200, 300, 0, 54, "12", -5, 23, 268, 279},
  };
  for (const auto& c : cases) {
    Started<> t;
    SetRays(t.s, 300, 300, c.ax, c.ay, c.bx, c.by);
    t.s.P = c.p;
    t.s.N = c.width;
    t.s.ZX1_s = pf::J(c.label);
    t.s.IRO1 = c.iro1;
    t.s.Y22 = c.y22;
    // ComputeRayAngles runs first to leave the bisector the placement depends on; DrawVertexLabel
    // below is called without it.
    ComputeRayAngles(t.s);
    PlaceVertexLabel(t.s);
    EXPECT_NEAR(t.s.DSM1, c.left, kTol) << c.what;
    EXPECT_NEAR(t.s.DSM2, c.top, kTol) << c.what;
  }
}

// The rays point right and up, so θ is π/4 with A41 = 0 and 5π/4 with A41 = -1. The 22 is half of
// a plain label's 44-high box. Afterwards A41, ZX1_s and the distance set here are cleared, while
// YMOTO and the ray points stay.
TEST(VertexLabel, DrawsOnTheChosenSideAndClearsItsParameters) {
  for (float a41 : {0.0f, -1.0f}) {
    Started<> t;
    SetRays(t.s, 100, 100, 200, 100, 100, 0, a41);
    t.s.ZX1_s = pf::J("45");
    t.s.P = 10;
    t.s.IRO1 = 0;
    t.s.Y22 = 0;
    t.s.YMOTO = 3;
    t.s.U = 1;
    DrawVertexLabel(t.s);
    // The box's middle lies up and to the right of the vertex, or down and to the left.
    const float middleY = t.s.DSM2 + 22;
    if (a41 == 0) EXPECT_LT(middleY, 100);
    else EXPECT_GT(middleY, 100);
    const float theta = a41 == 0 ? 0.7853975f : 3.9269876f;
    EXPECT_NEAR(t.s.DSM2, 100 - 10 * std::sin(theta) - 22 * (1 + std::sin(theta)), kTol);
    EXPECT_FALSE(LinesStartingWith(t.LogLines(), "text ").empty());
    EXPECT_EQ(t.s.A41, 0);
    EXPECT_EQ(t.s.P, 0);
    EXPECT_EQ(t.s.ZX1_s, "");
    EXPECT_EQ(t.s.U, 1);
    EXPECT_EQ(t.s.YMOTO, 3);
    EXPECT_EQ(t.s.FU5_ST_H, 100);
    EXPECT_EQ(t.s.T1, 100);
  }
}

// Even with no label to draw, every label parameter is cleared, the offsets IRO1 and Y22 included.
TEST(VertexLabel, EmptyLabelStillClearsTheParameters) {
  Started<> t;
  SetRays(t.s, 300, 300, 400, 300, 200, 300, -1);
  t.s.P = 7;
  t.s.IRO1 = 4;
  t.s.Y22 = 23;
  DrawVertexLabel(t.s);
  EXPECT_EQ(t.s.A41, 0);
  EXPECT_EQ(t.s.P, 0);
  EXPECT_EQ(t.s.IRO1, 0);
  EXPECT_EQ(t.s.Y22, 0);
  EXPECT_EQ(t.s.ZX1_s, "");
}

// ---------------------------------------------------------------- dotted arc

struct Arc {
  // Ends (x1, y1) and (x2, y2), a height, a side (-1 left of the direction from end 1 to end 2, 1
  // right, 0 acting as -1) and a step in degrees.
  float x1, y1, x2, y2, y, x15, tani;
};

void SetArc(SharedState& s, const Arc& a, const char* label = "") {
  s.FU5_ST_H = a.x1;
  s.IB8 = a.y1;
  s.ZY0 = a.x2;
  s.F = a.y2;
  s.DrawDottedArc_Y = a.y;
  s.X15 = a.x15;
  s.TANI = a.tani;
  s.X13 = 9;
  s.ZX1_s = pf::J(label);
}

// A height of 2 becomes 32 units. The dots follow x = 200 + 100·cos d and y = 300 ∓ 32·sin d for d
// = 0, 45, ..., 180, so d = 45 gives (270.71, 277.37). On the left the dots run from end 2 to end
// 1; on the right they run from end 1 to end 2.
TEST(DottedArc, DotsFromEndToEndOverEitherSide) {
  struct Case {
    const char* what;
    Arc arc;
    std::vector<std::pair<float, float>> dots;
    float mx, my;
  } cases[] = {
      {"left of a chord drawn rightward: above it", {100, 300, 300, 300, 2, -1, 45},
       {{300, 300}, {270.71f, 277.37f}, {200, 268}, {129.29f, 277.37f}, {100, 300}}, 200, 268},
      {"right of it: below", {100, 300, 300, 300, 2, 1, 45},
       {{100, 300}, {129.29f, 322.63f}, {200, 332}, {270.71f, 322.63f}, {300, 300}}, 200, 332},
      {"ends exchanged: the other side", {300, 300, 100, 300, 2, -1, 45},
       {{100, 300}, {129.29f, 322.63f}, {200, 332}, {270.71f, 322.63f}, {300, 300}}, 200, 332},
      {"side 0 lies on the left", {100, 300, 300, 300, 2, 0, 45},
       {{300, 300}, {270.71f, 277.37f}, {200, 268}, {129.29f, 277.37f}, {100, 300}}, 200, 268},
      {"vertical chord upward bulges left", {200, 400, 200, 200, 2, -1, 90}, {{200, 200}, {168, 300}, {200, 400}},
       168, 300},
  };
  for (const auto& c : cases) {
    Started<> t;
    t.rt.SetDrawWidth(5);
    SetArc(t.s, c.arc);
    DrawDottedArc(t.s);
    const auto dots = Dots(t);
    ASSERT_EQ(dots.size(), c.dots.size()) << c.what;
    for (size_t i = 0; i < dots.size(); ++i) {
      EXPECT_NEAR(dots[i].x, c.dots[i].first, kTol) << c.what << " dot " << i;
      EXPECT_NEAR(dots[i].y, c.dots[i].second, kTol) << c.what << " dot " << i;
      // Each dot is a filled circle of radius 0.5, in the X13 colour, at the draw width in force.
      EXPECT_EQ(dots[i].r, 0.5f);
      EXPECT_EQ(dots[i].c, 9);
      EXPECT_EQ(dots[i].fill, 1);
      EXPECT_EQ(dots[i].w, 5);
    }
    // The middle is left in point 1 and the running point; the ends move to points 2 and 3.
    EXPECT_NEAR(t.s.FU5_ST_H, c.mx, kTol) << c.what;
    EXPECT_NEAR(t.s.IB8, c.my, kTol) << c.what;
    EXPECT_NEAR(t.s.II, c.mx, kTol) << c.what;
    EXPECT_NEAR(t.s.XI1, c.my, kTol) << c.what;
    EXPECT_EQ(t.s.ZY0, c.arc.x1) << c.what;
    EXPECT_EQ(t.s.F, c.arc.y1) << c.what;
    EXPECT_EQ(t.s.T1, c.arc.x2) << c.what;
    EXPECT_EQ(t.s.KAKKO1, c.arc.y2) << c.what;
    EXPECT_EQ(t.s.X15, c.arc.x15) << c.what;
    EXPECT_EQ(t.s.TANI, c.arc.tani) << c.what;
    EXPECT_EQ(t.rt.GetDrawWidth(), 5) << c.what;
  }
}

// A plain label is 44 high and a fraction 80. Over the arc the label's bottom meets the arc's
// middle, 268 - 44. Under it, the label's top does, at 332. On side 0 the top sits at the middle,
// between arc and chord. Beside a vertical chord the label is centred on the middle, 300 - 22. y22
// moves the label down.
TEST(DottedArc, LabelBeyondTheMiddleOrOnTheChordSide) {
  struct Case {
    const char* what;
    Arc arc;
    const char* label;
    float y22, top;
  } cases[] = {
      {"above an arc over a rightward chord", {100, 300, 300, 300, 2, -1, 45}, "3", 0, 268 - 44},
      {"a number line's count, 23 lower", {100, 300, 300, 300, 0, -1, 15}, "3", 23, 300 - 44 + 23},
      {"a fraction stands taller", {100, 300, 300, 300, 2, -1, 45}, "ﾀ1/2ﾀ", 0, 268 - 80},
      {"below an arc on the right", {100, 300, 300, 300, 2, 1, 45}, "3", 0, 332},
      {"side 0: between arc and chord", {100, 300, 300, 300, 2, 0, 45}, "3", 0, 268},
      {"beside a vertical chord", {200, 400, 200, 200, 2, -1, 90}, "3", 0, 300 - 22},
  };
  for (const auto& c : cases) {
    Started<> t;
    SetArc(t.s, c.arc, c.label);
    t.s.YMOTO = 0;
    t.s.IRO1 = 0;
    t.s.Y22 = c.y22;
    t.s.EX = 0;
    DrawDottedArc(t.s);
    EXPECT_NEAR(t.s.DSM2, c.top, kTol) << c.what;
    EXPECT_FALSE(LinesStartingWith(t.LogLines(), "text ").empty()) << c.what;
    EXPECT_EQ(t.s.ZX1_s, "") << c.what;
    EXPECT_EQ(t.s.EX, 0) << c.what;
    EXPECT_EQ(t.s.P, 0) << c.what;
    EXPECT_EQ(t.s.A41, 0) << c.what;
    EXPECT_EQ(t.s.IRO1, 0) << c.what;
    EXPECT_EQ(t.s.Y22, 0) << c.what;
  }
}

// Heights from 0 to below 16 are multiplied by 16, so 1.5 gives 24. Heights of 16 or more count as
// units. A negative height counts as its size in units, so -10 gives 10. The units are written
// back, and the arc's middle ends that far above the chord.
TEST(DottedArc, HeightIsConvertedAndWrittenBack) {
  struct Case {
    float given, units;
  } cases[] = {{1, 16}, {1.5f, 24}, {15, 240}, {16, 16}, {20, 20}, {40, 40}, {-10, 10}, {-30, 30}, {0, 0}};
  for (const auto& c : cases) {
    Started<> t;
    SetArc(t.s, {100, 300, 300, 300, c.given, -1, 90});
    DrawDottedArc(t.s);
    EXPECT_EQ(t.s.DrawDottedArc_Y, c.units) << c.given;
    EXPECT_NEAR(t.s.IB8, 300 - c.units, kTol) << c.given;
  }
  // A second call without setting the height again reads what the first left.
  Started<> t;
  SetArc(t.s, {100, 300, 300, 300, -10, -1, 90});
  DrawDottedArc(t.s);
  t.s.FU5_ST_H = 100, t.s.IB8 = 300, t.s.ZY0 = 300, t.s.F = 300;
  DrawDottedArc(t.s);
  // The first call left 10, which the second call reads as a height below 16: 10 × 16 = 160.
  EXPECT_EQ(t.s.DrawDottedArc_Y, 160);
}

// The chord runs from (100, 300) to (300, 300), and the dots go from 0 degrees in steps of tani up
// to 180 or to the limit ex. Step 7 gives 0 to 175, 26 dots, the last at 200 + 100·cos 175° =
// 100.38. With ex = 90 the middle left in FU5_ST_H is the 45-degree point, 270.71. Side 0 ignores
// the limit, and the limit is cleared afterwards.
TEST(DottedArc, DotCountsAndLimitedSweep) {
  struct Case {
    const char* what;
    float x15, tani, ex;
    size_t count;
    float firstX, lastX;  // chord from x 100 to 300 at y 300, height 32
    float mx;
  } cases[] = {
      {"step 15 on a flat line", -1, 15, 0, 13, 300, 100, 200},
      {"step 7: no dot on point 1", -1, 7, 0, 26, 300, 100.38f, 200},
      {"step 9 on the right: both ends", 1, 9, 0, 21, 100, 300, 200},
      {"step 1", -1, 1, 0, 181, 300, 100, 200},
      {"step 1.5", -1, 1.5f, 0, 121, 300, 100, 200},
      {"a quarter sweep", -1, 45, 90, 3, 300, 200, 270.71f},
      {"a limited sweep on the right", 1, 45, 90, 3, 100, 200, 129.29f},
      {"side 0 ignores the limit", 0, 45, 90, 5, 300, 100, 200},
  };
  for (const auto& c : cases) {
    Started<> t;
    SetArc(t.s, {100, 300, 300, 300, c.tani == 15 ? 0.0f : 2.0f, c.x15, c.tani});
    t.s.EX = c.ex;
    DrawDottedArc(t.s);
    const auto dots = Dots(t);
    ASSERT_EQ(dots.size(), c.count) << c.what;
    EXPECT_NEAR(dots.front().x, c.firstX, kTol) << c.what;
    EXPECT_NEAR(dots.back().x, c.lastX, kTol) << c.what;
    EXPECT_NEAR(t.s.FU5_ST_H, c.mx, kTol) << c.what;
    EXPECT_EQ(t.s.EX, 0) << c.what;
  }
}

// Height 0 puts the dots on the chord at x = 100 + 200·(1 + cos d)/2, for d from 0 to 180 in steps
// of 15, 13 dots in all.
TEST(DottedArc, FlatArcPutsEveryDotOnTheChord) {
  Started<> t;
  SetArc(t.s, {100, 300, 300, 300, 0, -1, 15});
  DrawDottedArc(t.s);
  const auto dots = Dots(t);
  ASSERT_EQ(dots.size(), 13u);
  for (size_t i = 0; i < dots.size(); ++i) {
    const float deg = 15.0f * static_cast<float>(i);
    EXPECT_NEAR(dots[i].x, 100 + 200 * (1 + std::cos(deg * 3.14159f / 180)) / 2, kTol) << i;
    EXPECT_NEAR(dots[i].y, 300, kTol) << i;
  }
}

// None of these cases draws anything, not even the label, yet ZX1_s, EX and Y22 are still cleared.
TEST(DottedArc, EqualEndsOrAStepThatNeverFinishesDrawNothing) {
  struct Case {
    const char* what;
    Arc arc;
  } cases[] = {
      {"equal ends", {200, 300, 200, 300, 2, -1, 15}},
      {"step 0", {100, 300, 300, 300, 2, -1, 0}},
      {"negative step", {100, 300, 300, 300, 2, -1, -5}},
      {"a step too small to move on", {100, 300, 300, 300, 2, 1, 1e-6f}},
  };
  for (const auto& c : cases) {
    Started<> t;
    SetArc(t.s, c.arc, "3");
    t.s.EX = 90;
    t.s.Y22 = 23;
    DrawDottedArc(t.s);
    EXPECT_EQ(t.Log(), "") << c.what;
    EXPECT_EQ(t.s.ZX1_s, "") << c.what;
    EXPECT_EQ(t.s.EX, 0) << c.what;
    EXPECT_EQ(t.s.Y22, 0) << c.what;
  }
}

TEST(DottedArc, AStepThatRoundsBackStopsTheDots) {
  // The limited sweep ends one last digit past 180 (2^-16 there), so half that step passes its
  // end, but from 180 itself the same step rounds back to 180: the dots used to run for ever.
  Started<> t;
  SetArc(t.s, {100, 300, 300, 300, 2, 1, std::ldexp(1.0f, -17)}, "3");
  t.s.EX = std::ldexp(1.0f, -16);
  DrawDottedArc(t.s);
  const auto dots = Dots(t);
  // The single dot is end 1, where a right-side arc starts.
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_NEAR(dots[0].x, 100, kTol);
  EXPECT_NEAR(dots[0].y, 300, kTol);
  EXPECT_EQ(t.s.EX, 0);
  EXPECT_EQ(t.s.ZX1_s, "");
}

// ---------------------------------------------------------------- square grid

struct Grid {
  // Left, top, cell size, columns, rows and light-line colour, in the order DrawGrid stores them.
  float ta1, ta2, naka, rr, x8, x13;
};

void DrawGrid(Started<>& t, const Grid& g) {
  t.s.TA1 = g.ta1;
  t.s.TA2 = g.ta2;
  t.s.NAKA = g.naka;
  t.s.RR = g.rr;
  t.s.X8 = g.x8;
  t.s.X13 = g.x13;
  DrawSquareGrid(t.s);
}

// 20 columns of 40 from (160, 300) give verticals at x 160 + 40i, from y 300 down to 620. The
// horizontals are counted from the bottom up, at 620 - 40j, from x 160 to 960. Every fifth line
// from the left or from the bottom is heavy, with width 3 and colour 14. The rest take width 1 and
// the light colour.
TEST(SquareGrid, TwentyByEightWithEveryFifthLineHeavy) {
  Started<> t;
  t.rt.SetDrawWidth(5);
  t.s.XI0 = 99;
  DrawGrid(t, {160, 300, 40, 20, 8, 0});
  const auto lines = Lines(t);
  ASSERT_EQ(lines.size(), 21u + 9u);
  for (int i = 0; i <= 20; ++i) {
    const bool heavy = i % 5 == 0;
    ExpectStroke(lines[i], 160.0f + 40.0f * i, 300, 160.0f + 40.0f * i, 620, "vertical " + std::to_string(i));
    EXPECT_EQ(lines[i].w, heavy ? 3 : 1) << i;
    EXPECT_EQ(lines[i].c, heavy ? 14 : 0) << i;
  }
  for (int j = 0; j <= 8; ++j) {
    const bool heavy = j % 5 == 0;  // the bottom edge and y 420; the top edge at 300 is light
    ExpectStroke(lines[21 + j], 160, 620.0f - 40.0f * j, 960, 620.0f - 40.0f * j, "horizontal " + std::to_string(j));
    EXPECT_EQ(lines[21 + j].w, heavy ? 3 : 1) << j;
    EXPECT_EQ(lines[21 + j].c, heavy ? 14 : 0) << j;
  }
  // The expected values follow the frame: 160 is the left, 300 the top, 620 the bottom and 960 the
  // right. 14 is the heavy colour, 5 the draw width from before and 9 the count of horizontals.
  // The draw width is back at 5 afterwards.
  EXPECT_EQ(t.s.HH, 160);
  EXPECT_EQ(t.s.GX1, 620);
  EXPECT_EQ(t.s.GY1, 960);
  EXPECT_EQ(t.s.ZY, 620);
  EXPECT_EQ(t.s.R, 160);
  EXPECT_EQ(t.s.LT1, 300);
  EXPECT_EQ(t.s.X14, 14);
  EXPECT_EQ(t.s.KAI, 5);
  EXPECT_EQ(t.s.XI0, 9);
  EXPECT_EQ(t.s.NAKA, 40);
  EXPECT_EQ(t.rt.GetDrawWidth(), 5);
}

// Light colour 15 draws no line, yet the frame is still stored: bottom 200 + 2·60 = 320, right 120
// + 11·60 = 780. X14, XI0 and the draw width keep their earlier values.
TEST(SquareGrid, BackgroundColourOnlySetsTheFrame) {
  Started<> t;
  t.rt.SetDrawWidth(3);
  t.s.X14 = 7;
  t.s.XI0 = 99;
  DrawGrid(t, {120, 200, 60, 11, 2, 15});
  EXPECT_EQ(t.Log(), "");
  EXPECT_EQ(t.s.HH, 120);
  EXPECT_EQ(t.s.GX1, 320);
  EXPECT_EQ(t.s.GY1, 780);
  EXPECT_EQ(t.s.ZY, 320);
  EXPECT_EQ(t.s.R, 120);
  EXPECT_EQ(t.s.LT1, 200);
  EXPECT_EQ(t.s.X14, 7);
  EXPECT_EQ(t.s.XI0, 99);
  EXPECT_EQ(t.rt.GetDrawWidth(), 3);
}

// There is one row of 40 from (100, 100), so two horizontals follow the verticals. Zero or
// negative columns give the single heavy vertical, and the horizontals end at 100 + 40·rr, which
// is 20 for -2. With 2.5 columns the verticals stop at column 2 while the horizontals end at 200.
// The top horizontal is light and takes x13, even when that is 14.
TEST(SquareGrid, OddCounts) {
  struct Case {
    const char* what;
    float rr, x13;
    size_t verticals;
    float rightEnd;  // where the horizontal lines end
  } cases[] = {
      {"no columns: one heavy line", 0, 0, 1, 100},
      {"negative columns: leftward rows", -2, 0, 1, 20},
      {"a half column has no closing line", 2.5f, 0, 3, 200},
      {"light colour 14 draws", 3, 14, 4, 220},
  };
  for (const auto& c : cases) {
    Started<> t;
    DrawGrid(t, {100, 100, 40, c.rr, 1, c.x13});
    const auto lines = Lines(t);
    ASSERT_EQ(lines.size(), c.verticals + 2) << c.what;
    EXPECT_EQ(lines[0].w, 3) << c.what;
    EXPECT_NEAR(lines[c.verticals - 1].x1, 100 + 40 * (c.verticals - 1.0f), kTol) << c.what;
    EXPECT_NEAR(lines.back().x2, c.rightEnd, kTol) << c.what;
    EXPECT_EQ(lines.back().c, c.x13) << c.what;
  }
}

// ---------------------------------------------------------------- a look at the figures

// FIGURES_PNG=path writes a page of every drawn figure: arrows in eight directions with one head
// and with two, dotted arcs over chords in four directions with their labels on either side, a
// number line's count over its arrow, vertex labels around a point, angle corner marks and a grid.
TEST(FigureGallery, WritesAPageWhenAsked) {
  const char* path = std::getenv("FIGURES_PNG");
  if (!path) GTEST_SKIP() << "set FIGURES_PNG to write the page";
  Started<> t;
  SharedState& s = t.s;
  // Each arrow takes a head length of 16, a two-head switch and a colour through X13.
  const auto arrow = [&](float x1, float y1, float x2, float y2, float y, float henk1, float c) {
    SetArrow(s, x1, y1, x2, y2, y, 16);
    s.HENK1 = henk1;
    s.X13 = c;
    DrawArrow(s);
  };
  // Arrows out from (240, 250), the head at the outer end; then two-headed ones below.
  t.rt.SetDrawWidth(12);
  // The shafts run from 40 to 180 out from (240, 250), every 45 degrees, with y negated for the
  // screen. y = -1 puts each head at the outer end.
  for (int k = 0; k < 8; ++k) {
    const float a = static_cast<float>(k) * 3.14159f / 4.0f;
    arrow(240 + 40 * std::cos(a), 250 - 40 * std::sin(a), 240 + 180 * std::cos(a), 250 - 180 * std::sin(a), -1, 0,
          k % 2 == 0 ? 3.0f : 5.0f);
  }
  // HENK1 = 2 with y = -1 gives a head at each end.
  arrow(60, 500, 420, 500, -1, 2, 2);
  arrow(60, 580, 420, 540, 1, 2, 7);  // both passes put the head at the first point
  arrow(420, 640, 60, 640, 1, 0, 5);  // head at the first point

  // Dotted arcs over the sides of a square, each side on the left (-1) or right (1) of its
  // direction, and one slanting chord.
  t.rt.SetDrawWidth(5);
  const struct {
    Arc arc;
    const char* label;
  } arcs[] = {
      {{560, 160, 840, 160, 2, -1, 5}, "3"},   {{840, 420, 560, 420, 2, -1, 5}, "4"},
      {{520, 200, 520, 380, 3, 1, 5}, "ﾀ1/2ﾀ"}, {{880, 380, 880, 200, 3, 1, 5}, "基準"},
      {{600, 340, 800, 240, 1, 1, 9}, "□m"},
  };
  for (const auto& a : arcs) {
    SetArc(s, a.arc, a.label);
    s.X13 = 7;
    s.YMOTO = 3;
    DrawDottedArc(s);
  }
  // A number line's step: the arrow and its count written over it, 23 lower than a plain label.
  t.rt.SetDrawWidth(12);
  arrow(520, 560, 880, 560, -1, 0, 3);
  // Height 0 keeps the count's arc flat on the arrow, with dots every 15 degrees, and Y22 = 23
  // lowers its label.
  SetArc(s, {520, 560, 880, 560, 0, -1, 15}, "9");
  s.X13 = 3;
  s.YMOTO = 0;
  s.Y22 = 23;
  DrawDottedArc(s);

  // Vertex labels around (1180, 230), P = 50 out along eight bisectors; a thin stroke shows each.
  for (int k = 0; k < 8; ++k) {
    const float a = static_cast<float>(k) * 3.14159f / 4.0f;
    t.rt.SetDrawWidth(1);
    t.rt.Line(1180, 230, 1180 + 50 * std::cos(a), 230 - 50 * std::sin(a), 8);
    // The rays lie 0.5 rad either side of direction a, so the bisector is a and the label lands
    // beyond the thin stroke's end.
    SetRays(s, 1180, 230, 1180 + 100 * std::cos(a - 0.5f), 230 - 100 * std::sin(a - 0.5f),
            1180 + 100 * std::cos(a + 0.5f), 230 - 100 * std::sin(a + 0.5f));
    s.ZX1_s = k == 2 ? pf::J("ﾀ1/2ﾀ") : "A" + std::to_string(k);
    s.P = 50;
    s.YMOTO = 1;
    DrawVertexLabel(s);
  }

  // Angle corner marks on their rays: a right angle and a slanting one.
  const struct {
    float vx, vy, ax, ay, bx, by;
  } corners[] = {{1000, 620, 1160, 620, 1000, 460}, {1200, 620, 1360, 560, 1260, 460}};
  for (const auto& c : corners) {
    t.rt.SetDrawWidth(3);
    t.rt.Line(c.vx, c.vy, c.ax, c.ay, 0);
    t.rt.Line(c.vx, c.vy, c.bx, c.by, 0);
    SetRays(s, c.vx, c.vy, c.ax, c.ay, c.bx, c.by);
    s.P = 30;
    s.X13 = 5;
    DrawAngleCornerMark(s);
  }

  // A grid of 15 by 7 cells.
  DrawGrid(t, {60, 700, 24, 15, 7, 11});
  // The assertion fails the test when the page cannot be written.
  ASSERT_TRUE(t.rt.canvas().WritePng(path));
}

}  // namespace

// DottedArc takes the ends, then {height, side, step, colour}, the label and YMOTO. It must log
// exactly what setting the globals by hand and calling DrawDottedArc logs, and it writes back the
// converted height, so 1 becomes 16.
TEST(DottedArc, OneCallSetsTheArcsGlobalsAndKeepsAnEmptyLabelEmpty) {
  Started<> byHand, byCall;
  auto& h = byHand.s;
  h.FU5_ST_H = 124, h.IB8 = 240, h.ZY0 = 124, h.F = 390;
  h.DrawDottedArc_Y = 1, h.X15 = 1, h.TANI = 9, h.X13 = 7;
  h.ZX1_s = pf::J("□m");
  h.YMOTO = 3;
  DrawDottedArc(h);
  DottedArc(byCall.s, 124, 240, 124, 390, {1, 1, 9, 7}, "□m", 3);
  EXPECT_EQ(byCall.Log(), byHand.Log());
  EXPECT_EQ(byCall.s.DrawDottedArc_Y, 16);
  // Without a label the arc draws dots only.
  byCall.ResetLog();
  // A chord 149 long with step 1 gives 181 dots, one per degree from 0 to 180, and the height -30
  // counts as 30 units.
  DottedArc(byCall.s, 521, 550, 670, 550, {-30, -1, 1, 7});
  EXPECT_EQ(LinesStartingWith(byCall.LogLines(), "text").size(), 0u);
  EXPECT_EQ(LinesStartingWith(byCall.LogLines(), "circle").size(), 181u);
}
