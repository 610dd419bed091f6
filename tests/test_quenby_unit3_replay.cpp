// Quenby unit 3 end to end: the aims page, the mean height worked four ways with its two bar
// charts and reference lines, the visitors' differences from 160 and the week's temperatures on
// graph paper, each item from program start.
#include <string>
#include <vector>

#include "tests/test_quenby_support.h"

namespace {

using namespace quenby;

const std::string kUnit = "3{enter}";
const std::string kBars = "fill 820 320 850 600 c=3 f=3";  // pupil A's bar

TEST(QuenbyUnit3, EntryShowsTheAimsPageAndTheItemLine) {
  const Replay r = Quenby(kUnit + "0{enter}5{enter}-1{enter}{enter}9/0{enter}8/2{enter}");
  ExpectInOrder(r.lines, {T(44, 240, 3, "<めあて>"), T(76, 305, 0, "1 身長の平均をくふうして求めよう。"),
                          T(76, 370, 0, "2 身の回りの問題を正負の数を利用して解決しよう。"), L(kItemLine)});
  EXPECT_EQ(Count(r.lines, kItemLine), 6u);
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);  // 8/2 is 4: back to the main menu
}

TEST(QuenbyUnit3, MeanHeightTakesThirtyTwoKeysOverTwoChartsAndTwoReferenceLines) {
  const Replay done = Quenby(kUnit + "1{enter}" + Repeat("x", 32));
  EXPECT_EQ(Count(done.lines, kItemLine), 2u);
  EXPECT_EQ(Count(Quenby(kUnit + "1{enter}" + Repeat("x", 31)).lines, kItemLine), 1u);
  EXPECT_EQ(Count(done.lines, kBars), 2u);
  // The first chart with the pen the page found (3), the line at 150 on the heavy grid line; the
  // second after the right part is cleared, with the line at 152 and its label where 150's stood.
  ExpectInOrder(done.lines,
                {T(After(40, "56+48+50+49+52="), 380, 3, "255(cm)"), L(kKeyWaitBox), L(kBars + " w=3"),
                 L("line 800 350 1070 350 c=1 w=3"), T(719, 578, 0, "100"), L(kKeyWaitBox),
                 T(720, 190, 7, "150cmを基準にしている。"), L("line 800 350 1070 350 c=7 w=5"),
                 T(719, 328, 7, "150"), L(kKeyWaitBox), L("fill 0 0 710 1300 c=15 f=15"),
                 T(40, 300, 7, "<Eさんを基準にすると>"), L("fill 720 0 1920 1300 c=15 f=15"), L(kBars + " w=5"),
                 C(1080, 30, {90, 50, 3, 13, 0}, "E", 5), C(1080, 80, {90, 50, 3, 13, 0}, "152", 5),
                 C(1080, 130, {90, 50, 3, 15, 0}, "", 5), L("line 800 340 1070 340 c=7 w=5"),
                 T(719, 328, 7, "152"), L(kKeyWaitBox)});
  // The differences from E one a key, then the last way's lines and the textbook's question.
  std::vector<Moment> fromE;
  const char* const diffs[] = {"+4", "-4", "-2", "-3", "0"};
  for (int k = 0; k < 5; ++k) {
    fromE.push_back(C(720 + 90.0f * k, 130, {90, 50, 3, 15, 5}, diffs[k], 5));
    fromE.push_back(L(kKeyWaitBox));
  }
  fromE.push_back(TAnyPen(After(40, "152-1="), 500, 5, "151(cm)"));
  fromE.push_back(T(40, 600, 7, "教科書P57 問1 をしなさい。"));
  fromE.push_back(L(kItemLine));
  ExpectInOrder(done.lines, fromE, Last(done.lines, "line 800 340 1070 340"));
}

TEST(QuenbyUnit3, VisitorsRevealTenDifferencesThenTheMean) {
  const Replay done = Quenby(kUnit + "2{enter}" + Repeat("x", 16));
  EXPECT_EQ(Count(done.lines, kItemLine), 2u);
  EXPECT_EQ(Count(done.lines, kKeyWaitBox), 16u);
  EXPECT_EQ(Count(Quenby(kUnit + "2{enter}" + Repeat("x", 15)).lines, kItemLine), 1u);
  constexpr CellStyle kDifference{120, 50, 3, 15, 7};
  std::vector<Moment> moments = {C(40, 300, {270, 50, 3, 15, 0}, "差", 5), C(40, 500, {270, 50, 3, 15, 0}, "差", 5)};
  const char* const diffs[] = {"1", "8", "9", "9", "20", "12", "0", "-19", "-6", "-2"};
  for (int k = 0; k < 10; ++k) {
    moments.push_back(L(kKeyWaitBox));
    moments.push_back(C(k < 7 ? 310 + 120.0f * k : 310 + 120.0f * (k - 7), k < 7 ? 300 : 500, kDifference, diffs[k], 5));
  }
  const std::string sum = "1+8+9+9+20+12+0-19-6-2=";
  const std::string row3 = "32/10=3.2";
  const float row4 = After(40, row3.c_str()) + 30;
  for (const Moment& m : {L(kKeyWaitBox), TAnyPen(40, 80, 0, sum.c_str()), L(kKeyWaitBox),
                          T(After(40, sum.c_str()), 80, 3, "32"), L(kKeyWaitBox), TAnyPen(40, 130, 0, row3.c_str()),
                          L(kKeyWaitBox), TAnyPen(row4, 130, 0, "160+3.2=163.2 だから"), L(kKeyWaitBox),
                          T(After(row4, "160+3.2=163.2 だから"), 130, 5, " 答 163.2万人"), L(kKeyWaitBox),
                          T(40, 600, 7, "教科書P57 問2 をしなさい。"), L(kItemLine)})
    moments.push_back(m);
  ExpectInOrder(done.lines, moments);
}

TEST(QuenbyUnit3, TemperaturesPlotSevenPointsJoinedBySixSegments) {
  const Replay done = Quenby(kUnit + "3{enter}" + Repeat("x", 9));
  EXPECT_EQ(Count(done.lines, kItemLine), 2u);
  EXPECT_EQ(Count(Quenby(kUnit + "3{enter}" + Repeat("x", 8)).lines, kItemLine), 1u);
  const float xs[] = {800, 860, 920, 980, 1040, 1100, 1160};
  const float ys[] = {300, 250, 350, 200, 150, 400, 300};
  std::vector<Moment> moments = {C(40, 130, {150, 50, 3, 15, 0}, "22℃", 5), C(640, 130, {90, 50, 3, 15, 0}, "+2", 5),
                                 L("line 800 500 1160 500 c=0 w=5")};
  for (int k = 0; k < 7; ++k) {
    moments.push_back(L(kKeyWaitBox));
    std::ostringstream point;
    point << "circle " << xs[k] << " " << ys[k] << " 8 c=3 fill=1 w=5";
    moments.push_back(L(point.str()));
    if (k == 0) continue;
    std::ostringstream segment;
    segment << "line " << xs[k - 1] << " " << ys[k - 1] << " " << xs[k] << " " << ys[k] << " c=3 w=5";
    moments.push_back(L(segment.str()));
  }
  // The answers after one key, the actual temperatures after the next, then the item line.
  const float lineX = After(40, "実際の気温は　");
  for (const Moment& m : {L(kKeyWaitBox), T(40, 200, 5, "答 気温が最も高い…木曜日"),
                          T(40, 300, 5, "　 気温が日曜日と同じ…土曜日"), L(kKeyWaitBox), T(40, 350, 3, "実際の気温は　"),
                          TAnyPen(lineX, 350, 0, "月…22+1="), T(After(lineX, "月…22+1="), 350, 3, "23(℃)"),
                          TAnyPen(lineX, 600, 0, "土…20+2="), T(After(lineX, "土…20+2="), 600, 3, "22(℃)"),
                          L(kItemLine)})
    moments.push_back(m);
  ExpectInOrder(done.lines, moments);
  EXPECT_EQ(Count(done.lines, "line 1160 300 800 300"), 0u);  // no segment back to Sunday
  EXPECT_EQ(Count(done.lines, "circle 800 300 8"), 1u);
}

}  // namespace
