// The check of a screen against its draw log: it reads every kind of line, its footprints hold
// every pixel that a shape paints (so a true screen never fails), and it finds a screen that
// lost its background, lost a fill, or painted fills in the wrong order.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "platform/fonts.h"
#include "platform/text.h"
#include "tests/harness.h"
#include "tests/log_truth.h"

using pf::J;

namespace {

TEST(LogTruthRead, ReadsEveryKindOfLine) {
  // One expected reading per log line. The table reads a box with w=0 and a text with no w as pen
  // 1, and gives a filled circle with no f= its outline colour as fill.
  struct Case {
    const char* line;
    truth::Op::Kind kind;
    bool filled;
    int colour, fillColour;
    float pen;
  } cases[] = {
      {"line 1 2.5 3 4 c=3 w=3", truth::Op::kLine, false, 3, 0, 3},
      {"box 30 40 10 20 c=0 w=0", truth::Op::kBox, false, 0, 0, 1},
      {"fill 0 54 1440 900 c=15 f=13 w=2", truth::Op::kFill, true, 15, 13, 2},
      {"circle 10 20 4 c=5 fill=1 w=5", truth::Op::kCircle, true, 5, 5, 5},
      {"circle 1.25 0.1 100 c=0 fill=0 w=5", truth::Op::kCircle, false, 0, 0, 5},
      {"circle 100 200 12.5 c=5 fill=1 f=11 w=2", truth::Op::kCircle, true, 5, 11, 2},
      {"poly c=0 w=5 1,2 3,4 5.5,-6", truth::Op::kPoly, false, 0, 0, 5},
      {"poly c=0 f=13 w=2 1,2 30,4 5.5,60", truth::Op::kPoly, true, 0, 13, 2},
      {"arc 300 400 50 0.75 0.25 c=3 w=2", truth::Op::kArc, false, 3, 0, 2},
      {"sector 300 400 50 0 0.125 c=7 f=13 w=2", truth::Op::kSector, true, 7, 13, 2},
      {"text 44 20 mx=10 my=7 c=0 font=Times_New_Roman size=8 bold=1 italic=1 \"a\\\"b\\\\c d\"", truth::Op::kText,
       false, 0, 0, 1},
  };
  for (const Case& c : cases) {
    const truth::Op op = truth::ReadLine(c.line);
    EXPECT_EQ(op.kind, c.kind) << c.line;
    EXPECT_EQ(op.filled, c.filled) << c.line;
    EXPECT_EQ(op.colour, c.colour) << c.line;
    // fillColour is compared only for filled shapes; for the others the table gives no fill
    // colour.
    if (c.filled) {
      EXPECT_EQ(op.fillColour, c.fillColour) << c.line;
    }
    EXPECT_EQ(op.pen, c.pen) << c.line;
  }
  truth::Op op = truth::ReadLine("box 30 40 10 20 c=0 w=1");
  // The box was logged as 30 40 10 20, so x1=10 and y2=40 show that the reader orders each pair of
  // corners from low to high.
  EXPECT_EQ(op.x1, 10);
  EXPECT_EQ(op.y2, 40) << "a box's corners in order";
  op = truth::ReadLine("poly c=0 w=5 1,2 3,4 5.5,-6");
  ASSERT_EQ(op.points.size(), 3u);
  EXPECT_EQ(op.points[2].y, -6);
  op = truth::ReadLine("text 44 20 mx=2 my=3 c=0 font=ゴシック size=16 bold=0 italic=0 \"表ソ-5x ｱ\"");
  // Size 16 times mx 2 per full cell: 表 and ソ are full, and "-", "5", "x", the space and ｱ are
  // half, so the width is 16·2·(2 + 5·0.5) = 144.
  EXPECT_EQ(op.width, 16 * 2 * (2 + 2.5f)) << "two full cells and five half ones";
  // The height is the size times my: 16·3 = 48.
  EXPECT_EQ(op.height, 48);
  EXPECT_EQ(truth::ReadLine("cls").kind, truth::Op::kCls);
  // Each bad line lacks something the reader needs: a known kind, a fourth coordinate, f=, w=, a
  // radius, any point, an arc's turn, the quoted text, or a coordinate that is a number.
  for (const char* bad : {"blot 1 2 3 4 c=0 w=1", "fill 1 2 3 c=0 f=1 w=1", "fill 1 2 3 4 c=0 w=1",
                          "line 1 2 3 4 c=0", "circle 1 2 c=0 fill=1 w=1", "poly c=0 w=1", "arc 1 2 3 4 c=0 w=1",
                          "text 1 2 mx=1 my=1 c=0 font=x size=8 bold=0 italic=0", "line 1 2 3 x4 c=0 w=1"})
    EXPECT_THROW(truth::ReadLine(bad), std::invalid_argument) << bad;
}

// Shapes of every kind, with pens, corners, turns and glyphs that reach furthest, each drawn
// about an origin within a tile of 360 by 300 units.
constexpr float kTileW = 360, kTileH = 300;
using Draw = std::function<void(pf::Canvas&, float x, float y)>;
// Every shape is drawn once with each of three pens, and the texts once each; the name carries the
// pen so that a failure can be traced to one drawing.
std::vector<std::pair<std::string, Draw>> Shapes() {
  std::vector<std::pair<std::string, Draw>> shapes;
  // The pen width is set right before each drawing, so one shape's pen cannot change the next
  // shape's footprint.
  auto pen = [](pf::Canvas& c, float w) { c.State().penWidth = w; };
  for (float w : {0.0f, 3.0f, 8.0f}) {
    const std::string at = " pen " + std::to_string(w);
    // The inner lambda captures by value, so it keeps its own copies of name, w and draw after
    // this loop's step ends.
    auto add = [&](const std::string& name, std::function<void(pf::Canvas&, float, float)> draw) {
      shapes.push_back({name + at, [=](pf::Canvas& c, float x, float y) { pen(c, w); draw(c, x, y); }});
    };
    // The ends have fractional coordinates, so the footprint has to hold pixels that are only
    // partly covered.
    add("line", [](pf::Canvas& c, float x, float y) { c.Line(x + 20.5f, y + 20.25f, x + 220.75f, y + 100, 0); });
    // A line of zero length has to paint a dot and still fall inside its footprint.
    add("dot of a line", [](pf::Canvas& c, float x, float y) {
      c.Line(x + 120.3f, y + 70.6f, x + 120.3f, y + 70.6f, 0);
    });
    // The corners are given high to low, the opposite of the flat box below, which has zero
    // height.
    add("box", [](pf::Canvas& c, float x, float y) { c.Box(x + 220.5f, y + 120, x + 40, y + 10.5f, 0); });
    add("flat box", [](pf::Canvas& c, float x, float y) { c.Box(x + 40, y + 10.5f, x + 220, y + 10.5f, 0); });
    add("fill", [](pf::Canvas& c, float x, float y) { c.Fill(x + 50, y + 30.5f, x + 170.5f, y + 110, 0, 13); });
    add("circle", [](pf::Canvas& c, float x, float y) { c.Circle(x + 120, y + 70.5f, 60, 0, false); });
    add("stamped dot", [](pf::Canvas& c, float x, float y) { c.Circle(x + 120.3f, y + 70.7f, 0.5f, 0, true); });
    add("disc", [](pf::Canvas& c, float x, float y) { c.Disc(x + 100.5f, y + 80, 30.5f, 0, 13); });
    add("sharp poly", [](pf::Canvas& c, float x, float y) {
      c.Poly({{x + 24, y + 60}, {x + 28, y + 48}, {x + 36, y + 64}, {x + 44, y + 20}, {x + 52, y + 20},
              {x + 20, y + 21}},
             0);
    });
    add("crossed polygon", [](pf::Canvas& c, float x, float y) {
      c.FilledPoly({{x + 20, y + 120}, {x + 170.5f, y + 10}, {x + 140, y + 100.25f}, {x + 10, y + 15}}, 0, 11);
    });
    // The turn pairs cover an end before the start, a short sweep, one past a whole turn and one
    // that starts below zero.
    for (auto [from, to] : {std::pair{0.9f, 0.3f}, {0.1f, 0.15f}, {0.25f, 1.5f}, {-0.2f, 0.6f}}) {
      const std::string turns = " " + std::to_string(from) + " to " + std::to_string(to);
      add("arc" + turns, [=](pf::Canvas& c, float x, float y) { c.Arc(x + 120, y + 70, 50.5f, from, to, 0); });
      add("sector" + turns,
          [=](pf::Canvas& c, float x, float y) { c.Sector(x + 120.5f, y + 70, 45, from, to, 0, 13); });
    }
  }
  // Each entry gives font, size, horizontal and vertical magnification, bold, italic and text; the
  // texts mix full and half width glyphs, descenders and symbols, at magnifications from 0.5 to
  // 12.
  struct Glyphs { const char* font; float size, h, v; bool bold, italic; const char* text; } texts[] = {
      {"ゴシック", 16, 2, 3, true, false, "表ソ-5x|gjpqy（）"},
      {"ｺﾞｼｯｸ", 16, 1, 1, false, false, "ｱｲｳ①㎝√π∫"},
      {"ゴシック", 11, 3, 3, false, true, "×÷±Åg"},
      {"Times New Roman", 8, 10, 7, true, true, "afgjxyz"},
      {"Times New Roman", 8, 12, 5, false, false, "fQj"},
      {"MT Extra", 16, 6, 3, true, false, "l"},
      {"ゴシック", 16, 0.5f, 4, false, false, "Wj表"},
      {"ゴシック", 16, 4, 0.5f, true, false, "Wj表"},
  };
  for (const Glyphs& g : texts)
    shapes.push_back({std::string("text ") + g.font + " " + g.text, [=](pf::Canvas& c, float x, float y) {
                        // The font state is set on the canvas before Text, which takes only
                        // position, magnifications, colour and string.
                        c.State().fontName = J(g.font);
                        c.State().fontSize = g.size;
                        c.State().bold = g.bold;
                        c.State().italic = g.italic;
                        c.Text(x + 40.5f, y + 60, g.h, g.v, 0, J(g.text));
                      }});
  return shapes;
}

TEST(LogTruthFootprints, HoldEveryPixelAShapePaints) {
  pf::LoadFonts();
  const auto shapes = Shapes();
  // Whole tiles that fit across and down the drawing area; a shape is placed only in a whole tile.
  const int cols = static_cast<int>(pf::kAreaWidth / kTileW);
  const int perPage = cols * static_cast<int>(pf::kAreaHeight / kTileH);
  // The scale 1.37 is not a whole number, so pixel edges fall between log units.
  for (double scale : {1.0, 1.37, 2.0}) {
    // A page of shapes at a time, one to a tile.
    for (size_t first = 0; first < shapes.size(); first += perPage) {
      const size_t count = std::min<size_t>(perPage, shapes.size() - first);
      pf::Canvas c;
      c.CaptureLog(true);
      // Shape k goes to column k % cols and row k / cols, the same mapping used to assign inked
      // pixels back to their shape.
      for (size_t k = 0; k < count; ++k) shapes[first + k].second(c, (k % cols) * kTileW, (k / cols) * kTileH);
      const plain::Image p = plain::Redraw(c, scale);
      const truth::Page page(LogLinesOf(c.CapturedLog()), scale);
      // Each shape must add exactly one log line, or the per-tile counts below would compare the
      // wrong shapes.
      ASSERT_EQ(page.Ops().size(), count);
      std::vector<int> ink(count), outside(count);
      std::vector<std::string> where(count);
      for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
          // The pixel's centre in log units; at scale 2, pixel 241 has its centre at 120.75.
          const float lx = static_cast<float>((x + 0.5) / scale), ly = static_cast<float>((y + 0.5) / scale);
          // The page ends at its edge, partway through a pixel.
          if (p.At(x, y) == 0xFFFFFF || (x + 1) / scale > pf::kAreaWidth || (y + 1) / scale > pf::kAreaHeight) continue;
          // Ink is charged to the tile its centre lies in, so a shape that spilled into a
          // neighbouring tile would be charged to the wrong shape.
          const size_t k = static_cast<size_t>(ly / kTileH) * cols + static_cast<size_t>(lx / kTileW);
          ASSERT_LT(k, count) << "ink in an empty tile at " << lx << ", " << ly;
          ++ink[k];
          // A pixel is accounted for when some op's footprint covers its centre.
          if (page.LastToTouch(lx, ly)) continue;
          // Only the first uncovered point of each tile is kept, for the failure message; outside
          // still counts every such point.
          if (!outside[k]++) where[k] = std::to_string(lx) + ", " + std::to_string(ly);
        }
      for (size_t k = 0; k < count; ++k) {
        const std::string& name = shapes[first + k].first;
        // A shape that paints nothing would pass the footprint check without testing anything, so
        // every shape must leave some ink.
        EXPECT_GT(ink[k], 0) << name;
        EXPECT_EQ(outside[k], 0) << name << " at scale " << scale << " paints outside its footprint, first at "
                                 << where[k];
      }
    }
  }
}

// A lesson's page: the page erased, a heading, a yellow answer box with a blue frame and a
// number in it, a figure, and a prompt bar over a partly erased box.
void DrawPage(pf::Canvas& c, bool background = true, bool answerBox = true, bool barFirst = false) {
  c.State().penWidth = 3;
  c.State().fontName = J("ゴシック");
  // A fill left from the previous page; the background fill must cover it, or the check should
  // find colour 3.
  c.Fill(40, 40, 400, 400, 0, 3);  // what the last page left
  // The background is larger than the drawing area, so it covers every point the check compares.
  if (background) c.Fill(0, 0, 1760, 1300, 15, 15);
  c.State().bold = true;
  c.Text(40, 80, 2, 3, 0, J("正の数・負の数の加法"));
  // The answer box's corners have fractional coordinates, testing how footprints treat partly
  // covered pixels.
  if (answerBox) c.Fill(300.5f, 200, 520, 300.5f, 5, 13);
  c.Text(320, 220, 3, 3, 3, "-12");
  c.State().penWidth = 2;
  c.Line(700, 300, 1300, 300, 0);
  c.Circle(900, 300, 40, 5, false);
  c.Sector(1100, 300, 60, 0.1f, 0.45f, 7, 11);
  c.FilledPoly({{720, 500}, {900, 420}, {860, 560}}, 0, 13);
  c.State().penWidth = 3;
  auto bar = [&] { c.Fill(96, 657, 400, 693, 13, 4); };
  auto box = [&] { c.Fill(300, 600, 700, 720, 0, 11); };
  // The bar lies on the box, so drawing it first leaves it hidden; the log then lists fills in an
  // order the screen does not show.
  if (barFirst) {
    bar();
    box();
  } else {
    box();
    bar();
  }
  c.State().bold = false;
  c.Text(112, 663, 1, 1, 9, J("キーを押す"));
}

TEST(LogTruthCheck, ATrueScreenPassesAtEveryPointItCompares) {
  pf::LoadFonts();
  pf::Canvas c;
  c.CaptureLog(true);
  DrawPage(c);
  const std::vector<std::string> log = LogLinesOf(c.CapturedLog());
  for (double scale : {1.0, 1.37}) {
    // CheckScreen returns an empty report when no compared point disagrees with its log.
    EXPECT_EQ(truth::CheckScreen(log, c, scale), "") << scale;
    const truth::Page page(log, scale);
    page.Check(plain::Redraw(c, scale));
    // More than 60000 compared points shows the check looks at most of the page, not at a few
    // points.
    EXPECT_GT(page.Compared(), 60000u) << "most of the page is looked at";
    // (500, 280) lies inside the answer box; its number ends before that point, so the box is the
    // last op there.
    const truth::Op* box = page.LastToTouch(500, 280);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->line, "fill 300.5 200 520 300.5 c=5 f=13 w=3");
    EXPECT_TRUE(page.Inside(*box, 500, 280));
    // x=519 is inside the box's rectangle but lies on the pen-3 frame near its right edge at 520,
    // so the fill colour is not expected there.
    EXPECT_FALSE(page.Inside(*box, 519, 280)) << "under its border";
    EXPECT_EQ(page.LastToTouch(330, 240)->kind, truth::Op::kText) << "the number in the box";
  }
  // Whatever a page erase covers is forgotten; a cls empties the page.
  EXPECT_EQ(truth::Page(log, 1).LastToTouch(1000, 800)->line, "fill 0 0 1760 1300 c=15 f=15 w=3");
  std::vector<std::string> cleared = log;
  cleared.push_back("cls");
  cleared.push_back("circle 100 100 5 c=0 fill=1 w=1");
  const truth::Page page(cleared, 1);
  // After cls, only the circle drawn afterwards is left.
  EXPECT_EQ(page.Ops().size(), 1u);
  EXPECT_EQ(page.LastToTouch(500, 280), nullptr);
}

TEST(LogTruthCheck, FindsAScreenThatDoesNotShowItsLog) {
  pf::LoadFonts();
  pf::Canvas truthful;
  truthful.CaptureLog(true);
  DrawPage(truthful);
  const std::vector<std::string> log = LogLinesOf(truthful.CapturedLog());
  // Each case draws a wrong screen and names the one fill that must be blamed, with the colours
  // one of its points should give.
  struct Case {
    const char* fault;
    std::function<void(pf::Canvas&)> screen;
    const char* fill;       // the log line of the fill that does not show
    int expected, actual;  // palette colours at one of its points
  } cases[] = {
      {"the background lost: a black page",
       [](pf::Canvas& c) { c.Clear(); DrawPage(c, false); },
       "fill 0 0 1760 1300 c=15 f=15 w=3", 15, 0},
      {"the background lost where the last page lay", [](pf::Canvas& c) { DrawPage(c, false); },
       "fill 0 0 1760 1300 c=15 f=15 w=3", 15, 3},
      {"the answer box lost", [](pf::Canvas& c) { DrawPage(c, true, false); },
       "fill 300.5 200 520 300.5 c=5 f=13 w=3", 13, 15},
      {"the bar drawn under the box it lies on", [](pf::Canvas& c) { DrawPage(c, true, true, true); },
       "fill 96 657 400 693 c=13 f=4 w=3", 4, 11},
  };
  for (const Case& k : cases) {
    pf::Canvas faulty;
    k.screen(faulty);
    for (double scale : {1.0, 1.37}) {
      const truth::Page page(log, scale);
      // The wrong screen is compared with the true log, not with its own.
      const std::vector<truth::Mismatch> found = page.Check(plain::Redraw(faulty, scale));
      ASSERT_FALSE(found.empty()) << k.fault << " at scale " << scale;
      bool named = false;
      for (const truth::Mismatch& m : found) {
        // Every mismatch has to blame the fill the case names, so the fault is never put on the
        // text or shapes drawn on top.
        EXPECT_EQ(m.fill->line, k.fill) << k.fault << ": " << truth::Describe(m);
        // At least one point must show exactly the case's colour pair, e.g. 15 expected and 3
        // shown where the old page's fill was left.
        named = named || (m.expected == plain::Rgb(k.expected) && m.actual == plain::Rgb(k.actual));
      }
      EXPECT_TRUE(named) << k.fault << ": no point of the fill shows colour " << k.actual;
    }
  }
  // The report names the point, both colours and the fill's line.
  pf::Canvas black;
  black.Clear();
  // A cleared canvas shows black everywhere, so the background fill fails first.
  const std::string report = truth::CheckScreen(log, black, 1);
  EXPECT_NE(report.find("the fill's colour 15 is #ffffff, the screen shows #000000; log line 2: fill 0 0 1760 1300"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("at ("), std::string::npos) << report;
}

}  // namespace
