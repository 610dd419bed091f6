// The canvas: the draw log, erasing and redrawing without a trace (on pixels), clipping, the
// palette, and glyphs in their cells.
#include <gtest/gtest.h>
#include <cairo.h>

#include <cmath>
#include <functional>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "tests/harness.h"
#include "tests/plain_painter.h"

using pf::J;

namespace {

// A rendered page: pixels as 0xRRGGBB.
struct Pixels {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

Pixels Render(const pf::Canvas& c, double scale = 1.0) {
  Pixels p;
  p.w = static_cast<int>(std::lround(pf::kAreaWidth * scale));
  p.h = static_cast<int>(std::lround(pf::kAreaHeight * scale));
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, p.w, p.h);
  cairo_t* cr = cairo_create(surf);
  c.Render(cr, scale);
  cairo_destroy(cr);
  cairo_surface_flush(surf);
  const unsigned char* data = cairo_image_surface_get_data(surf);
  int stride = cairo_image_surface_get_stride(surf);
  p.px.resize(static_cast<size_t>(p.w) * p.h);
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x)
      p.px[static_cast<size_t>(y) * p.w + x] = reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
  cairo_surface_destroy(surf);
  return p;
}

// How many pixels differ between two renderings.
int Differences(const Pixels& a, const Pixels& b) {
  int n = 0;
  for (size_t i = 0; i < a.px.size(); ++i) n += a.px[i] != b.px[i];
  return n;
}

struct Ink {
  int count = 0, x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
// The pixels that are not the page's white, within a window of the page.
Ink InkIn(const Pixels& p, int wx0 = 0, int wy0 = 0, int wx1 = 1 << 30, int wy1 = 1 << 30) {
  Ink k;
  for (int y = std::max(wy0, 0); y < std::min(wy1, p.h); ++y)
    for (int x = std::max(wx0, 0); x < std::min(wx1, p.w); ++x)
      if (p.At(x, y) != 0xFFFFFF) {
        ++k.count;
        k.x0 = std::min(k.x0, x); k.y0 = std::min(k.y0, y);
        k.x1 = std::max(k.x1, x); k.y1 = std::max(k.y1, y);
      }
  return k;
}

using Draw = std::function<void(pf::Canvas&, int colour)>;

// Every kind of shape, with pen widths and positions between whole units.
const std::vector<std::pair<const char*, Draw>>& Shapes() {
  static const std::vector<std::pair<const char*, Draw>> shapes = {
      {"line", [](pf::Canvas& c, int k) { c.State().penWidth = 5; c.Line(100.5f, 100.25f, 300.75f, 180, k); }},
      {"box", [](pf::Canvas& c, int k) { c.State().penWidth = 3; c.Box(120.5f, 90, 260, 200.5f, k); }},
      {"fill", [](pf::Canvas& c, int k) { c.State().penWidth = 3; c.Fill(130, 110.5f, 250.5f, 190, k, k); }},
      {"disc", [](pf::Canvas& c, int k) { c.Circle(200.5f, 150, 40.25f, k, true); }},
      {"circle", [](pf::Canvas& c, int k) { c.State().penWidth = 3; c.Circle(200, 150.5f, 60, k, false); }},
      {"poly", [](pf::Canvas& c, int k) {
         c.State().penWidth = 5;
         c.Poly({{104, 140}, {108, 128}, {116, 144}, {124, 100}, {132, 100}}, k);
       }},
      {"bordered disc", [](pf::Canvas& c, int k) { c.State().penWidth = 3; c.Disc(180.5f, 160, 30.5f, k, k); }},
      {"filled polygon", [](pf::Canvas& c, int k) {
         c.State().penWidth = 3;
         c.FilledPoly({{100, 200}, {150.5f, 90}, {220, 180.25f}, {180, 210}}, k, k);
       }},
      {"arc", [](pf::Canvas& c, int k) { c.State().penWidth = 4; c.Arc(200, 150, 50.5f, 0.9f, 0.3f, k); }},
      {"sector", [](pf::Canvas& c, int k) { c.State().penWidth = 2; c.Sector(200.5f, 150, 45, 0.1f, 0.45f, k, k); }},
      {"text", [](pf::Canvas& c, int k) {
         c.State().fontName = J("ゴシック");
         c.State().bold = true;
         c.Text(100.5f, 120, 2, 3, k, J("表ソ-5x"));
       }},
      {"italic", [](pf::Canvas& c, int k) {
         c.State().fontName = J("Times New Roman");
         c.State().fontSize = 8;
         c.State().italic = true;
         c.Text(150, 98, 10, 7, k, "x");
       }},
  };
  return shapes;
}

TEST(CanvasLog, WritesOneLinePerOperation) {
  Headless h;
  pf::Runtime& rt = h.rt;
  rt.SetDrawWidth(3);
  rt.Cls();
  rt.Line(1, 2.5f, 3, 4, 3);
  rt.Box(10, 20, 30, 40, 0);
  rt.Fill(0, 54, 1440, 900, 15, 15);
  rt.SetDrawWidth(5);
  rt.Circle(10, 20, 4, 5, true);
  rt.Circle(1.25f, 0.1f, 100, 0, false);
  rt.Poly({{1, 2}, {3, 4}, {5.5f, -6}}, 0);
  rt.SetFontName(J("Times New Roman"));
  rt.SetFontSize(8);
  rt.SetFontBold(true);
  rt.SetFontItalic(true);
  rt.Text(44, 20, 10, 7, 0, "a\"b\\c");
  rt.SetFontName(J("ゴシック"));
  rt.SetFontItalic(false);
  rt.Text(0, 1800, 3, 3, 13, J("表"));
  std::vector<std::string> want = {
      "cls",
      "line 1 2.5 3 4 c=3 w=3",
      "box 10 20 30 40 c=0 w=3",
      "fill 0 54 1440 900 c=15 f=15 w=3",
      "circle 10 20 4 c=5 fill=1 w=5",
      "circle 1.25 0.1 100 c=0 fill=0 w=5",
      "poly c=0 w=5 1,2 3,4 5.5,-6",
      "text 44 20 mx=10 my=7 c=0 font=Times_New_Roman size=8 bold=1 italic=1 \"a\\\"b\\\\c\"",
      "text 0 1800 mx=3 my=3 c=13 font=ゴシック size=8 bold=1 italic=0 \"表\"",
  };
  EXPECT_EQ(h.LogLines(), want);
  EXPECT_EQ(rt.GetDrawWidth(), 5) << "the pen width reads back as set";
}

TEST(CanvasLog, FilledShapesArcsAndSectors) {
  Headless h;
  pf::Runtime& rt = h.rt;
  rt.SetDrawWidth(2);
  rt.FilledPoly({{1, 2}, {30, 4}, {5.5f, 60}}, 0, 13);
  rt.Disc(100, 200, 12.5f, 5, 11);
  rt.Arc(300, 400, 50, 0.75f, 0.25f, 3);
  rt.Sector(300, 400, 50, 0, 0.125f, 7, 13);
  // Nothing to draw: no line in the log, nothing on the page, no error.
  rt.FilledPoly({{1, 2}, {3, 4}}, 0, 13);
  rt.Disc(100, 200, 0, 5, 11);
  rt.Arc(300, 400, -1, 0, 0.5f, 3);
  rt.Sector(300, 400, 0, 0, 0.5f, 3, 4);
  std::vector<std::string> want = {
      "poly c=0 f=13 w=2 1,2 30,4 5.5,60",
      "circle 100 200 12.5 c=5 fill=1 f=11 w=2",
      "arc 300 400 50 0.75 0.25 c=3 w=2",
      "sector 300 400 50 0 0.125 c=7 f=13 w=2",
  };
  EXPECT_EQ(h.LogLines(), want);
  EXPECT_EQ(rt.canvas().LiveOps(), 4u);
}

TEST(CanvasShapes, FillInsideAndOutlineAtThePenWidth) {
  const uint32_t yellow = 0xFFE600, blue = 0x0000E6, lightBlue = 0x78C8FF, white = 0xFFFFFF;
  pf::Canvas c;
  c.State().penWidth = 6;
  c.Disc(200, 200, 50, 5, 13);
  c.FilledPoly({{400, 100}, {600, 100}, {600, 300}, {400, 300}}, 5, 11);
  Pixels p = Render(c);
  EXPECT_EQ(p.At(200, 200), yellow) << "the disc's inside";
  EXPECT_EQ(p.At(200, 151), blue) << "its rim, 3 units inside the radius";
  EXPECT_EQ(p.At(200, 248), blue);
  EXPECT_EQ(p.At(200, 145), white) << "outside the pen";
  EXPECT_EQ(p.At(500, 200), lightBlue) << "the polygon's inside";
  EXPECT_EQ(p.At(500, 101), blue) << "its closing edges are drawn too";
  EXPECT_EQ(p.At(401, 200), blue);
  EXPECT_EQ(p.At(500, 95), white);
}

TEST(CanvasShapes, ArcsRunClockwiseFromThePositiveX) {
  // From 0 to a quarter turn, clockwise on the screen: the lower right quarter.
  const uint32_t red = 0xD20000, yellow = 0xFFE600, white = 0xFFFFFF;
  pf::Canvas c;
  c.State().penWidth = 4;
  c.Arc(200, 200, 50, 0, 0.25f, 3);
  c.Sector(600, 200, 50, 0.5f, 0.75f, 3, 13);  // the upper left quarter
  c.Arc(1000, 200, 50, 0.75f, 0.25f, 3);       // past a full turn: the right half
  Pixels p = Render(c);
  const int d = 35;  // 50 / sqrt 2
  EXPECT_EQ(p.At(200 + d, 200 + d), red);
  EXPECT_EQ(p.At(200 + d, 200 - d), white);
  EXPECT_EQ(p.At(200 - d, 200 + d), white);
  EXPECT_EQ(p.At(600 - 20, 200 - 20), yellow) << "the sector's inside";
  EXPECT_EQ(p.At(600 + 20, 200 + 20), white);
  EXPECT_EQ(p.At(600 - 30, 200), red) << "closed through the centre";
  EXPECT_EQ(p.At(1000 + d, 200 - d), red);
  EXPECT_EQ(p.At(1000 + d, 200 + d), red);
  EXPECT_EQ(p.At(1000 - d, 200 - d), white);
}

TEST(CanvasErase, AShapeDrawnAgainInWhiteLeavesNoTrace) {
  pf::LoadFonts();
  for (double scale : {1.0, 1.37}) {
    pf::Canvas blank;
    const Pixels white = Render(blank, scale);
    for (const auto& [name, draw] : Shapes()) {
      pf::Canvas c;
      draw(c, 0);
      ASSERT_GT(Differences(Render(c, scale), white), 0) << name << " draws something";
      draw(c, 15);
      EXPECT_EQ(Differences(Render(c, scale), white), 0) << name << " at scale " << scale;
    }
  }
}

TEST(CanvasErase, ACoveringFillDropsEveryShapeWithoutAFringe) {
  for (const auto& [name, draw] : Shapes()) {
    pf::Canvas c, ref;
    draw(c, 0);
    c.Fill(20, 20, 700, 500, 15, 15);
    ref.Fill(20, 20, 700, 500, 15, 15);
    EXPECT_EQ(c.LiveOps(), 1u) << name;
    EXPECT_EQ(Differences(Render(c, 1.37), Render(ref, 1.37)), 0) << name;
  }
}

TEST(CanvasErase, AWiderEraseSharingAnEdgeLeavesNoTrace) {
  // The prompt bars are erased by a fill that starts further left but ends on the bar's own edges.
  for (double scale : {1.0, 1.37}) {
    pf::Canvas c;
    c.State().penWidth = 3;
    c.Fill(96, 657, 400, 693, 13, 4);
    c.Fill(0, 657, 400, 693, 15, 15);
    EXPECT_EQ(Differences(Render(c, scale), Render(pf::Canvas(), scale)), 0) << "scale " << scale;
  }
}

TEST(CanvasErase, RedrawingInAnotherColourShowsNoFringe) {
  for (const auto& [name, draw] : Shapes()) {
    pf::Canvas redrawn, fresh;
    redrawn.Fill(0, 600, 1440, 900, 13, 4);  // as on a prompt bar too
    fresh.Fill(0, 600, 1440, 900, 13, 4);
    draw(redrawn, 3);
    draw(redrawn, 5);
    draw(fresh, 5);
    EXPECT_EQ(Differences(Render(redrawn, 1.37), Render(fresh, 1.37)), 0) << name;
  }
}

TEST(CanvasErase, KeepsThePaintingOrderOfOverlappingShapes) {
  // A text under a box that is later erased keeps the hole that the erasing white paints.
  auto text = [](pf::Canvas& c, int k) { c.State().fontName = J("ゴシック"); c.Text(100, 100, 3, 3, k, J("表表")); };
  auto box = [](pf::Canvas& c, int k) { c.State().penWidth = 3; c.Fill(110, 110, 160, 160, k, k); };
  pf::Canvas c, ref;
  box(c, 3); text(c, 0); box(c, 15);
  text(ref, 0); box(ref, 15);
  EXPECT_EQ(Differences(Render(c), Render(ref)), 0);
  // A fill over everything it covers drops them from the page it keeps.
  for (int i = 0; i < 50; ++i) text(c, i % 16);
  c.Fill(0, 54, 1440, 900, 15, 15);
  EXPECT_EQ(c.LiveOps(), 1u);
}

TEST(CanvasErase, AFillOverPartOfAFieldOfDotsDropsExactlyTheDotsItCovers) {
  // A field of dots as the dotted arcs and graphs leave, over cell edges of any index.
  pf::Canvas c, ref;
  c.State().penWidth = ref.State().penWidth = 4;
  for (int y = 60; y < 880; y += 7)
    for (int x = 10; x < 1430; x += 9) c.Circle(x + 0.5f, y, 0.5f, 0, true);
  const size_t dots = c.LiveOps();
  // A dot is covered when its painted disc (radius 0.5 + 2) lies inside the fill's (edge +- 1.5).
  const float fx0 = 301, fy0 = 203, fx1 = 777, fy1 = 611;
  size_t covered = 0;
  for (int y = 60; y < 880; y += 7)
    for (int x = 10; x < 1430; x += 9) {
      bool in = x + 0.5f - 2.5f >= fx0 - 1.5f && x + 0.5f + 2.5f <= fx1 + 1.5f && y - 2.5f >= fy0 - 1.5f &&
                y + 2.5f <= fy1 + 1.5f;
      covered += in;
      if (!in) ref.Circle(x + 0.5f, y, 0.5f, 0, true);
    }
  c.State().penWidth = ref.State().penWidth = 3;
  c.Fill(fx0, fy0, fx1, fy1, 0, 13);
  ref.Fill(fx0, fy0, fx1, fy1, 0, 13);
  EXPECT_EQ(c.LiveOps(), dots - covered + 1);
  EXPECT_EQ(ref.LiveOps(), c.LiveOps());
  EXPECT_EQ(Differences(Render(c), Render(ref)), 0);
}

TEST(CanvasErase, AShapeDrawnAgainInPlaceReplacesTheOldOneInPaintingOrder) {
  // A red disc under a blue one: drawn again in place, the red one now lies on top.
  pf::Canvas c;
  c.Circle(200, 200, 40, 3, true);
  c.Circle(230, 200, 40, 5, true);
  c.Circle(200, 200, 40, 3, true);
  EXPECT_EQ(c.LiveOps(), 2u);
  EXPECT_EQ(Render(c).At(225, 200), 0xD20000u);
  // Many shapes later, the same holds: the index finds the old one however long the page is.
  for (int i = 0; i < 3000; ++i) c.Line(10, 60 + i * 0.25f, 1400, 60 + i * 0.25f, i % 15);
  c.Circle(230, 200, 40, 5, true);
  EXPECT_EQ(c.LiveOps(), 3002u);
  EXPECT_EQ(Render(c).At(225, 200), 0x0000E6u);
}

TEST(CanvasErase, AnEraseStillPaintsOverWhatLiesPartlyUnderIt) {
  // Redrawing skips paints of the page's colour over the page's colour; what they cover must go.
  const uint32_t red = 0xD20000, yellow = 0xFFE600, white = 0xFFFFFF;
  for (int ground : {15, 13}) {
    pf::Canvas c;
    c.State().penWidth = 3;
    if (ground != 15) c.Fill(-10, -10, 1500, 1000, ground, ground);  // a page of another colour
    c.Fill(100, 100, 300, 300, 3, 3);
    c.Fill(200, 60, 600, 340, 15, 15);   // erases half the red box
    c.Fill(700, 100, 900, 300, 15, 15);  // over nothing drawn
    c.Fill(800, 100, 1000, 300, 3, 3);
    c.Fill(950, 60, 1100, 340, ground, ground);
    Pixels p = Render(c, 2);
    const uint32_t page = ground == 15 ? white : yellow;
    EXPECT_EQ(p.At(300, 400), red) << ground;
    EXPECT_EQ(p.At(500, 400), white) << ground;
    EXPECT_EQ(p.At(1500, 400), white) << ground << ": a white erase, also over a yellow page";
    EXPECT_EQ(p.At(1700, 400), red) << ground;
    EXPECT_EQ(p.At(1950, 400), page) << ground;
    EXPECT_EQ(p.At(100, 100), page) << ground;
  }
}

TEST(CanvasErase, TheBlinkingCursorKeepsThePageSmall) {
  pf::Canvas c;
  for (int i = 0; i < 10000; ++i) {
    c.Circle(1056, 660, 6, 5, true);
    c.Circle(1056, 660, 6, 15, true);
  }
  EXPECT_LE(c.LiveOps(), 2u);
}

TEST(CanvasErase, APageEraseStillPaintsThePageWhenItIsFirstInTheList) {
  // A pupil who waits at a prompt: the blinking cursor drops so many operations that the list is
  // compacted and the page's erase becomes its first. In a window that pane also kept whatever
  // the last page left there.
  for (int border : {15, 0}) {
    pf::Canvas c;
    c.State().penWidth = 3;
    c.Fill(40, 40, 400, 400, 0, 3);  // what the last page left
    c.Fill(0, 0, 1760, 1300, border, 15);
    c.Fill(100, 600, 300, 700, 0, 4);
    for (int i = 0; i < 400; ++i) {
      c.Circle(1056, 660, 4, 5, true);
      c.Circle(1056, 660, 4, 15, true);
    }
    ASSERT_LE(c.LiveOps(), 4u) << "compacted";
    for (double scale : {1.0, 1.37, 2.0}) {
      Pixels p = Render(c, scale);
      EXPECT_EQ(p.At(static_cast<int>(200 * scale), static_cast<int>(200 * scale)), 0xFFFFFFu) << border << " " << scale;
      EXPECT_EQ(p.At(static_cast<int>(800 * scale), static_cast<int>(800 * scale)), 0xFFFFFFu) << border << " " << scale;
      EXPECT_EQ(p.At(static_cast<int>(200 * scale), static_cast<int>(650 * scale)), plain::Rgb(4)) << border << " " << scale;
    }
  }
}

TEST(CanvasClip, DrawingOutsideTheAreaIsClippedAndKeptOffThePage) {
  pf::Canvas c;
  c.CaptureLog(true);
  c.State().fontName = J("ゴシック");
  unsigned long gen = c.Generation();
  for (int i = 0; i < 10000; ++i) c.Text(0, 1800, 3, 3, 0, J("＝－１５＋３"));
  c.Line(-500, -500, -100, -100, 0);
  EXPECT_EQ(c.LiveOps(), 0u) << "the measuring row costs nothing on the page";
  EXPECT_EQ(c.Generation(), gen) << "nor a repaint";
  EXPECT_NE(c.CapturedLog().find("text 0 1800"), std::string::npos) << "but it is in the log";
  c.Fill(0, 54, 1760, 1800, 0, 3);
  Pixels p = Render(c);
  EXPECT_EQ(p.At(1439, 899), 0xD20000u) << "the part inside the area shows";
  EXPECT_EQ(p.At(700, 20), 0xFFFFFFu);
  EXPECT_TRUE(c.WritePng(std::string(LESSONS_BUILD_DIR) + "/clip_test.png"));
  EXPECT_FALSE(c.WritePng("/nonexistent-dir/x.png"));
}

TEST(CanvasDamage, CoversWhatChangedAndNothingWhenIdle) {
  pf::Canvas c;
  c.TakeDamage();
  EXPECT_FALSE(c.TakeDamage().any);
  c.Circle(100, 200, 10, 5, true);
  pf::Canvas::Damage d = c.TakeDamage();
  EXPECT_TRUE(d.any);
  EXPECT_LE(d.x0, 90); EXPECT_GE(d.x1, 110); EXPECT_LE(d.y0, 190); EXPECT_GE(d.y1, 210);
  EXPECT_LT(d.x1 - d.x0, 40) << "only around the cursor";
  c.Text(0, 1800, 1, 1, 0, "x");
  EXPECT_FALSE(c.TakeDamage().any) << "off the page";
  c.Clear();
  d = c.TakeDamage();
  EXPECT_EQ(d.x0, 0); EXPECT_EQ(d.y0, 0); EXPECT_EQ(d.x1, pf::kAreaWidth); EXPECT_EQ(d.y1, pf::kAreaHeight);
}

TEST(CanvasClear, LeavesADarkWindowWhereThePageWasWhite) {
  pf::Canvas c;
  c.Fill(100, 100, 300, 300, 0, 13);
  uint32_t white = Render(c).At(5, 5);
  c.Clear();
  Pixels cleared = Render(c);
  EXPECT_NE(cleared.At(5, 5), white);
  EXPECT_EQ(cleared.At(200, 200), cleared.At(5, 5)) << "nothing of the page is left";
  EXPECT_EQ(cleared.At(5, 5), plain::Rgb(0));
}

TEST(CanvasCircle, AFilledDotTakesThePenWidth) {
  // The dotted arcs draw their dots as filled circles of radius 0.5 with a wide pen.
  pf::Canvas c;
  c.State().penWidth = 5;
  c.Circle(200, 200, 0.5f, 0, true);
  Ink k = InkIn(Render(c));
  EXPECT_GE(k.x1 - k.x0 + 1, 5);
  EXPECT_GE(k.y1 - k.y0 + 1, 5);
}

TEST(CanvasCircle, SmallDotsLieWhereTheirCentresAreAtAnySize) {
  // Dots are stamped from discs drawn once; each must still sit on its own centre.
  for (double scale : {1.0, 1.37, 2.0}) {
    for (float x : {200.0f, 200.3f, 200.55f, 200.9f}) {
      pf::Canvas c;
      c.State().penWidth = 4;
      c.Circle(x, 150.7f, 0.5f, 0, true);
      Pixels p = Render(c, scale);
      // The ink's centre of mass, weighted by darkness.
      double sx = 0, sy = 0, sw = 0;
      const int cx = static_cast<int>(x * scale), cy = static_cast<int>(150.7 * scale);
      for (int yy = cy - 20; yy < cy + 20; ++yy)
        for (int xx = cx - 20; xx < cx + 20; ++xx) {
          double w = 255 - (p.At(xx, yy) & 0xFF);
          sx += w * (xx + 0.5); sy += w * (yy + 0.5); sw += w;
        }
      ASSERT_GT(sw, 0);
      EXPECT_NEAR(sx / sw, x * scale, 0.2) << scale << " " << x;
      EXPECT_NEAR(sy / sw, 150.7 * scale, 0.2) << scale << " " << x;
      // Radius 0.5 with pen 4: a disc of radius 2.5.
      EXPECT_NEAR(sw / 255, M_PI * 2.5 * 2.5 * scale * scale, 0.15 * M_PI * 2.5 * 2.5 * scale * scale) << scale;
    }
  }
}

// WCAG contrast of two palette colours.
double Contrast(int a, int b) {
  auto lum = [](int k) {
    double c[3];
    pf::PaletteRgb(k, &c[0], &c[1], &c[2]);
    for (double& v : c) v = v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
  };
  double la = lum(a), lb = lum(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(Palette, ReadsWhereTheLessonsUseIt) {
  // Every pair of text and ground that the lessons show, with the contrast it must keep: small text
  // wants 4.5 to 1; a few pairs of the figures' own colours read less and must not read worse.
  // Black or blue on the plum thermometer panel, where Tamrel's entry field overlaps it, is left
  // out: the next-step bar's plum must be dark for its text, and black on it never read.
  struct Pair { int text, ground; double least; const char* where; } pairs[] = {
      {9, 4, 4.5, "the key-wait bar"},
      {9, 12, 4.5, "the next-step bar"},
      {11, 12, 4.5, "the next-step bar's typed number"},
      {15, 12, 4.5, "the next-step bar"},
      {13, 10, 4.5, "the main menu"},
      {15, 10, 4.5, "the main menu"},
      {13, 4, 4.5, "Lirrow's green cells"},
      {13, 8, 4.5, "grey cells"},
      {15, 8, 4.5, "grey cells"},
      {15, 6, 4.5, "teal cells"},
      {0, 11, 4.5, "light blue cells"},
      {5, 11, 4.5, "light blue cells"},
      {0, 13, 4.5, "yellow cells"},
      {5, 13, 4.5, "yellow cells"},
      {3, 13, 4.4, "red on yellow cells"},
      {13, 3, 4.4, "yellow on red cells"},
      {13, 6, 3.6, "yellow on teal cells"},
      {13, 0, 4.5, "the error screen's message on the cleared window"},
  };
  for (const auto& p : pairs)
    EXPECT_GE(Contrast(p.text, p.ground), p.least) << p.text << " on " << p.ground << ": " << p.where;
  // Texts, points and arcs on the page.
  for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}) EXPECT_GE(Contrast(k, 15), 3.0) << k << " on the page";
  double r, g, b;
  pf::PaletteRgb(13, &r, &g, &b);
  EXPECT_TRUE(r > 0.9 && g > 0.8 && b < 0.25) << "13 is yellow";
  pf::PaletteRgb(11, &r, &g, &b);
  EXPECT_TRUE(b > 0.9 && g > r && b > g && r > 0.3) << "11 is light blue";
}

TEST(Glyphs, SitInTheirCells) {
  pf::LoadFonts();
  struct Case { const char* font; float size, h, v; bool bold, italic; std::string text; float minFill; } cases[] = {
      {"ゴシック", 16, 2, 3, true, false, J("表"), 0.6f},
      {"ゴシック", 16, 3, 3, false, false, "A", 0.5f},
      {"ゴシック", 11, 3, 3, false, false, J("×"), 0.3f},
      {"ｺﾞｼｯｸ", 16, 1, 1, false, false, J("ア"), 0.5f},
      {"MT Extra", 16, 6, 3, true, false, "l", 0.2f},
  };
  for (const auto& c : cases) {
    pf::Canvas canvas;
    canvas.State().fontName = J(c.font);
    canvas.State().fontSize = c.size;
    canvas.State().bold = c.bold;
    canvas.State().italic = c.italic;
    const float x = 300, y = 300;
    canvas.Text(x, y, c.h, c.v, 0, c.text);
    float cellW = pf::TextCellsWidth(c.text, c.size, c.h), cellH = c.size * c.v;
    Ink k = InkIn(Render(canvas));
    ASSERT_GT(k.count, 0) << c.font << " " << pf::ToUtf8(c.text);
    const float slack = c.italic ? 0.25f * cellH : 2;
    EXPECT_GE(k.x0, x - 2) << c.font;
    EXPECT_LE(k.x1, x + cellW + slack) << c.font;
    EXPECT_GE(k.y0, y - 2) << c.font;
    EXPECT_LE(k.y1, y + cellH + 2) << c.font;
    EXPECT_GE(k.x1 - k.x0 + 1, c.minFill * cellW) << c.font << ": the glyph is scaled to its cell";
  }
}

// The formulas' italic letters are small serif sizes hugely magnified, placed by offsets made
// for the Gothic text around them: each letter must sit on the baseline of the Gothic digit
// before it, stand about as high as a Gothic lower-case letter, and keep within the advance its
// line gives it (a cell's offset to the next glyph), whatever the size of its cell.
TEST(Glyphs, ItalicLettersSitOnTheLineOfTheGothic) {
  pf::LoadFonts();
  struct Case {
    const char* use;
    float gothicSize, gh, gv;       // the digit beside it
    float size, dx, dy, h, v, advance;  // the letter's glyph, from the pen at (300, 300)
  } cases[] = {
      {"line", 16, 3, 3, 8, 4, -22, 10, 7, 27},
      {"fraction part", 16, 4, 2, 8, 4, -16, 12, 5, 32},
      {"compact label", 15, 3, 2, 8, 4, -12, 7, 4, 20},
  };
  auto ink = [](const char* font, float size, bool italic, float x, float y, float h, float v, const std::string& t) {
    pf::Canvas c;
    c.State().fontName = J(font);
    c.State().fontSize = size;
    c.State().bold = true;
    c.State().italic = italic;
    c.Text(x, y, h, v, 0, t);
    return InkIn(Render(c, 2));
  };
  for (const auto& c : cases) {
    const Ink digit = ink("ゴシック", c.gothicSize, false, 600, 600, c.gh, c.gv, "2");
    const Ink lower = ink("ゴシック", c.gothicSize, false, 600, 600, c.gh, c.gv, "x");
    for (const char* letter : {"a", "x", "c"}) {
      const Ink k = ink("Times New Roman", c.size, true, 300 + c.dx, 300 + c.dy, c.h, c.v, letter);
      ASSERT_GT(k.count, 0) << c.use << " " << letter;
      // In half units (the page is rendered at scale 2), relative to the pen.
      const float bottom = k.y1 / 2.0f - 300, digitBottom = digit.y1 / 2.0f - 600;
      EXPECT_NEAR(bottom, digitBottom, 3) << c.use << " " << letter << ": on the digit's baseline";
      const float height = (k.y1 - k.y0) / 2.0f, lowerHeight = (lower.y1 - lower.y0) / 2.0f;
      EXPECT_NEAR(height, lowerHeight, 0.2f * lowerHeight) << c.use << " " << letter << ": a lower-case height";
      EXPECT_GE(k.x0 / 2.0f - 300, c.dx - 2) << c.use << " " << letter;
      EXPECT_LE(k.x1 / 2.0f - 300, c.advance + 1) << c.use << " " << letter << ": within its advance";
    }
  }
  // The litre sign's cell is twice as wide as high; the sign keeps its own slender shape.
  const Ink litre = ink("MT Extra", 16, false, 300, 300, 6, 3, "l");
  EXPECT_LT(litre.x1 - litre.x0, 0.6f * (litre.y1 - litre.y0));
  EXPECT_LE(litre.x1 / 2.0f - 300, 32) << "within its advance";
}

TEST(Glyphs, EachFontNameDrawsItsOwnFace) {
  pf::LoadFonts();
  auto draw = [](const char* font, bool bold, bool italic, const std::string& text) {
    pf::Canvas c;
    c.State().fontName = J(font);
    c.State().fontSize = 16;
    c.State().bold = bold;
    c.State().italic = italic;
    c.Text(100, 100, 3, 3, 0, text);
    return Render(c);
  };
  Pixels gothic = draw("ゴシック", false, false, "x"), times = draw("Times New Roman", false, false, "x"),
         timesItalic = draw("Times New Roman", false, true, "x");
  EXPECT_GT(Differences(gothic, times), 50);
  EXPECT_GT(Differences(times, timesItalic), 50);
  EXPECT_EQ(Differences(gothic, draw("ｺﾞｼｯｸ", false, false, "x")), 0) << "both Gothic names are one face";
  // The Gothic has no bold face of its own: it is emboldened.
  EXPECT_GT(InkIn(draw("ゴシック", true, false, J("表"))).count, InkIn(draw("ゴシック", false, false, J("表"))).count * 1.1);
  // The symbol font's "l" is the script l, not a plain letter.
  Pixels script = draw("MT Extra", true, false, "l");
  EXPECT_GT(Differences(script, draw("ゴシック", true, false, "l")), 50);
  EXPECT_GT(Differences(script, draw("Times New Roman", true, false, "l")), 50);
}

// A page with the lessons' kinds of drawing, kept for looking at.
TEST(SamplePage, DrawsTextFiguresAndAllColours) {
  pf::LoadFonts();
  Headless h;
  pf::Runtime& rt = h.rt;
  rt.SetDrawWidth(3);
  rt.SetFontName(J("ゴシック"));
  rt.SetFontSize(16);
  rt.Fill(0, 0, 1440, 54, 13, 10);
  rt.Text(264, 6, 2, 2, 13, J("＜オーヴァン　メニュー＞"));
  rt.SetFontBold(true);
  rt.Text(40, 80, 2, 3, 0, J("正の数・負の数の加法"));
  rt.SetFontBold(false);
  rt.Text(40, 140, 2, 3, 3, J("（＋３）＋（－５）＝－２"));
  rt.Text(40, 200, 3, 3, 5, "12.5-3");
  float x = 40;
  rt.SetFontBold(true);
  rt.Text(x, 260, 2, 3, 0, J("面積"));
  x += 68;
  rt.SetFontName(J("Times New Roman"));
  rt.SetFontSize(8);
  rt.SetFontItalic(true);
  rt.Text(x + 4, 238, 10, 7, 7, "a");
  rt.Text(x + 31, 238, 10, 7, 7, "x");
  rt.SetFontItalic(false);
  rt.SetFontName(J("MT Extra"));
  rt.SetFontSize(16);
  rt.Text(x + 58, 260, 6, 3, 0, "l");
  rt.SetFontName(J("ゴシック"));
  rt.SetFontBold(false);
  rt.Text(x + 100, 260, 2, 3, 0, J("①②③　ソ表／タ"));
  for (int k = 0; k < 16; ++k) {
    float bx = 40 + k * 84;
    rt.Fill(bx, 340, bx + 70, 400, 0, k);
    rt.SetDrawWidth(3);
    rt.Box(bx, 420, bx + 70, 480, k);
    rt.Circle(bx + 35, 530, 30, k, k % 2 == 0);
    rt.SetDrawWidth(1 + k % 5);
    rt.Line(bx, 580, bx + 70, 620, k);
    rt.SetFontSize(16);
    rt.Text(bx + 10, 350, 1, 2, k == 0 ? 15 : 0, pf::Str(static_cast<float>(k)));
  }
  rt.SetDrawWidth(3);
  rt.Fill(0, 657, 992, 720, 13, 4);
  rt.SetFontBold(true);
  rt.Text(128, 666, 2, 3, 9, J("何かキーを押して下さい。"));
  rt.Fill(0, 730, 992, 790, 13, 12);
  rt.Text(128, 736, 2, 3, 9, J("次のステップは１を入力。"));
  rt.Fill(1000, 657, 1400, 790, 13, 13);
  rt.Text(1020, 700, 2, 3, 5, J("黄色の面積"));
  const std::string path = std::string(LESSONS_BUILD_DIR) + "/sample_page.png";
  ASSERT_TRUE(rt.canvas().WritePng(path));
  Pixels p = Render(rt.canvas());
  EXPECT_GT(InkIn(p, 40, 80, 400, 128).count, 500) << "the bold heading";
  EXPECT_GT(InkIn(p, 108, 238, 200, 300).count, 200) << "the italic letters";
}

}  // namespace
