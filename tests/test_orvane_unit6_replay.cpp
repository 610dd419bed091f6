// Orvane unit 6 end to end: the answers of the problems of page 38, each page under its frame,
// from program start-up.
#include <string>
#include <vector>

#include "lessons/orvane/mixed.h"
#include "tests/replay_moments.h"
#include "tests/screen_reader.h"
#include "tests/test_orvane_unit1_support.h"

namespace {

using namespace replay;

const char* const kUnit = "6{enter}";
const std::string kFrameErase = "fill 0 0 1760 1800 c=15 f=15";
const std::string kTitleCell = "fill 84 20 444 68 c=3 f=13";
const std::string kBadgeCell = "fill 488 20 532 64 c=4 f=3";
const char* const kTitle = "P38(基本の問題)";

Replay Unit6(const std::string& keys) { return Waiting("orvane", kUnit + keys); }

// The moments of the frame with its badge: the cells' texts centred across them, the title on
// row 22 (the cell 48 high), the badge's digit on row 20 (44 high).
std::vector<Moment> Frame(const char* badge) {
  return {L(kFrameErase), L(kTitleCell), T(84 + (360 - After(0, kTitle)) / 2, 22, 0, kTitle), L(kBadgeCell),
          T(488 + (44 - After(0, badge)) / 2, 20, 13, badge)};
}

}  // namespace

TEST(Unit6Replay, EntryShowsOnlyTheMenuAndTheMenuTakesOnlyOneToFour) {
  const Replay r = Unit6("5{enter}0{enter}-1{enter}4.5{enter}{enter}5/0{enter}8/2{enter}");
  // Between the main menu's blank page and the item menu: no rich text, no cell.
  const int menu = FirstAfter(r.lines, kItemLine, 0);
  int blank = -1;
  for (int i : Indices(r.lines, kFrameErase))
    if (i < menu) blank = i;
  ASSERT_GE(blank, 0);
  for (int i = blank + 1; i < menu; ++i) {
    const bool richText = r.lines[i].rfind("text", 0) == 0 && r.lines[i].find(" mx=1 ") == std::string::npos;
    EXPECT_FALSE(richText || r.lines[i].rfind("fill", 0) == 0) << r.lines[i];
  }
  // Six refusals (an empty entry and a zero denominator count as 0) ask again; 8/2 is 4.
  EXPECT_EQ(Count(r.lines, kItemLine), 7u);
  EXPECT_EQ(Count(r.lines, kItemBarErase), 7u);
  EXPECT_EQ(Count(r.lines, kTitleCell), 0u);
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);
  EXPECT_GT(Last(r.lines, kMainMenu), Last(r.lines, kItemLine));
  EXPECT_EQ(Count(Unit6("4{enter}").lines, kMainMenu), 2u);
  // 6/2 opens the page of problem 3.
  ExpectInOrder(Unit6("6/2{enter}").lines, Frame("3"));
}

TEST(Unit6Replay, AnswerPagesOpenWithTheirFrameAndRevealOneLineAKey) {
  std::vector<Moment> page1 = Frame("1"), page2 = Frame("2"), page3 = Frame("3");
  page1.insert(page1.end(),
               {T(30, 80, 3, "(1)"), TAnyPen(After(30, "(1)"), 80, 0, "(+7)+(-2)"), L(kKeyWaitBox), TAnyPen(84, 130, 5, "=+5"),
                T(30, 190, 3, "(2)"), T(30, 520, 3, "(5)"), L(kKeyWaitBox), TAnyPen(84, 570, 5, "=-9"),
                T(520, 80, 3, "(6)"), TAnyPen(After(520, "(6)"), 80, 0, "(-8)+(-6)"), T(520, 410, 3, "(9)"),
                T(520, 520, 3, "(10)"), TAnyPen(After(520, "(10)"), 520, 0, "0+(-7)"), L(kKeyWaitBox),
                TAnyPen(574, 570, 5, " =-7"), L(kItemLine)});
  page2.insert(page2.end(),
               {T(30, 80, 3, "(1)"), TAnyPen(After(30, "(1)"), 80, 0, "(-9)-(-2)"), L(kKeyWaitBox),
                TAnyPen(84, 130, 0, "=(-9)+(+2)"), L(kKeyWaitBox), TAnyPen(84, 180, 5, "=-7"), T(30, 240, 3, "(2)"),
                T(30, 400, 3, "(3)"), TAnyPen(84, 500, 5, "=-8"), T(400, 80, 3, "(4)"), TAnyPen(454, 180, 5, "=0"),
                T(400, 400, 3, "(6)"), TAnyPen(454, 500, 5, "=+3"), T(800, 20, 3, "(7)"),
                TAnyPen(After(800, "(7)"), 20, 0, "(-6)-0"), L(kKeyWaitBox), TAnyPen(854, 70, 5, "=-6"),
                T(800, 130, 3, "(8)"), L(kKeyWaitBox), TAnyPen(854, 180, 0, "=(-4)+(-2)"), L(kKeyWaitBox),
                TAnyPen(854, 230, 5, "=-6"), L(kItemLine)});
  page3.insert(page3.end(),
               {T(30, 80, 3, "(1)"), TAnyPen(After(30, "(1)"), 80, 0, "-2-6"), L(kKeyWaitBox), TAnyPen(84, 130, 5, "=-8"),
                T(30, 190, 3, "(2)"), TAnyPen(84, 340, 5, "=2"), T(30, 400, 3, "(3)"), TAnyPen(84, 600, 0, "=-6+3"),
                L(kKeyWaitBox), TAnyPen(After(84, "=-6+3"), 600, 5, "=-3"), T(600, 20, 3, "(4)"),
                TAnyPen(654, 270, 5, "=-15"), T(600, 330, 3, "(5)"), TAnyPen(654, 530, 0, "=11-7"), L(kKeyWaitBox),
                TAnyPen(654, 580, 5, "=4"),
                // a key after "=4", then the partial erase and problem (6) where (1) and (2) stood
                L(kKeyWaitBox), L("fill 0 80 560 400 c=15 f=15"), T(30, 80, 3, "(6)"),
                TAnyPen(After(30, "(6)"), 80, 0, "-7-2+(-3)-(-10)"), L(kKeyWaitBox),
                TAnyPen(84, 130, 0, "=-7-2+(-3)+(+10)"), L(kKeyWaitBox), TAnyPen(84, 180, 0, "=-7-2-3+10"),
                L(kKeyWaitBox), TAnyPen(84, 230, 0, "=-12+10"), L(kKeyWaitBox), TAnyPen(84, 280, 5, "=-2"),
                L(kItemLine)});
  ExpectPageOnKeys(Unit6, "1", 10, page1);
  ExpectPageOnKeys(Unit6, "2", 15, page2);
  ExpectPageOnKeys(Unit6, "3", 24, page3);

  // Page 1's last answer: its "=" one blank right of the column.
  screen::Reader s;
  s.Read(Unit6("1{enter}" + Repeat("x", 10)).lines);
  EXPECT_EQ(s.At(601, 570), "=");
}

TEST(Unit6Replay, PartialEraseLeavesProblemThreeAndTheSecondColumn) {
  const Replay r = Unit6("3{enter}" + Repeat("x", 24));
  screen::Reader s;
  s.Read(r.lines);
  EXPECT_EQ(s.Row(80, 0, 560), "(6)-7-2+(-3)-(-10)");
  EXPECT_EQ(s.Row(280, 0, 560), "=-2");
  for (float y : {190.f, 240.f, 290.f, 340.f}) EXPECT_EQ(s.Row(y, 0, 560), "") << y;
  EXPECT_EQ(s.Row(400, 0, 560), "(3)-1-(-3)-5");
  EXPECT_EQ(s.Row(600, 0, 560), "=-6+3=-3");
  EXPECT_EQ(s.Row(20, 560), "(4)10+(-15)-(-13)-23");
  EXPECT_EQ(s.Row(580, 560), "=4");
  EXPECT_EQ(s.RowColour(280, 0, 560), 5);
}

TEST(Unit6Replay, AnotherItemClearsThePageAndTheFrameKeepsThePenInForce) {
  const Replay r = Unit6("1{enter}" + Repeat("x", 10) + "2{enter}");
  screen::Reader s;
  s.Read(r.lines);
  EXPECT_EQ(s.Row(80, 500), "") << "page 1's second column is gone";
  EXPECT_EQ(s.Row(20, 488, 532), "2");
  // The frame draws its cells with the pen the program has (3 at start-up, as the prompts leave it).
  Orvane h;
  h.rt.SetDrawWidth(7);
  DrawP38Frame(h.s, "1");
  const auto lines = h.LogLines();
  EXPECT_EQ(Count(lines, kTitleCell + " w=7"), 1u);
  EXPECT_EQ(Count(lines, kBadgeCell + " w=7"), 1u);
  EXPECT_EQ(Count(lines, kFrameErase), 1u);
}
