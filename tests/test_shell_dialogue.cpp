// The waits, the prompt bars and the item-menu protocol.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "shell/dialogue.h"
#include "tests/harness.h"

using pf::J;

namespace {
std::vector<std::string> Fills(const Headless& h) { return LinesStartingWith(h.LogLines(), "fill "); }
}  // namespace

TEST(Waits, WaitForKeyDrawsItsBoxErasesItAndRestores) {
  Started<> t("x");
  t.rt.SetDrawWidth(5);
  t.s.YMOTO = 7;
  WaitForKey(t.s);
  auto fills = Fills(t);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0], "fill 96 657 400 693 c=13 f=4 w=3");
  EXPECT_EQ(fills[1], "fill 0 657 400 693 c=15 f=15 w=3");
  EXPECT_EQ(t.s.I_s, "x");
  EXPECT_EQ(t.s.YMOTO, 7);
  EXPECT_EQ(t.rt.GetDrawWidth(), 5);
  EXPECT_TRUE(t.s.KKAI_s.empty());
  EXPECT_EQ(t.s.DSM1, 320);
  EXPECT_EQ(t.s.DSM2, 666);
}

TEST(Waits, PromptForKeyShowsTheHintAndErasesTheBar) {
  Started<> t("{right}");
  t.rt.SetDrawWidth(1);
  t.s.YMOTO = 2;
  t.s.KKAI_s = J("←→キーで");
  PromptForKey(t.s);
  auto fills = Fills(t);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0], "fill 16 657 496 693 c=13 f=4 w=3");
  EXPECT_EQ(fills[1], "fill 0 657 992 720 c=15 f=15 w=3");
  EXPECT_FALSE(LinesStartingWith(t.LogLines(), "text 48 666 ").empty());
  EXPECT_EQ(t.s.I_s, std::string(1, pf::kKeyRight));
  EXPECT_EQ(t.s.YMOTO, 2);
  EXPECT_EQ(t.rt.GetDrawWidth(), 1);
  EXPECT_TRUE(t.s.KKAI_s.empty());
  EXPECT_EQ(t.s.DSM2, 666);
}

TEST(Waits, KeysTypedAheadEndTheNextWaitsAtOnce) {
  Started<> t("");  // the script holds nothing: only the keys already waiting can end the waits
  t.rt.PushKey('a');
  t.rt.PushKey('b');
  for (char k : std::string("4\r") + "c") t.rt.PushKey(k);
  WaitForKey(t.s);
  EXPECT_EQ(t.s.I_s, "a");
  // The box and its text are on the screen before the waiting key ends the wait.
  std::vector<std::string> kinds;
  for (const auto& l : t.LogLines()) kinds.push_back(l.substr(0, l.find(' ')));
  std::vector<std::string> expected{"fill"};
  expected.insert(expected.end(), 12, "text");
  expected.push_back("fill");
  EXPECT_EQ(kinds, expected);
  PromptForKey(t.s);
  EXPECT_EQ(t.s.I_s, "b");
  // The entry takes the keys typed ahead too, and leaves the rest for the next wait.
  AskNextStep(t.s);
  EXPECT_EQ(t.s.AINP, 4);
  WaitForKey(t.s);
  EXPECT_EQ(t.s.I_s, "c");
  EXPECT_THROW(WaitForKey(t.s), pf::KeysExhausted);
}

TEST(Waits, AskNextStepRestoresTheWidthButNotTheColour) {
  struct Case { const char* keys; float value; float colour; } cases[] = {
      {"1{enter}", 1, 5}, {"2/2{enter}", 1, 5}, {"2{enter}", 2, 5}, {"{enter}", 0, 0}, {"3/0{enter}", 0, 5}};
  for (const auto& c : cases) {
    Started<> t(c.keys);
    t.rt.SetDrawWidth(6);
    t.s.YMOTO = 3;
    AskNextStep(t.s);
    EXPECT_EQ(t.s.AINP, c.value) << c.keys;
    EXPECT_EQ(t.s.YMOTO, c.colour) << c.keys;
    EXPECT_EQ(t.rt.GetDrawWidth(), 6);
    EXPECT_TRUE(t.s.KKAI_s.empty());
    auto fills = Fills(t);
    ASSERT_GE(fills.size(), 4u);
    EXPECT_EQ(fills.front(), "fill 96 639 400 675 c=13 f=12 w=2");
    EXPECT_EQ(fills[fills.size() - 2], "fill 1008 639 1168 666 c=15 f=15 w=2");
    EXPECT_EQ(fills.back(), "fill 96 639 400 675 c=15 f=15 w=2");
  }
}

TEST(Waits, AskItemNumberDrawsTheLineAndErasesNothing) {
  Started<> t("4/2{enter}");
  t.s.KKAI_s = J("①　②　③　④終了");
  AskItemNumber(t.s);
  EXPECT_EQ(t.s.AINP, 2);
  EXPECT_EQ(t.s.DS2_s, "4/2");
  EXPECT_TRUE(t.s.KKAI_s.empty());
  EXPECT_FALSE(LinesStartingWith(t.LogLines(), "text 16 666 ").empty());
  // Only the entry's own erase: the line stays while the pupil types.
  auto fills = Fills(t);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0], "fill 1008 640 1248 670 c=15 f=15 w=3");
}

TEST(Waits, ErasesCoverTheirPlaces) {
  Started<> t;
  t.rt.SetDrawWidth(2);
  EraseItemMenuBar(t.s);
  ClearWorkArea(t.s);
  EraseBesideEntryField(t.s);
  auto fills = Fills(t);
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[0], "fill 0 657 992 720 c=15 f=15 w=2");   // left of the entry label at 1008
  EXPECT_EQ(fills[1], "fill 0 54 1440 900 c=15 f=15 w=2");   // the strip above y 54 stays
  EXPECT_EQ(fills[2], "fill 1136 576 2576 666 c=15 f=15 w=2");
  EXPECT_EQ(t.s.DSM1, 1136);
  EXPECT_EQ(t.s.DSM2, 576);
}

TEST(ItemMenu, RunsItemsInRangeUntilTheLastItem) {
  Started<> t("0{enter}9{enter}-1{enter}{enter}3/0{enter}3{enter}2.5{enter}4/2{enter}7.9{enter}8{enter}");
  std::vector<int> ran;
  RunItemMenu(t.s, "①Q数直線で　②計算規則　③練習　④０　⑤問1,2　⑥0との加法　⑦問３　⑧終了", t.s.A, 8, [&](int k) {
    EXPECT_EQ(t.s.AINP, 10);  // the item finds 10, not 1, in the typed value
    ran.push_back(k);
  });
  EXPECT_EQ(ran, (std::vector<int>{3, 2, 2, 7}));
  EXPECT_EQ(t.s.A, 8);
  EXPECT_EQ(t.s.AINP, 10);
  // The line was shown for every one of the ten numbers, and the bar erased after each.
  EXPECT_EQ(LinesStartingWith(t.LogLines(), "text 16 666 ").size(), 10u);
  EXPECT_EQ(LinesStartingWith(t.LogLines(), "fill 0 657 992 720 ").size(), 10u);
}
