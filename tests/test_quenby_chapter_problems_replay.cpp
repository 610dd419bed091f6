// Quenby units 4 and 5 end to end: the chapter problems of pages 58 and 59 under their problem
// headings; the number line of chapter A's problem 2; chapter B's tall brackets, raised square
// and the values found into the table.
#include <string>
#include <vector>

#include "tests/test_quenby_support.h"

namespace {

using namespace quenby;

// Main-menu keys that open unit 4 and unit 5.
const std::string kChapterA = "4{enter}";
const std::string kChapterB = "5{enter}";
// Every page starts with this white fill, and the tests split a run's log at it.
const std::string kWholeErase = "fill 0 0 1760 1800 c=15 f=15";
constexpr CellStyle kBadge{44, 44, 4, 3, 13};

// Tall brackets are drawn one magnification higher and 6 above their line.
size_t TallBrackets(const std::vector<std::string>& lines) { return CountWith(lines, "text ", " my=4 "); }

// Items 0, 6, -1, an empty entry and 2/0 each redraw the item line, giving six item lines with the
// entry's. 10/2 is 5 and leads back to the main menu, which then counts twice.
TEST(QuenbyChapterA, EntryShowsOnlyTheItemLineAndTheMenuTakesOneToFive) {
  const Replay r = Quenby(kChapterA + "0{enter}6{enter}-1{enter}{enter}2/0{enter}10/2{enter}");
  // Index 1 is the second whole erase, the unit's page after the main menu's.
  const int unit = Indices(r.lines, kWholeErase)[1];
  // Nothing is written on the unit's page before its item line.
  EXPECT_EQ(FirstAfter(r.lines, "text ", unit), FirstAfter(r.lines, kItemLine, unit));
  EXPECT_EQ(Count(r.lines, kItemLine), 6u);
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);
}

TEST(QuenbyChapterA, ProblemsOneToThreeWaitTwiceAndDrawTheNumberLine) {
  // After two keys, problems 1 to 3 stand on one page, with a key wait after problem 1 and after
  // problem 2.
  const Replay r = Quenby(kChapterA + "1{enter}xx");
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 2u);
  ExpectInOrder(r.lines, {C(72, 30, {360, 48, 3, 13, 0}, "P58(章の問題A)", 3), C(72, 90, kBadge, "1", 3),
                          C(126, 140, {90, 50, 3, 15, 0}, "-15", 5), C(396, 140, {90, 50, 3, 15, 0}, "+12", 5),
                          T(72, 380, 3, "D…"), TAnyPen(After(72, "D…70+12"), 380, 5, "=82(点)"), L(kKeyWaitBox),
                          C(72, 440, kBadge, "2", 5), L("line 72 560 552 560 c=0 w=5"), L("line 132 530 132 590 c=0 w=5"),
                          TAnyPen(105, 590, 3, "-3"), L("line 312 530 312 590 c=0 w=5"), T(298, 590, 3, "0"),
                          T(478, 590, 3, "3"), L("circle 132 560 12 c=7 fill=0 w=5"),
                          L("circle 492 560 12 c=7 fill=0 w=5"), L("circle 312 560 12 c=7 fill=1 w=5"),
                          TAnyPen(126, 440, 5, "-2,-1,0,1,2"), L(kKeyWaitBox), C(648, 30, kBadge, "3", 5),
                          T(722, 30, 5, "エ"), T(648, 180, 5, "=16"), L(kItemLine)});
  // Two arcs of 91 dots above the axis, from -3 to 0 and from 0 to 3.
  std::vector<std::string> arcDots;
  // The arc dots are the only circles with radius 0.5 in this style.
  for (const std::string& l : r.lines)
    if (l.find(" 0.5 c=7 fill=1 w=5") != std::string::npos) arcDots.push_back(l);
  ASSERT_EQ(arcDots.size(), 182u);
  for (size_t k = 0; k < arcDots.size(); ++k) {
    // The offset of 7 skips "circle " so that x and y can be read.
    std::istringstream in(arcDots[k].substr(7));
    float x = 0, y = 0;
    in >> x >> y;
    EXPECT_LE(y, 560) << arcDots[k];
    // The first 91 dots lie between x 132 and 312, over -3 to 0, and the rest between 312 and 492.
    // A y of at most 560 keeps them on or above the axis line at y 560.
    EXPECT_TRUE(k < 91 ? x >= 132 && x <= 312 : x >= 312 && x <= 492) << arcDots[k];
  }
}

// Items 2 to 4 each show one problem whole, with no key wait. The order is checked from the last
// whole erase, so nothing from the main menu's page can match.
TEST(QuenbyChapterA, ProblemsFourToSixAreDrawnWholeBesideTheirBadges) {
  struct Case {
    const char* item;
    Moment badge;
    Moment last;
  } cases[] = {{"2", C(478, 30, kBadge, "4", 3), TAnyPen(After(648, "=9-9-6"), 530, 5, "=-6")},
               {"3", C(512, 30, kBadge, "5", 3), TAnyPen(After(648, "=(-6)*7"), 580, 5, "=-42")},
               {"4", C(512, 30, kBadge, "6", 3), T(After(72, "したがって、"), 280, 5, "いつでも3より大きくなるとはいえない。")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const Replay r = Quenby(kChapterA + c.item + "{enter}");
    EXPECT_EQ(Count(r.lines, kKeyWaitBox), 0u);
    // The heading cell here is 396 wide, not 360 as for item 1.
    ExpectInOrder(r.lines, {C(72, 30, {396, 48, 3, 13, 0}, "P58(章の問題A)", 3), c.badge, c.last, L(kItemLine)},
                  Last(r.lines, kWholeErase));
  }
}

// TallBrackets counts text drawn at my=4. On page 1, the lines before the last whole erase,
// exactly two are drawn that way.
TEST(QuenbyChapterB, ProblemOneHasTallBracketsOnlyAroundAQuarterAndARaisedSquare) {
  const Replay r = Quenby(kChapterB + "1{enter}2{enter}");
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 1u);  // page 2's first wait; page 1 has none
  const int page2 = Last(r.lines, kWholeErase);
  const std::vector<std::string> page1(r.lines.begin(), r.lines.begin() + page2);
  EXPECT_EQ(TallBrackets(page1), 2u);
  // The raised square's x is where the expression after "(2)" ends. It is drawn at y 20, above its
  // line's y of 30.
  const float afterQuarter = After(After(612, "(2)"), "ﾀ1/6ﾀ-(-ﾀ1/4ﾀ)");
  ExpectInOrder(r.lines, {T(36, 90, 3, "(1)"), TAnyPen(After(36, "(1)"), 90, 0, "4*{-15/(3-8)}"),
                          L("text 748 24 mx=3 my=4 c=0"), L("text 844 24 mx=3 my=4 c=0"),
                          T(afterQuarter, 20, 0, "\\2"), TAnyPen(After(afterQuarter, "\\2"), 30, 0, "/ﾀ5/8ﾀ"),
                          TAnyPen(After(648, "=ﾀ5/30ﾀ-ﾀ3/30ﾀ=ﾀ2/30ﾀ"), 270, 5, "=ﾀ1/15ﾀ"), L(kItemLine)});
  // The brackets of the next page are ordinary again.
  EXPECT_EQ(TallBrackets(std::vector<std::string>(r.lines.begin() + page2, r.lines.end())), 0u);
  // The "A" cell must be found at or after page 2's erase.
  EXPECT_GE(Find(r.lines, C(600, 250, {60, 50, 3, 15, 0}, "A", 5), page2), page2);
}

TEST(QuenbyChapterB, ProblemTwoWritesEachFoundValueIntoTheTableBeforeItsKey) {
  // Six keys step through the found values, and "1{enter}" then leaves the page for the next item.
  const Replay r = Quenby(kChapterB + "2{enter}" + Repeat("x", 6) + "1{enter}");
  // Found values use the given cells' style except for the last field, 5 instead of 0.
  constexpr CellStyle kFound{108, 50, 3, 15, 5};
  ExpectInOrder(r.lines,
                {C(660, 200, {108, 50, 3, 15, 0}, "月曜日", 5), C(1092, 300, {108, 50, 3, 15, 0}, "-23", 5),
                 L(kKeyWaitBox), T(After(40, "火曜日から基準の人数は、153-23="), 90, 3, "130(人)"), L(kKeyWaitBox),
                 T(After(40, "月曜日(A)…130-7="), 150, 3, "123"), C(660, 250, kFound, "123", 5), L(kKeyWaitBox),
                 C(876, 300, kFound, "-18", 5), L(kKeyWaitBox), C(984, 300, kFound, "+20", 5), L(kKeyWaitBox),
                 C(1092, 250, kFound, "107", 5), L(kKeyWaitBox),
                 TAnyPen(After(40, "-5/5=-1 だから 平均は、130-1="), 450, 5, "129(人)"), L(kItemLine),
                 // The next page's heading takes the pen width 5 that this page left.
                 L("fill 72 30 468 78 c=3 f=13 w=5")});
  // Six key waits in all, one before each revealed step.
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 6u);
}

}  // namespace
