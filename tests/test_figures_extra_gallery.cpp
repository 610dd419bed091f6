// A page of the library's figures, written as PNG when FIGURES_EXTRA_PNG names a file, to look
// at: a lettered triangle with its marks and a foot, a parallelogram, boxes, a brace, stacked
// texts and a root, and two coordinate planes with graphs, a point, a slope triangle and decimal
// scale labels.
#include <gtest/gtest.h>

#include <cstdlib>

#include "figures/extra/extra.h"
#include "figures/figures.h"
#include "platform/text.h"
#include "render/say.h"
#include "tests/harness.h"

namespace {

void Vertices(SharedState& s, std::initializer_list<pf::Point> v) {
  s.t0006 = static_cast<float>(v.size());
  float i = 1;
  for (const pf::Point& p : v) {
    s.R1A_a(1, i) = p.x;
    s.R1A_a(2, i) = p.y;
    i = i + 1;
  }
}

void Segment(SharedState& s, pf::Point a, pf::Point b) {
  s.TAKASA = a.x, s.BX = a.y, s.YA = b.x, s.CX = b.y;
}

void Angle(SharedState& s, pf::Point vertex, pf::Point first, pf::Point second, float arcs, const char* label) {
  s.FU5_ST_H = vertex.x, s.IB8 = vertex.y, s.ZY0 = first.x, s.F = first.y, s.T1 = second.x, s.KAKKO1 = second.y;
  s.XX = arcs, s.P = 44, s.X13 = 5, s.X14 = arcs > 0 ? 5 : 11, s.YMOTO = 5;
  s.ZX1_s = pf::J(label);
  DrawAngleMarks(s);
}

void Geometry(LessonState& s) {
  // Triangle ABC listed counter-clockwise: letters outside; equal sides ticked, angles marked,
  // the foot of the height from C.
  const pf::Point a{70, 400}, b{370, 400}, c{220, 130};
  s.rt->SetDrawWidth(1);
  s.rt->Line(c.x, c.y, c.x, a.y, 8);
  Vertices(s, {a, b, c});
  s.X13 = 0, s.NAGASA = 3, s.P = 22, s.YMOTO = 1;
  s.ZX1_s = "A";
  DrawPolygon(s);
  s.rt->SetDrawWidth(3);
  for (auto side : {std::pair{a, c}, std::pair{b, c}}) {
    Segment(s, side.first, side.second);
    s.A41 = 0, s.XX = 2, s.P = 9, s.t0001 = 8, s.X13 = 3;
    DrawEqualLengthTicks(s);
  }
  s.rt->SetDrawWidth(2);
  Angle(s, a, b, c, 1, "");
  Angle(s, b, c, a, 1, "");
  Angle(s, c, a, b, 0, "θ");
  Segment(s, a, b);
  s.CCC0 = c.x, s.DX = c.y;
  s.rt->SetDrawWidth(3);
  DrawPerpendicularFoot(s);
  Say(s, s.DY + 6, s.XII2 + 4, 8, "H");

  // Parallelogram PQRS from the list of labels, each pair of sides with its arrowheads.
  const pf::Point p{480, 400}, q{680, 400}, r{720, 200}, t{520, 200};
  Vertices(s, {p, q, r, t});
  s.X_sa(1) = "P", s.X_sa(2) = "Q", s.X_sa(3) = "R", s.X_sa(4) = "S";
  s.X13 = 1, s.NAGASA = 3, s.P = 22, s.YMOTO = 1;
  s.ZX1_s = "1";
  DrawPolygon(s);
  s.rt->SetDrawWidth(3);
  const struct {
    pf::Point from, to;
    float heads;
  } pairs[] = {{p, q, 1}, {t, r, 1}, {p, t, 2}, {q, r, 2}};
  for (const auto& pair : pairs) {
    Segment(s, pair.from, pair.to);
    s.ENZAN = 1, s.X17 = 1, s.XX = pair.heads, s.P = 12, s.X13 = 7;
    DrawParallelMarks(s);
  }

  // A dotted arc over PQ and the point 60 degrees along it, found without drawing.
  s.rt->SetDrawWidth(4);
  DottedArc(s, p.x, p.y + 60, q.x, q.y + 60, {40, 1, 6, 9});
  s.FU5_ST_H = p.x, s.IB8 = p.y + 60, s.ZY0 = q.x, s.F = q.y + 60, s.DrawDottedArc_Y = 40, s.KAKUDO = 240;
  ComputeArcPoint(s);
  s.rt->SetDrawWidth(2);
  s.rt->Disc(s.II, s.XI1, 6, 5, 13);
}

void Texts(LessonState& s) {
  // Two-line boxes: 88 and 120 high, plain texts, fractions, a single text.
  s.rt->SetDrawWidth(2);
  s.DSM1 = 60, s.DSM2 = 560;
  const struct {
    float height;
    const char *upper, *lower;
  } boxes[] = {{88, "x", "2"}, {120, "ﾀ1/2ﾀ", "a"}, {88, "合計", ""}, {120, "b^2", "ﾀx+1/3ﾀ"}};
  for (const auto& box : boxes) {
    s.DSM2 = 560;
    s.TANI = 120, s.X8 = box.height, s.X13 = 0, s.X14 = 13, s.YMOTO = 0;
    s.YY_s = pf::J(box.upper), s.T_s = pf::J(box.lower);
    DrawTwoLineBox(s);
  }
  // A brace gathering three lines.
  s.DSM1 = 560, s.DSM2 = 520, s.TANI = 170, s.YMOTO = 3;
  DrawLeftBrace(s);
  Say(s, 610, 530, 0, "x+y=5");
  Say(s, 610, 585, 0, "x-y=1");
  Say(s, 610, 640, 0, "2x=6");
  // Stacked texts over their rule.
  s.DSM1 = 60, s.DSM2 = 720, s.DrawDottedArc_Y = 55, s.X13 = 7, s.YMOTO = 0;
  s.YY_s = "123", s.T_s = "+45", s.XG_s = "1";
  DrawStackedTexts(s);
  Say(s, s.YI1 + 20, s.B2, 3, "←");
  // A simplified root.
  s.TBSI1 = 72;
  SimplifySquareRoot(s);
  Say(s, 360, 760, 0, s.AA_A_s);
  SayOn(s, 3, s.BB1_s);
}

void Planes(LessonState& s) {
  // x from -15 to 15, y from -10 to 10, a cell of 20: four graphs, a point, a slope triangle.
  s.NAKA = 20, s.TA1 = 780, s.TA2 = 40;
  s.TBSI = -15, s.JYOUK = 15, s.TBSIYAKY = -10, s.t000C = 10;
  s.DrawCoordinateGrid_R1B = 1, s.RTASKAI2 = 1, s.X13 = 1;
  DrawCoordinateGrid(s);
  const struct {
    float kind, a, b, c, colour;
    const char* label;
    float dx, dy;
  } graphs[] = {{2, 0.25f, 0, 0, 3, "y=ﾀ1/4ﾀx^2", -150, 10},
                {1, 12, 0, 0, 5, "y=ﾀ12/xﾀ", -130, 40},
                {3, 0.5f, 3, 0, 7, "y=ﾀ1/2ﾀx+3", -120, 60},
                {4, 2, 0, -24, 9, "2x=-24", 0, 0}};
  s.rt->SetDrawWidth(2);
  for (const auto& g : graphs) {
    s.R1B1 = g.kind, s.P2 = g.a, s.RABM = g.b, s.BAIX = g.c, s.X14 = g.colour;
    s.TBSI = -15, s.JYOUK = 15, s.TBSIYAKY = -10, s.t000C = 10;
    s.ZX1_s = pf::J(g.label), s.TBBO = g.dx, s.TBBOYAKX = g.dy;
    DrawFunctionGraph(s);
  }
  s.GX = 4, s.GY = 3, s.AIDA = 6, s.X14 = 1, s.ZX1_s = "P(4,3)", s.TBBO = 12, s.TBBOYAKX = -6;
  DrawLabelledPoint(s);
  // The slope triangle of y = x/2 + 3 between x = -14 and x = -8, given right to left.
  s.LT2 = s.HH + s.NAKA * -8, s.GX4 = s.GX1 - s.NAKA * -1;
  s.DrawSlopeTriangle_B2 = s.HH + s.NAKA * -14, s.XI3 = s.GX1 - s.NAKA * -4;
  s.CY_s = "yy";
  DrawSlopeTriangle(s);

  // x from -1 to 1 by 0.1 a cell and y from -0.5 to 0.5: the indices left out, the values written.
  s.NAKA = 24, s.TA1 = 800, s.TA2 = 560;
  s.TBSI = -1, s.JYOUK = 1, s.TBSIYAKY = -0.5f, s.t000C = 0.5f;
  s.DrawCoordinateGrid_R1B = 0.1f, s.RTASKAI2 = 0.1f, s.X13 = 1, s.R1I = -1;
  DrawCoordinateGrid(s);
  DrawDecimalScaleLabels(s);
}

TEST(FiguresExtraGallery, WritesAPageWhenAsked) {
  const char* path = std::getenv("FIGURES_EXTRA_PNG");
  if (!path) GTEST_SKIP() << "set FIGURES_EXTRA_PNG to write the page";
  Started<LessonState> t;
  Geometry(t.s);
  Texts(t.s);
  Planes(t.s);
  ASSERT_TRUE(t.rt.canvas().WritePng(path));
}

}  // namespace
