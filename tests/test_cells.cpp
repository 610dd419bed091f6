// Table cells: where the box and its text go, how a row advances, and what a cell leaves behind.
// The text inside a cell must be drawn exactly as the rich-text routine draws it from the
// placement point, so each case compares the cell's drawing with a reference drawing there.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/text.h"
#include "render/cells.h"
#include "render/rich_text.h"
#include "render/say.h"
#include "shell/plain_text.h"
#include "tests/harness.h"
#include "tests/test_cells_drawlog.h"

namespace {

struct Cells : ::testing::Test, Started<> {
  void SetTable(float w, float h) { UseCellStyle(s, {w, h, 3, 13, 5}); }
  // The log lines after the cell's box, and the box itself.
  std::vector<std::string> AfterFill(LoggedFill* box) {
    std::vector<std::string> lines = LogLines(), out;
    auto it = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("fill ", 0) == 0; });
    EXPECT_NE(it, lines.end());
    if (it == lines.end()) return out;
    *box = LoggedFills({*it}).at(0);
    return {it + 1, lines.end()};
  }
  // What the rich-text routine draws of `text` from (x, y) after measuring it, with the
  // tall-bracket switch `u` for both; the measured width goes to *width.
  std::vector<std::string> Reference(const std::string& text, float x, float y, float u, float* width) {
    s.A_s = text;
    s.U = u;
    MeasureRichText(s);
    *width = s.N;
    s.U = u;
    ResetLog();
    s.KKAI_s = text;
    s.DSM1 = x;
    s.DSM2 = y;
    DrawRichText(s);
    return LogLines();
  }
};

}  // namespace

TEST_F(Cells, PlaceBoxAndText) {
  struct Case {
    bool inlineCell;
    const char* text;
    float w, h, u;
    float boxTop, textY;  // relative to the y given
  } cases[] = {
      {false, "+3", 132, 46, 0, 0, 1},
      {false, "ﾀ1/2ﾀ", 88, 80, 0, 0, 15},    // the fraction's bar falls in the box's middle
      {false, "ﾀ1/2ﾀ", 88, 46, 0, 0, -2},    // a fraction reaches above a low box
      {false, "2ﾀ", 60, 50, 0, 0, 0},        // any fraction mark selects the fraction band
      {false, "並", 60, 50, 0, 0, 3},        // ... but not a trail byte equal to it
      {false, "5", 44, 44, 0, 0, 0},
      {false, "5", 44, 45, 0, 0, 0},
      {false, "5", 44, 41, 0, 0, -2},        // a cell too low for its text: the text starts above it
      {false, "5", 44, 120, 0, 0, 38},
      {false, "1234567890123456", 44, 46, 0, 0, 1},  // wider than its box: starts at the left edge
      {false, "(ﾀ1/2ﾀ)", 120, 80, 1, 0, 15},
      {true, "3", 35, 50, 0, -3, 0},
      {true, "ﾀ1/2ﾀ", 60, 80, 0, -18, 0},    // inline: the text keeps the caller's line
      {true, "3", 35, 40, 0, 2, 0},          // a box lower than the band starts below the line
  };
  for (const auto& c : cases) {
    const std::string text = pf::ToCp932(c.text);
    const float x = 100, y = 200;
    SetTable(c.w, c.h);
    float width = 0;
    std::vector<std::string> ref = Reference(text, x, y + c.textY, c.u, &width);
    const float offset = std::max(0.0f, (c.w - width) / 2);
    ref = Reference(text, x + offset, y + c.textY, c.u, &width);
    const float uAfterRef = s.U;
    const std::string aAfterRef = s.A_s, kkaiAfterRef = s.KKAI_s;

    s.U = c.u;
    s.A_s = text;
    s.DSM1 = x;
    s.DSM2 = y;
    ResetLog();
    if (c.inlineCell)
      DrawInlineTextCell(s);
    else
      DrawTextCell(s);
    LoggedFill box;
    EXPECT_EQ(AfterFill(&box), ref) << c.text;
    EXPECT_EQ(box.x1, x) << c.text;
    EXPECT_EQ(box.y1, y + c.boxTop) << c.text;
    EXPECT_EQ(box.x2, x + c.w) << c.text;
    EXPECT_EQ(box.y2, y + c.boxTop + c.h) << c.text;
    EXPECT_EQ(box.c, 3);
    EXPECT_EQ(box.f, 13);
    // The next cell of the row, and the table's settings kept for it.
    EXPECT_EQ(s.DSM1, x + c.w) << c.text;
    EXPECT_EQ(s.DSM2, y) << c.text;
    EXPECT_EQ(s.TANI, c.w);
    EXPECT_EQ(s.X8, c.h);
    EXPECT_EQ(s.X13, 3);
    EXPECT_EQ(s.X14, 13);
    EXPECT_EQ(s.YMOTO, 5);
    EXPECT_EQ(s.KKAI_s, kkaiAfterRef) << c.text;
    EXPECT_EQ(s.A_s, aAfterRef) << c.text;
    EXPECT_EQ(s.U, uAfterRef) << c.text;
  }
}

// An answer box drawn empty and filled in later at the same corner.
TEST_F(Cells, EmptyAnswerBoxThenItsAnswer) {
  SetTable(35, 50);
  s.X13 = 0;
  s.X14 = 15;
  s.A_s = "";
  s.DSM1 = 500;
  s.DSM2 = 300;
  DrawInlineTextCell(s);
  auto lines = LogLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "fill 500 297 535 347 c=0 f=15 w=3");
  for (const auto& g : LoggedGlyphs(lines)) EXPECT_EQ(g.text, "");  // nothing written in it
  EXPECT_EQ(s.DSM1, 535);
  EXPECT_EQ(s.DSM2, 300);
  EXPECT_TRUE(s.A_s.empty());
  EXPECT_TRUE(s.KKAI_s.empty());

  ResetLog();
  s.A_s = "2";
  s.DSM1 = 500;
  DrawInlineTextCell(s);
  LoggedFill box;
  EXPECT_FALSE(AfterFill(&box).empty());  // the fill paints over the old box, then the answer
  EXPECT_EQ(box.y1, 297);
}

TEST_F(Cells, BorderUsesThePenWidthInForce) {
  s.rt->SetDrawWidth(1);
  SetTable(60, 50);
  s.A_s = "";
  s.DSM1 = 0;
  s.DSM2 = 0;
  DrawTextCell(s);
  EXPECT_EQ(LogLines().at(0), "fill 0 0 60 50 c=3 f=13 w=1");
  EXPECT_EQ(s.rt->GetDrawWidth(), 1);
}

TEST_F(Cells, LessonHelpersSetTheGlobalsTheyDrawWith) {
  const CellStyle answer{132, 46, 3, 13, 5};
  EXPECT_EQ(Cell(s, 100, 200, answer, ""), 232);
  EXPECT_EQ(CellOn(s, answer, ""), 364);
  EXPECT_EQ(InlineCell(s, 500, 300, {35, 50, 0, 15, 5}, ""), 535);
  auto fills = LoggedFills(LogLines());
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[1].x1, 232);
  EXPECT_EQ(fills[1].y1, 200);
  EXPECT_EQ(fills[2].y1, 297);
  EXPECT_EQ(s.TANI, 35);
  EXPECT_EQ(s.X8, 50);
  EXPECT_EQ(s.X13, 0);
  EXPECT_EQ(s.X14, 15);
  EXPECT_EQ(s.YMOTO, 5);
  EXPECT_EQ(s.DSM2, 300);
}

// A page of prompts, cells and labels written as PNG into the build folder, to look at.
TEST_F(Cells, SamplePage) {
  s.KKAI_s = pf::J("番号を入力して下さい。 3/4*2-1.5 ^A x?&~");
  s.DSM1 = 40;
  s.DSM2 = 80;
  s.YMOTO = 0;
  DrawPlainText(s);
  s.rt->Fill(30, 100, 500, 140, 13, 4);  // a prompt bar
  s.KKAI_s = pf::J("何かキーを押して下さい。Enter, ENTER");
  s.DSM1 = 40;
  s.DSM2 = 110;
  s.YMOTO = 9;
  DrawPlainText(s);
  const CellStyle head{120, 50, 3, 11, 0}, body{120, 50, 3, 15, 5}, badge{44, 44, 4, 3, 13};
  Cell(s, 40, 160, badge, "1");
  CellOn(s, head, "x");
  CellOn(s, head, "2x+1");
  CellOn(s, head, "ﾀ1/2ﾀ");
  Cell(s, 84, 210, body, "-3");
  CellOn(s, body, "5^2");
  CellOn(s, body, "ﾀ3/4ﾀ");
  s.rt->Text(40, 300, 1, 1, 0, pf::J("30=3*"));
  InlineCell(s, 120, 300, {35, 50, 0, 15, 5}, "2");
  SayCompact(s, 40, 400, 3, "4km (-3) x+y");
  CompactCell(s, 400, 400, {60, 30, 0, 13, 5}, "？");
#ifndef __SANITIZE_ADDRESS__
  // Rendering glyphs loads fonts through fontconfig, whose caches the leak checker reports.
  EXPECT_TRUE(s.rt->canvas().WritePng(std::string(LESSONS_BUILD_DIR) + "/cells_sample.png"));
#endif
}

// The worked cells of the lessons' tables, in the rich text's own widths.
TEST_F(Cells, WorkedExamples) {
  auto draw = [&](float w, float h, const std::string& text, float x, float y) {
    SetTable(w, h);
    s.A_s = text;
    s.DSM1 = x;
    s.DSM2 = y;
    ResetLog();
    DrawTextCell(s);
    return LoggedGlyphs(LogLines());
  };
  auto g = draw(132, 46, "+3", 100, 200);
  EXPECT_EQ(s.N, 54);
  ASSERT_FALSE(g.empty());
  EXPECT_EQ(g.back().text, "3");  // "+" is drawn with strokes from x 139
  EXPECT_EQ(g.back().x, 166);
  EXPECT_EQ(g.back().y, 201);

  // The fraction's bar falls in the middle of an 80-unit box.
  draw(88, 80, pf::J("ﾀ1/2ﾀ"), 300, 400);
  EXPECT_EQ(LinesStartingWith(LogLines(), "line 328 440 360 440").size(), 1u);

  // A 27-unit digit in a 44-unit box starts half a unit off the whole.
  g = draw(44, 44, "7", 0, 0);
  ASSERT_FALSE(g.empty());
  EXPECT_EQ(g.back().x, 8.5f);

  // A text wider than its box starts at the box's left edge.
  g = draw(44, 44, "123", 0, 0);
  ASSERT_EQ(g.size(), 6u);  // measured below the page, then drawn
  EXPECT_EQ(g[3].x, 0);
  EXPECT_EQ(s.DSM1, 44);
}

// The measuring runs the tall ")" too; the cell puts the switch back so that the drawing sees it.
TEST_F(Cells, TallBracketSwitchAfterTheCell) {
  struct Case { const char* text; float uAfter; } cases[] = {{"(ﾀ1/2ﾀ)", 0}, {"(ﾀ1/2ﾀ", 1}, {"5", 1}};
  for (const auto& c : cases) {
    SetTable(120, 80);
    s.U = 1;
    s.A_s = pf::ToCp932(c.text);
    s.DSM1 = 100;
    s.DSM2 = 200;
    DrawTextCell(s);
    EXPECT_EQ(s.U, c.uAfter) << c.text;
  }
}
