// Tamrel unit 3 end to end, from program start: the unit's entry and item menu, and items 1 and 2
// (marking numbers with the movable point), checked on the draw log at the moments that matter.
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "tests/replay_moments.h"

namespace {

using namespace replay;

const std::string kUnit = "3{enter}";
const std::string kMovablePoint = "circle 640 240 20 c=9 fill=1";
const std::string kValueBand = "fill 20 150 1260 320 c=15 f=15";   // the value displays, both lines
const std::string kHalfLoopBand = "fill 580 150 1260 320 c=15 f=15";  // the half line's key loop
const std::string kClosingBand = "fill 20 140 1260 320 c=15 f=15";
const std::string kHalfLine = "line 640 240 1220 240 c=0 w=4";
const std::string kSignedLine = "line 60 240 1220 240 c=0 w=5";
const char* const kItem1Heading = "復習　数直線上に,2,3.5を表す数をしるしましょう。";
const char* const kItem2Heading = "課題　数直線上に,-2,-3.5を表す数をしるしましょう。";

Replay Unit3(const std::string& keys) { return Waiting("tamrel", kUnit + keys); }

std::string Disc(float x, float r, int pen) {
  return "circle " + pf::Str(x).substr(1) + " 240 " + std::to_string(static_cast<int>(r)) + " c=5 fill=1 w=" +
         std::to_string(pen);
}

// A mark or value in colour 5 centred on x, 90 above the line.
Moment Label(float x, const char* text) { return TAnyPen(x - After(0, text) / 2, 150, 5, text); }

}  // namespace

TEST(TamrelUnit3Replay, EntryShowsTheAimsAndTheTwelveItemMenu) {
  const Replay r = Unit3("");
  ExpectInOrder(r.lines, {L("fill 0 54 1440 900 c=15 f=15"), T(44, 240, 3, "<めあて>"),
                          T(76, 305, 0, "１　負の数をふくめた数直線に数を表そう。"),
                          T(76, 370, 0, "２　数直線を使って、数の大小関係を調べよう。"),
                          T(76, 435, 0, "３　絶対値の意味を理解しよう。"), L(kItemLine),
                          // 57 characters from x 16: the last, "了", at 912
                          L("text 912 666 mx=1 my=1 c=0 font=ゴシック size=16 bold=1 italic=0 \"了\"")});
}

TEST(TamrelUnit3Replay, MenuRefusesThirteenAndZeroReturnsOnTwelveAndTakesFractionsByValue) {
  const Replay again = Unit3("13{enter}0{enter}");
  EXPECT_EQ(Count(again.lines, kItemLine), 3u);
  const int aims = Find(again.lines, T(44, 240, 3, "<めあて>"), 0);
  EXPECT_NE(aims, -1);
  EXPECT_EQ(Find(again.lines, T(44, 240, 3, "<めあて>"), aims + 1), -1);  // the aims stay, drawn once
  EXPECT_EQ(Count(again.lines, kPageErase), 0u);

  const Replay back = Unit3("12{enter}");
  EXPECT_EQ(Count(back.lines, kMainMenu), 2u);
  EXPECT_GT(Last(back.lines, kMainMenu), Last(back.lines, kItemLine));

  const Replay six = Unit3("12/2{enter}");
  EXPECT_NE(Find(six.lines, T(48, 18, 0, "復習　+1,+3の大小を不等号で表しなさい。"), 0), -1);
  EXPECT_EQ(Count(six.lines, kMainMenu), 1u);
}

TEST(TamrelUnit3Replay, ItemOneEnterAtOnceShowsZeroAndNoMark) {
  const Replay r = Unit3("1{enter}{enter}");
  ExpectInOrder(r.lines, {L(kPageErase), T(44, 30, 0, kItem1Heading), L(kHalfLine), L(Disc(3040, 15, 2)),
                          L(Disc(3040, 15, 2)), L(kMovablePoint), L(kArrowHintBox), L(kValueBand), L(kHalfLine),
                          L(Disc(640, 15, 2)), Label(640, "0"), L(Disc(3040, 15, 2)), L(kNextStepBox)});
  // Only the hidden targets, off the page, besides the chosen point.
  for (const std::string& l : LinesStartingWith(r.lines, "circle ")) {
    if (l.find(" 15 c=5") != std::string::npos) {
      EXPECT_TRUE(l.rfind("circle 3040 ", 0) == 0 || l.rfind("circle 640 ", 0) == 0) << l;
    }
  }
}

TEST(TamrelUnit3Replay, ItemOneRecordsATargetAndShowsItFromTheNextAttempt) {
  const Replay r = Unit3("1{enter}" + Repeat("{right}", 4) + "{enter}2{enter}");
  const int next = Last(r.lines, kNextStepBox);
  // The choice: its value, then the record drawn at once over it.
  ExpectInOrder(r.lines, {L(kValueBand), L(Disc(800, 15, 2)), Label(800, "2"), L(Disc(800, 15, 2)), Label(800, "2"),
                          L(kNextStepBox)});
  // The next attempt draws its line over the last picture and marks "2" before its first key.
  ExpectInOrder(r.lines, {L(kHalfLine), L(Disc(800, 15, 2)), Label(800, "2"), L(Disc(3040, 15, 2)), L(kMovablePoint),
                          L(kArrowHintBox)},
                next);
  EXPECT_EQ(FirstAfter(r.lines, kValueBand, next), -1);  // nothing erased before a key
}

TEST(TamrelUnit3Replay, ItemOneTypedOneShowsBothTargetsAndReturns) {
  const Replay r = Unit3("1{enter}{enter}1{enter}");
  ExpectInOrder(r.lines, {L(kNextStepBox), L(kClosingBand), L(kHalfLine), L(Disc(800, 15, 2)), Label(800, "2"),
                          L(Disc(920, 15, 2)), Label(920, "3.5"), L(kItemLine)});
  EXPECT_EQ(Count(r.lines, kItemLine), 2u);
}

TEST(TamrelUnit3Replay, FourteenRightArrowsReachSevenAndTheFifteenthGoesBackToZero) {
  const Replay seven = Unit3("1{enter}" + Repeat("{right}", 14) + "{enter}");
  ExpectInOrder(seven.lines, {L(Disc(1200, 15, 2)), Label(1200, "7"), L(kNextStepBox)},
                Last(seven.lines, kArrowHintBox));
  const Replay zero = Unit3("1{enter}" + Repeat("{right}", 15) + "{enter}");
  const auto prompts = Indices(zero.lines, kArrowHintBox);
  ExpectInOrder(zero.lines, {L(kHalfLoopBand), L(kMovablePoint), L(kArrowHintBox), L(kValueBand), L(Disc(640, 15, 2)),
                             Label(640, "0")},
                prompts[prompts.size() - 2]);
  EXPECT_EQ(Count(zero.lines, "circle 1240 "), 0u);
}

TEST(TamrelUnit3Replay, ALeftArrowAtZeroOnTheHalfLineKeepsZeroAndStillErasesTheBand) {
  const Replay r = Unit3("1{enter}{left}");
  ExpectInOrder(r.lines, {L(kArrowHintBox), L(kHalfLoopBand), L("line 640 230 640 250 c=0 w=2"), L(kHalfLine),
                          L(kMovablePoint), L(kArrowHintBox)});
  EXPECT_EQ(Count(r.lines, kArrowHintBox), 2u);
}

TEST(TamrelUnit3Replay, ASpaceDrawsTheMarksAgainAndAsksAgainWithoutErasing) {
  const Replay r = Unit3("1{enter} ");
  EXPECT_EQ(Count(r.lines, kArrowHintBox), 2u);
  EXPECT_EQ(Count(r.lines, kHalfLoopBand), 0u);
  EXPECT_EQ(Count(r.lines, kMovablePoint), 2u);
  EXPECT_EQ(Count(r.lines, Disc(3040, 15, 2)), 4u);
}

TEST(TamrelUnit3Replay, ItemTwoTakesMinusTwoLeftOfTheHalfLineThenShowsItOnTheSignedLine) {
  const Replay r = Unit3("2{enter}" + Repeat("{left}", 4) + "{enter}x");
  // 2 and 3.5 are known from the start; the point leaves the drawn half line.
  ExpectInOrder(r.lines, {L(kPageErase), T(44, 30, 0, kItem2Heading), L(kHalfLine), L(Disc(800, 15, 2)),
                          Label(800, "2"), L(Disc(920, 15, 2)), Label(920, "3.5"), L(kMovablePoint), L(kArrowHintBox),
                          L(kValueBand)});
  const int chosen = Indices(r.lines, kArrowHintBox)[4];  // the fifth key is Enter
  ExpectInOrder(r.lines,
                {L(kValueBand), L(kHalfLine), L(Disc(480, 15, 2)), Label(480, "-2"), L(kKeyWaitBox),
                 // the band goes, the signed line takes its place with the same point, -2 recorded
                 L(kValueBand), L(kSignedLine), L(kValueBand), L(kSignedLine), L(Disc(480, 15, 5)), Label(480, "-2"),
                 L(Disc(800, 15, 5)), Label(800, "+2"), L(Disc(920, 15, 5)), Label(920, "+3.5"), L(Disc(480, 15, 5)),
                 Label(480, "-2"), L(Disc(3040, 15, 5)),
                 // the next attempt starts with the negative targets hidden again
                 L(kSignedLine), L(Disc(800, 15, 5)), L(Disc(920, 15, 5)), L(Disc(3040, 15, 5)), L(Disc(3040, 15, 5)),
                 L("circle 640 240 20 c=9 fill=1 w=5"), L(kArrowHintBox)},
                chosen);
  EXPECT_EQ(FirstAfter(r.lines, Disc(480, 15, 5), Last(r.lines, kSignedLine)), -1);
}

TEST(TamrelUnit3Replay, ItemTwoEndsWithAllFourMarksOnTheSignedLine) {
  const Replay r = Unit3("2{enter}{enter}x{enter}1{enter}");
  ExpectInOrder(r.lines, {L(kNextStepBox), L(kClosingBand), L(kSignedLine), L(Disc(800, 15, 5)), Label(800, "+2"),
                          L(Disc(920, 15, 5)), Label(920, "+3.5"), L(Disc(480, 15, 5)), Label(480, "-2"),
                          L(Disc(360, 15, 5)), Label(360, "-3.5"), L(kItemLine)});
}

TEST(TamrelUnit3Replay, ItemTwoAfterItemThreeShowsTwoAndThreeAndAHalfAsKnown) {
  const Replay r = Unit3("3{enter}xxx2{enter}{enter}x");
  const int item2 = Last(r.lines, kPageErase);
  ExpectInOrder(r.lines,
                {T(44, 30, 0, kItem2Heading), L(Disc(800, 15, 2)), Label(800, "2"), L(Disc(920, 15, 2)),
                 Label(920, "3.5"), L(kMovablePoint), L(kSignedLine), L(Disc(800, 15, 5)), Label(800, "+2"),
                 L(Disc(920, 15, 5)), Label(920, "+3.5")},
                item2);
}

TEST(TamrelUnit3Replay, ItemOneShowsNoMarkInItsFirstAttemptEvenAfterItemTwo) {
  const Replay r = Unit3("2{enter}{enter}x{enter}1{enter}1{enter}");
  const int item1 = Last(r.lines, kPageErase);
  ASSERT_NE(Find(r.lines, T(44, 30, 0, kItem1Heading), item1), -1);
  const int prompt = FirstAfter(r.lines, kArrowHintBox, item1);
  for (int i = item1; i < prompt; ++i) {
    if (r.lines[i].rfind("circle ", 0) == 0 && r.lines[i].find(" 15 c=5") != std::string::npos) {
      EXPECT_EQ(r.lines[i].rfind("circle 3040 ", 0), 0u) << r.lines[i];
    }
  }
}

// A later attempt taken with Enter at once: its loop erased nothing, so the value display's own
// erase must reach the previous value's glyph tops, 90 above the line.
TEST(TamrelUnit3Replay, EnterAtOnceInALaterAttemptErasesThePreviousValueWhole) {
  const Replay r = Unit3("1{enter}" + Repeat("{right}", 10) + "{enter}2{enter}{enter}");
  const int second = Last(r.lines, kArrowHintBox);
  ExpectInOrder(r.lines, {L(kValueBand), L(kHalfLine), L(Disc(640, 15, 2)), Label(640, "0")}, second);
  EXPECT_EQ(Count(r.lines, "fill 20 160 "), 0u);
}

// At the next-step prompt a fraction with a zero denominator counts as 0: another attempt.
TEST(TamrelUnit3Replay, AZeroDenominatorAtTheNextStepPromptStartsAnotherAttempt) {
  const Replay r = Unit3("1{enter}{enter}5/0{enter}");
  EXPECT_EQ(Count(r.lines, kArrowHintBox), 2u);
  EXPECT_GT(Last(r.lines, kArrowHintBox), Last(r.lines, kNextStepBox));
}
