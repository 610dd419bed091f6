// The main-menu mechanism with Orvane's table, and the programs run from start-up.
#include <gtest/gtest.h>

#include "shell/menu.h"
#include "shell/orvane_menu.h"
#include "tests/harness.h"

namespace {

struct Entered {
  int unit;
};

// What one typed entry at Orvane's main menu does: the unit entered (1 to 6), 0 when the menu is
// drawn again (and asks for the next number, which the script does not hold), -1 when the
// program ends.
// With `byTypedText` the same menu chooses its unit by the number typed first (as Tamrel's does).
int Choose(const std::string& keys, int* panels = nullptr, bool byTypedText = false) {
  Started<> t(keys);
  auto unit = [](int k) { return [k] { throw Entered{k}; }; };
  MainMenu menu = OrvaneMainMenu({unit(1), unit(2), unit(3), unit(4), unit(5), unit(6)});
  menu.dispatchOnTypedText = byTypedText;
  int result = 0;
  try {
    ShowMainMenu(t.s, menu);
  } catch (const Entered& e) {
    result = e.unit;
  } catch (const pf::ProgramEnded&) {
    result = -1;
  } catch (const pf::KeysExhausted&) {
    result = 0;
  }
  if (panels) *panels = static_cast<int>(LinesStartingWith(t.LogLines(), "fill 22 10 1342 610 c=15 f=10").size());
  return result;
}

}  // namespace

TEST(MainMenu, OrvaneDispatchesOnTheTypedValue) {
  struct Case { const char* typed; int result; } cases[] = {
      {"1", 1},  {"2", 2},  {"3", 3},     {"4", 4},     {"5", 5},     {"6", 6},    {"7", 0},   {"8", -1},
      {"0", 0},  {"9", 0},  {"-1", 0},    {".", 0},     {"-", 0},     {"", 0},     {"4/2", 2}, {"8/2", 4},
      {"14/2", 0}, {"16/2", -1}, {"2.5", 2}, {"7.5", 0}, {"3/0", 0}, {"/", 0},
  };
  for (const auto& c : cases) {
    int panels = 0;
    EXPECT_EQ(Choose(std::string(c.typed) + "{enter}", &panels), c.result) << c.typed;
    // Drawn again: a second panel; ended or entered: only the first.
    EXPECT_EQ(panels, c.result == 0 ? 2 : 1) << c.typed;
  }
}

TEST(MainMenu, DispatchOnTheTypedNumberAfterTheRangeTestOnTheValue) {
  // The value passes the range test; the number before the slash names the unit.
  struct Case { const char* typed; int result; } cases[] = {
      {"4/2", 4}, {"3/3", 3}, {"6/3", 6}, {"14/7", 0}, {"14/2", 0}, {"16/2", -1}, {"2.5", 2}, {"1.5/1", 1}, {"7", 0}, {"3/0", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Choose(std::string(c.typed) + "{enter}", nullptr, true), c.result) << c.typed;
}

TEST(MainMenu, DrawsPanelHeadingItemsAndPromptThenBlanksThePage) {
  Started<> t("3{enter}");
  bool entered = false;
  MainMenu menu = OrvaneMainMenu({nullptr, nullptr, [&] {
                                    entered = true;
                                    throw pf::ProgramEnded{};
                                  }, nullptr, nullptr, nullptr});
  EXPECT_THROW(ShowMainMenu(t.s, menu), pf::ProgramEnded);
  EXPECT_TRUE(entered);
  auto fills = LinesStartingWith(t.LogLines(), "fill ");
  ASSERT_GE(fills.size(), 5u);
  EXPECT_EQ(fills[0], "fill 0 54 1440 900 c=15 f=15 w=3");
  EXPECT_EQ(fills[1], "fill 0 0 1760 1800 c=15 f=15 w=3");
  EXPECT_EQ(fills[2], "fill 22 10 1342 610 c=15 f=10 w=3");
  EXPECT_EQ(fills[fills.size() - 2], "fill 816 640 1872 690 c=15 f=15 w=3");  // the prompt row
  EXPECT_EQ(fills.back(), "fill 0 0 1760 1800 c=15 f=15 w=3");              // an empty page
  auto lines = t.LogLines();
  EXPECT_EQ(LinesStartingWith(lines, "text 264 30 ").size() > 0, true);
  // Eight items at x 44, 60 apart, alternating 13 and 15.
  for (int k = 1; k <= 8; ++k) {
    auto item = LinesStartingWith(lines, "text 44 " + std::to_string(120 + 60 * (k - 1)) + " ");
    ASSERT_FALSE(item.empty()) << k;
    EXPECT_NE(item.front().find(k % 2 ? " c=13 " : " c=15 "), std::string::npos) << item.front();
  }
  // The prompt twice at (816, 648): once by the menu, once by the number prompt.
  EXPECT_EQ(LinesStartingWith(lines, "text 816 648 ").size(), 2u);
  EXPECT_EQ(t.s.AINP, 3);
  EXPECT_EQ(t.s.DS2_s, "3");
}

namespace {
// The lines of a replay's log after the last time the main menu blanked the page.
std::vector<std::string> AfterLastBlank(const Replay& r) {
  std::vector<std::string> out;
  for (const auto& l : r.lines) {
    if (l.rfind("fill 0 0 1760 1800 ", 0) == 0) out.clear();
    else out.push_back(l);
  }
  return out;
}
}  // namespace

TEST(OrvaneRun, UnitsShowTheirAimsAndItemMenusAndComeBack) {
  struct Case {
    const char* unit;
    bool clears;
    int goals;  // goal lines in colour 0 at x 76
  } cases[] = {{"2", true, 1}, {"3", true, 1}, {"4", true, 2}, {"5", false, 2}, {"6", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    Replay r = RunReplay("orvane", std::string(c.unit) + "{enter}");
    EXPECT_EQ(r.result.end, RunEnd::kWaiting);
    auto page = AfterLastBlank(r);
    EXPECT_EQ(!LinesStartingWith(page, "fill 0 54 1440 900 ").empty(), c.clears);
    EXPECT_EQ(!LinesStartingWith(page, "text 44 240 ").empty(), c.goals > 0);
    EXPECT_EQ(!LinesStartingWith(page, "text 76 305 ").empty(), c.goals > 0);
    EXPECT_EQ(!LinesStartingWith(page, "text 76 370 ").empty(), c.goals > 1);
    EXPECT_FALSE(LinesStartingWith(page, "text 16 666 ").empty());  // the item menu waits
  }
  // Each unit's last item goes back to the main menu; the others come back to the item menu.
  struct Road { const char* keys; int panels; } roads[] = {
      {"2{enter}0{enter}7{enter}6{enter}", 2}, {"3{enter}6{enter}", 2}, {"4{enter}9{enter}8{enter}", 2},
      {"5{enter}12{enter}22/2{enter}", 2},     {"6{enter}9{enter}4{enter}", 2},
      {"6{enter}4{enter}6{enter}5{enter}4{enter}", 3}};
  for (const auto& road : roads) {
    Replay r = RunReplay("orvane", road.keys);
    EXPECT_EQ(r.result.end, RunEnd::kWaiting) << road.keys;
    EXPECT_EQ(LinesStartingWith(r.lines, "fill 22 10 1342 610 ").size(), static_cast<size_t>(road.panels)) << road.keys;
  }
}

TEST(OrvaneRun, EndsClosesAndNeverReachesTheErrorScreen) {
  EXPECT_EQ(RunReplay("orvane", "8{enter}").result.end, RunEnd::kEnded);
  EXPECT_EQ(RunReplay("orvane", "4{enter}8{enter}8{enter}").result.end, RunEnd::kEnded);
  EXPECT_EQ(RunReplay("orvane", "4{enter}12{close}").result.end, RunEnd::kClosed);
  EXPECT_EQ(RunReplay("orvane", "1{close}").result.end, RunEnd::kClosed);
  // A zero denominator at the main menu and at an item menu shows the menu again.
  Replay r = RunReplay("orvane", "3/0{enter}2{enter}/{enter}6{enter}8{enter}");
  EXPECT_EQ(r.result.end, RunEnd::kEnded);
  EXPECT_EQ(LinesStartingWith(r.lines, "fill 22 10 1342 610 ").size(), 3u);
}

TEST(MainMenu, HeadingShowsTheTitleInGothicLetters) {
  // One-byte letters of a title would fall to the formula's italic and script letters.
  struct Case { const char* program; const char* heading; } cases[] = {
      {"orvane", "＜Ｏｒｖａｎｅ　メニュー＞"}, {"pelliq", "＜Ｐｅｌｌｉｑ　メニュー＞"},
      {"tamrel", "＜Ｔａｍｒｅｌ　メニュー＞"}, {"quenby", "＜Ｑｕｅｎｂｙ　メニュー＞"},
      {"lirrow", "＜Ｌｉｒｒｏｗ　メニュー＞"}};
  for (const auto& c : cases) {
    Replay r = RunReplay(c.program, "");
    std::string heading;
    for (const std::string& line : LinesStartingWith(r.lines, "text ")) {
      size_t q = line.find('"');
      int y = std::stoi(line.substr(line.find(' ', 5) + 1));
      if (y < 60) heading += line.substr(q + 1, line.size() - q - 2);
      EXPECT_EQ(y < 60 && line.find("font=ゴシック") == std::string::npos, false) << c.program << ": " << line;
    }
    EXPECT_EQ(heading, c.heading) << c.program;
  }
}

TEST(OtherPrograms, StartWithTheirTitleAndEndOnTheirLastItem) {
  struct Case { const char* program; const char* end; const char* blank; } cases[] = {
      {"tamrel", "6", "5"}, {"quenby", "6", "7"}, {"lirrow", "5", "4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    Replay start = RunReplay(c.program, "");
    EXPECT_EQ(start.result.end, RunEnd::kWaiting);
    EXPECT_FALSE(LinesStartingWith(start.lines, "text 264 30 ").empty());
    EXPECT_EQ(RunReplay(c.program, std::string(c.end) + "{enter}").result.end, RunEnd::kEnded);
    Replay again = RunReplay(c.program, std::string(c.blank) + "{enter}");
    EXPECT_EQ(LinesStartingWith(again.lines, "fill 22 10 1342 610 ").size(), 2u);
  }
}
