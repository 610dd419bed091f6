// The library's coordinate plane: the grid with its axes and numbers, the decimal scale labels,
// labelled points, function graphs, slope triangles and the point of a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "figures/extra/extra.h"
#include "platform/text.h"
#include "render/say.h"
#include "tests/figures_extra_log.h"
#include "tests/harness.h"

using namespace extra_log;

namespace {

struct Plane {
  float cell, left, top;
  float xLeast, xGreatest, yLeast, yGreatest;
  float xScale = 1, yScale = 1;
  float grid = 1;  // X13: 0 draws the bare axes
};

// Sets the grid's parameters on a page whose font is the program's upright Gothic.
void SetPlane(Started<>& t, const Plane& p) {
  auto& s = t.s;
  t.rt.SetFontName(pf::J("ｺﾞｼｯｸ"));
  t.rt.SetFontBold(false);
  t.rt.SetFontItalic(false);
  s.NAKA = p.cell, s.TA1 = p.left, s.TA2 = p.top;
  s.TBSI = p.xLeast, s.JYOUK = p.xGreatest, s.TBSIYAKY = p.yLeast, s.t000C = p.yGreatest;
  s.DrawCoordinateGrid_R1B = p.xScale, s.RTASKAI2 = p.yScale;
  s.X13 = p.grid;
}

std::vector<std::string> TextsOf(const std::vector<Glyphs>& texts) {
  std::vector<std::string> out;
  for (const Glyphs& g : texts) out.push_back(g.text);
  return out;
}

// ---------------------------------------------------------------- coordinate grid

TEST(CoordinateGrid, TheWholeDrawLogOfOneGridInOrder) {
  Started<> t;
  t.rt.SetDrawWidth(2);
  SetPlane(t, {20, 100, 50, -5, 5, -5, 5});
  t.ResetLog();
  DrawCoordinateGrid(t.s);
  std::vector<std::string> expected;
  // The light lines, half a unit left of and above their places.
  for (int k = -5; k <= 5; ++k)
    expected.push_back("line " + std::to_string(199 + 20 * k) + ".5 50 " + std::to_string(199 + 20 * k) + ".5 250 c=0 w=1");
  for (int k = -5; k <= 5; ++k)
    expected.push_back("line 100 " + std::to_string(149 - 20 * k) + ".5 300 " + std::to_string(149 - 20 * k) + ".5 c=0 w=1");
  const std::vector<std::string> rest = {
      "line 100 50 100 250 c=1 w=3",
      "text 74 150 mx=2 my=1 c=0 font=ｺﾞｼｯｸ size=26 bold=0 italic=0 \"-5\"",
      "line 200 50 200 250 c=1 w=3",
      "text 200 150 mx=2 my=1 c=0 font=ｺﾞｼｯｸ size=26 bold=0 italic=0 \"\"",  // the axis: no number
      "line 300 50 300 250 c=1 w=3",
      "text 287 150 mx=2 my=1 c=0 font=ｺﾞｼｯｸ size=26 bold=0 italic=0 \"5\"",
      "line 100 250 300 250 c=1 w=3",
      "text 148 233 mx=2 my=1 c=0 font=ｺﾞｼｯｸ size=26 bold=0 italic=0 \"-5\"",
      "line 100 150 300 150 c=1 w=3",
      "text 200 133 mx=2 my=1 c=0 font=ｺﾞｼｯｸ size=26 bold=0 italic=0 \"\"",
      "line 100 50 300 50 c=1 w=3",
      "text 174 33 mx=2 my=1 c=0 font=ｺﾞｼｯｸ size=26 bold=0 italic=0 \"5\"",
      "line 200 50 200 250 c=0 w=4",
      "line 100 150 300 150 c=0 w=4",
      "text 279.2 111 mx=3 my=2 c=0 font=Times_New_Roman size=20.8 bold=1 italic=1 \"x\"",
      "text 174 150 mx=2 my=1 c=0 font=ゴシック size=26 bold=1 italic=0 \"0\"",
      "text 200 37 mx=2 my=1 c=0 font=ゴシック size=26 bold=1 italic=0 \"y\"",
  };
  expected.insert(expected.end(), rest.begin(), rest.end());
  EXPECT_EQ(t.LogLines(), expected);

  const auto& s = t.s;
  EXPECT_EQ(s.HH, 200);
  EXPECT_EQ(s.GX1, 150);
  EXPECT_EQ(s.R, 100);
  EXPECT_EQ(s.LT1, 50);
  EXPECT_EQ(s.GY1, 300);
  EXPECT_EQ(s.ZY, 250);
  EXPECT_EQ(s.NAGASA, 26);
  EXPECT_EQ(s.XI0, 6);  // one past the last y index
  EXPECT_EQ(s.KKAI_s, "y");
  EXPECT_EQ(s.YMOTO, 0);
  EXPECT_EQ(s.DSM1, 200);
  EXPECT_EQ(s.DSM2, 37);
  EXPECT_EQ(s.KAI, 2);
  EXPECT_EQ(t.rt.GetDrawWidth(), 2);
  const auto& font = t.rt.DrawSettings();
  EXPECT_EQ(font.fontName, pf::J("ゴシック"));
  EXPECT_EQ(font.fontSize, 16);
  EXPECT_FALSE(font.bold);
  EXPECT_FALSE(font.italic);
}

TEST(CoordinateGrid, RangesScalesCornersAndSizes) {
  struct Case {
    const char* what;
    Plane plane;
    std::vector<float> heavyX;        // x of the heavy vertical lines
    std::vector<std::string> numbers; // the x numbers, then the y numbers
    float hh, gx1, gy1, zy, size, xScale, xLeast, xGreatest;
  } cases[] = {
      {"-7 to 12", {20, 100, 50, -7, 12, 0, 0}, {140, 240, 340, 440}, {"-5", "5", "10"}, 240, 50, 480, 50, 26, 1, -7, 12},
      {"scale 2: indices, not values", {20, 100, 50, -10, 10, 0, 0, 2}, {100, 200, 300}, {"-5", "5"}, 200, 50, 300, 50, 26, 2, -5, 5},
      {"scale -2 is 2", {20, 100, 50, -10, 10, 0, 0, -2}, {100, 200, 300}, {"-5", "5"}, 200, 50, 300, 50, 26, 2, -5, 5},
      {"scale 0 is 1", {20, 100, 50, -5, 5, 0, 0, 0}, {100, 200, 300}, {"-5", "5"}, 200, 50, 300, 50, 26, 1, -5, 5},
      {"cell 39: numbers of 26", {39, 100, 50, 0, 5, 0, 0}, {100, 295}, {"5"}, 100, 50, 295, 50, 26, 1, 0, 5},
      {"cell 40: numbers of 30", {40, 100, 50, 0, 5, 0, 0}, {100, 300}, {"5"}, 100, 50, 300, 50, 30, 1, 0, 5},
      {"both corners 0: 640, 180", {20, 0, 0, 0, 5, 0, 0}, {640, 740}, {"5"}, 640, 180, 740, 180, 26, 1, 0, 5},
      {"left 0 alone stays 0", {20, 0, 50, 0, 5, 0, 0}, {0, 100}, {"5"}, 0, 50, 100, 50, 26, 1, 0, 5},
      {"least x above 0", {20, 100, 50, 2, 10, 0, 0}, {240, 340}, {"5", "10"}, 140, 50, 340, 50, 26, 1, 2, 10},
      {"least above greatest: one pass", {20, 100, 50, 5, 2, 0, 0}, {300}, {"5"}, 200, 50, 240, 50, 26, 1, 5, 2},
      {"y numbers too", {20, 100, 50, 0, 5, -10, 5}, {100, 200}, {"5", "-10", "-5", "5"}, 100, 150, 200, 350, 26, 1, 0, 5},
  };
  for (const auto& c : cases) {
    Started<> t;
    SetPlane(t, c.plane);
    DrawCoordinateGrid(t.s);
    const auto log = t.LogLines();
    std::vector<float> heavy;
    for (const Seg& l : Segs(log))
      if (l.c == 1 && l.w == 3 && l.x1 == l.x2) heavy.push_back(l.x1);
    EXPECT_EQ(heavy, c.heavyX) << c.what;
    auto numbers = TextsOf(Texts(log));
    numbers.resize(numbers.size() - 3);  // the names "x", "0" and "y" come last
    // The lines of index 0 hand on an empty number.
    numbers.erase(std::remove(numbers.begin(), numbers.end(), ""), numbers.end());
    EXPECT_EQ(numbers, c.numbers) << c.what;
    for (const Glyphs& g : Texts(log)) {
      if (g.text == "x") continue;
      EXPECT_EQ(g.size, c.size) << c.what << " " << g.text;
      EXPECT_EQ(g.mx, 2) << c.what;
      EXPECT_EQ(g.my, 1) << c.what;
    }
    EXPECT_EQ(t.s.HH, c.hh) << c.what;
    EXPECT_EQ(t.s.GX1, c.gx1) << c.what;
    EXPECT_EQ(t.s.GY1, c.gy1) << c.what;
    EXPECT_EQ(t.s.ZY, c.zy) << c.what;
    EXPECT_EQ(t.s.NAGASA, c.size) << c.what;
    EXPECT_EQ(t.s.DrawCoordinateGrid_R1B, c.xScale) << c.what;
    EXPECT_EQ(t.s.TBSI, c.xLeast) << c.what;
    EXPECT_EQ(t.s.JYOUK, c.xGreatest) << c.what;
  }
}

TEST(CoordinateGrid, BareAxesAndHeavyLinesWithoutNumbersForOneCall) {
  Started<> bare;
  bare.rt.SetDrawWidth(6);
  SetPlane(bare, {20, 100, 50, -5, 5, -5, 5, 1, 1, 0});
  bare.s.R1I = -1;
  DrawCoordinateGrid(bare.s);
  const auto log = bare.LogLines();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0], "line 200 50 200 250 c=0 w=4");
  EXPECT_EQ(log[1], "line 100 150 300 150 c=0 w=4");
  EXPECT_EQ(TextsOf(Texts(log)), (std::vector<std::string>{"x", "0", "y"}));
  EXPECT_EQ(bare.rt.GetDrawWidth(), 6);
  EXPECT_EQ(bare.s.R1I, 0);

  Started<> t;
  SetPlane(t, {20, 100, 50, -5, 5, -5, 5});
  t.s.R1I = -1;
  DrawCoordinateGrid(t.s);
  // Each heavy line still hands on its number, made empty.
  EXPECT_EQ(TextsOf(Texts(t.LogLines())), (std::vector<std::string>{"", "", "", "", "", "", "x", "0", "y"}));
  EXPECT_EQ(Segs(t.LogLines()).size(), 22u + 6u + 2u);
  t.ResetLog();
  SetPlane(t, {20, 100, 50, -5, 5, -5, 5});
  DrawCoordinateGrid(t.s);
  EXPECT_EQ(TextsOf(Texts(t.LogLines())), (std::vector<std::string>{"-5", "", "5", "-5", "", "5", "x", "0", "y"}));
}

TEST(CoordinateGrid, ACellOfNoSizeDrawsEverythingAboutTheCorner) {
  Started<> t;
  SetPlane(t, {0, 100, 50, -5, 5, -5, 5});
  EXPECT_NO_THROW(DrawCoordinateGrid(t.s));
  for (const Seg& l : Segs(t.LogLines())) {
    EXPECT_NEAR(l.x1, 100, 0.5);
    EXPECT_NEAR(l.y1, 50, 0.5);
    EXPECT_EQ(l.x1, l.x2);
    EXPECT_EQ(l.y1, l.y2);
  }
}

// From 2^24 on a single-precision counter stops moving by 1: a loop stepping on it never ended.
TEST(CoordinateGrid, IndicesFrom2To24StillEnd) {
  Started<> t;
  SetPlane(t, {20, 100, 50, 16777216.0f, 16777230.0f, -16777230.0f, -16777216.0f});
  DrawCoordinateGrid(t.s);
  EXPECT_GT(Segs(t.LogLines()).size(), 0u);
  Started<> labels;
  SetPlane(labels, {20, 100, 50, 16777216.0f, 16777230.0f, 0, 5});
  DrawCoordinateGrid(labels.s);
  DrawDecimalScaleLabels(labels.s);
  SUCCEED();
}

// ---------------------------------------------------------------- decimal scale labels

// The texts of the scale labels on a grid just drawn.
std::vector<Glyphs> ScaleLabelsOf(const Plane& plane) {
  Started<> t;
  SetPlane(t, plane);
  DrawCoordinateGrid(t.s);
  t.ResetLog();
  DrawDecimalScaleLabels(t.s);
  EXPECT_EQ(t.rt.DrawSettings().fontSize, 16);
  EXPECT_EQ(t.s.XI0, t.s.t000C + 1);
  return Texts(t.LogLines());
}

TEST(DecimalScaleLabels, ValuesOfTheHeavyLinesToOneDecimal) {
  struct Case {
    const char* what;
    Plane plane;
    std::vector<std::string> labels;  // the texts in order, "." drawn apart after the whole part
  } cases[] = {
      {"x scale 0.1 over -2 to 3", {20, 100, 50, -2, 3, 0, 0, 0.1f},
       {"-2", "-15", ".", "-1", "-05", ".", "05", ".", "1", "15", ".", "2", "25", ".", "3"}},
      {"x scale 2 over -10 to 10", {20, 100, 50, -10, 10, 0, 0, 2}, {"-10", "10"}},
      {"scale 0.25 cuts 1.25 to 1.2", {20, 100, 50, 0, 1.25f, 0, 0, 0.25f}, {"12", "."}},
      {"y axis, scale 0.5", {20, 100, 50, 0, 0, -5, 5, 1, 0.5f}, {"-5", "-25", ".", "25", ".", "5"}},
  };
  for (const auto& c : cases) EXPECT_EQ(TextsOf(ScaleLabelsOf(c.plane)), c.labels) << c.what;
}

TEST(DecimalScaleLabels, PlacesOfTheLabelsAndTheirPoints) {
  const auto texts = ScaleLabelsOf({20, 100, 50, -1, 1, -1, 1, 0.2f, 0.2f});  // indices -5 to 5 both ways
  // HH 200, GX1 150, size 26; -1 and 1 are whole, so only the texts at indices -5 and 5.
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, "-1");
  EXPECT_EQ(texts[0].x, 100 - 26);
  EXPECT_EQ(texts[0].y, 154);
  EXPECT_EQ(texts[1].text, "1");
  EXPECT_EQ(texts[1].x, 300 - 13);
  EXPECT_EQ(texts[2].text, "-1");  // y axis: ends at the axis, half a number high above the line
  EXPECT_EQ(texts[2].x, 200 - 52);
  EXPECT_EQ(texts[2].y, 250 - 13);
  EXPECT_EQ(texts[3].y, 50 - 13);

  const auto h = ScaleLabelsOf({20, 100, 50, -1, 1, -1, 1, 0.1f, 0.1f});  // indices -10 to 10
  ASSERT_EQ(h.size(), 12u);
  // HH 300, GX1 250. -0.5 at index -5: "-05" centred under x 300 - 100, the point after "-0".
  EXPECT_EQ(h[1].text, "-05");
  EXPECT_EQ(h[1].x, 200 - 39);
  EXPECT_EQ(h[1].y, 254);
  EXPECT_EQ(h[2].text, ".");
  EXPECT_EQ(h[2].x, 161 + 52 - 6);
  EXPECT_EQ(h[2].y, 258);
  // 0.5 on the y axis: the label ends at the axis, at y 250 - 100 - 13, the point 4 lower.
  const auto up = std::find_if(h.begin() + 6, h.end(), [](const Glyphs& g) { return g.text == "05"; });
  ASSERT_NE(up, h.end());
  EXPECT_EQ(up->x, 300 - 52);
  EXPECT_EQ(up->y, 137);
  EXPECT_EQ((up + 1)->text, ".");
  EXPECT_EQ((up + 1)->x, 248 + 26 - 6);
  EXPECT_EQ((up + 1)->y, 141);
}

TEST(DecimalScaleLabels, WithoutAGridEveryLabelReads0) {
  Started<> t;
  auto& s = t.s;
  s.TBSI = -10, s.JYOUK = 10, s.TBSIYAKY = 0, s.t000C = 0;
  s.DrawCoordinateGrid_R1B = 0, s.RTASKAI2 = 0, s.NAKA = 20, s.NAGASA = 26, s.HH = 300, s.GX1 = 300;
  DrawDecimalScaleLabels(t.s);
  EXPECT_EQ(TextsOf(Texts(t.LogLines())), (std::vector<std::string>{"0", "0", "0", "0"}));
}

// A plane with no grid drawn: the origin at (300, 300), both scales `scale`, the x indices and
// the y indices each from `least` to `greatest`.
void SetScales(SharedState& s, float scale, float least, float greatest) {
  s.TBSI = least, s.JYOUK = greatest, s.TBSIYAKY = least, s.t000C = greatest;
  s.DrawCoordinateGrid_R1B = scale, s.RTASKAI2 = scale, s.NAKA = 20, s.NAGASA = 26, s.HH = 300, s.GX1 = 300;
}

// The labels as a reader sees them: a text followed by the "." drawn apart has its point before
// its last digit.
std::vector<std::string> Readings(const std::vector<Glyphs>& texts) {
  std::vector<std::string> out;
  for (const Glyphs& g : texts) {
    if (g.text == "." && !out.empty()) {
      out.back().insert(out.back().size() - 1, ".");
    } else {
      out.push_back(g.text);
    }
  }
  return out;
}

// The value of `hundredths` hundredths cut to tenths towards 0, worked out in whole numbers, as
// the label should read it: -0.05 is "-0", 0.79 is "0.7".
std::string CutToTenths(long hundredths) {
  const long tenths = std::labs(hundredths) / 10;
  std::string text = (hundredths < 0 ? "-" : "") + std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text;
}

// A scale of one or two decimals times a whole index lands a hair below a whole number of tenths
// in single precision (0.02 times 10 is 0.19999999): the label still reads its true value.
TEST(DecimalScaleLabels, EveryLabelReadsItsTrueValueCutToTenths) {
  std::vector<long> scales;  // in hundredths
  for (long h = 1; h <= 9; ++h) scales.push_back(h);
  for (long h = 10; h <= 90; h += 10) scales.push_back(h);
  for (long h : {130, 210, 21, 33, 65, 25}) scales.push_back(h);
  for (long h : scales) {
    Started<> t;
    SetScales(t.s, static_cast<float>(h) / 100.0f, -100, 100);
    DrawDecimalScaleLabels(t.s);
    std::vector<std::string> expected;
    for (int axis = 0; axis < 2; ++axis)
      for (long k = -100; k <= 100; k += 5)
        if (k != 0) expected.push_back(CutToTenths(k * h));
    EXPECT_EQ(Readings(Texts(t.LogLines())), expected) << "scale " << h << " hundredths";
  }
}

// One index on both axes: the parts of its value are left behind, worked out also where no
// label is drawn.
TEST(DecimalScaleLabels, TheWholePartAndTenthsDigitLeftBehind) {
  struct Case {
    const char* what;
    float scale, index;
    float whole, digit;  // HHP, HH1
    const char *wholeText, *digitText;  // P1_s, P2_s
  } cases[] = {
      {"0.02 times 10 is 0.2", 0.02f, 10, 0, 2, "0", "2"},
      {"0.01 times 80 is 0.8", 0.01f, 80, 0, 8, "0", "8"},
      {"0.01 times 100 is 1", 0.01f, 100, 1, 0, "1", "0"},
      {"2.1 times 100 is 210", 2.1f, 100, 210, 0, "210", "0"},
      {"2.1 times -100 is -210", 2.1f, -100, 210, 0, "-210", "0"},
      {"1.25 is cut to 1.2", 0.25f, 5, 1, 2, "1", "2"},
      {"0.79 is cut to 0.7", 0.01f, 79, 0, 7, "0", "7"},
      {"0.999 is cut to 0.9", 0.001f, 999, 0, 9, "0", "9"},
      {"0.99999 is cut to 0.9", 0.00001f, 99999, 0, 9, "0", "9"},
      {"-0.05 is -0", 0.01f, -5, 0, 0, "-0", "0"},
      {"-0.8 is -0.8", 0.01f, -80, 0, 8, "-0", "8"},
      {"an index that is no multiple of 5: 2.31", 0.33f, 7, 2, 3, "2", "3"},
  };
  for (const auto& c : cases) {
    Started<> t;
    SetScales(t.s, c.scale, c.index, c.index);
    DrawDecimalScaleLabels(t.s);
    EXPECT_EQ(t.s.HHP, c.whole) << c.what;
    EXPECT_EQ(t.s.HH1, c.digit) << c.what;
    EXPECT_EQ(t.s.P1_s, c.wholeText) << c.what;
    EXPECT_EQ(t.s.P2_s, c.digitText) << c.what;
  }
}

// ---------------------------------------------------------------- labelled point

void SetOrigin(SharedState& s) {
  s.HH = 400, s.GX1 = 300, s.NAKA = 20;
}

TEST(LabelledPoint, DotAndLabelAtTheValues) {
  struct Case {
    const char* what;
    float gx, gy, xScale, yScale, radius, shiftX, shiftY;
    const char* label;
    float dotX, dotY;
    size_t dots, texts;
  } cases[] = {
      {"one value per cell", 3, 2, 1, 1, 5, 0, 0, "A", 460, 260, 1, 1},
      {"scales of 0 are 1", 3, 2, 0, 0, 5, 0, 0, "A", 460, 260, 1, 1},
      {"scales 2 and 0.5", 3, 2, 2, 0.5f, 5, 0, 0, "P", 430, 220, 1, 1},
      {"a negative x scale mirrors", 3, 2, -1, 1, 5, 0, 0, "A", 340, 260, 1, 1},
      {"no label: the dot alone", 3, 2, 1, 1, 5, 0, 0, "", 460, 260, 1, 0},
      {"a dot of no size shows nothing", 3, 2, 1, 1, 0, 0, 0, "A", 460, 260, 0, 1},
      {"the label moved", 3, 2, 1, 1, 5, 30, -10, "A", 460, 260, 1, 1},
  };
  for (const auto& c : cases) {
    Started<> t;
    auto& s = t.s;
    SetOrigin(s);
    s.GX = c.gx, s.GY = c.gy, s.DrawCoordinateGrid_R1B = c.xScale, s.RTASKAI2 = c.yScale;
    s.AIDA = c.radius, s.TBBO = c.shiftX, s.TBBOYAKX = c.shiftY, s.X14 = 5;
    s.ZX1_s = c.label;
    DrawLabelledPoint(s);
    const auto log = t.LogLines();
    const auto dots = Circles(log);
    ASSERT_EQ(dots.size(), c.dots) << c.what;
    if (c.dots) {
      EXPECT_EQ(dots[0].x, c.dotX) << c.what;
      EXPECT_EQ(dots[0].y, c.dotY) << c.what;
      EXPECT_EQ(dots[0].r, c.radius) << c.what;
      EXPECT_EQ(dots[0].c, 5) << c.what;
      EXPECT_EQ(dots[0].f, 1) << c.what;
    }
    const auto texts = PageTexts(log);
    ASSERT_EQ(texts.size(), c.texts) << c.what;
    if (c.texts) {
      EXPECT_EQ(texts[0].x, c.dotX - 20 + c.shiftX) << c.what;
      EXPECT_EQ(texts[0].y, c.dotY - 40 + c.shiftY) << c.what;
      EXPECT_EQ(texts[0].c, 5) << c.what;
    }
    EXPECT_EQ(s.FY, c.dotX) << c.what;
    EXPECT_EQ(s.N2, c.dotY) << c.what;
    EXPECT_EQ(s.TBBO, 0) << c.what;
    EXPECT_EQ(s.TBBOYAKX, 0) << c.what;
    EXPECT_EQ(s.DrawCoordinateGrid_R1B, 1) << c.what;
    EXPECT_EQ(s.RTASKAI2, 1) << c.what;
    EXPECT_EQ(s.YMOTO, 5) << c.what;
    EXPECT_EQ(s.ZX1_s, c.label) << c.what;
  }
}

TEST(LabelledPoint, TheShiftHoldsForOneCall) {
  Started<> t;
  SetOrigin(t.s);
  t.s.GX = 1, t.s.GY = 1, t.s.AIDA = 3, t.s.TBBO = 30, t.s.ZX1_s = "A";
  DrawLabelledPoint(t.s);
  DrawLabelledPoint(t.s);
  const auto texts = PageTexts(t.LogLines());
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].x, 420 - 20 + 30);
  EXPECT_EQ(texts[1].x, 420 - 20);
}

// ---------------------------------------------------------------- function graphs

struct Graph {
  float kind, a, b, c;
  float from, to;
};

// A plane where a dot's page x is its value (origin at x 0, a cell 1 wide) and every row between
// -1000 and 1000 is drawn.
void SetGraph(SharedState& s, const Graph& g) {
  s.HH = 0, s.GX1 = 0, s.NAKA = 1, s.LT1 = -1000, s.ZY = 1000;
  s.DrawCoordinateGrid_R1B = 1, s.RTASKAI2 = 1;
  s.R1B1 = g.kind, s.P2 = g.a, s.RABM = g.b, s.BAIX = g.c;
  s.TBSI = g.from, s.JYOUK = g.to;
  s.X14 = 3;
}

TEST(FunctionGraph, DotsOverARangeThatStepsOnto0) {
  struct Case {
    const char* what;
    float kind;
    bool dotAt0;
    float last;
  } cases[] = {
      {"kind 3 draws a dot at 0", 3, true, 1250},
      {"kind 1 steps over 0", 1, false, 1250.5f},
      {"kind 2 steps over 0", 2, false, 1250.5f},
      {"another kind is a line that steps over 0", 0, false, 1250.5f},
  };
  for (const auto& c : cases) {
    Started<> t;
    t.rt.SetDrawWidth(2);
    SetGraph(t.s, {c.kind, 0, 0, 0, -1250, 1250});
    DrawFunctionGraph(t.s);
    const auto dots = Circles(t.LogLines());
    ASSERT_EQ(dots.size(), 5001u) << c.what;
    EXPECT_EQ(dots.front().x, -1250) << c.what;
    EXPECT_EQ(dots.back().x, c.last) << c.what;
    EXPECT_EQ(std::any_of(dots.begin(), dots.end(), [](const Round& d) { return d.x == 0; }), c.dotAt0) << c.what;
    for (const Round& d : dots) {
      ASSERT_EQ(d.r, 1) << c.what;
      ASSERT_EQ(d.c, 3) << c.what;
      ASSERT_EQ(d.w, 2) << c.what;
    }
    EXPECT_EQ(t.s.XI0, 5001) << c.what;
    EXPECT_EQ(t.s.TANI, 5000) << c.what;
    EXPECT_EQ(t.s.DS1, -1250) << c.what;
  }
}

TEST(FunctionGraph, ValuesOfEachKindOnThePage) {
  struct Case {
    const char* what;
    Graph graph;
    float xScale, yScale;
    float firstX, firstY;  // the first dot on the page
  } cases[] = {
      {"a/x", {1, 12, 0, 0, 2, 6}, 1, 1, 2, -6},
      {"a x^2", {2, 0.5f, 0, 0, -4, 4}, 1, 1, -4, -8},
      {"a x + b", {3, 2, 1, 0, -3, 3}, 1, 1, -3, 5},
      {"a x + b y = c as y = -a/b x + c/b", {4, 2, 4, 8, -2, 2}, 1, 1, -2, -3},
      {"scales 2 and 4", {3, 2, 1, 0, -4, 4}, 2, 4, -2, 1.75f},
      {"a/x starting at 0 starts at 0.002", {1, 1, 0, 0, 0, 10}, 1, 1, 0.002f, -500},
  };
  for (const auto& c : cases) {
    Started<> t;
    SetGraph(t.s, c.graph);
    t.s.DrawCoordinateGrid_R1B = c.xScale, t.s.RTASKAI2 = c.yScale;
    DrawFunctionGraph(t.s);
    const auto dots = Circles(t.LogLines());
    ASSERT_FALSE(dots.empty()) << c.what;
    EXPECT_NEAR(dots[0].x, c.firstX, 1e-4) << c.what;
    EXPECT_NEAR(dots[0].y, c.firstY, 1e-3) << c.what;
    EXPECT_EQ(t.s.DrawCoordinateGrid_R1B, 1) << c.what;
    EXPECT_EQ(t.s.RTASKAI2, 1) << c.what;
  }
  // Kind 4 is left converted, so a second call draws the same line.
  Started<> t;
  SetGraph(t.s, {4, 2, 4, 8, -2, 2});
  DrawFunctionGraph(t.s);
  EXPECT_EQ(t.s.R1B1, 3);
  EXPECT_EQ(t.s.P2, -0.5f);
  EXPECT_EQ(t.s.RABM, 2);
  const std::string first = t.Log();
  t.ResetLog();
  t.s.DrawCoordinateGrid_R1B = 1, t.s.RTASKAI2 = 1;
  DrawFunctionGraph(t.s);
  EXPECT_EQ(t.Log(), first);
}

TEST(FunctionGraph, RowsKeptAndTheLabelsAnchor) {
  struct Case {
    const char* what;
    Graph graph;
    float top, bottom;
    size_t dots;
    float labelX, labelY;  // the label's top-left (offsets 10, -20 added)
  } cases[] = {
      // y = x over 0..5000 in single steps: rows -5000..0; kept from -100 to 0 (both ends drawn).
      {"rows on both limits are drawn", {3, 1, 0, 0, 0, 5000}, -100, 0, 101, 110, -120},
      {"no dot between the rows: the caller's place", {3, 1, 0, 0, 0, 5000}, 100, 200, 0, 710, 380},
      {"right to left: the leftmost dot", {3, 1, 0, 0, 5000, 0}, -100, 0, 101, 10, -20},
      {"one x: all dots on one point", {3, 1, 0, 0, 7, 7}, -1000, 1000, 5001, 17, -27},
  };
  for (const auto& c : cases) {
    Started<> t;
    SetGraph(t.s, c.graph);
    t.s.LT1 = c.top, t.s.ZY = c.bottom;
    t.s.DSM1 = 700, t.s.DSM2 = 400;
    t.s.TBBO = 10, t.s.TBBOYAKX = -20;
    t.s.ZX1_s = "2";
    DrawFunctionGraph(t.s);
    const auto log = t.LogLines();
    EXPECT_EQ(Circles(log).size(), c.dots) << c.what;
    const auto texts = PageTexts(log);
    ASSERT_FALSE(texts.empty()) << c.what;
    EXPECT_EQ(texts[0].x, c.labelX) << c.what;
    EXPECT_EQ(texts[0].y, c.labelY) << c.what;
    EXPECT_EQ(texts[0].c, 3) << c.what;
    EXPECT_EQ(t.s.TBBO, 0) << c.what;
    EXPECT_EQ(t.s.TBBOYAKX, 0) << c.what;
    EXPECT_EQ(t.s.ZX1_s, "2") << c.what;
  }
  // No label: the anchor plus the offsets is left in DSM1, DSM2.
  Started<> bare;
  SetGraph(bare.s, {3, 1, 0, 0, 0, 5000});
  bare.s.LT1 = -100, bare.s.ZY = 0, bare.s.TBBO = 10, bare.s.TBBOYAKX = -20;
  DrawFunctionGraph(bare.s);
  EXPECT_EQ(PageTexts(bare.LogLines()).size(), 0u);
  EXPECT_EQ(bare.s.DSM1, 110);
  EXPECT_EQ(bare.s.DSM2, -120);
}

TEST(FunctionGraph, AVerticalLineStandsWhereItsDotsWould) {
  struct Case {
    const char* what;
    float xScale, yScale;
    float x, y1, y2;
  } cases[] = {
      {"scales 1", 1, 1, 460, 400, 100},
      // The line x = 3 with 2 values a cell stands 1.5 cells out, where a dot of x = 3 lies.
      {"x scale 2", 2, 1, 430, 400, 100},
      {"y scale 2", 1, 2, 460, 350, 200},
  };
  for (const auto& c : cases) {
    Started<> t;
    t.rt.SetDrawWidth(2);
    auto& s = t.s;
    s.HH = 400, s.GX1 = 300, s.NAKA = 20;
    s.R1B1 = 4, s.P2 = 2, s.RABM = 0, s.BAIX = 6;  // 2x = 6
    s.TBSIYAKY = -5, s.t000C = 10;
    s.DrawCoordinateGrid_R1B = c.xScale, s.RTASKAI2 = c.yScale, s.X14 = 5;
    s.ZX1_s = "3";
    DrawFunctionGraph(s);
    const auto log = t.LogLines();
    const auto lines = Segs(log);
    ASSERT_EQ(lines.size(), 1u) << c.what;
    EXPECT_EQ(lines[0].x1, c.x) << c.what;
    EXPECT_EQ(lines[0].x2, c.x) << c.what;
    EXPECT_EQ(lines[0].y1, c.y1) << c.what;
    EXPECT_EQ(lines[0].y2, c.y2) << c.what;
    EXPECT_EQ(lines[0].w, 5) << c.what;
    EXPECT_EQ(lines[0].c, 5) << c.what;
    // The label moves with the line: 10 to its right, level with its upper end.
    const auto texts = PageTexts(log);
    ASSERT_FALSE(texts.empty()) << c.what;
    EXPECT_EQ(texts[0].x, c.x + 10) << c.what;
    EXPECT_EQ(texts[0].y, c.y2) << c.what;
    EXPECT_EQ(s.BAIX, 3) << c.what;  // still c/a
    EXPECT_EQ(t.rt.GetDrawWidth(), 2) << c.what;
    EXPECT_EQ(Circles(log).size(), 0u) << c.what;
  }
}

// a x + b y = c with a = b = 0 is no line at all: nothing to draw, rather than the error screen.
TEST(FunctionGraph, KindFourWithAAndBBoth0DrawsNothingButResets) {
  Started<> t;
  t.rt.SetDrawWidth(2);
  auto& s = t.s;
  SetGraph(s, {4, 0, 0, 6, -5, 5});
  s.DrawCoordinateGrid_R1B = 2, s.RTASKAI2 = 3, s.TBBO = 10, s.TBBOYAKX = 20;
  s.ZX1_s = "?";
  EXPECT_NO_THROW(DrawFunctionGraph(s));
  EXPECT_EQ(t.Log(), "");
  EXPECT_EQ(s.DrawCoordinateGrid_R1B, 1);
  EXPECT_EQ(s.RTASKAI2, 1);
  EXPECT_EQ(s.TBBO, 0);
  EXPECT_EQ(s.TBBOYAKX, 0);
  EXPECT_EQ(t.rt.GetDrawWidth(), 2);
}

// ---------------------------------------------------------------- slope triangle

struct Triangle {
  float x1, y1, x2, y2;
  const char* switches;
};

void SetTriangle(SharedState& s, const Triangle& tr) {
  s.LT2 = tr.x1, s.GX4 = tr.y1, s.DrawSlopeTriangle_B2 = tr.x2, s.XI3 = tr.y2;
  s.NAKA = 40;
  s.CY_s = tr.switches;
}

TEST(SlopeTriangle, ArrowsAndTheirTexts) {
  struct Case {
    const char* what;
    Triangle tr;
    const char *run, *rise;
    bool runShown, riseShown;
  } cases[] = {
      {"rising half a cell", {100, 300, 120, 280, "yy"}, ".5", "0.5", true, true},
      {"falling half a cell", {100, 300, 140, 320, "yy"}, "1", "-0.5", true, true},
      {"rising two cells", {100, 300, 180, 220, "yy"}, "2", "2", true, true},
      {"a rise of one cell gets no 0", {100, 300, 140, 260, "yy"}, "1", "1", true, true},
      {"a fall of one cell", {100, 300, 140, 340, "yy"}, "1", "-1", true, true},
      {"a run of a cell and a half", {100, 300, 160, 260, "yy"}, "1.5", "1", true, true},
      {"run only", {100, 300, 140, 260, "y"}, "1", "1", true, false},
      {"rise only", {100, 300, 140, 260, "ny"}, "1", "1", false, true},
      {"no switches", {100, 300, 140, 260, ""}, "1", "1", false, false},
      {"only a small y counts", {100, 300, 140, 260, "YY"}, "1", "1", false, false},
  };
  for (const auto& c : cases) {
    Started<> t;
    SetTriangle(t.s, c.tr);
    DrawSlopeTriangle(t.s);
    EXPECT_EQ(t.s.t0012_s, c.run) << c.what;
    EXPECT_EQ(t.s.IROIRO_s, c.rise) << c.what;
    // The run's text in 7, the rise's in 3 (a minus sign is drawn as a stroke, not a glyph).
    std::vector<Glyphs> run, rise;
    for (const Glyphs& g : PageTexts(t.LogLines())) (g.c == 7 ? run : rise).push_back(g);
    const std::string riseDigits = c.rise[0] == '-' ? c.rise + 1 : c.rise;
    EXPECT_EQ(Joined(run), c.runShown ? c.run : "") << c.what;
    EXPECT_EQ(Joined(rise), c.riseShown ? riseDigits : "") << c.what;
  }
}

TEST(SlopeTriangle, ThePointsPutLeftToRightAndWhatTheArrowsLeave) {
  std::string logs[2];
  for (int reversed = 0; reversed < 2; ++reversed) {
    Started<> t;
    t.rt.SetDrawWidth(1);
    SetTriangle(t.s, reversed ? Triangle{180, 220, 100, 300, "yy"} : Triangle{100, 300, 180, 220, "yy"});
    t.s.HENK1 = 1;
    DrawSlopeTriangle(t.s);
    logs[reversed] = t.Log();
    const auto& s = t.s;
    EXPECT_EQ(s.LT2, 100);
    EXPECT_EQ(s.GX4, 300);
    EXPECT_EQ(s.DrawSlopeTriangle_B2, 180);
    EXPECT_EQ(s.XI3, 220);
    EXPECT_EQ(t.rt.GetDrawWidth(), 4);  // left as lesson code leaves it
    EXPECT_EQ(s.X13, 3);
    EXPECT_EQ(s.P, 16);
    EXPECT_EQ(s.Y, 0);
    EXPECT_EQ(s.II, 180);  // the corner
    EXPECT_EQ(s.XI1, 300);
    EXPECT_EQ(s.FU5_ST_H, 180);  // the right point
    EXPECT_EQ(s.IB8, 220);
    EXPECT_EQ(s.HENK1, 1);
    EXPECT_EQ(s.A_s, "2");
  }
  EXPECT_EQ(logs[0], logs[1]);
  const auto lines = Segs(LogLinesOf(logs[0]));
  ASSERT_GE(lines.size(), 6u);
  // The run from the left point to the corner, head at the corner, in 7 at pen 4.
  EXPECT_EQ(lines[0].x1, 100);
  EXPECT_EQ(lines[0].x2, 180);
  EXPECT_EQ(lines[0].y1, 300);
  EXPECT_EQ(lines[0].c, 7);
  EXPECT_EQ(lines[0].w, 4);
  EXPECT_EQ(lines[1].x2, 180);
  // The rise from the corner up to the right point, in 3.
  EXPECT_EQ(lines[3].x1, 180);
  EXPECT_EQ(lines[3].y1, 300);
  EXPECT_EQ(lines[3].y2, 220);
  EXPECT_EQ(lines[3].c, 3);
  EXPECT_EQ(lines[4].y2, 220);
  // Run's text above the run of a rising line, the rise's text right of the rise.
  const auto texts = PageTexts(LogLinesOf(logs[0]));
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].x, 140 - 14);
  EXPECT_EQ(texts[0].y, 300 - 44);
  EXPECT_EQ(texts[0].c, 7);
  EXPECT_EQ(texts[1].x, 180);
  EXPECT_EQ(texts[1].y, 260 - 16);
  EXPECT_EQ(texts[1].c, 3);

  // A falling line: the run's text on the run's row, under it.
  Started<> fall;
  SetTriangle(fall.s, {100, 300, 180, 380, "y"});
  DrawSlopeTriangle(fall.s);
  const auto below = PageTexts(fall.LogLines());
  ASSERT_EQ(below.size(), 1u);
  EXPECT_EQ(below[0].y, 300);

  // Heads at both ends asked: the run is drawn twice over, and the switch is spent.
  Started<> twice;
  SetTriangle(twice.s, {100, 300, 180, 220, ""});
  twice.s.HENK1 = 2;
  DrawSlopeTriangle(twice.s);
  EXPECT_EQ(Segs(twice.LogLines()).size(), 9u);
  EXPECT_EQ(twice.s.HENK1, 0);
}

// A triangle without run or rise, or on a cell of no size, does not end on the error screen.
TEST(SlopeTriangle, NoRunNoRiseOrNoCell) {
  struct Case {
    const char* what;
    Triangle tr;
    float cell;
    size_t lines;
    const char *run, *rise;
    size_t texts;
  } cases[] = {
      {"no rise: the rise arrow is left out", {100, 300, 180, 300, "yy"}, 40, 3, "2", "0", 2},
      {"no run: the run arrow is left out", {100, 300, 100, 220, "yy"}, 40, 3, "0", "2", 2},
      {"a cell of no size: both arrows, no texts", {100, 300, 180, 220, "yy"}, 0, 6, "", "", 0},
  };
  for (const auto& c : cases) {
    Started<> t;
    SetTriangle(t.s, c.tr);
    t.s.NAKA = c.cell;
    t.s.t0012_s = "old", t.s.IROIRO_s = "old";
    EXPECT_NO_THROW(DrawSlopeTriangle(t.s)) << c.what;
    EXPECT_EQ(Segs(t.LogLines()).size(), c.lines) << c.what;
    EXPECT_EQ(t.s.t0012_s, c.run) << c.what;
    EXPECT_EQ(t.s.IROIRO_s, c.rise) << c.what;
    EXPECT_EQ(PageTexts(t.LogLines()).size(), c.texts) << c.what;
  }
}

// ---------------------------------------------------------------- point of a line

TEST(PointOnLine, AtAKnownXOrY) {
  struct Case {
    const char* what;
    float x1, y1, x2, y2, knownX, knownY;
    float x, y;
    bool sloping;
    float slope, intercept;
  } cases[] = {
      {"x known", 100, 300, 300, 200, 200, -1, 200, 250, true, -0.5f, 350},
      {"y known", 100, 300, 300, 200, -1, 250, 200, 250, true, -0.5f, 350},
      {"both wanted: the point at x", 100, 300, 300, 200, -1, -1, -1, 350.5f, true, -0.5f, 350},
      {"vertical line", 150, 100, 150, 400, -1, 240, 150, 240, false, 0, 0},
      {"equal points count as vertical", 150, 100, 150, 100, 30, 240, 150, 240, false, 0, 0},
      {"horizontal line", 100, 300, 400, 300, 420, -1, 420, 300, false, 0, 0},
      {"neither wanted: the results stay", 100, 300, 300, 200, 20, 30, 7, 8, true, -0.5f, 350},
      {"0 is a known value", 0, 0, 100, 100, 0, -1, 0, 0, true, 1, 0},
  };
  for (const auto& c : cases) {
    Started<> t;
    auto& s = t.s;
    s.TAKASA = c.x1, s.BX = c.y1, s.YA = c.x2, s.CX = c.y2, s.CCC0 = c.knownX, s.DX = c.knownY;
    s.DS1 = 7, s.FindPointOnLine_AINP = 8, s.ENZAN = 0, s.X17 = 0, s.AINP = 42;
    FindPointOnLine(s);
    EXPECT_FLOAT_EQ(s.DS1, c.x) << c.what;
    EXPECT_FLOAT_EQ(s.FindPointOnLine_AINP, c.y) << c.what;
    EXPECT_EQ(s.AINP, 42) << c.what;  // the number entry's value is never touched
    if (c.sloping) {
      EXPECT_FLOAT_EQ(s.ENZAN, c.slope) << c.what;
      EXPECT_FLOAT_EQ(s.X17, c.intercept) << c.what;
    } else {
      EXPECT_EQ(s.ENZAN, 0) << c.what;
    }
    EXPECT_EQ(t.Log(), "") << c.what;
  }
}

}  // namespace
