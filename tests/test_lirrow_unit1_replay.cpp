// Lirrow end to end from start-up: the main menu and its dispatch, and unit 1 (the patterns of the
// multiplication table) item by item, with the positions, colours and key counts of its pages.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/test_lirrow_support.h"

namespace {

using namespace lirrow_test;

// "1{enter}" picks unit 1 on the main menu, and "x" answers the aims page's key wait.
const char* const kUnit = "1{enter}x";  // the aims page waits for a key before the question page
// The area erased before the main menu is drawn; every menu redraw starts with it.
const std::string kMenuClear = "fill 0 54 1440 900 c=15 f=15";
// Prefix of the menu's prompt text at (816, 648); it marks where one menu drawing ends.
const std::string kMenuPrompt = "text 816 648 ";
// The question page's erase reaches down to y 1300, unlike the whole-area erase down to 1800.
const std::string kQuestionPage = "fill 0 0 1760 1300 c=15 f=15";

// Every unit-1 replay starts on the question page, and `keys` then drives the unit's item menu.
Replay Unit1(const std::string& keys) { return RunLirrow(kUnit + keys); }

// The main menu as drawn from its clear to its prompt, starting at line `from`.
std::vector<std::string> MenuAt(const std::vector<std::string>& lines, int from) {
  // The range runs up to, but not including, the prompt line, so two menus compare equal on
  // everything drawn before the prompt.
  const int end = FirstAfter(lines, kMenuPrompt, from);
  return {lines.begin() + from, lines.begin() + end};
}

// The menu takes the value of what is typed, not the text. 10/2 ends the program like 5, and 4/2,
// 6/3 and 3/3 open units 2, 2 and 1.
TEST(LirrowMainMenu, ShowsTheUnitsAndDispatchesOnTheTypedValue) {
  const Replay r = RunLirrow("");
  ExpectInOrder(r.lines, {L(kMenuClear), L(kWholeErase), L(kMainMenu), T(44, 120, 13, "1　九九表のきまり"),
                          T(44, 180, 15, "2　素因数分解"), T(44, 240, 13, "3　素因数分解を利用した約数求め"),
                          T(44, 300, 15, "4　"), T(44, 360, 13, "5　終了"), L(kMenuPrompt)});
  for (const char* end : {"5{enter}", "10/2{enter}"})
    EXPECT_EQ(RunReplay("lirrow", end).result.end, RunEnd::kEnded) << end;
  // Out of range, the blank item and a zero denominator show the menu again.
  const Replay again = RunLirrow("0{enter}6{enter}-1{enter}{enter}14/2{enter}4{enter}1/0{enter}");
  EXPECT_EQ(Count(again.lines, kMainMenu), 8u);
  EXPECT_EQ(Count(again.lines, kItemLine), 0u);
  const std::vector<std::string> first = MenuAt(again.lines, Indices(again.lines, kMenuClear)[0]);
  // Every redraw must match the start-up menu line for line.
  for (int at : Indices(again.lines, kMenuClear)) EXPECT_EQ(MenuAt(again.lines, at), first);
  // The value counts: 4/2 and 6/3 open unit 2, 3/3 unit 1, each on a blanked page.
  for (const char* two : {"4/2{enter}", "6/3{enter}"}) {
    const Replay u2 = RunLirrow(two);
    ExpectInOrder(u2.lines, {L(kMainMenu), L(kWholeErase), T(76, 305, 0, "素因数分解できるようになろう。")});
  }
  const Replay u1 = RunLirrow("3/3{enter}");
  ExpectInOrder(u1.lines, {L(kMainMenu), L(kWholeErase), T(40, 30, 3, "<めあて>")});
}

// Each key script reaches a unit's leaving item: unit 1's item 6 after its aims key, unit 2's item
// 8 and unit 3's item 3. The menu drawn after the second clear must equal the first.
TEST(LirrowMainMenu, EveryUnitsEndItemShowsTheMenuAsAtStartUp) {
  for (const char* keys : {"1{enter}x6{enter}", "2{enter}8{enter}", "3{enter}3{enter}"}) {
    const Replay r = RunLirrow(keys);
    const auto clears = Indices(r.lines, kMenuClear);
    ASSERT_EQ(clears.size(), 2u) << keys;
    EXPECT_EQ(MenuAt(r.lines, clears[1]), MenuAt(r.lines, clears[0])) << keys;
  }
}

// Without the aims key the log ends at the key-wait box, and the question page is never erased.
TEST(LirrowUnit1Replay, AimsPageWithTheTableThenTheQuestionPageAndTheMenu) {
  const Replay r = RunLirrow("1{enter}");
  ExpectInOrder(r.lines, {L(kWholeErase), T(40, 30, 3, "<めあて>"),
                          T(80, 95, 0, "九九表の数の並びから、いろいろなきまりを見いだし、説明しよう。"),
                          L("fill 176 150 236 200 c=3 f=11 w=3"), L("fill 656 600 716 650 c=3 f=15 w=3"),
                          L("box 40 200 100 500 c=3 w=3"), L(kKeyWaitBox)});
  EXPECT_EQ(Count(r.lines, kQuestionPage), 0u);
  const Replay q = Unit1("");
  ExpectInOrder(q.lines, {L(kKeyWaitBox), L(kQuestionPage), T(40, 30, 0, "Q　九九表にはどんなきまりがかくれているでしょうか？"),
                          L("fill 176 150 236 200 c=3 f=11 w=3"), L(kItemLine)});
}

// Columns are 60 wide from x 176 and rows 50 high from y 150. One-digit numbers sit 16.5 in from
// the cell edge and two-digit ones 3 in, which centres both. The vertical label sits at x 53 in
// cells from y 200 to 500.
TEST(LirrowUnit1Replay, TheTableHasItsCornerLabelAndCentredNumbers) {
  const Replay r = Unit1("");
  const int page = Last(r.lines, kQuestionPage);
  // Headers across and down filled 11, products 15, the vertical label, then the corner "かける数"
  // from x 40 to the left edge of column 1, and the frame round the label.
  ExpectInOrder(r.lines,
                {L("fill 176 150 236 200 c=3 f=11 w=3"), T(176 + 16.5f, 153, 0, "1"), L("fill 656 150 716 200 c=3 f=11"),
                 L("fill 116 200 176 250 c=3 f=11"), L("fill 116 600 176 650 c=3 f=11"),
                 L("fill 176 200 236 250 c=3 f=15"), L("fill 656 600 716 650 c=3 f=15"), T(656 + 3, 603, 0, "81"),
                 L("fill 40 200 100 250 c=11 f=11"), T(40 + 13, 203, 5, "か"), L("fill 40 450 100 500 c=11 f=11"),
                 T(40 + 13, 453, 5, "数"), L("fill 40 150 176 200 c=3 f=11 w=3"), T(40, 153, 5, "かける数"),
                 L("box 40 200 100 500 c=3 w=3"), L(kItemLine)},
                page);
}

TEST(LirrowUnit1Replay, TheMenuRefusesWhatNamesNoItemAndLeavesThePage) {
  // Three refusals (0, 7, 1/0) plus the first prompt make four item prompts. Then 6 leaves for the
  // main menu, which has been drawn twice by then, with one question page.
  const Replay r = Unit1("0{enter}7{enter}1/0{enter}6{enter}");
  EXPECT_EQ(Count(r.lines, kItemLine), 4u);
  EXPECT_EQ(Count(r.lines, kQuestionPage), 1u);
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);
}

// The dots of the dotted arcs (colour 9, pen 5) in the log, as (x, y).
std::vector<std::pair<float, float>> ArcDots(const std::vector<std::string>& lines, int from = 0) {
  std::vector<std::pair<float, float>> dots;
  for (size_t i = static_cast<size_t>(from); i < lines.size(); ++i) {
    if (lines[i].rfind("circle ", 0) != 0 || lines[i].find(" 0.5 c=9 fill=1 w=5") == std::string::npos) continue;
    std::istringstream in(lines[i].substr(7));
    float x = 0, y = 0;
    in >> x >> y;
    dots.emplace_back(x, y);
  }
  return dots;
}

// Index of the last arc dot, or -1 with none; the closing texts are searched from there.
int LastArcDot(const std::vector<std::string>& lines) {
  for (int i = static_cast<int>(lines.size()) - 1; i >= 0; --i)
    if (lines[static_cast<size_t>(i)].find(" 0.5 c=9 fill=1 w=5") != std::string::npos) return i;
  return -1;
}

// The nine keys are one for each of the eight arcs and one between the two closing texts.
TEST(LirrowUnit1Replay, RowOfThreeFramedWithItsMultiplesAndEightStepArcs) {
  const Replay r = Unit1("1{enter}x1{enter}x2{enter}" + Keys(9));
  ExpectInOrder(r.lines, {L(kQuestionPage), T(40, 90, 3, " 　九九表を横に見ると"), L(kKeyWaitBox),
                          L("box 176 300 716 350 c=7 w=5"), L(kItemLine), T(726, 200, 3, "3の段には"), L(kKeyWaitBox),
                          T(726, 250, 3, "3の倍数が並んでいる。"), L(kItemLine)});
  // Eight arcs of 19 dots, each from the middle of column k to that of column k + 1 and 20 high
  // above row 3's top edge, a key after each; the two closing texts with a key between.
  const auto dots = ArcDots(r.lines);
  // Each of the 8 arcs has 19 dots. Dot index 9 is the apex: midway between the column centres
  // (left + 30) and at y 280, 20 above row 3's top edge at 150 + 3·50 = 300.
  ASSERT_EQ(dots.size(), 8u * 19u);
  for (int k = 1; k <= 8; ++k) {
    const float left = 176 + 60 * static_cast<float>(k - 1) + 30;
    for (int d = 0; d < 19; ++d) {
      const auto [x, y] = dots[static_cast<size_t>((k - 1) * 19 + d)];
      EXPECT_TRUE(x > left - 0.01f && x < left + 60.01f && y > 279.99f && y < 300.01f) << k << ": " << x << "," << y;
    }
    EXPECT_NEAR(dots[static_cast<size_t>((k - 1) * 19 + 9)].first, left + 30, 0.01);
    EXPECT_NEAR(dots[static_cast<size_t>((k - 1) * 19 + 9)].second, 280, 0.01);
  }
  ExpectInOrder(r.lines, {T(726, 350, 3, "3の段は"), L(kKeyWaitBox), T(726, 400, 3, "3ずつ増えている。"), L(kItemLine)},
                LastArcDot(r.lines));
  EXPECT_EQ(Count(r.lines, kItemLine), 4u);
  // Eight keys leave the closing texts undrawn.
  EXPECT_EQ(Count(Unit1("1{enter}x2{enter}" + Keys(8)).lines, kItemLine), 2u);
}

TEST(LirrowUnit1Replay, StepArcsChosenTwiceLandOnTheSamePlacesAndThirdChoiceKeepsThePage) {
  // Two arc runs of 8·19 = 152 dots each must coincide. Then 1/0 and 4 are refused, and 3 reopens
  // the prompt without erasing the page.
  const Replay r = Unit1("1{enter}x2{enter}" + Keys(9) + "2{enter}" + Keys(9) + "1/0{enter}4{enter}3{enter}");
  const auto dots = ArcDots(r.lines);
  ASSERT_EQ(dots.size(), 2u * 8u * 19u);
  EXPECT_TRUE(std::equal(dots.begin(), dots.begin() + 152, dots.begin() + 152));
  // The zero denominator and 4 ask again; 3 goes back to the unit's menu without an erase.
  const int back = Last(r.lines, kItemLine);
  EXPECT_EQ(Count(r.lines, kItemLine), 7u);
  // No third question-page erase: the second one is still the last.
  EXPECT_EQ(Last(r.lines, kQuestionPage), Indices(r.lines, kQuestionPage)[1]);
  EXPECT_GT(back, Last(r.lines, "box 176 300 716 350 c=7"));
  // The line after the last item prompt is the sub-menu naming 横, which shows the return went to
  // the choice menu.
  EXPECT_NE(r.lines[static_cast<size_t>(back) + 1].find("\"横\""), std::string::npos);  // "①横　②縦…"
}

TEST(LirrowUnit1Replay, ColumnOfFiveFramedWithArcsBulgingIntoColumnSix) {
  // Column 5 spans x 416 to 476 (176 + 4·60). Its arcs bulge right to 496, 20 past the column's
  // edge.
  const Replay r = Unit1("2{enter}x1{enter}x2{enter}" + Keys(9) + "3{enter}");
  ExpectInOrder(r.lines, {T(40, 90, 3, " 　九九表を縦に見ると"), L(kKeyWaitBox), L("box 416 200 476 650 c=7 w=5"),
                          T(726, 200, 3, "かける数5の列には"), T(726, 250, 3, "5の倍数が並んでいる。"),
                          T(726, 350, 3, "かける数5の列は"), T(726, 400, 3, "5ずつ増えている。")});
  const auto dots = ArcDots(r.lines);
  ASSERT_EQ(dots.size(), 8u * 19u);
  for (int k = 1; k <= 8; ++k) {
    // Arc k starts at row k's middle, 200 + 50(k - 1) + 25, and ends at the next row's middle.
    const float top = 200 + 50 * static_cast<float>(k - 1) + 25;
    for (int d = 0; d < 19; ++d) {
      const auto [x, y] = dots[static_cast<size_t>((k - 1) * 19 + d)];
      EXPECT_TRUE(x > 475.99f && x < 496.01f && y > top - 0.01f && y < top + 50.01f) << k << ": " << x << "," << y;
    }
    EXPECT_NEAR(dots[static_cast<size_t>((k - 1) * 19 + 9)].first, 496, 0.01);
  }
}

// The worked corner: cell (1, 1)'s centre is (176 + 30, 200 + 25) = (206, 225). From there, lines
// reach the header column at x 166 and the header row at y 190.
TEST(LirrowUnit1Replay, DiagonalJoinsEachSquareToItsHeadersOnElevenKeys) {
  const Replay r = Unit1("3{enter}" + Keys(11));
  ExpectInOrder(r.lines, {T(40, 90, 3, " 　九九表を斜めに見て、"), L(kKeyWaitBox),
                          T(After(40, " 　九九表を斜めに見て、"), 90, 3, "1と81を線で結ぶと"),
                          L("line 176 200 716 650 c=7 w=5"), L(kKeyWaitBox), L("line 206 225 166 225 c=9 w=5"),
                          L("line 206 225 206 190 c=9 w=5"), L(kKeyWaitBox), L("line 686 625 166 625 c=9 w=5"),
                          L("line 686 625 686 190 c=9 w=5"), L(kKeyWaitBox), T(726, 350, 3, "向かい合う数が同じになる。"),
                          L(kItemLine)});
  EXPECT_EQ(Count(r.lines, "line "), 19u);
  // With ten keys the closing text and the next prompt stay undrawn, leaving only the first
  // prompt.
  EXPECT_EQ(Count(Unit1("3{enter}" + Keys(10)).lines, kItemLine), 1u);
}

TEST(LirrowUnit1Replay, SquaresFramedWithTheirDiagonalProductsOnNineKeys) {
  // The box spans x 356 to 476 and y 250 to 350, which is columns 4 to 5 and rows 2 to 3. Its
  // products are 8, 10, 12 and 15, and both diagonals give 8·15 = 10·12 = 120.
  const Replay r = Unit1("4{enter}" + Keys(9));
  ExpectInOrder(r.lines, {T(40, 90, 3, " 　九九表を、縦2ます横2ますの正方形で囲むと、"), L(kKeyWaitBox),
                          L("box 356 250 476 350 c=7 w=5"), L(kKeyWaitBox), T(726, 250, 0, "8*15="), L(kKeyWaitBox),
                          T(After(726, "8*15="), 250, 3, "120"), L(kKeyWaitBox), T(726, 300, 0, "10*12="),
                          L(kKeyWaitBox), T(After(726, "10*12="), 300, 3, "120"), L(kKeyWaitBox),
                          T(726, 150, 3, "斜めの数どうしの"), T(726, 200, 3, "積が等しくなる。"), L(kKeyWaitBox),
                          T(726, 350, 7, "ほかのところで確かめよう。"), L("box 176 400 296 500 c=7 w=5"),
                          L("box 536 300 656 400 c=7 w=5"), L(kKeyWaitBox), T(726, 400, 0, "5*12=60"),
                          T(726, 450, 0, "10*6=60"), L(kKeyWaitBox), T(726, 500, 0, "21*32=672"),
                          T(726, 550, 0, "24*28=672"), L(kItemLine)});
  // Ten boxes are the aims page's key plus this item's nine.
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 10u);  // the aims page's, then nine
}

TEST(LirrowUnit1Replay, TwoSmallTablesExplainTheProductsOnFifteenKeys) {
  // The small tables use columns 60 wide from x 40. Headers are filled 13 and products 15, and the
  // second table sits 70 below the first table's closing line.
  const Replay r = Unit1("5{enter}" + Keys(15));
  ExpectInOrder(r.lines,
                {L(kQuestionPage), T(40, 30, 0, "九九表を、縦2ます横2ますの正方形で囲むと、"),
                 T(40, 80, 3, "斜めの数どうしの積が等しくなる理由"),
                 T(After(40, "斜めの数どうしの積が等しくなる理由"), 80, 0, "を説明しよう。"),
                 // the corner ×, 4 and 5 across, 2 and 3 down, headers filled 13 and products 15
                 L("fill 40 150 100 200 c=3 f=13 w=3"), L("fill 100 150 160 200 c=3 f=13"),
                 L("fill 160 150 220 200 c=3 f=13"), L("fill 40 200 100 250 c=3 f=13"),
                 L("fill 100 200 160 250 c=3 f=15"), T(100 + 16.5f, 203, 0, "8"), L("fill 160 250 220 300 c=3 f=15"),
                 T(160 + 3, 253, 0, "15"), L(kKeyWaitBox), T(230, 150, 0, "8,15,10,12を、それぞれもとの九九にもどすと"),
                 T(230, 200, 0, "8*15="), T(After(230, "8*15=(2*4)*(3*5)"), 200, 3, "=2*3*4*5"),
                 T(230, 300, 0, "となり、斜めの数どうしの積が等しくなる。"), L(kKeyWaitBox),
                 // the second table 70 below that line
                 L("fill 40 370 100 420 c=3 f=13 w=3"), T(100 + 16.5f, 373, 0, "1"), L("fill 160 470 220 520 c=3 f=15"),
                 T(160 + 3, 473, 0, "12"), L(kKeyWaitBox), T(230, 420, 0, "5*12="),
                 T(230, 520, 0, "となり、斜めの数どうしの積が等しくなる。"), L(kItemLine)},
                Last(r.lines, kQuestionPage));
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 16u);  // the aims page's, then fifteen
}

TEST(LirrowUnit1Replay, AfterTheSmallTablesTheRowItemDrawsTheWholeTableAgain) {
  // After item 5 has replaced the big table, item 1 must erase and redraw the whole 9×9 table
  // before framing row 3.
  const Replay r = Unit1("5{enter}" + Keys(15) + "1{enter}x");
  const int page = Last(r.lines, kQuestionPage);
  ExpectInOrder(r.lines, {L("fill 176 150 236 200 c=3 f=11 w=3"), L("fill 656 600 716 650 c=3 f=15"),
                          L("fill 40 150 176 200 c=3 f=11"), L("box 176 300 716 350 c=7 w=5"), L(kItemLine)},
                page);
  // Its texts stand beside the big table again.
  const Replay texts = Unit1("5{enter}" + Keys(15) + "1{enter}x1{enter}x");
  // The row item's texts return to x 726, beside the redrawn big table.
  EXPECT_NE(Find(texts.lines, T(726, 250, 3, "3の倍数が並んでいる。"), page), -1);
}

}  // namespace
