// Pelliq from start-up, as the pupil types: the main menu, unit 1's items and units 2 to 5.
#include <gtest/gtest.h>

#include "platform/numbers.h"
#include "platform/text.h"
#include "tests/replay_moments.h"
#include "tests/test_pelliq_support.h"

namespace {

// The main menu's panel fill; counting it in a log gives how many times the main menu was drawn.
const char kPanel[] = "fill 22 10 1342 610 c=15 f=10";
// Drawn once each time a page stops for a key, so its count on a page equals the keys that page
// consumes.
const char kWaitBox[] = "fill 96 657 400 693 c=13 f=4";

// The log from the last time the page was blanked for an item (or for a unit).
std::string AfterLast(const std::string& log, const std::string& mark) {
  // rfind takes the last occurrence, so earlier pages blanked by the same fill are cut away; when
  // the mark never appears the result is empty and every Shows check on it fails.
  size_t at = log.rfind(mark);
  return at == std::string::npos ? std::string() : log.substr(at);
}

}  // namespace

// Each case gives the keys, whether the run ended or still waited after the last key, and the
// panel count: "12/2" is 6 and ends at once, while "-1", then "0", then "6" draws the menu three
// times, the first plus one redraw for each refusal.
TEST(PelliqMainMenu, EndsOnItemSixAndRedrawsOutsideTheRange) {
  struct Case { const char* keys; RunEnd end; size_t menus; } cases[] = {
      {"6{enter}", RunEnd::kEnded, 1},          {"12/2{enter}", RunEnd::kEnded, 1},
      {"0{enter}", RunEnd::kWaiting, 2},        {"7{enter}", RunEnd::kWaiting, 2},
      {"{enter}", RunEnd::kWaiting, 2},         {"-1{enter}0{enter}6{enter}", RunEnd::kEnded, 3},
      // The shell's entry takes a fraction over zero for no number.
      {"3/0{enter}", RunEnd::kWaiting, 2},
  };
  for (const auto& c : cases) {
    // The program runs from start-up on these keys.
    Replay r = RunReplay("pelliq", c.keys);
    EXPECT_EQ(r.result.end, c.end) << c.keys;
    EXPECT_EQ(Count(r.log, kPanel), c.menus) << c.keys;
  }
}

TEST(PelliqMainMenu, PageHeadingItemsPromptOnceAndTheWideErase) {
  Replay r = RunReplay("pelliq", "");
  // The log must begin with this erase, since rfind at position 0 only matches a prefix.
  EXPECT_EQ(r.log.rfind("fill 0 54 1440 900 c=15 f=15", 0), 0u);
  EXPECT_NE(r.log.find("fill 0 0 1760 1800 c=15 f=15"), std::string::npos);
  EXPECT_NE(r.log.find(kPanel), std::string::npos);
  EXPECT_TRUE(Shows(r.log, 264, 30, 15, "＜Ｐｅｌｌｉｑ　メニュー＞"));
  const char* items[] = {"1　乗法の意味", "2　交換、結合、累乗", "3　除法", "4　除法と逆数", "5　四則の混じった計算", "6　終了"};
  // Item k sits at y 60+60k with colour 13 for odd k and 15 for even: item 1 at y 120 in 13, item
  // 2 at y 180 in 15.
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(Shows(r.log, 44, 60 + 60.0f * k, k % 2 ? 13 : 15, items[k - 1])) << k;
  // The prompt is drawn once, by the menu; the variant adds nothing before the entry.
  EXPECT_EQ(Count(r.log, "text 816 648 "), 1u);
  // A refused 0 brings the wide erase from x 416 to 1472 and a second prompt at (816, 648).
  Replay again = RunReplay("pelliq", "0{enter}");
  EXPECT_NE(again.log.find("fill 416 640 1472 690 c=15 f=15"), std::string::npos);
  EXPECT_EQ(Count(again.log, "text 816 648 "), 2u);
}

// 4/2 is 2 and opens unit 2, 9/3 opens unit 3, and 4.5 floors to unit 4.
TEST(PelliqMainMenu, TheValueThatPassedTheTestChoosesTheUnitFloored) {
  struct Case { const char* keys; const char* goal; } cases[] = {
      {"1{enter}", "※乗法…かけ算のこと"},
      {"4/2{enter}", "2　累乗の意味を知り、累乗の計算をしよう。"},
      {"9/3{enter}", "※除法…わり算のこと"},
      {"4.5{enter}", "2　逆数を使って、除法の計算をしよう。"},
      {"5{enter}", "2　分配法則を利用した計算をしよう。"},
  };
  for (const auto& c : cases) {
    Replay r = RunReplay("pelliq", c.keys);
    // Only the log after the last full-page blanking, which is the chosen unit's page, is
    // searched.
    std::string unit = AfterLast(r.log, "fill 0 0 1760 1800 c=15 f=15");
    EXPECT_TRUE(Shows(unit, 44, 240, 3, "<めあて>")) << c.keys;
    // Depending on the unit, the goal line stands at y 370 or y 435, so either position passes.
    EXPECT_TRUE(Shows(unit, 76, 370, 0, c.goal) || Shows(unit, 76, 435, 0, c.goal)) << c.keys;
  }
}

TEST(PelliqUnits, EachItemMenuLeadsBackToTheMainMenuOnItsLastItem) {
  struct Case { const char* keys; } cases[] = {
      {"1{enter}10{enter}9{enter}"}, {"2{enter}9{enter}"}, {"3{enter}7{enter}"}, {"4{enter}8{enter}"}, {"5{enter}9{enter}"},
  };
  // Each case enters a unit and then types its last item; two panels mean the main menu came back
  // exactly once.
  for (const auto& c : cases) {
    Replay r = RunReplay("pelliq", c.keys);
    EXPECT_EQ(Count(r.log, kPanel), 2u) << c.keys;
  }
  // An item returns to its unit's menu after its last key, and the menu's last item leaves.
  Replay r = RunReplay("pelliq", "5{enter}2{enter}xxxxxxxxxxxxx9{enter}");
  EXPECT_EQ(Count(r.log, kPanel), 2u);
}

TEST(PelliqUnit1, TimeLineQuestionsAndTheSignRules) {
  std::string keys = "1{enter}1{enter}";
  const char* figures[] = {"{right}{right}", "{right}{right}{right}", "{left}{left}", "{left}{left}{left}"};
  // Per figure: one key opens the question, the arrows walk 120 per tick from 560 (two rights
  // reach 800, +8km), Enter accepts, and two keys follow.
  for (const char* f : figures) keys += std::string("x") + f + "{enter}xx";
  keys += "xx";  // the repeated question 3, then the westward line
  // Question 5 refuses Enter two ticks east and takes it two ticks west.
  keys += "x{right}{right}{enter}{left}{left}{left}{left}{enter}xx";
  keys += "x{right}{right}{enter}xx";
  keys += "x{right}{right}{right}{enter}xx";
  keys += "xx";
  Replay r = RunReplay("pelliq", keys);
  EXPECT_EQ(r.result.end, RunEnd::kWaiting);
  // The lower half's last erase from y 430 starts the sign-rule page checked below.
  std::string page = AfterLast(r.log, "fill 0 430 1760 1730 c=15 f=15");
  ASSERT_FALSE(page.empty());
  EXPECT_TRUE(Shows(page, 44, 450, 7, "Q 同符号と異符号の乗法で、積の符号はどうなっていますか?"));
  EXPECT_TRUE(Shows(page, 88, 500, 3, "積…乗法の結果、答 のこと"));
  EXPECT_TRUE(Shows(page, 132, 560, 0, "同符号…"));
  // The "+" starts where "同符号…" ends, and "異符号…" starts 20 units after the "+".
  float plus = EndOf(132, "同符号…");
  EXPECT_TRUE(Shows(page, plus, 560, 5, "+"));
  EXPECT_TRUE(Shows(page, EndOf(plus, "+") + 20, 560, 0, "異符号…"));
  // The answers follow their products; the erase of the lines 2 to 4 came before question 3's repeat.
  float x = EndOf(EndOf(EndOf(44, "③"), "2時間前の位置は?"), " (+4)*(-2)=");
  // Searching after the erase of rows from 180 down means the answer checked is the one drawn
  // after that erase, not an earlier copy.
  EXPECT_TRUE(Shows(AfterLast(r.log, "fill 0 180 1760 1480 c=15 f=15"), x, 180, 5, "-8"));
  // The results sit 27 left of their targets: 320 gives 293 and 920 gives 893.
  EXPECT_TRUE(Shows(r.log, 293, 538, 5, "-8km"));
  EXPECT_TRUE(Shows(r.log, 893, 538, 3, "+12km"));
}

TEST(PelliqUnit1, SignTableFillsEightCellsThenShowsTheMenu) {
  Replay r = RunReplay("pelliq", "1{enter}2{enter}xxxxxxxx");
  std::string page = AfterLast(r.log, "fill 0 0 1760 1300 c=15 f=15");
  EXPECT_EQ(Count(page, kWaitBox), 8u);
  EXPECT_TRUE(Shows(page, 44, 30, 0, "問　次の表をうめなさい。"));
  EXPECT_TRUE(Shows(page, EndOf(44, "問　次の表をうめなさい。"), 30, 3, "(積…乗法の結果、答)"));
  // Blank cells, first empty, then with their answer in colour 5, at pen width 5.
  struct Blank { float x, y, w, fill; const char* text; } blanks[] = {
      {484, 180, 176, 13, "+"}, {660, 240, 220, 13, "2*3=6"}, {484, 300, 176, 11, "-"}, {660, 360, 220, 11, "2*3=6"}};
  for (const auto& b : blanks) {
    // Each cell is 60 high, with the first character of pf::Str's output dropped to match the
    // log's number format.
    std::string at = "fill " + pf::Str(b.x).substr(1) + " " + pf::Str(b.y).substr(1) + " " +
                     pf::Str(b.x + b.w).substr(1) + " " + pf::Str(b.y + 60).substr(1) + " c=3 f=" +
                     pf::Str(b.fill).substr(1) + " w=5";
    // Each cell's fill is drawn twice: once empty, then again beneath its answer.
    EXPECT_EQ(Count(page, at), 2u) << at;
    // The answer is centred in its cell, at x + (w - width)/2.
    float text = b.x + (b.w - EndOf(0, b.text)) / 2;
    EXPECT_TRUE(Shows(page, text, b.y + 8, 5, b.text, 5)) << b.text;
  }
  // The item menu follows the eighth cell at once.
  EXPECT_EQ(r.result.end, RunEnd::kWaiting);
  // The line "text 16 666" belongs to the item menu, which must come after the last wait box.
  EXPECT_GT(page.rfind("text 16 666 "), page.rfind(kWaitBox));
}

TEST(PelliqUnit1, ProductDrillsRepeatUntilOneAndSendToTheTextbook) {
  // Drill 1 twice, then drills 2 and 3 once.
  Replay r = RunReplay("pelliq", "1{enter}3{enter}x2{enter}x1{enter}x1{enter}x1{enter}");
  // Exactly two drill-page erases mean the first drill was shown twice.
  std::string page = AfterLast(r.log, "fill 0 0 1320 1300 c=15 f=15");
  EXPECT_EQ(Count(r.log, "fill 0 0 1320 1300 c=15 f=15"), 2u);
  EXPECT_TRUE(Shows(page, 88, 18, 0, "問①　符号をいいなさい。"));
  EXPECT_TRUE(Shows(page, 88, 178, 0, "問②　絶対値をいいなさい。"));
  EXPECT_TRUE(Shows(page, 88, 338, 0, "問③　次の計算をしなさい。"));
  EXPECT_TRUE(Shows(page, 44, 500, 7, "教科書P41 問1,2 をしなさい。"));
  // These partial erases clear the rows of drills 2 and 3 before they are redrawn.
  EXPECT_NE(page.find("fill 0 178 1320 418 c=15 f=15"), std::string::npos);
  EXPECT_NE(page.find("fill 0 338 1320 578 c=15 f=15"), std::string::npos);
}

TEST(PelliqUnit1, WorkedAnswersFollowTheirEqualsSigns) {
  Replay four = RunReplay("pelliq", "1{enter}4{enter}xxxxxxxxxx");
  std::string page = AfterLast(four.log, "fill 0 0 1760 1300 c=15 f=15");
  EXPECT_EQ(Count(page, kWaitBox), 10u);
  EXPECT_TRUE(Shows(page, 40, 30, 3, "教科書P41　問1の答"));
  // Each answer starts where its problem's text, measured from the column's x, ends.
  EXPECT_TRUE(Shows(page, EndOf(40, "(1) (+2)*(+7)="), 90, 5, "14"));
  EXPECT_TRUE(Shows(page, 640, 30, 3, "教科書P41　問2の答"));
  EXPECT_TRUE(Shows(page, EndOf(640, "(4) (-4)*(+12)="), 270, 5, "-48"));
  EXPECT_TRUE(Shows(page, 160, 600, 7, "教科書P41 問3　をしなさい。"));
  Replay five = RunReplay("pelliq", "1{enter}5{enter}xxxxxx");
  page = AfterLast(five.log, "fill 0 0 1760 1300 c=15 f=15");
  EXPECT_EQ(Count(page, kWaitBox), 6u);
  EXPECT_TRUE(Shows(page, EndOf(40, "(6) (+17)*(-2)="), 390, 5, "-34"));
  EXPECT_GT(page.rfind("text 16 666 "), page.rfind(kWaitBox));
}

TEST(PelliqUnit1, DecimalThenFractionDrillOnOneScreen) {
  Replay r = RunReplay("pelliq", "1{enter}6{enter}xx1{enter}xxxxxx1{enter}");
  EXPECT_EQ(r.result.end, RunEnd::kWaiting);
  std::string page = AfterLast(r.log, "fill 0 0 1320 2000 c=15 f=15");
  EXPECT_TRUE(Shows(page, 40, 30, 3, "練1 次の計算をしなさい。", 5));
  EXPECT_TRUE(Shows(page, 67, 350, 3, "積の小数点は、", 5));
  // The right half is erased on its own for the fraction drill, so the decimal drill's page stays
  // beside it.
  std::string right = AfterLast(r.log, "fill 640 30 1960 2030 c=15 f=15");
  EXPECT_TRUE(Shows(right, 640, 30, 3, "練2 次の計算をしなさい。", 5));
  EXPECT_TRUE(Shows(right, 640, 490, 3, "③ 約分できれば約分する。", 5));
  // The strokes are lines in colour 3 at pen width 5.
  EXPECT_NE(right.find(" c=3 w=5"), std::string::npos) << "the cancellation strokes";
}

TEST(PelliqUnit1, FractionDrillRevealsOneStepPerKeyAndTheResultAloneBeforeTheRules) {
  // What each key of a pass brings, found by its first log line (the n-th of its kind): 0 keys the
  // problem, 1 the sign, 2 the one-fraction product, 3 and 4 a pair of strokes each, 5 the result
  // alone, 6 the three rules and the next-step prompt.
  struct Mark { int key; const char* prefix; const char* has; int nth; } marks[] = {
      {0, "text 694 110 ", "", 1},      {1, "text 671 210 ", " c=5 ", 1},  {2, "text ", " 200 mx=4 my=2 c=0 ", 1},
      {3, "line ", " c=3 w=5", 1},      {4, "line ", " c=3 w=5", 3},       {5, "text 671 310 ", " c=5 ", 1},
      {6, "text 640 390 ", "", 1},      {6, "text 640 490 ", "", 1},       {6, replay::kNextStepBox.c_str(), "", 1},
  };
  // The whole check is repeated for four start-up clock times.
  for (const char* time : {"12:00:00", "00:00:00", "09:41:17", "23:59:59"}) {
    for (int keys = 0; keys <= 6; ++keys) {
      SCOPED_TRACE(std::string(time) + ", keys " + std::to_string(keys));
      Replay r = RunReplay("pelliq", "1{enter}6{enter}xx1{enter}" + replay::Repeat("x", keys), time);
      ASSERT_EQ(r.result.end, RunEnd::kWaiting);
      // The last right-half erase marks the start of the pass under test.
      const int pass = replay::Last(r.lines, "fill 640 30 1960 2030 c=15 f=15");
      ASSERT_GE(pass, 0);
      const std::vector<std::string> page(r.lines.begin() + pass, r.lines.end());
      const std::vector<int> waits = replay::Indices(page, replay::kKeyWaitBox);
      // There is one wait before the first key and one after each later key, capped at six: 0 keys
      // give 1 wait, while 5 or 6 keys give 6.
      ASSERT_EQ(waits.size(), static_cast<size_t>(std::min(keys + 1, 6)));
      for (const Mark& m : marks) {
        int at = -1;
        // Finds the nth line that starts with the prefix and contains the substring, keeping -1
        // when there is none.
        for (int i = 0, seen = 0; i < static_cast<int>(page.size()) && at < 0; ++i)
          if (page[i].rfind(m.prefix, 0) == 0 && page[i].find(m.has) != std::string::npos && ++seen == m.nth) at = i;
        SCOPED_TRACE(std::string("the mark of key ") + std::to_string(m.key) + ": " + m.prefix + m.has);
        // A step whose key has not yet been typed must not appear at all.
        if (keys < m.key) {
          EXPECT_EQ(at, -1) << "shown a key early";
          continue;
        }
        ASSERT_GE(at, 0);
        // Key k's step must come after wait k-1 and, where wait k exists, before it.
        if (m.key > 0) {
          EXPECT_GT(at, waits[m.key - 1]) << "before its key";
        }
        if (m.key < static_cast<int>(waits.size())) {
          EXPECT_LT(at, waits[m.key]) << "after the next wait";
        }
      }
    }
  }
}

TEST(PelliqUnit1, ProductsWithMinusOneOneAndZeroAnswerAtTheirLinesEnds) {
  Replay seven = RunReplay("pelliq", "1{enter}7{enter}xxxxxxxxxxx");
  std::string page = AfterLast(seven.log, "fill 0 0 1760 1300 c=15 f=15");
  // The answer's x is the end of "① (-1)*(", "+3" and ")=", each measured from the previous end.
  float end = EndOf(EndOf(EndOf(44, "① (-1)*("), "+3"), ")=");
  EXPECT_TRUE(Shows(page, end, 90, 3, "-3"));
  float worked = EndOf(EndOf(EndOf(600, "② -("), "-3"), ")=");
  EXPECT_TRUE(Shows(page, worked, 150, 0, "(-1)*(-3)="));
  EXPECT_TRUE(Shows(page, EndOf(600, " -(+2)=(-1)*(+2)="), 390, 5, "-2"));
  Replay eight = RunReplay("pelliq", "1{enter}8{enter}xxxxxxxxxxxxx");
  page = AfterLast(eight.log, "fill 0 0 1760 1300 c=15 f=15");
  // The zero product's answer follows "④ (", "-5" and ")*0=" in colour 3 on row 270.
  EXPECT_TRUE(Shows(page, EndOf(EndOf(EndOf(600, "④ ("), "-5"), ")*0="), 270, 3, "0"));
  EXPECT_TRUE(Shows(page, 40, 390, 7, "教科書P42 問5　をしなさい。"));
  EXPECT_TRUE(Shows(page, 40, 610, 3, "東へ毎時0kmの速さで、a時間進んだ距離は0km"));
  EXPECT_GT(page.rfind("text 16 666 "), page.rfind(kWaitBox));
}
