// Pelliq unit 5's pages as the item menu runs them: what each leaves behind for the pages that
// follow (margins, the row drawn last, the figures' anchors, the pen width, tall brackets off).
#include <gtest/gtest.h>

#include <string>

#include "lessons/pelliq/mixed_operations.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "tests/test_pelliq_support.h"

namespace {

using Pelliq = Started<PelliqState>;

// Runs item `item` through the unit's menu on `keys`, then leaves the menu with 9.
Pelliq& AfterItem(Pelliq& t, int item, const std::string& keys) {
  t.Keys(std::to_string(item) + "{enter}" + keys + "9{enter}");
  MixedOperationsItemMenu(t.s);
  return t;
}

TEST(PelliqUnit5Pages, AimsPageLeavesTheMarginAndItsLastLine) {
  Pelliq t;
  ShowMixedOperationsAims(t.s);
  EXPECT_EQ(t.s.B1, 44);
  EXPECT_EQ(t.s.B2, 370);
  EXPECT_EQ(t.s.YI1, EndOf(76, "2　分配法則を利用した計算をしよう。"));
}

TEST(PelliqUnit5Pages, EachPageLeavesItsMarginsAndLastRow) {
  struct Case {
    int item;
    std::string keys;
    float a1, b1, b2, pen;
  } cases[] = {
      {1, "xx1{enter}" + std::string(14, 'x'), 640, 694, 510, 5},
      {2, std::string(13, 'x'), 640, 694, 500, 3},
      {3, "xxxx1{enter}" + std::string(16, 'x'), 640, 694, 550, 5},
      {4, std::string(16, 'x'), 0, 484, 610, 5},
      {5, std::string(11, 'x'), 40, 94, 620, 3},
      {6, std::string(8, 'x'), 600, 654, 305, 3},
      {7, std::string(7, 'x'), 40, 94, 610, 3},
      {8, std::string(7, 'x'), 40, 94, 580, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item));
    Pelliq t;
    t.s.A1 = 0;  // the rectangles leave the labels' margin as they found it
    AfterItem(t, c.item, c.keys);
    EXPECT_EQ(t.s.A1, c.a1);
    EXPECT_EQ(t.s.B1, c.b1);
    EXPECT_EQ(t.s.B2, c.b2);
    EXPECT_EQ(t.rt.GetDrawWidth(), c.pen);
    EXPECT_EQ(t.s.U, 0) << "tall brackets off";
    EXPECT_EQ(t.s.RTASKAI1, 0) << "fraction glyphs off";
  }
}

TEST(PelliqUnit5Pages, TheFiguresKeepTheirAnchorsWhereTheLettersStart) {
  Pelliq rectangles;
  AfterItem(rectangles, 4, std::string(16, 'x'));
  const float identity[][2] = {{521, 550}, {582, 550}, {670, 550}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(rectangles.s.GY5_a(11 + k), identity[k][0]) << k;
    EXPECT_EQ(rectangles.s.t0014_a(11 + k), identity[k][1]) << k;
  }
  EXPECT_EQ(rectangles.s.GY5_a(1), 124);
  EXPECT_EQ(rectangles.s.GY5_a(2), 364);
  EXPECT_EQ(rectangles.s.t0014_a(3), 490);
  EXPECT_TRUE(rectangles.s.ZX1_s.empty());

  // The second formula row overwrites the first's points: c, a, b on row 560.
  Pelliq letters;
  AfterItem(letters, 5, std::string(11, 'x'));
  const float secondRow[] = {104, 185, 239};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(letters.s.GY5_a(11 + k), secondRow[k]) << k;
    EXPECT_EQ(letters.s.t0014_a(11 + k), 560) << k;
  }
  // After six keys only the first row's points exist: a, b, c on row 460.
  Pelliq firstRow;
  firstRow.Keys("5{enter}xxxxxx");
  EXPECT_THROW(MixedOperationsItemMenu(firstRow.s), pf::KeysExhausted);
  const float firstRowX[] = {131, 185, 266};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(firstRow.s.GY5_a(11 + k), firstRowX[k]) << k;
}

}  // namespace
