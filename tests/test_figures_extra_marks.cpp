// The library's marks and constructions: parallel arrowheads, equal-length ticks, angle arcs and
// sectors, labelled polygons, perpendicular feet and points of the half-ellipse over a segment.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figures/extra/extra.h"
#include "figures/figures.h"
#include "platform/text.h"
#include "tests/figures_extra_log.h"
#include "tests/harness.h"

using namespace extra_log;

namespace {

// Tolerance for coordinates read back from the log. 0.01 absorbs float rounding, while any point
// that is off by a whole unit still fails.
constexpr float kTol = 0.01f;

// Writes a segment's first end (x1, y1) and then its second end into the four shared fields that
// the parallel, tick and foot routines read. Keeping the field order in this one helper stops the
// tests from mixing up the two ends.
void SetSegment(SharedState& s, float x1, float y1, float x2, float y2) {
  s.TAKASA = x1;
  s.BX = y1;
  s.YA = x2;
  s.CX = y2;
}

// Compares all four ends of a logged line against the expected ones and labels each failure with
// `what`, so the failing row of a table can be found. The direction is checked, so a line logged
// from its second end to its first end fails.
void ExpectSeg(const Seg& l, float x1, float y1, float x2, float y2, const std::string& what) {
  EXPECT_NEAR(l.x1, x1, kTol) << what;
  EXPECT_NEAR(l.y1, y1, kTol) << what;
  EXPECT_NEAR(l.x2, x2, kTol) << what;
  EXPECT_NEAR(l.y2, y2, kTol) << what;
}

// ---------------------------------------------------------------- parallel marks

TEST(ParallelMarks, HeadsFromTheDividingPointCountsAndRatios) {
  // A row gives a segment, two ratio parts and the head count asked for. It then gives what must
  // come out. On (100,200)-(300,200) with parts 1 : 1, the dividing point is x 200, and each
  // head's tip lies 16 further along than the one before. One head ends at 216 and six heads end
  // at 296, whichever value the row gives in `p`. Going by the rows, counts 7, 0 and -3 are stored
  // back as 1, while 2.7 and 0.5 are kept and draw two heads and one head.
  struct Case {
    const char* what;
    float x1, y1, x2, y2, enzan, x17, xx, p;
    size_t heads;
    float xxAfter;
    float tipX, tipY;  // the tip of the last head
  } cases[] = {
      {"midpoint, two heads", 100, 200, 300, 200, 1, 1, 2, 16, 2, 2, 232, 200},
      {"7 is one head", 100, 200, 300, 200, 1, 1, 7, 16, 1, 1, 216, 200},
      {"0 is one head", 100, 200, 300, 200, 1, 1, 0, 16, 1, 1, 216, 200},
      {"-3 is one head", 100, 200, 300, 200, 1, 1, -3, 16, 1, 1, 216, 200},
      {"2.7 is two heads", 100, 200, 300, 200, 1, 1, 2.7f, 16, 2, 2.7f, 232, 200},
      {"0.5 is one head", 100, 200, 300, 200, 1, 1, 0.5f, 16, 1, 0.5f, 216, 200},
      {"six heads", 100, 200, 300, 200, 1, 1, 6, 16, 6, 6, 296, 200},
      {"a quarter down a vertical segment", 100, 100, 100, 500, 1, 3, 1, 10, 1, 1, 100, 216},
      {"towards the first end when given right to left", 300, 200, 100, 200, 1, 1, 1, 16, 1, 1, 184, 200},
  };
  // Each row gets a fresh harness, so nothing one call leaves in shared state can reach the next
  // row. The colour 5 and pen width 3 are checked back on every barb.
  for (const auto& c : cases) {
    Started<> t;
    SetSegment(t.s, c.x1, c.y1, c.x2, c.y2);
    t.s.ENZAN = c.enzan, t.s.X17 = c.x17, t.s.XX = c.xx, t.s.P = c.p, t.s.X13 = 5;
    t.rt.SetDrawWidth(3);
    DrawParallelMarks(t.s);
    // Each head has two barbs, so a row of n heads must log exactly 2n lines.
    const auto lines = Segs(t.LogLines());
    ASSERT_EQ(lines.size(), 2 * c.heads) << c.what;
    for (const Seg& l : lines) {
      EXPECT_EQ(l.c, 5) << c.what;
      EXPECT_EQ(l.w, 3) << c.what;
    }
    // Both barbs of the last head run to its tip.
    EXPECT_NEAR(lines.back().x2, c.tipX, kTol) << c.what;
    EXPECT_NEAR(lines.back().y2, c.tipY, kTol) << c.what;
    // The call also leaves the last tip in two shared fields, and the stored count, after any
    // replacement, in two more.
    EXPECT_NEAR(t.s.Y3, c.tipX, kTol) << c.what;
    EXPECT_NEAR(t.s.Y4, c.tipY, kTol) << c.what;
    EXPECT_FLOAT_EQ(t.s.XX, c.xxAfter) << c.what;
    EXPECT_FLOAT_EQ(t.s.HONSU, c.xxAfter) << c.what;
    // XI0 ends at one more than the number of heads drawn, for example 3 after the two heads of
    // the first row.
    EXPECT_FLOAT_EQ(t.s.XI0, static_cast<float>(c.heads + 1)) << c.what;
  }
}

// For 1 : 1 on (100,200)-(300,200), each barb starts 8 off the line, at x 200 and then x 216, and
// runs 16 along to its tip. The asserted leftovers pin the intermediate values the routine keeps
// in shared state.
TEST(ParallelMarks, TheTwoHeadsOfTheExampleStrokeByStroke) {
  Started<> t;
  SetSegment(t.s, 100, 200, 300, 200);
  t.s.ENZAN = 1, t.s.X17 = 1, t.s.XX = 2, t.s.P = 16;
  DrawParallelMarks(t.s);
  const auto lines = Segs(t.LogLines());
  ASSERT_EQ(lines.size(), 4u);
  // Barbs come one head at a time: the +8 side first, then the -8 side, each drawn towards its
  // tip.
  ExpectSeg(lines[0], 200, 208, 216, 200, "first head, one barb");
  ExpectSeg(lines[1], 200, 192, 216, 200, "first head, other barb");
  ExpectSeg(lines[2], 216, 208, 232, 200, "second head, one barb");
  ExpectSeg(lines[3], 216, 192, 232, 200, "second head, other barb");
  EXPECT_EQ(t.s.CCC0, 200);
  EXPECT_EQ(t.s.DX, 0);
  EXPECT_EQ(t.s.MOTOA, 200);
  EXPECT_EQ(t.s.X21, 1);
  EXPECT_EQ(t.s.XII1, 0);
  EXPECT_EQ(t.s.DY, 184);  // the base point, P behind the dividing point
  EXPECT_EQ(t.s.XII2, 200);
}

// A segment of no length has no direction, and a ratio of no parts no dividing point: rather than
// the error screen, the marks are left out.
TEST(ParallelMarks, NoSegmentOrNoRatioDrawsNothing) {
  // Each row breaks one requirement: the second end lands on the first at (100,200), or the two
  // parts sum to zero (1 and -1), or both parts are zero.
  struct Case {
    const char* what;
    float x2, enzan, x17;
  } cases[] = {{"segment of no length", 100, 1, 1}, {"ratio 1 : -1", 300, 1, -1}, {"ratio 0 : 0", 300, 0, 0}};
  for (const auto& c : cases) {
    Started<> t;
    SetSegment(t.s, 100, 200, c.x2, 200);
    t.s.ENZAN = c.enzan, t.s.X17 = c.x17, t.s.XX = 2, t.s.P = 16;
    // An empty log as well as no throw means the routine leaves before its first stroke. Drawing
    // some heads and then failing would not pass.
    EXPECT_NO_THROW(DrawParallelMarks(t.s)) << c.what;
    EXPECT_EQ(t.Log(), "") << c.what;
  }
}

// ---------------------------------------------------------------- equal-length ticks

TEST(EqualLengthTicks, SpacingsCountsAndTheShiftedMidpoint) {
  // Rows use the segment (100,200)-(300,200), whose midpoint is x 200, and each tick reaches 10
  // either side across it. The first tick sits one spacing past the midpoint shifted by A41, and
  // each further tick one spacing beyond that. Spacings 0 and 31 become 8, while 30 and -8 are
  // kept. The spacing left behind is (ticks + 1) × spacing: three ticks at 8 leave 32.
  struct Case {
    const char* what;
    float a41, xx, spacing;
    std::vector<float> centres;  // x of each tick on the segment (100,200)-(300,200)
    float xxAfter, spacingAfter;
  } cases[] = {
      {"spacing 0 is 8", 0, 1, 0, {208}, 1, 16},
      {"spacing 30 stays", 0, 2, 30, {230, 260}, 2, 90},
      {"spacing 31 is 8", 0, 2, 31, {208, 216}, 2, 24},
      {"spacing -8 runs to the first end", 0, 2, -8, {192, 184}, 2, -24},
      {"count 0 still draws one tick and stays 0", 0, 0, 8, {208}, 0, 16},
      {"count 7 is one", 0, 7, 8, {208}, 1, 16},
      {"count -1 is one", 0, -1, 8, {208}, 1, 16},
      {"count 2.7 is two", 0, 2.7f, 8, {208, 216}, 2.7f, 24},
      {"reference point moved 20 along", 20, 1, 8, {228}, 1, 16},
      {"reference point moved 20 back", -20, 3, 8, {188, 196, 204}, 3, 32},
  };
  for (const auto& c : cases) {
    Started<> t;
    SetSegment(t.s, 100, 200, 300, 200);
    t.s.A41 = c.a41, t.s.XX = c.xx, t.s.t0001 = c.spacing, t.s.P = 10, t.s.X13 = 3;
    DrawEqualLengthTicks(t.s);
    const auto lines = Segs(t.LogLines());
    ASSERT_EQ(lines.size(), c.centres.size()) << c.what;
    // The ticks run across the horizontal segment from y 190 to 210, which is 10 either side, the
    // value set in the loop.
    for (size_t k = 0; k < lines.size(); ++k) ExpectSeg(lines[k], c.centres[k], 190, c.centres[k], 210, c.what);
    EXPECT_FLOAT_EQ(t.s.XX, c.xxAfter) << c.what;
    EXPECT_FLOAT_EQ(t.s.t0001, c.spacingAfter) << c.what;
    EXPECT_EQ(t.s.A41, c.a41) << c.what;  // left as the caller set it
  }
}

TEST(EqualLengthTicks, ASecondCallTakesTheSpacingTheFirstLeft) {
  Started<> t;
  std::vector<float> centres;
  // Each pass resets only the log, the segment and the two values set just below, so t0001 carries
  // over from the previous call.
  for (int call = 0; call < 3; ++call) {
    t.ResetLog();
    SetSegment(t.s, 100, 200, 300, 200);
    t.s.XX = 1, t.s.P = 10;
    DrawEqualLengthTicks(t.s);
    centres.push_back(Segs(t.LogLines()).at(0).x1);
  }
  // 8 leaves 16; 16 is kept and leaves 32; 32 is over 30 and becomes 8 again.
  EXPECT_EQ(centres, (std::vector<float>{208, 216, 208}));
}

TEST(EqualLengthTicks, ASlantingSegmentAndOneOfNoLength) {
  Started<> t;
  SetSegment(t.s, 0, 0, 30, 40);  // unit direction (0.6, 0.8)
  t.s.XX = 1, t.s.P = 5, t.s.t0001 = 10;
  DrawEqualLengthTicks(t.s);
  const auto lines = Segs(t.LogLines());
  // For the unit direction (0.6, 0.8), the tick runs along (0.8, -0.6). That puts its ends 5 each
  // way from (21, 28): at (25, 25) and (17, 31).
  ASSERT_EQ(lines.size(), 1u);
  // Centre 10 past the midpoint (15, 20): (21, 28); ends 5 either side across the segment.
  ExpectSeg(lines[0], 25, 25, 17, 31, "slanting tick");

  // A segment whose ends coincide has no direction to tick across. The call must neither throw nor
  // draw.
  Started<> none;
  SetSegment(none.s, 50, 50, 50, 50);
  none.s.XX = 2, none.s.P = 5;
  EXPECT_NO_THROW(DrawEqualLengthTicks(none.s));
  EXPECT_EQ(none.Log(), "");
}

// ---------------------------------------------------------------- angle marks

void SetRays(SharedState& s, float vx, float vy, float ax, float ay, float bx, float by) {
  // Writes the vertex first, then one point on each ray, in the order the angle routine reads
  // them. Coordinates are screen coordinates with y growing downwards, so (400,200) lies above the
  // vertex.
  s.FU5_ST_H = vx;
  s.IB8 = vy;
  s.ZY0 = ax;
  s.F = ay;
  s.T1 = bx;
  s.KAKKO1 = by;
}

TEST(AngleMarks, ArcsOrASectorInTheMarkedAngle) {
  // The right angle at (400, 400) from the ray to the right (a clockwise fraction of 1) to the
  // ray upwards (0.75).
  struct Case {
    // The arcs start at 8 inside the radius given in `p` and step 8 inwards: 40 gives 32, 24 and
    // 16. Radii of 0 or less are counted but not drawn, as in the row where 16 gives 8 and then
    // leaves -8. A count of 0 or less draws one sector instead. An A41 of -1 swaps the start and
    // end, marking the outer 270° angle.
    const char* what;
    float a41, xx, p;
    std::vector<float> radii;  // arcs drawn
    bool sector;
    float start, end, xxAfter;
    float lastRadius;  // B: the radius of the last arc counted, drawn or not
  } cases[] = {
      {"three arcs", 0, 3, 40, {32, 24, 16}, false, 0.75f, 1, 3, 16},
      {"the other angle", -1, 1, 40, {32}, false, 1, 0.75f, 1, 32},
      {"7 arcs is one", 0, 7, 40, {32}, false, 0.75f, 1, 1, 32},
      {"2.7 arcs is two", 0, 2.7f, 40, {32, 24}, false, 0.75f, 1, 2.7f, 24},
      {"0.5 is one arc", 0, 0.5f, 40, {32}, false, 0.75f, 1, 0.5f, 32},
      {"radii of 0 and less draw nothing", 0, 3, 16, {8}, false, 0.75f, 1, 3, -8},
      {"0 is a sector", 0, 0, 40, {}, true, 0.75f, 1, 0, 0},
      {"-1 is a sector", 0, -1, 40, {}, true, 0.75f, 1, -1, 0},
      {"a sector in the other angle", -1, 0, 40, {}, true, 1, 0.75f, 0, 0},
  };
  for (const auto& c : cases) {
    Started<> t;
    SetRays(t.s, 400, 400, 600, 400, 400, 200);
    t.s.A41 = c.a41, t.s.XX = c.xx, t.s.P = c.p, t.s.X13 = 5, t.s.X14 = 11;
    t.rt.SetDrawWidth(2);
    DrawAngleMarks(t.s);
    const auto log = t.LogLines();
    const auto arcs = Arcs(log, "arc ");
    const auto sectors = Arcs(log, "sector ");
    ASSERT_EQ(arcs.size(), c.radii.size()) << c.what;
    for (size_t k = 0; k < arcs.size(); ++k) {
      EXPECT_EQ(arcs[k].r, c.radii[k]) << c.what;
      EXPECT_EQ(arcs[k].x, 400) << c.what;
      EXPECT_EQ(arcs[k].y, 400) << c.what;
      EXPECT_NEAR(arcs[k].start, c.start, 1e-5) << c.what;
      EXPECT_NEAR(arcs[k].end, c.end, 1e-5) << c.what;
      EXPECT_EQ(arcs[k].c, 11) << c.what;
      EXPECT_EQ(arcs[k].w, 2) << c.what;
    }
    // The sector takes the full radius given in `p`, with its edge drawn in the X13 colour and its
    // fill in the X14 colour.
    ASSERT_EQ(sectors.size(), c.sector ? 1u : 0u) << c.what;
    if (c.sector) {
      EXPECT_EQ(sectors[0].r, c.p) << c.what;
      EXPECT_NEAR(sectors[0].start, c.start, 1e-5) << c.what;
      EXPECT_NEAR(sectors[0].end, c.end, 1e-5) << c.what;
      EXPECT_EQ(sectors[0].c, 5) << c.what;
      EXPECT_EQ(sectors[0].f, 11) << c.what;
    }
    // Whatever the row, the call clears A41 and P, and it leaves the stored count in t0003 as
    // well.
    EXPECT_FLOAT_EQ(t.s.XX, c.xxAfter) << c.what;
    EXPECT_EQ(t.s.A41, 0) << c.what;
    EXPECT_EQ(t.s.P, 0) << c.what;
    EXPECT_EQ(t.s.B, c.lastRadius) << c.what;
    EXPECT_FLOAT_EQ(t.s.t0003, c.xxAfter) << c.what;
  }
}

TEST(AngleMarks, TheLabelStandsOnTheBisectorOfTheMarkedAngle) {
  // The same right angle is marked both ways. With A41 at -1, the label goes into the other angle,
  // whose bisector points at 5π/4.
  for (float a41 : {0.0f, -1.0f}) {
    Started<> t;
    SetRays(t.s, 400, 400, 600, 400, 400, 200);
    t.s.A41 = a41, t.s.XX = 2, t.s.P = 60, t.s.X14 = 11;
    t.s.ZX1_s = "A";
    t.s.YMOTO = 3;
    DrawAngleMarks(t.s);
    const auto texts = PageTexts(t.LogLines());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "A");
    EXPECT_EQ(texts[0].c, 3);
    // The label's box (27 by 44) touches, from outside, the point 60 out on the bisector: up and
    // right in the right angle, down and left in the other one.
    const float theta = a41 == -1 ? 5 * 3.14159f / 4 : 3.14159f / 4;
    const float ax = 400 + 60 * std::cos(theta), ay = 400 - 60 * std::sin(theta);
    EXPECT_NEAR(texts[0].x, ax + 27 * (std::cos(theta) - 1) / 2, 0.05) << a41;
    EXPECT_NEAR(texts[0].y, ay - 44 * (std::sin(theta) + 1) / 2, 0.05) << a41;
    // The label text and A41 are cleared, so a later call draws no label unless a label is set
    // again.
    EXPECT_TRUE(t.s.ZX1_s.empty());
    EXPECT_EQ(t.s.A41, 0);
  }
  // No label: the marks alone.
  Started<> bare;
  SetRays(bare.s, 400, 400, 600, 400, 400, 200);
  // Without a label, the two offsets are still cleared by the call.
  bare.s.XX = 1, bare.s.P = 40, bare.s.IRO1 = 30, bare.s.Y22 = 5;
  DrawAngleMarks(bare.s);
  EXPECT_EQ(PageTexts(bare.LogLines()).size(), 0u);
  EXPECT_EQ(Arcs(bare.LogLines()).size(), 1u);
  EXPECT_EQ(bare.s.IRO1, 0);
  EXPECT_EQ(bare.s.Y22, 0);
}

// ---------------------------------------------------------------- polygon

struct Vertex {
  float x, y;
};

// Writes the count to t0006 and vertex i (from 1) into R1A, row 1 for x and row 2 for y.
void SetPolygon(SharedState& s, const std::vector<Vertex>& v) {
  s.t0006 = static_cast<float>(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    s.R1A_a(1, static_cast<float>(i + 1)) = v[i].x;
    s.R1A_a(2, static_cast<float>(i + 1)) = v[i].y;
  }
}

// Where a label's box has its middle, from its text ops (top-left, 27 wide per one-byte glyph, 44 high).
Vertex LabelMiddle(const Glyphs& g, size_t glyphs = 1) {
  // This holds only for labels made of one-byte glyphs. Each label tested here is a single letter,
  // so the default of 1 applies.
  return {g.x + 27.0f * static_cast<float>(glyphs) / 2.0f, g.y + 22.0f};
}

bool InsideTriangle(Vertex p, Vertex a, Vertex b, Vertex c) {
  // The three edge cross products share a sign only strictly inside the triangle, whichever way it
  // is listed. A point lying on an edge counts as outside.
  const auto side = [](Vertex p, Vertex q, Vertex r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
  const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
  return (d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0);
}

// With y downwards, (100,300), (300,300), (200,100) turns counter-clockwise as seen on the page.
// Swapping the last two vertices reverses the turn and moves the letters inside.
TEST(Polygon, TriangleEdgesAndLetteredVertices) {
  struct Case {
    const char* what;
    std::vector<Vertex> v;
    bool outside;
  } cases[] = {
      {"counter-clockwise as seen: labels outside", {{100, 300}, {300, 300}, {200, 100}}, true},
      {"clockwise as seen: labels inside", {{100, 300}, {200, 100}, {300, 300}}, false},
  };
  for (const auto& c : cases) {
    Started<> t;
    SetPolygon(t.s, c.v);
    t.s.X13 = 1, t.s.NAGASA = 4, t.s.P = 20, t.s.YMOTO = 3;
    t.s.ZX1_s = "A";
    t.rt.SetDrawWidth(2);
    DrawPolygon(t.s);
    const auto log = t.LogLines();
    const auto lines = Segs(log);
    ASSERT_EQ(lines.size(), 3u) << c.what;
    // Edges follow the list, vertex i to vertex i+1, and the last vertex back to the first. Each
    // takes its colour from X13 and its width from NAGASA, while the pen's own width of 2 is
    // restored afterwards.
    for (size_t i = 0; i < 3; ++i) {
      const Vertex a = c.v[i], b = c.v[(i + 1) % 3];
      ExpectSeg(lines[i], a.x, a.y, b.x, b.y, c.what);
      EXPECT_EQ(lines[i].w, 4) << c.what;
      EXPECT_EQ(lines[i].c, 1) << c.what;
    }
    const auto texts = PageTexts(log);
    ASSERT_EQ(texts.size(), 3u) << c.what;
    EXPECT_EQ(Joined(texts), "ABC") << c.what;
    for (const Glyphs& g : texts) {
      EXPECT_EQ(g.c, 3) << c.what;
      EXPECT_EQ(InsideTriangle(LabelMiddle(g), c.v[0], c.v[1], c.v[2]), !c.outside) << c.what << " " << g.text;
    }
    // Each label lies near its own vertex.
    for (size_t i = 0; i < 3; ++i) {
      const Vertex m = LabelMiddle(texts[i]);
      EXPECT_LT(std::hypot(m.x - c.v[i].x, m.y - c.v[i].y), 60) << c.what << " " << texts[i].text;
    }
    EXPECT_EQ(t.rt.GetDrawWidth(), 2) << c.what;
    EXPECT_TRUE(t.s.ZX1_s.empty()) << c.what;
    // These leftovers tie to the inputs: the count 3, one more than it (4), the 20 given in `p`
    // now found in B, and the first letter 'A'.
    EXPECT_EQ(t.s.KAKU, 3) << c.what;
    EXPECT_EQ(t.s.XI0, 4) << c.what;
    EXPECT_EQ(t.s.t0009, 3) << c.what;
    EXPECT_EQ(t.s.B, 20) << c.what;
    EXPECT_EQ(t.s.TA3, 'A') << c.what;
    EXPECT_EQ(t.s.P, 0) << c.what;
    // The last label's vertex and its two ray points.
    EXPECT_EQ(t.s.FU5_ST_H, c.v[2].x) << c.what;
    EXPECT_EQ(t.s.ZY0, c.v[0].x) << c.what;
    EXPECT_EQ(t.s.T1, c.v[1].x) << c.what;
  }
}

TEST(Polygon, LabelChoices) {
  struct Case {
    const char* what;
    const char* choice;
    std::string labels;  // the page's texts joined
  } cases[] = {
      {"from the list", "1", "点PQR"},
      {"letters from p", "p", "pqr"},
      {"full-width letters", "Ａ", "ＡＢＣ"},
      {"no labels", "", ""},
  };
  for (const auto& c : cases) {
    Started<> t;
    SetPolygon(t.s, {{100, 300}, {300, 300}, {200, 100}});
    // The first list entry has two glyphs, and choice "1" writes it whole. The edges are drawn
    // whichever choice is made, including none.
    t.s.X_sa(1) = pf::J("点P");
    t.s.X_sa(2) = "Q";
    t.s.X_sa(3) = "R";
    t.s.X13 = 0, t.s.NAGASA = 3, t.s.P = 20;
    t.s.ZX1_s = pf::J(c.choice);
    DrawPolygon(t.s);
    EXPECT_EQ(Joined(PageTexts(t.LogLines())), c.labels) << c.what;
    EXPECT_EQ(Segs(t.LogLines()).size(), 3u) << c.what;
    EXPECT_TRUE(t.s.ZX1_s.empty()) << c.what;
  }
}

TEST(Polygon, ASquaresLabelTakesTheDiagonalToTheVertexAfterNext) {
  // Listed counter-clockwise as seen: bottom left, bottom right, top right, top left.
  Started<> t;
  SetPolygon(t.s, {{100, 300}, {300, 300}, {300, 100}, {100, 100}});
  t.s.NAGASA = 3, t.s.P = 40;
  t.s.ZX1_s = "A";
  DrawPolygon(t.s);
  const auto texts = PageTexts(t.LogLines());
  ASSERT_EQ(texts.size(), 4u);
  // From the bottom-left corner the turn runs from the diagonal (up right) round to the edge
  // (right) the long way: its bisector points at 9/8 of a half turn, left and a little down, not
  // at 5/4 (down left), where the corner's own bisector would put it.
  const float theta = 9 * 3.14159f / 8;
  // The label is placed by the same rule as the angle labels: its box touches, from outside, the
  // point 40 out along the direction. 40 is the value set above.
  const float ax = 100 + 40 * std::cos(theta), ay = 300 - 40 * std::sin(theta);
  EXPECT_NEAR(texts[0].x, ax + 27 * (std::cos(theta) - 1) / 2, 0.05);
  EXPECT_NEAR(texts[0].y, ay - 44 * (std::sin(theta) + 1) / 2, 0.05);
  EXPECT_EQ(t.s.GGX, 1);  // the last label's next vertex and the one after, wrapped round
  EXPECT_EQ(t.s.GGY, 2);
}

TEST(Polygon, FewVerticesAndTheFirstLabelsOffsets) {
  struct Case {
    const char* what;
    float count;
    std::vector<Vertex> edges;  // start and end of each edge drawn
    size_t labels;
  } cases[] = {
      {"one vertex: an edge to itself", 1, {{100, 300}, {100, 300}}, 1},
      {"two: the edge twice", 2, {{100, 300}, {300, 300}, {300, 300}, {100, 300}}, 2},
      {"none still passes once", 0, {{100, 300}, {300, 300}}, 1},
  };
  for (const auto& c : cases) {
    Started<> t;
    SetPolygon(t.s, {{100, 300}, {300, 300}, {200, 100}});
    // The table still holds three vertices. Only the count changes, so each row shows how the
    // count alone decides the edges and labels drawn.
    t.s.t0006 = c.count;
    t.s.NAGASA = 3, t.s.P = 20;
    t.s.ZX1_s = "A";
    DrawPolygon(t.s);
    const auto lines = Segs(t.LogLines());
    ASSERT_EQ(lines.size() * 2, c.edges.size()) << c.what;
    for (size_t k = 0; k < lines.size(); ++k)
      ExpectSeg(lines[k], c.edges[2 * k].x, c.edges[2 * k].y, c.edges[2 * k + 1].x, c.edges[2 * k + 1].y, c.what);
    EXPECT_EQ(PageTexts(t.LogLines()).size(), c.labels) << c.what;
  }

  // IRO1 and Y22 move the first label only.
  std::vector<Glyphs> plain, moved;
  // Two runs are identical except that the second sets the first label's offsets. Comparing them
  // isolates the shift: +30 in x and -10 in y on the first label, and nothing on the other two.
  for (auto* out : {&plain, &moved}) {
    Started<> t;
    SetPolygon(t.s, {{100, 300}, {300, 300}, {200, 100}});
    t.s.NAGASA = 3, t.s.P = 20;
    t.s.ZX1_s = "A";
    if (out == &moved) t.s.IRO1 = 30, t.s.Y22 = -10;
    DrawPolygon(t.s);
    *out = PageTexts(t.LogLines());
  }
  ASSERT_EQ(moved.size(), 3u);
  EXPECT_NEAR(moved[0].x, plain[0].x + 30, kTol);
  EXPECT_NEAR(moved[0].y, plain[0].y - 10, kTol);
  for (size_t k = 1; k < 3; ++k) {
    EXPECT_EQ(moved[k].x, plain[k].x);
    EXPECT_EQ(moved[k].y, plain[k].y);
  }
}

// The vertex table holds ten: a count beyond it draws neither edges nor labels, never reaches
// the error screen, and gives the pen back, whatever the table holds.
TEST(Polygon, MoreVerticesThanTheTableHoldsDrawNothing) {
  // Ten distinct vertices fill the table. Counts 11, 12 and 40 each ask for more, and every label
  // choice is tried with each.
  std::vector<Vertex> full;
  for (int i = 0; i < 10; ++i) full.push_back({100.0f + 30 * i, 300.0f - 20 * i});
  for (float count : {11.0f, 12.0f, 40.0f}) {
    for (const char* choice : {"A", "1", ""}) {
      Started<> t;
      SetPolygon(t.s, full);
      for (int i = 1; i <= 10; ++i) t.s.X_sa(static_cast<float>(i)) = "Q";
      t.s.t0006 = count;
      t.s.X13 = 1, t.s.NAGASA = 4, t.s.P = 20;
      t.s.ZX1_s = choice;
      t.rt.SetDrawWidth(2);
      t.ResetLog();
      EXPECT_NO_THROW(DrawPolygon(t.s)) << count << " " << choice;
      EXPECT_TRUE(t.LogLines().empty()) << count << " " << choice;
      EXPECT_EQ(t.rt.GetDrawWidth(), 2) << count << " " << choice;
      EXPECT_TRUE(t.s.ZX1_s.empty()) << count << " " << choice;
      // The count asked for is left in KAKU even though nothing was drawn.
      EXPECT_EQ(t.s.KAKU, count) << count << " " << choice;
    }
    // Nor does either labelling loop on its own.
    Started<> t;
    SetPolygon(t.s, full);
    t.s.t0006 = count, t.s.B = 20;
    t.s.ZX1_s = "A";
    t.ResetLog();
    EXPECT_NO_THROW(LabelPolygonVerticesWithLetters(t.s)) << count;
    EXPECT_NO_THROW(LabelPolygonVerticesFromList(t.s)) << count;
    EXPECT_TRUE(t.LogLines().empty()) << count;
  }

  // Ten vertices are the most, the last label wrapping round to vertices 1 and 2.
  Started<> ten;
  // Ten points lie 0.6283 rad apart on a circle of radius 200 about (400, 400). The largest count
  // allowed must still close all ten edges.
  std::vector<Vertex> v;
  for (int i = 0; i < 10; ++i) v.push_back({400 + 200 * std::cos(i * 0.6283f), 400 - 200 * std::sin(i * 0.6283f)});
  SetPolygon(ten.s, v);
  ten.s.NAGASA = 3, ten.s.P = 20;
  ten.s.ZX1_s = "A";
  EXPECT_NO_THROW(DrawPolygon(ten.s));
  EXPECT_EQ(Joined(PageTexts(ten.LogLines())), "ABCDEFGHIJ");
  EXPECT_EQ(Segs(ten.LogLines()).size(), 10u);
}

// ---------------------------------------------------------------- perpendicular foot

TEST(PerpendicularFoot, FeetOnSlopingVerticalAndHorizontalLines) {
  // Worked example: on (0,0)-(100,100), the point (100,0) projects at t = 10000 / 20000 = 0.5,
  // which gives the foot (50,50). Two equal points are taken as the vertical line through them.
  struct Case {
    const char* what;
    float x1, y1, x2, y2, px, py, fx, fy;
  } cases[] = {
      {"sloping", 0, 0, 100, 100, 100, 0, 50, 50},
      {"sloping the other way", 0, 100, 100, 0, 0, 0, 50, 50},
      {"vertical", 50, 0, 50, 100, 10, 30, 50, 30},
      {"horizontal", 0, 40, 100, 40, 30, 90, 30, 40},
      {"two equal points count as vertical", 50, 50, 50, 50, 10, 30, 50, 30},
      {"a point on the line is its own foot", 0, 0, 100, 50, 60, 30, 60, 30},
  };
  for (const auto& c : cases) {
    Started<> t;
    SetSegment(t.s, c.x1, c.y1, c.x2, c.y2);
    t.s.CCC0 = c.px, t.s.DX = c.py;
    t.rt.SetDrawWidth(3);
    DrawPerpendicularFoot(t.s);
    EXPECT_NEAR(t.s.DY, c.fx, 0.001) << c.what;
    EXPECT_NEAR(t.s.XII2, c.fy, 0.001) << c.what;
    // The one op logged is a disc on the foot, with radius 2, colour 15 and fill 1.
    const auto discs = Circles(t.LogLines());
    ASSERT_EQ(discs.size(), 1u) << c.what;
    EXPECT_NEAR(discs[0].x, c.fx, 0.001) << c.what;
    EXPECT_NEAR(discs[0].y, c.fy, 0.001) << c.what;
    EXPECT_EQ(discs[0].r, 2) << c.what;
    EXPECT_EQ(discs[0].c, 15) << c.what;
    EXPECT_EQ(discs[0].f, 1) << c.what;
    EXPECT_EQ(t.LogLines().size(), 1u) << c.what;  // neither the line nor the perpendicular
  }
}

// ---------------------------------------------------------------- arc point

TEST(ArcPoint, PointsOfTheHalfEllipse) {
  // Degrees run from the second end (0) through the top of the arc (90) to the first end (180),
  // and 270 lies on the opposite side. For the slanting chord, the midpoint is (30,40) and the
  // unit direction is (0.6,0.8). Moving 50·cos 60° = 25 along gives (45,60). Then 20·sin 60° ≈
  // 17.32 along (0.8,-0.6) gives (58.86, 49.61).
  struct Case {
    const char* what;
    float x1, y1, x2, y2, height, degrees, px, py;
  } cases[] = {
      {"top of the arc", 100, 200, 300, 200, 50, 90, 200, 150},
      {"second end", 100, 200, 300, 200, 50, 0, 300, 200},
      {"first end", 100, 200, 300, 200, 50, 180, 100, 200},
      {"right side", 100, 200, 300, 200, 50, 270, 200, 250},
      {"upward chord: on its left as seen", 200, 300, 200, 100, 50, 90, 150, 200},
      {"negative height mirrors the point", 100, 200, 300, 200, -50, 90, 200, 250},
      {"a height above 0 and below 16 is taken as it stands", 100, 200, 300, 200, 2, 90, 200, 198},
      {"slanting chord, 60 degrees", 0, 0, 60, 80, 20, 60, 58.8564f, 49.6077f},
  };
  for (const auto& c : cases) {
    Started<> t;
    t.s.FU5_ST_H = c.x1, t.s.IB8 = c.y1, t.s.ZY0 = c.x2, t.s.F = c.y2;
    t.s.DrawDottedArc_Y = c.height, t.s.KAKUDO = c.degrees;
    ComputeArcPoint(t.s);
    EXPECT_NEAR(t.s.II, c.px, 0.02) << c.what;
    EXPECT_NEAR(t.s.XI1, c.py, 0.02) << c.what;
    EXPECT_EQ(t.Log(), "") << c.what;
    // The chord as given is kept; its second end no longer stands in (ZY0, F).
    EXPECT_EQ(t.s.DR, c.x1) << c.what;
    EXPECT_EQ(t.s.MU_DO, c.y1) << c.what;
    EXPECT_EQ(t.s.ZY11, c.x2) << c.what;
    EXPECT_EQ(t.s.HAN, c.y2) << c.what;
    EXPECT_EQ(t.s.ZY0, t.s.HH5) << c.what;
    EXPECT_EQ(t.s.F, t.s.ITI) << c.what;
    // The angle is kept in radians with π taken as 3.14159. The height is left as given, negative
    // heights included.
    EXPECT_FLOAT_EQ(t.s.t0004, c.degrees * 3.14159f / 180) << c.what;
    EXPECT_FLOAT_EQ(t.s.DrawDottedArc_Y, c.height) << c.what;
  }
}

// The dotted arc and the point routine must agree. With 7 dots and the 30 set as TANI, dot k
// matches the point at 30k degrees. The degrees start from 180 when X15 is 1 and from 0 when it is
// -1.
TEST(ArcPoint, LiesOnTheDotsOfTheDottedArc) {
  for (float side : {-1.0f, 1.0f}) {
    Started<> arc;
    arc.s.FU5_ST_H = 120, arc.s.IB8 = 400, arc.s.ZY0 = 360, arc.s.F = 220;
    arc.s.DrawDottedArc_Y = 60, arc.s.X15 = side, arc.s.TANI = 30, arc.s.X13 = 7;
    DrawDottedArc(arc.s);
    const auto dots = Circles(arc.LogLines());
    ASSERT_EQ(dots.size(), 7u);
    Started<> t;
    for (size_t k = 0; k < dots.size(); ++k) {
      t.s.FU5_ST_H = 120, t.s.IB8 = 400, t.s.ZY0 = 360, t.s.F = 220;
      t.s.DrawDottedArc_Y = 60;
      t.s.KAKUDO = (side > 0 ? 180.0f : 0.0f) + 30.0f * static_cast<float>(k);
      ComputeArcPoint(t.s);
      EXPECT_NEAR(t.s.II, dots[k].x, 0.01) << side << " " << k;
      EXPECT_NEAR(t.s.XI1, dots[k].y, 0.01) << side << " " << k;
    }
  }
}

// A chord of no length has no half-ellipse: rather than the error screen, its one point is the answer.
TEST(ArcPoint, AChordOfNoLengthGivesItsFirstEnd) {
  // Both ends are (150,250). The answer is that point, with HH3 left at 0 and the angle still
  // converted.
  Started<> t;
  t.s.FU5_ST_H = 150, t.s.IB8 = 250, t.s.ZY0 = 150, t.s.F = 250;
  t.s.DrawDottedArc_Y = 40, t.s.KAKUDO = 90;
  EXPECT_NO_THROW(ComputeArcPoint(t.s));
  EXPECT_EQ(t.s.II, 150);
  EXPECT_EQ(t.s.XI1, 250);
  EXPECT_EQ(t.s.HH3, 0);
  EXPECT_FLOAT_EQ(t.s.t0004, 90 * 3.14159f / 180);
}

}  // namespace
