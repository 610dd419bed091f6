// Tamrel unit 2 end to end: the whole program from start-up, the unit chosen in the main menu and
// each item in the unit's item menu, checked on the draw log at the moments that matter.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/tamrel_replay.h"

namespace {

using namespace replay;

// This is the main-menu key for unit 2.
const char* const kUnit = "2{enter}";

// No time of day is passed, so the replay uses Waiting's default.
Replay Unit2(const std::string& keys) { return Waiting("tamrel", kUnit + keys); }

// The points of a logged polyline or polygon.
std::vector<std::pair<float, float>> PolyPoints(const std::string& line) {
  // Only whitespace-separated words that scan as "x,y" are kept. Words such as "poly", "c=12" and
  // "w=3" fail the two conversions and are skipped.
  std::vector<std::pair<float, float>> out;
  std::istringstream in(line);
  for (std::string word; in >> word;) {
    float x = 0, y = 0;
    if (std::sscanf(word.c_str(), "%f,%f", &x, &y) == 2) out.push_back({x, y});
  }
  return out;
}

}  // namespace

TEST(TamrelUnit2Replay, EntryClearsShowsTheAimsPageAndTheMenuTakesOnlyOneToNine) {
  // The item menu refuses 0, 10, an empty line, -3, 9.5 and 1/0. It accepts 18/2, which is 9.
  const Replay r = Unit2("0{enter}10{enter}{enter}-3{enter}9.5{enter}1/0{enter}18/2{enter}");
  // The aims page is the first full-screen erase after the first main menu.
  const int blank = FirstAfter(r.lines, "fill 0 0 1760 1800", FirstAfter(r.lines, kMainMenu, 0));
  ExpectInOrder(r.lines,
                {L("fill 0 54 1440 900 c=15 f=15"), T(44, 240, 3, "<めあて>"),
                 T(76, 305, 0, "反対の性質をもつ量を、正の数、負の数を使って表そう。"), L(kItemLine)},
                blank);
  // The seven item menus are the first display plus one redisplay for each of the six refusals.
  EXPECT_EQ(Count(r.lines, kItemLine), 7u);  // six refusals, the zero denominator among them
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);  // 18/2 is 9: back to the main menu
  EXPECT_GT(Last(r.lines, kMainMenu), Last(r.lines, kItemLine));
  // No item was entered, so no key wait was drawn.
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 0u);
  // The value counts: 8/2 is the temperature drill; 9 returns to the main menu.
  EXPECT_GE(FirstAfter(Unit2("8/2{enter}").lines, "fill 852 10 932 630 c=13 f=12", 0), 0);
  EXPECT_EQ(Count(Unit2("9{enter}").lines, kMainMenu), 2u);
}

TEST(TamrelUnit2Replay, EveryItemReturnsToTheItemMenuWithoutTheAimsPage) {
  const Replay r = EveryItemInTurn(
      "2",
      {
          {"1", Repeat("x", 7), T(240, 240, 3, "教科書P21 問3をしなさい。")},
          {"2", Repeat("x", 4), L("line 660 516 ")},
          {"3", "x", T(After(44, "300円の支出"), 245, 0, "を表している。")},
          {"4", "xx1{enter}x", T(40, 590, 0, "解答…")},
          {"5", Repeat("x", 8) + "xx1{enter}", T(40, 489, 7, "教科書P22 問5 をしなさい。")},
          {"6", "x", T(After(132, "現在より2時間前のこと"), 245, 0, "を表している。")},
          {"7", Repeat("x", 11), TAnyPen(After(44, "＜答＞26-25=1,平年より1日早いから、"), 570, 5, "　-1日")},
          {"8", Repeat("x", 4), T(After(44, "④-8小さい　→　+8"), 370, 5, "大きい")},
      },
      "9");
  // Each item returns to the item menu, and the aims page appears only on unit entry, so a second
  // search must find nothing.
  const int aims = Find(r.lines, T(44, 240, 3, "<めあて>"), 0);
  EXPECT_GE(aims, 0);
  EXPECT_EQ(Find(r.lines, T(44, 240, 3, "<めあて>"), aims + 1), -1) << "the aims page only on entry";
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);
}

TEST(TamrelUnit2Replay, BridgeTunnelSectionStandsOnTheGridsFrameWithoutItsLines) {
  const Replay r = Unit2("1{enter}" + Repeat("x", 7));
  const int page = FirstAfter(r.lines, kPageErase, 0);
  const int ground =
      ExpectInOrder(r.lines,
                    {L("poly c=12 f=12 w=3 200,460 200,620 1080,620 1080,460"),
                     L("poly c=11 f=11 w=3 280,460 320,540 720,540 760,460"),
                     L("poly c=11 f=11 w=3 840,460 840,540 880,540 1000,460"), L("fill 488 460 544 540 c=8 f=8 w=3"),
                     L("poly c=8 f=8 w=3 488,460 516,460 510,412"), L("poly c=8 f=8 w=3 520,392 516,460 544,460")},
                    page);
  // Nothing between the page's erase and the ground: the grid draws no line.
  EXPECT_EQ(Find(r.lines, L("poly c=12 f=12"), page), page + 1);
  // The tunnel's white outline and the road's black polyline are drawn after the ground polygons.
  const int tunnel = FirstAfter(r.lines, "poly c=15 w=14 ", ground - 1);
  const int road = FirstAfter(r.lines, "poly c=0 w=10 ", tunnel);
  ASSERT_GE(tunnel, 0);
  ASSERT_GE(road, 0);
  const auto t = PolyPoints(r.lines[tunnel]);
  const auto b = PolyPoints(r.lines[road]);
  // Both the tunnel and the road have four vertices.
  ASSERT_EQ(t.size(), 4u);
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(t[0], std::make_pair(240.0f, 460.0f));
  EXPECT_EQ(t[1], std::make_pair(305.0f, 572.0f));  // vertex 22 taken 15 further left
  EXPECT_EQ(t[2], std::make_pair(720.0f, 572.0f));
  // The tunnel ends where its line towards the top of the bridge reaches sea level; the road starts
  // 12 further right, unrounded.
  EXPECT_NEAR(t[3].first, 813.3333f, 1e-3f);
  EXPECT_NEAR(t[3].second, 460, 1e-3f);
  EXPECT_NE(t[3].first, 813.0f);
  EXPECT_NEAR(b[0].first, 825.3333f, 1e-3f);
  // The road starts at the height where the tunnel ends, 460, which is sea level.
  EXPECT_EQ(b[0].second, t[3].second);
  EXPECT_EQ(b[1], std::make_pair(880.0f, 380.0f));
  EXPECT_EQ(b[3], std::make_pair(1080.0f, 440.0f));
  // Every label and stroke comes before the first key wait. After that, each mark, leader and
  // signed answer waits for its own key.
  ExpectInOrder(r.lines,
                {L("line 860 404 860 540 c=0 w=3"),
                 L("line 880 380 880 540 c=0 w=3"),
                 L("line 980 430 980 475 c=0 w=3"),
                 L("line 1000 440 1000 460 c=0 w=3"),
                 L("line 1080 440 1080 460 c=0 w=3"),
                 L("line 160 580 160 340 c=0 w=5"),
                 L("line 152 580 168 580 c=0 w=5"),
                 TAnyPen(71, 555, 0, "-60"),
                 T(125, 435, 0, "0"),
                 TAnyPen(71, 315, 0, "+60"),
                 T(71, 270, 0, "(m)"),
                 T(462, 330, 0, "風の塔"),
                 T(808, 330, 0, "海ほたる"),
                 T(200, 410, 0, "川崎市"),
                 T(1000, 385, 0, "木更津市"),
                 T(40, 20, 3, "例1 "),
                 T(103, 70, 0, "低いことを"),
                 L(kKeyWaitBox),
                 T(40, 130, 7, "もっとも高い地点の標高 41mは、"),
                 L("circle 880 378 6 c=5 fill=1 w=3"),
                 L(kKeyWaitBox),
                 L("line 168 378 880 378 c=5 w=3"),
                 L(kKeyWaitBox),
                 TAnyPen(After(After(40, "もっとも高い地点の標高 41mは、"), ""), 130, 5, "+41m"),
                 L(kKeyWaitBox),
                 T(40, 190, 7, "もっとも深い地点の海面下 57mは、"),
                 L("circle 516 576 6 c=5 fill=1 w=3"),
                 L(kKeyWaitBox),
                 L("line 168 576 516 576 c=5 w=3"),
                 L(kKeyWaitBox),
                 TAnyPen(After(40, "もっとも深い地点の海面下 57mは、"), 190, 5, "-57m"),
                 L(kKeyWaitBox),
                 T(240, 240, 3, "教科書P21 問3をしなさい。"),
                 L(kItemLine)},
                road);
  // There are seven waits in all, one per x key. The list above orders each of them.
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 7u);
}

TEST(TamrelUnit2Replay, ElevationProfileHasItsReferenceDotsPolygonsAndLeaders) {
  // The profile takes four keys.
  const Replay r = Unit2("2{enter}" + Repeat("x", 4));
  const int page = FirstAfter(r.lines, kPageErase, 0);
  // The ocean polygon (f=10) lies between sea level at y 216 and the sea floor, and the ground
  // polygon (f=12) covers everything down to y 516. The small c=13 circles at 1210 and 660 are the
  // ends of the sea-level dot row.
  ExpectInOrder(
      r.lines,
      {L("line 670 96 670 516 c=0 w=7"), L("line 660 96 680 96 c=0 w=7"), L("line 660 516 680 516 c=0 w=7"),
       TAnyPen(616, 21, 3, "+4000"), T(616, 194, 3, "0"), TAnyPen(616, 546, 3, "-10000"),
       L("poly c=0 f=10 w=3 930,216 1050,509.4 1090,449.4 1210,425.4 1210,216"),
       L("poly c=0 f=12 w=3 680,216 710,216 770,102.72 850,216 930,216 1050,509.4 1090,449.4 1210,425.4 1210,516 "
         "680,516"),
       L("circle 770 102.72 10 c=5 fill=1 w=3"), T(814, 102.72f, 0, "富士山山頂"),
       L("circle 1050 509.4 10 c=5 fill=1 w=3"), T(874, 532, 0, "伊豆・小笠原海溝"), L("circle 1210 216 0.5 c=13"),
       L("circle 660 216 0.5 c=13")},
      page);
  EXPECT_EQ(Count(r.lines, "line 660 "), 15u + 4);  // the ticks and the four leaders
  // 91 dots along sea level from one end of the line to the other, and none off it.
  const auto dots = LinesStartingWith(r.lines, "circle ");
  int onSeaLevel = 0;
  for (const std::string& d : dots) {
    float x = 0, y = 0, radius = 0;
    // sscanf returns 3 even for a c=5 disc, because the three conversions finish before " c=13"
    // fails to match. Only the 0.5 radius keeps the radius-10 markers out of the count.
    if (std::sscanf(d.c_str(), "circle %f %f %f c=13", &x, &y, &radius) == 3 && radius == 0.5f) {
      EXPECT_EQ(y, 216) << d;
      EXPECT_TRUE(x >= 660 && x <= 1210) << d;
      ++onSeaLevel;
    }
  }
  EXPECT_EQ(onSeaLevel, 91);
  // After(x, text) is where text drawn at x ends. The summit leader ends at the truncated end of
  // "+3776m" at y 260, and the trench leader ends 10 past "-9780m" at y 412.
  const float summitText = After(264, "+3776m");
  const float trenchText = After(220, "-9780m");
  ExpectInOrder(r.lines,
                {L(kKeyWaitBox), T(44, 195, 3, "富士山山頂の標高は、"), L("line 660 102.72 770 102.72 c=5 w=3"),
                 L(kKeyWaitBox), TAnyPen(264, 260, 5, "+3776m"),
                 L("line 660 102.72 " + std::to_string(static_cast<int>(summitText)) + " 260 c=5 w=3"), L(kKeyWaitBox),
                 T(44, 325, 3, "小笠原海溝の最深部の水深は、"), L("line 660 516 1050 516 c=5 w=3"), L(kKeyWaitBox),
                 TAnyPen(220, 390, 5, "-9780m"),
                 L("line 660 516 " + std::to_string(static_cast<int>(trenchText + 10)) + " 412 c=5 w=3"), L(kItemLine)},
                page);
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 4u);
}

TEST(TamrelUnit2Replay, IncomeTimeAndDifferencePagesAnswerAfterTheirKeys) {
  // For each item this gives its menu key, the number of keys its page waits for, and the moments
  // expected after its page erase.
  const struct {
    const char* item;
    int keys;
    std::vector<Moment> moments;
  } pages[] = {
      {"3",
       1,
       {T(44, 95, 0, "500円の収入を"), TAnyPen(After(44, "500円の収入を"), 95, 3, "+500円"),
        TAnyPen(44, 180, 3, "-300円"), L(kKeyWaitBox), T(44, 245, 3, "300円の支出"), L(kItemLine)}},
      {"6",
       1,
       {T(44, 95, 0, "問5　現在より1時間後のことを"),
        TAnyPen(After(44, "問5　現在より1時間後のことを"), 95, 3, "+1時間"), TAnyPen(132, 180, 3, "-2時間"),
        T(After(132, "-2時間"), 180, 0, "はどんなことを表していますか。"), L(kKeyWaitBox),
        T(132, 245, 3, "現在より2時間前のこと"), L(kItemLine)}},
      {"7",
       11,
       {TAnyPen(44, 30, 5, "基準とのちがいを+,-を使って表そう。"),
        // the borders take the pen in force: 3 as start-up leaves it
        C(748, 120, {176, 60, 3, 11, 0}, "", 3), C(924, 120, {132, 60, 3, 11, 0}, "去年", 3),
        C(748, 180, {176, 60, 3, 11, 0}, "女子(人)", 3), C(924, 180, {132, 60, 3, 13, 0}, "95", 3),
        C(1056, 240, {132, 60, 3, 13, 0}, "98", 3), T(44, 100, 0, "右の表は、中学1年生の人数です。"),
        TAnyPen(44, 200, 3, "増えたら+,減ったら-"), T(44, 250, 0, "今年の女子の人数を表しなさい。"), L(kKeyWaitBox),
        T(44, 310, 3, "＜答＞"), L(kKeyWaitBox), L(kKeyWaitBox),
        T(After(44, "＜答＞100-95=5,"), 310, 0, "今年は５人増えたから、"), L(kKeyWaitBox),
        TAnyPen(After(44, "＜答＞100-95=5,今年は５人増えたから、"), 310, 5, "　+5人"), L(kKeyWaitBox),
        T(44, 380, 3, "問　"), L(kKeyWaitBox), T(44, 440, 3, "＜答＞"), L(kKeyWaitBox), L(kKeyWaitBox),
        T(After(44, "＜答＞102-98=4,"), 440, 0, "今年は4人減ったから、"), L(kKeyWaitBox),
        TAnyPen(After(44, "＜答＞102-98=4,今年は4人減ったから、"), 440, 5, "　-4人"), L(kKeyWaitBox),
        T(44, 510, 7, "教科書P22 問6　をしなさい。"), L(kKeyWaitBox), T(44, 570, 3, "＜答＞"),
        TAnyPen(After(44, "＜答＞26-25=1,平年より1日早いから、"), 570, 5, "　-1日"), L(kItemLine)}},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(p.item);
    const Replay r = Unit2(std::string(p.item) + "{enter}" + Repeat("x", p.keys));
    // Each expected sequence starts at the page's own erase.
    std::vector<Moment> moments = {L(kPageErase)};
    moments.insert(moments.end(), p.moments.begin(), p.moments.end());
    ExpectInOrder(r.lines, moments);
    EXPECT_EQ(Count(r.lines, kKeyWaitBox), static_cast<size_t>(p.keys));
    // With one key too few, the page never finishes, and only the item menu shown on entry is
    // logged.
    EXPECT_EQ(Count(Unit2(std::string(p.item) + "{enter}" + Repeat("x", p.keys - 1)).lines, kItemLine), 1u);
  }
  // After item 5 the pen in force is 5, and the table's borders take it.
  const Replay after5 = Unit2("5{enter}" + Repeat("x", 10) + "1{enter}7{enter}");
  EXPECT_GE(Find(after5.lines, C(924, 180, {132, 60, 3, 13, 0}, "95", 5), 0), 0);
}

TEST(TamrelUnit2Replay, OppositeWordsFillTheirGapsOneKeyEachTheSecondInsideItsLine) {
  const Replay r = Unit2("8{enter}" + Repeat("x", 4));
  const float line2Gap = After(44, "②-2km東へ進む　→　+2km");
  ExpectInOrder(r.lines,
                {L(kPageErase), T(44, 30, 0, "問　次のことを正の数を使って表しなさい。"),
                 TAnyPen(44, 115, 0, "①-500円の収入　→　"), TAnyPen(44, 200, 0, "②-2km東へ進む　→　"),
                 // the rest of line 2 starts with the room of two one-byte blanks
                 T(line2Gap, 200, 0, "  へ進む"), TAnyPen(44, 285, 0, "③-2000円の赤字　→　"),
                 TAnyPen(44, 370, 0, "④-8小さい　→　"), L(kKeyWaitBox),
                 T(After(44, "①-500円の収入　→　+500円の"), 115, 5, "支出"), L(kKeyWaitBox), T(line2Gap, 200, 5, "西"),
                 L(kKeyWaitBox), T(After(44, "③-2000円の赤字　→　+2000円の"), 285, 5, "黒字"), L(kKeyWaitBox),
                 T(After(44, "④-8小さい　→　+8"), 370, 5, "大きい"), L(kItemLine)});
  // One key each for the four gaps.
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 4u);
  // "西" fills the room and ends 20 before the rest of the line.
  EXPECT_EQ(After(line2Gap, "西") + 20, After(line2Gap, "  "));
  // With only one key, just the first gap is filled.
  EXPECT_EQ(Find(Unit2("8{enter}x").lines, T(line2Gap, 200, 5, "西"), 0), -1);
}
