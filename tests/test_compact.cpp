// Compact text: the fixed advances and placements of its glyphs, its measure, its cells, and the
// drawing settings it leaves.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "render/compact.h"
#include "render/say.h"
#include "tests/harness.h"
#include "tests/test_cells_drawlog.h"

namespace {

// The helpers load the globals that a compact routine reads, call that routine, and read the
// outcome back from the draw log or from the globals.
struct Compact : ::testing::Test, Started<> {
  // The log is reset first, so only this call's glyphs come back; the text goes in as CP932.
  std::vector<LoggedGlyph> Draw(const char* utf8, float x = 100, float y = 200) {
    ResetLog();
    s.KKAI_s = pf::ToCp932(utf8);
    s.DSM1 = x;
    s.DSM2 = y;
    // Every glyph drawn through Draw is expected with c=3, the value set here.
    s.YMOTO = 3;
    DrawCompactText(s);
    return LoggedGlyphs(LogLines());
  }
  float Measure(const char* utf8) {
    s.A_s = pf::ToCp932(utf8);
    MeasureCompactText(s);
    return s.N;
  }
  // Glyphs drawn on the page (the measuring draws at y 1800).
  std::vector<LoggedGlyph> PageGlyphs() {
    std::vector<LoggedGlyph> out;
    for (const auto& g : LoggedGlyphs(LogLines()))
      if (g.y < 1000) out.push_back(g);
    return out;
  }
  // The cell tests expect each box filled with c=4 and f=13, which are the third and fourth style
  // fields, with its top left at (100, 200).
  void SetCell(float w, float h) {
    UseCellStyle(s, {w, h, 4, 13, 0});
    s.DSM1 = 100;
    s.DSM2 = 200;
  }
};

}  // namespace

// Half-width glyphs advance 20 and full-width ones 30. "(" stands 8 left of the pen and advances
// 12, while ")", "." and "," advance 8. So "(-3)" puts glyphs at -8, 12, 32 and 52 and ends at 60,
// and "(人)" puts them at -8, 12 and 42 and ends at 50.
TEST_F(Compact, GlyphPlacementsAndAdvances) {
  struct Expect { float dx, dy, h, v; const char* text; };
  struct Case { const char* text; std::vector<Expect> glyphs; float advance; } cases[] = {
      {"4km", {{0, 0, 3, 2, "4"}, {20, 0, 3, 2, "k"}, {40, 0, 3, 2, "m"}}, 60},
      {"(-3)", {{-8, 0, 3, 2, "("}, {12, 0, 3, 2, "-"}, {32, 0, 3, 2, "3"}, {52, 0, 3, 2, ")"}}, 60},
      {"1.5", {{0, 0, 3, 2, "1"}, {20, 0, 3, 2, "."}, {28, 0, 3, 2, "5"}}, 48},
      {"2,5", {{0, 0, 3, 2, "2"}, {20, 0, 3, 2, ","}, {28, 0, 3, 2, "5"}}, 48},
      {"(人)", {{-8, 0, 3, 2, "("}, {12, 0, 2, 2, "人"}, {42, 0, 3, 2, ")"}}, 50},
      {"1 2", {{0, 0, 3, 2, "1"}, {40, 0, 3, 2, "2"}}, 60},  // a space draws nothing
      {"　", {{0, 0, 2, 2, "　"}}, 30},
      // Mark-up means nothing here: every mark is a glyph.
      {"ﾀ1/2^", {{0, 0, 3, 2, "ﾀ"}, {20, 0, 3, 2, "1"}, {40, 0, 3, 2, "/"}, {60, 0, 3, 2, "2"}, {80, 0, 3, 2, "^"}}, 100},
  };
  for (const auto& c : cases) {
    auto g = Draw(c.text);
    ASSERT_EQ(g.size(), c.glyphs.size()) << c.text;
    for (size_t i = 0; i < g.size(); ++i) {
      EXPECT_EQ(g[i].x, 100 + c.glyphs[i].dx) << c.text << " #" << i;
      EXPECT_EQ(g[i].y, 200 + c.glyphs[i].dy) << c.text << " #" << i;
      EXPECT_EQ(g[i].mx, c.glyphs[i].h) << c.text << " #" << i;
      EXPECT_EQ(g[i].my, c.glyphs[i].v) << c.text << " #" << i;
      EXPECT_EQ(g[i].text, c.glyphs[i].text) << c.text << " #" << i;
      EXPECT_EQ(g[i].size, 15);
      EXPECT_TRUE(g[i].bold);
      EXPECT_EQ(g[i].c, 3);
    }
    // Drawing moves the pen on x alone, by exactly the width that measuring the same text returns.
    EXPECT_EQ(s.DSM1, 100 + c.advance) << c.text;
    EXPECT_EQ(s.DSM2, 200) << c.text;
    EXPECT_EQ(Measure(c.text), c.advance) << c.text;
  }
}

// The letter x is drawn in the serif face at size 8, italic, 4 right of and 12 above the pen, yet
// it still advances 20. Afterwards the font set here is back, A_s holds the last character and
// KKAI_s is used up.
TEST_F(Compact, ItalicLettersInTheSerifFace) {
  s.rt->SetFontName(pf::J("ｺﾞｼｯｸ"));
  auto g = Draw("x+y");
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0].text, "x");
  EXPECT_EQ(g[0].font, "Times_New_Roman");
  EXPECT_EQ(g[0].size, 8);
  EXPECT_TRUE(g[0].bold);
  EXPECT_TRUE(g[0].italic);
  EXPECT_EQ(g[0].x, 104);
  EXPECT_EQ(g[0].y, 188);
  EXPECT_EQ(g[0].mx, 7);
  EXPECT_EQ(g[0].my, 4);
  EXPECT_EQ(g[1].font, "ゴシック");
  EXPECT_FALSE(g[1].italic);
  EXPECT_EQ(g[1].x, 120);
  EXPECT_EQ(g[1].y, 200);
  EXPECT_EQ(g[2].x, 140);
  EXPECT_EQ(g[2].y, 194);  // only the "y" glyph is raised; the pen's y stays
  EXPECT_EQ(g[2].size, 15);
  EXPECT_EQ(s.DSM1, 160);
  EXPECT_EQ(s.DSM2, 200);
  EXPECT_EQ(s.A_s, "y");
  EXPECT_TRUE(s.KKAI_s.empty());
  EXPECT_EQ(pf::ToUtf8(s.rt->DrawSettings().fontName), "ゴシック");
  EXPECT_FALSE(s.rt->DrawSettings().italic);
}

// Whether the text is empty or not, drawing leaves size 16 with bold off, keeps the pen width set
// beforehand, and leaves KAI holding that width.
TEST_F(Compact, LeavesSize16BoldOffAndThePenWidth) {
  for (const char* text : {"", "4km"}) {
    s.rt->SetFontBold(true);
    s.rt->SetFontSize(20);
    s.rt->SetDrawWidth(5);
    s.A_s = "keep";
    auto g = Draw(text, 30, 40);
    EXPECT_EQ(s.rt->DrawSettings().fontSize, 16) << text;
    EXPECT_FALSE(s.rt->DrawSettings().bold) << text;
    EXPECT_EQ(s.rt->GetDrawWidth(), 5) << text;
    EXPECT_EQ(s.KAI, 5) << text;
  }
  // An empty text draws nothing and moves nothing.
  auto g = Draw("", 30, 40);
  EXPECT_TRUE(g.empty());
  EXPECT_EQ(s.DSM1, 30);
  EXPECT_EQ(s.DSM2, 40);
  EXPECT_EQ(s.A_s, "m");  // from the "4km" before
}

// Measuring restores the pen and empties KKAI_s. It leaves A_s as the whole measured text, not its
// last character as drawing does.
TEST_F(Compact, MeasureKeepsTheCallersPlace) {
  s.DSM1 = 321;
  s.DSM2 = 654;
  s.KKAI_s = "left over";
  EXPECT_EQ(Measure("(-3)"), 60);
  EXPECT_EQ(s.DSM1, 321);
  EXPECT_EQ(s.DSM2, 654);
  EXPECT_EQ(s.A_s, "(-3)");
  EXPECT_TRUE(s.KKAI_s.empty());
  EXPECT_EQ(Measure(""), 0);
  EXPECT_TRUE(s.A_s.empty());
}

// The text counts as 26 high here. "4km", 60 wide, in a 100 by 50 box starts at ((100 - 60) / 2,
// (50 - 26) / 2) = (20, 12). Only the x offset is kept from going negative.
TEST_F(Compact, CellCentresItsText) {
  struct Case { const char* text; float w, h, dx, dy; } cases[] = {
      {"？", 50, 30, 10, 2},      // the missing term's box of the subtraction figure
      {"4km", 100, 50, 20, 12},
      {"5", 45, 50, 12.5, 12},    // half-unit offsets stay
      {"12345", 40, 40, 0, 7},    // wider than its box: starts at the left edge
      {"5", 40, 20, 10, -3},      // a box too low for its text: the text starts above it
  };
  for (const auto& c : cases) {
    SetCell(c.w, c.h);
    s.A_s = pf::ToCp932(c.text);
    ResetLog();
    DrawCompactTextCell(s);
    auto fills = LoggedFills(LogLines());
    ASSERT_EQ(fills.size(), 1u) << c.text;
    EXPECT_EQ(fills[0].x1, 100);
    EXPECT_EQ(fills[0].y1, 200);
    EXPECT_EQ(fills[0].x2, 100 + c.w);
    EXPECT_EQ(fills[0].y2, 200 + c.h);
    EXPECT_EQ(fills[0].c, 4);
    EXPECT_EQ(fills[0].f, 13);
    auto g = PageGlyphs();
    ASSERT_FALSE(g.empty()) << c.text;
    EXPECT_EQ(g[0].x, 100 + c.dx) << c.text;
    EXPECT_EQ(g[0].y, 200 + c.dy) << c.text;
    // The pen ends at the box's right edge, and A_s holds the text's last character.
    EXPECT_EQ(s.DSM1, 100 + c.w) << c.text;
    EXPECT_EQ(s.DSM2, 200) << c.text;
    EXPECT_TRUE(s.KKAI_s.empty());
    EXPECT_EQ(s.A_s, pf::KRight(pf::ToCp932(c.text), 1)) << c.text;
  }
}

// With no text only the fill is logged, yet the pen still moves to the box's right edge, 100 + 60.
TEST_F(Compact, EmptyCellDrawsOnlyItsBox) {
  SetCell(60, 40);
  s.A_s = "";
  DrawCompactTextCell(s);
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"fill 100 200 160 240 c=4 f=13 w=3"}));
  EXPECT_EQ(s.N, 0);
  EXPECT_TRUE(s.A_s.empty());
  EXPECT_EQ(s.DSM1, 160);
}

TEST_F(Compact, TwoLineCell) {
  struct Case {
    const char* top;
    const char* bottom;
    std::vector<std::pair<float, float>> at;  // glyph positions relative to the box
    float n;
    const char* aAfter;
  } cases[] = {
      {"12", "km", {{30, 7}, {50, 7}, {30, 37}, {50, 37}}, 40, "m"},
      {"12", "", {{30, 22}, {50, 22}}, 0, ""},  // alone, the first line moves to the middle
      {"1", "(人)", {{40, 7}, {17, 37}, {37, 37}, {67, 37}}, 50, ")"},
  };
  for (const auto& c : cases) {
    SetCell(100, 80);
    s.YY_s = pf::ToCp932(c.top);
    s.T_s = pf::ToCp932(c.bottom);
    ResetLog();
    DrawCompactTwoLineCell(s);
    EXPECT_EQ(LoggedFills(LogLines()).size(), 1u);
    auto g = PageGlyphs();
    ASSERT_EQ(g.size(), c.at.size()) << c.top << "/" << c.bottom;
    for (size_t i = 0; i < g.size(); ++i) {
      EXPECT_EQ(g[i].x, 100 + c.at[i].first) << c.top << "/" << c.bottom << " #" << i;
      EXPECT_EQ(g[i].y, 200 + c.at[i].second) << c.top << "/" << c.bottom << " #" << i;
    }
    EXPECT_EQ(s.DSM1, 200);
    EXPECT_EQ(s.DSM2, 200);
    EXPECT_EQ(s.N, c.n);
    EXPECT_EQ(pf::ToUtf8(s.A_s), c.aAfter);
    EXPECT_TRUE(s.KKAI_s.empty());
  }
}

// Any text holding a minus sign gets one more pair of brackets, even one already bracketed. Any
// other text, the empty one included, is left as it is.
TEST(BracketNegativeText, EnclosesATextWithAMinusSign) {
  struct Case { const char* in; const char* out; } cases[] = {
      {"-3", "(-3)"}, {"5", "5"}, {"2-1", "(2-1)"}, {"(-3)", "((-3))"}, {"", ""},
  };
  Started<> t;
  for (const auto& c : cases) {
    t.s.A_s = c.in;
    BracketNegativeText(t.s);
    EXPECT_EQ(t.s.A_s, c.out) << c.in;
  }
}

// SayCompact returns the pen's x after the text, 10 + 60, and CompactCell returns the box's right
// edge, 100 + 50. Draw("") resets the log, so PageGlyphs then finds the cell's glyph alone, at the
// "？" offset (10, 2).
TEST_F(Compact, LessonHelpers) {
  EXPECT_EQ(SayCompact(s, 10, 20, 3, "4km"), 70);
  EXPECT_EQ(s.YMOTO, 3);
  EXPECT_EQ(Draw("").size(), 0u);
  EXPECT_EQ(CompactWidth(s, "(-3)"), 60);
  EXPECT_EQ(CompactCell(s, 100, 200, {50, 30, 0, 13, 5}, "？"), 150);
  auto g = PageGlyphs();
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].x, 110);
  EXPECT_EQ(g[0].y, 202);
}
