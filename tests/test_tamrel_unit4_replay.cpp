// Tamrel unit 4 end to end, from program start: its menu alone on the blank page, and the answers
// to the basic problems of page 26 under their title and badges.
#include <string>
#include <vector>

#include "tests/replay_moments.h"

namespace {

using namespace replay;

// The unit's menu line "P26 基本の問題 ①1,2,3,4　②終了" begins with a full-width "Ｐ" at x 16.
const std::string kUnit4Line = kItemLineStart + "\"Ｐ\"";
const std::string kWindowErase = "fill 0 0 1760 1800 c=15 f=15";

Replay Unit4(const std::string& keys, const std::string& entry = "4{enter}") { return Waiting("tamrel", entry + keys); }

std::string Badge(int y, int pen) {
  return "fill 38 " + std::to_string(y) + " 82 " + std::to_string(y + 44) + " c=4 f=3 w=" + std::to_string(pen);
}
Moment BadgeText(float y, const char* n) { return T(46.5f, y, 13, n); }
Moment Point(float x) { return L("circle " + std::to_string(static_cast<int>(x)) + " 320 15 c=3 fill=1 w=5"); }
// A text continuing a line begun at x by `before`.
Moment After(float x, const char* before, float y, float c, const char* text) {
  return TAnyPen(replay::After(x, before), y, c, text);
}

}  // namespace

TEST(TamrelUnit4Replay, MenuStandsAloneOnTheBlankPageByFourAndByFourHalvesOfTwo) {
  for (const char* entry : {"4{enter}", "4/2{enter}"}) {
    const Replay r = Unit4("", entry);
    const int blank = Last(r.lines, kWindowErase);
    ASSERT_GE(blank, 0) << entry;
    // Nothing between the main menu's blank and the menu line but the line itself.
    EXPECT_EQ(FirstAfter(r.lines, "text ", blank), FirstAfter(r.lines, kUnit4Line, blank)) << entry;
    EXPECT_EQ(FirstAfter(r.lines, "fill 0 54 1440 900", blank), -1) << entry;
    EXPECT_EQ(Count(r.lines, kUnit4Line), 1u) << entry;
    // 4/2 passes the range test by its value (2) but is dispatched by the 4 before its slash.
    EXPECT_EQ(Find(r.lines, T(44, 240, 3, "<めあて>"), 0), -1) << entry;
  }
}

TEST(TamrelUnit4Replay, MenuRefusesThreeAndZeroKeepsThePageAndReturnsOnTwo) {
  const Replay again = Unit4("1{enter}xxx3{enter}0{enter}");
  EXPECT_EQ(Count(again.lines, kUnit4Line), 4u);
  EXPECT_EQ(Count(again.lines, kWindowErase), 3u);  // the main menu's two and the page's own
  EXPECT_GT(Last(again.lines, kUnit4Line), Last(again.lines, "text 122 520"));  // the answers stay

  const Replay back = Unit4("2{enter}");
  EXPECT_EQ(Count(back.lines, kMainMenu), 2u);
  EXPECT_GT(Last(back.lines, kMainMenu), Last(back.lines, kUnit4Line));
}

TEST(TamrelUnit4Replay, AnswersOfPage26UnderTheTitleAndBadges) {
  const Replay r = Unit4("1{enter}xxx");
  const char* const title = "P26 基本の問題";
  const float titleX = 38 + (320 - replay::After(0, title)) / 2;
  ExpectInOrder(
      r.lines,
      {L(kWindowErase), L("fill 38 30 358 78 c=3 f=13 w=3"), T(titleX, 32, 0, title), L(Badge(100, 3)),
       BadgeText(100, "1"), T(82, 100, 0, "(1)"), After(82, "(1)", 100, 5, "-10   "), After(82, "(1)-10   ", 100, 0, "(2)"),
       After(82, "(1)-10   (2)", 100, 5, "5分前"), L(kKeyWaitBox), L(Badge(160, 3)), BadgeText(160, "2"),
       TAnyPen(82, 160, 3, "　A…+2  B…-3 C…+4.5 D…-4.5"), L("line 60 320 1220 320 c=0 w=5"), Point(320),
       TAnyPen(293, 250, 3, "-4"), Point(720), TAnyPen(720, 250, 3, "+1"), Point(680), TAnyPen(599, 250, 3, "+0.5"),
       Point(440), TAnyPen(413, 240, 3, "-ﾀ5/2ﾀ"), L(kKeyWaitBox), L(Badge(450, 5)), BadgeText(450, "3"),
       T(82, 450, 0, "(1)"), After(82, "(1)", 450, 5, "-5<+3  "), After(82, "(1)-5<+3  ", 450, 0, "(2)"),
       After(82, "(1)-5<+3  (2)", 450, 5, "-13<-8 "), After(82, "(1)-5<+3  (2)-13<-8 ", 450, 0, "(3)"),
       After(82, "(1)-5<+3  (2)-13<-8 (3)", 450, 5, "-9<0<+6"), L(kKeyWaitBox), L(Badge(520, 5)),
       BadgeText(520, "4"), TAnyPen(122, 520, 5, "-3と+3,-0.3と+0.3"), L(kUnit4Line)});
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 3u);
  EXPECT_EQ(Count(Unit4("1{enter}xx").lines, kUnit4Line), 1u);
  // "+0.5" ends before "+1" begins although their points are only 40 apart.
  EXPECT_LE(599 + replay::After(0, "+0.5"), 720);
}

// The title and the first two badges take the pen in force when the page starts; here the one that
// unit 3's item 4 left (2), which the main menu keeps.
TEST(TamrelUnit4Replay, TitleAndFirstBadgesTakeTheInheritedPen) {
  const Replay r = Waiting("tamrel", "3{enter}4{enter}xxxxxxx12{enter}4{enter}1{enter}xxx");
  const int page = Last(r.lines, kWindowErase);
  ExpectInOrder(r.lines,
                {L("fill 38 30 358 78 c=3 f=13 w=2"), L(Badge(100, 2)), L(Badge(160, 2)), L(Badge(450, 5)), L(Badge(520, 5))},
                page);
}
