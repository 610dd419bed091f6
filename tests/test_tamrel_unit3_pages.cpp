// Tamrel unit 3 end to end, items 3 to 11: every page from program start, its texts, points,
// arrows and arcs at their places in their colours, its key waits, and the item menu right after
// its last step; the dotted arcs' dot counts, apexes and labels.
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/replay_moments.h"

namespace {

using namespace replay;

// Full-window erase that items 4, 6, 7, 9, 10 and 11 open with. Items 3, 5 and 8 open with
// kPageErase instead. Item 9's erase ends in " w=5", so its test appends that to this string.
const std::string kWindowErase = "fill 0 0 1760 1800 c=15 f=15";
// One key wait, recognised by the box the program draws while it waits. A page's step count is the
// number of these it logs.
const Moment kKey = L(kKeyWaitBox);

// Chooses unit 3 with "3{enter}" and the item with its number and Enter, then answers each
// expected key wait with one "x". With fewer keys than the page needs, the item menu does not come
// back.
Replay Item(int item, int keys) {
  return Waiting("tamrel", "3{enter}" + std::to_string(item) + "{enter}" + Repeat("x", keys));
}

// Formats a coordinate as the log prints it. Default stream formatting drops a zero fraction, so
// 960.0f gives "960" while 613.3333f keeps its digits, and whole and fractional positions can
// share one builder.
std::string Num(float v) {
  std::ostringstream o;
  o << v;
  return o.str();
}

// A point: a disc of radius 15 on the line at y, drawn with the signed line's pen 5.
Moment Disc(float x, float y, int c) {
  return L("circle " + Num(x) + " " + Num(y) + " 15 c=" + std::to_string(c) + " fill=1 w=5");
}
// An arrow's shaft at pen 12, from its tail to its head.
Moment Shaft(float tail, float head, float y, int c) {
  return L("line " + Num(tail) + " " + Num(y) + " " + Num(head) + " " + Num(y) + " c=" + std::to_string(c) + " w=12");
}
// The signed line spans x 60 to 1220, with 0 at x 640 and 80 per unit, and the tests' point
// positions follow this: +4 lies at 640 + 4×80 = 960, and -5.5 at 640 − 5.5×80 = 200.
Moment SignedLine(float y) { return L("line 60 " + Num(y) + " 1220 " + Num(y) + " c=0 w=5"); }
// A text continuing a line begun at x by `before`.
Moment After(float x, const char* before, float y, float c, const char* text, float gap = 0) {
  // replay::After(x, before) is where `before` ends when begun at x. The gap pushes the
  // continuation further right, as the 88 that sets item 6's and item 7's notes apart from their
  // answers.
  return TAnyPen(replay::After(x, before) + gap, y, c, text);
}
Moment Centred(float x, float top, float c, const char* text) {
  // Measuring the text from 0 gives its width alone, so the left edge is x minus half of it and
  // the text sits centred over a point, like the letters over A, B and C.
  return TAnyPen(x - replay::After(0, text) / 2, top, c, text);
}

}  // namespace

// How many keys each page takes, and that the item menu follows its last step without another.
TEST(TamrelUnit3Pages, EachPageTakesItsKeysAndEndsOnTheItemMenu) {
  struct Case {
    int item, keys;
  };
  // Item 5 is the one page with no key wait: it draws everything at once.
  for (const Case c : {Case{3, 3}, Case{4, 7}, Case{5, 0}, Case{6, 8}, Case{7, 7}, Case{8, 4}, Case{9, 15}, Case{10, 10},
                       Case{11, 11}}) {
    const Replay done = Item(c.item, c.keys);
    // Each x answers one key-wait box, so the number of boxes must equal the keys given.
    EXPECT_EQ(Count(done.lines, kKeyWaitBox), static_cast<size_t>(c.keys)) << c.item;
    // The item menu is drawn once on entering the unit and once more after the page; a third would
    // mean the page redrew it early.
    EXPECT_EQ(Count(done.lines, kItemLine), 2u) << c.item;
    EXPECT_GT(Last(done.lines, kItemLine), Last(done.lines, kKeyWaitBox)) << c.item;
    // With zero keys there is no shorter replay to try.
    if (c.keys > 0) {
      // One key short, the menu has not yet come back, which shows the last key is what releases
      // it.
      EXPECT_EQ(Count(Item(c.item, c.keys - 1).lines, kItemLine), 1u) << c.item;
    }
  }
}

TEST(TamrelUnit3Pages, ReadingPointsABCNamesThemThenGivesTheirNumbersOneAKey) {
  const Replay r = Item(3, 3);
  // Letters are centred at top 230 and their values at 160, above the line at 320, and each value
  // waits for its own key.
  ExpectInOrder(r.lines, {L(kPageErase), T(44, 30, 0, "問1　点A,B,Cに対応する数をいいなさい。"), SignedLine(320),
                          Disc(960, 320, 5), Centred(960, 230, 3, "A"), Disc(840, 320, 5), Centred(840, 230, 3, "B"),
                          Disc(200, 320, 5), Centred(200, 230, 3, "C"), kKey, Centred(960, 160, 5, "+4"), kKey,
                          Centred(840, 160, 5, "+2.5"), kKey, Centred(200, 160, 5, "-5.5"), L(kItemLine)});
}

TEST(TamrelUnit3Pages, OriginAndDirectionsDefineEachWordThenShowIt) {
  const Replay r = Item(4, 7);
  // Each arrowhead is two strokes from 32 back and 16 to either side of the tip. The right arrow's
  // tip at 980 takes strokes from x 948 at y 526 and 494, and the left arrow's tip at 354 takes
  // them from 386.
  ExpectInOrder(r.lines, {L(kWindowErase), T(88, 18, 5, "<原点、正の方向、負の方向>"), SignedLine(400), kKey,
                          T(44, 93, 3, "原点"), After(44, "原点", 93, 0, "…数直線で０が対応している点"), kKey,
                          T(596, 320, 3, "原点"), Disc(640, 400, 5), kKey, T(44, 168, 3, "正の方向"),
                          After(44, "正の方向", 168, 0, "…数直線の右の方向"), kKey, T(124, 490, 3, "正の方向"),
                          Shaft(320, 980, 510, 3), L("line 948 526 980 510 c=3 w=12"), L("line 948 494 980 510 c=3 w=12"),
                          kKey, T(44, 243, 3, "負の方向"), After(44, "負の方向", 243, 0, "…数直線の左の方向"), kKey,
                          T(1024, 540, 3, "負の方向"), Shaft(1014, 354, 560, 5), L("line 386 544 354 560 c=5 w=12"),
                          L("line 386 576 354 560 c=5 w=12"), kKey, T(44, 580, 7, "教科書P23 問2　をしなさい。"),
                          L(kItemLine)});
}

TEST(TamrelUnit3Pages, PointAnswersOfPage23StandAllAtOnceTheFractionTenHigher) {
  const Replay r = Item(5, 0);
  // These labels are matched at the program's own x values rather than through Centred. The
  // fraction label stands at y 250, ten above the others at 260.
  ExpectInOrder(r.lines, {L(kPageErase), T(40, 90, 3, "問2 解答"), SignedLine(320), Disc(880, 320, 5),
                          TAnyPen(853, 260, 3, "+3"), Disc(480, 320, 5), TAnyPen(453, 260, 3, "-2"), Disc(1000, 320, 5),
                          TAnyPen(959.5f, 260, 3, "+4.5"), Disc(600, 320, 5), TAnyPen(570, 250, 3, "-ﾀ1/2ﾀ"),
                          L(kItemLine)});
  // With no key wait the page goes straight to the item menu.
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 0u);
}

TEST(TamrelUnit3Pages, OrderOfTwoNumbersMarksTheSmallerInFiveAndTheLargerInNine) {
  const Replay r = Item(6, 8);
  // Positions follow 80 per unit from 640: +1 at 720 and +3 at 880, -1 at 560 and -3 at 400.
  // Colour 5 marks the smaller of each pair and 9 the larger, whichever of the two is drawn first.
  ExpectInOrder(r.lines,
                {L(kWindowErase), TAnyPen(48, 18, 0, "復習　+1,+3の大小を不等号で表しなさい。"), SignedLine(400), kKey,
                 Disc(720, 400, 5), Disc(880, 400, 9), kKey, T(44, 93, 0, "解答…"), After(44, "解答…", 93, 3, "+1<+3"),
                 kKey, After(44, "解答…+1<+3", 93, 5, "（数直線上で右にある数ほど大きい）", 88), kKey,
                 TAnyPen(48, 168, 0, "問題　-1,-3の大小を不等号で表しなさい。"), kKey, Disc(560, 400, 9),
                 Disc(400, 400, 5), kKey, T(44, 243, 0, "解答…"), After(44, "解答…", 243, 3, "-3<-1  (-1>-3)"), kKey,
                 T(124, 490, 3, "正の方向"), T(960, 490, 3, "大きくなる"), Shaft(320, 935, 510, 3), kKey,
                 T(1024, 540, 3, "負の方向"), T(124, 540, 3, "小さくなる"), Shaft(1014, 354, 560, 5), L(kItemLine)});
}

TEST(TamrelUnit3Pages, OrderOfThreeNumbersKeepsTheEndOfTheArrowRowForItsLastNote) {
  const Replay r = Item(7, 7);
  // The right arrow starts at 662 and the left at 618, leaving the stretch around the "0" label at
  // 626 clear. Each head uses the same two strokes as item 4's.
  ExpectInOrder(r.lines, {L(kWindowErase), TAnyPen(48, 18, 0, "問題　0,-3,+2の大小を不等号で表しなさい。"),
                          SignedLine(280), kKey, Disc(400, 280, 5), Disc(640, 280, 9), Disc(800, 280, 7), kKey,
                          T(44, 93, 0, "解答…"), After(44, "解答…", 93, 3, "-3<0<+2"), kKey,
                          After(44, "解答…-3<0<+2", 93, 3, "  (+2>0>-3)", 88), kKey,
                          T(48, 168, 5, "注…小さい順か、大きい順に並べて書く。"), kKey, T(626, 370, 3, "0"),
                          T(992, 370, 3, "正の数"), Shaft(662, 970, 390, 3), L("line 938 406 970 390 c=3 w=12"),
                          T(156, 370, 3, "負の数"), Shaft(618, 310, 390, 5), L("line 342 374 310 390 c=5 w=12"), kKey,
                          T(48, 445, 5, "注…正の数は０より大きく、負の数は０より小さい"), kKey,
                          T(44, 570, 7, "教科書P24 問3、問4　をしなさい。"), L(kItemLine)});
  // The pen goes back to 3 after the arrows: the key wait's box is drawn at 3 whatever came before.
  EXPECT_NE(Find(r.lines, L("line 342 406 310 390 c=5 w=12"), 0), -1);
}

TEST(TamrelUnit3Pages, OrderAnswersOfPage24ShowQuestionFourWithItsHeading) {
  const Replay r = Item(8, 4);
  // Four keys: one before each of 問3's three answers and one before 問4, whose heading and answer
  // come together.
  ExpectInOrder(r.lines, {L(kPageErase), T(40, 90, 3, "問3 解答"), kKey, T(160, 150, 0, "(1)"),
                          After(160, "(1)", 150, 5, "-3<-2  "), kKey, After(160, "(1)-3<-2  ", 150, 0, "(2)"),
                          After(160, "(1)-3<-2  (2)", 150, 5, "-2<0<+1"), kKey, T(160, 210, 0, "(3)"),
                          After(160, "(3)", 210, 5, "-4<-1<+3"), kKey, T(40, 300, 3, "問4 解答"),
                          TAnyPen(160, 360, 5, "-3<-2<+4"), L(kItemLine)});
}

TEST(TamrelUnit3Pages, AbsoluteValueExplainedWithArcsFromTheOrigin) {
  const Replay r = Item(9, 15);
  const char* const a = "点Aと等しい点…";
  const std::string ab = std::string(a) + "-5";
  // The B sentence starts 88 past the end of A's finished sentence, "-5" included, so its x
  // depends on the measured width of that whole string.
  const float bAt = replay::After(44, ab.c_str()) + 88;
  const char* const def = "絶対値…数に対応する点と原点との距離";
  // Only single dots of the arcs are matched here. Their full runs, apexes and labels are checked
  // by the last test.
  ExpectInOrder(r.lines,
                {L(kWindowErase + " w=5"), T(48, 18, 0, "課題　数直線上で、原点との距離が、点A,Bと"),
                 T(180, 78, 0, "等しい点に対応する数をいいなさい。"), SignedLine(340), Disc(1040, 340, 7),
                 T(1018, 280, 7, "A"), Disc(400, 340, 9), T(378, 280, 9, "B"), kKey, T(44, 153, 0, a), kKey,
                 L("circle 1040 340 0.5 c=7 fill=1 w=5"), kKey, L("circle 640 340.0002 0.5 c=7"), kKey,
                 Disc(240, 340, 7), kKey, After(44, a, 153, 3, "-5"), kKey, T(bAt, 153, 0, "点Bと等しい点…"), kKey,
                 L("circle 640 340.00006 0.5 c=9"), kKey, L("circle 880 340 0.5 c=9"), kKey, Disc(880, 340, 9), kKey,
                 TAnyPen(replay::After(bAt, "点Bと等しい点…"), 153, 3, "+3"), kKey, T(48, 453, 3, "絶対値"),
                 After(48, "絶対値", 453, 0, "…数に対応する点と原点との距離"), After(48, def, 453, 5, "(符号はつけない)"),
                 kKey, TAnyPen(48, 528, 0, "+3の絶対値…"), kKey, After(48, "+3の絶対値…", 528, 3, "3　　"), kKey,
                 After(48, "+3の絶対値…3　　", 528, 0, "-3の絶対値…"), kKey,
                 After(48, "+3の絶対値…3　　-3の絶対値…", 528, 3, "3　　"), L(kItemLine)});
}

TEST(TamrelUnit3Pages, AbsoluteValueAnswersDrawTheLineOnlyWithAnswerThree) {
  const Replay r = Item(10, 10);
  const char* const row = "解答…(1)8 (2)10 (3)";
  // The index ExpectInOrder returns for this sequence serves below both as the end of the slice
  // searched for the line and as the start of the second search.
  const int three = ExpectInOrder(
      r.lines, {L(kWindowErase), T(48, 18, 0, "問5　次の数の絶対値をいいなさい。"),
                TAnyPen(92, 88, 0, "(1)+8 (2)-10 (3)+2.5 (4)-ﾀ1/3ﾀ"), kKey, T(44, 163, 0, "解答…(1)"),
                After(44, "解答…(1)", 163, 3, "8"), kKey, After(44, "解答…(1)8", 163, 0, " (2)"),
                After(44, "解答…(1)8 (2)", 163, 3, "10"), kKey, After(44, "解答…(1)8 (2)10", 163, 0, " (3)")});
  EXPECT_EQ(Count(std::vector<std::string>(r.lines.begin(), r.lines.begin() + three), "line 60 340 "), 0u);
  // 2.5 stands at 640 + 2.5×80 = 840, and -1/3 at 640 − 80/3 ≈ 613.3333, each with its arc to the
  // origin.
  ExpectInOrder(r.lines,
                {SignedLine(340), kKey, L("circle 840 340 15 c=7 fill=1 w=5"), kKey, L("circle 840 340 0.5 c=7"), kKey,
                 After(44, row, 163, 3, "2.5"), kKey, After(44, "解答…(1)8 (2)10 (3)2.5", 163, 0, " (4)"), kKey,
                 L("circle 613.3333 340 15 c=9 fill=1 w=5"), kKey, L("circle 640 340.0001 0.5 c=9"), kKey,
                 After(44, "解答…(1)8 (2)10 (3)2.5 (4)", 163, 3, "ﾀ1/3ﾀ"), L(kItemLine)},
                three);
}

TEST(TamrelUnit3Pages, NumbersOfAGivenAbsoluteValueShareOneLine) {
  const Replay r = Item(11, 11);
  const char* const q1 = "Q1 ";
  // Both questions share the line at y 220: 2 and 5 at 800 and 1040, then -2 and -5 at 480 and
  // 240. The Q2 heading follows Q1's note with no key wait between them.
  ExpectInOrder(
      r.lines,
      {L(kWindowErase), T(48, 18, 3, q1), After(48, q1, 18, 0, "絶対値が2,5である正の数をいいなさい。"), SignedLine(220),
       kKey, Disc(800, 220, 7), L("circle 800 220 0.5 c=7"), Disc(1040, 220, 9), L("circle 1040 220 0.5 c=9"), kKey,
       T(44, 93, 0, "解答…"), After(44, "解答…", 93, 3, "+2,+5"), kKey,
       After(44, "解答…+2,+5", 93, 5, " （正の数は絶対値が大きいほど大きい）"), T(48, 333, 3, "Q2 "),
       After(48, "Q2 ", 333, 0, "絶対値が2,5である負の数をいいなさい。"), kKey, Disc(480, 220, 7),
       L("circle 640 220.00006 0.5 c=7"), Disc(240, 220, 9), L("circle 640 220.00012 0.5 c=9"), kKey, T(44, 393, 0, "解答…"),
       After(44, "解答…", 393, 3, "-2,-5"), kKey, After(44, "解答…-2,-5", 393, 5, " （負の数は絶対値が大きいほど小さい）"),
       kKey, T(44, 453, 7, "教科書P25 問6、問7　をしなさい。"), kKey, T(44, 503, 0, "問6解答…"),
       After(44, "問6解答…", 503, 5, "+7,-7"), kKey, T(44, 573, 0, "問7解答…(1)"),
       After(44, "問7解答…(1)", 573, 5, "-49<-36"), kKey, After(44, "問7解答…(1)-49<-36", 573, 0, " (2)"),
       After(44, "問7解答…(1)-49<-36 (2)", 573, 5, "-0.8<-0.12"), kKey,
       After(44, "問7解答…(1)-49<-36 (2)-0.8<-0.12", 573, 0, " (3)"),
       After(44, "問7解答…(1)-49<-36 (2)-0.8<-0.12 (3)", 573, 5, "-ﾀ7/6ﾀ<-1"), L(kItemLine)});
}

// ---- the distance arcs

namespace {

// One dot of an arc: its position and colour as parsed from a log line.
struct Dot {
  float x, y;
  int c;
};

// The runs of arc dots in a log (a dot is a disc of radius 0.5), each with the text drawn right
// after it, when there is one.
struct DrawnArc {
  std::vector<Dot> dots;
  float labelX = 0, labelY = 0;
  bool labelled = false;
};

// Walks the log once, keeping in inArc whether the previous line extended a run. That decides
// whether a dot opens a new arc and whether a text may label one.
std::vector<DrawnArc> ArcsOf(const std::vector<std::string>& lines) {
  std::vector<DrawnArc> arcs;
  bool inArc = false;
  for (const std::string& l : lines) {
    float x, y, r;
    int c;
    // Filled discs of radius 15 fail the 0.5 test, so only arc dots extend a run. A dot after any
    // line that ended the run opens a new arc.
    if (std::sscanf(l.c_str(), "circle %f %f %f c=%d", &x, &y, &r, &c) == 4 && r == 0.5f) {
      if (!inArc) arcs.emplace_back();
      arcs.back().dots.push_back({x, y, c});
      inArc = true;
    } else if (inArc && std::sscanf(l.c_str(), "text %f %f", &x, &y) == 2) {
      // The run stays open here, so the next on-page text is still taken as the label.
      if (y >= 1800) continue;  // the label measured below the page first
      arcs.back().labelX = x;
      arcs.back().labelY = y;
      arcs.back().labelled = true;
      inArc = false;
    } else {
      inArc = false;
    }
  }
  return arcs;
}

}  // namespace

TEST(TamrelUnit3Pages, DistanceArcsRiseAboveTheLineWithTheirDotsApexesAndLabels) {
  struct Expected {
    float firstX, lastX;  // the chord's ends in the order the dots run
    size_t dots;
    int colour;
    float apexX, apexY;
    bool labelled;
    float labelX, labelY;
  };
  struct Page {
    int item, keys;
    float lineY;
    std::vector<Expected> arcs;
  };
  // Apex x is the chord's midpoint, e.g. (1040 + 640) / 2 = 840. Each label in item 9 sits 13.5
  // left of and 44 above its apex, as 826.5 and 216 for the first arc.
  const Page pages[] = {
      {9, 15, 340,
       {{1040, 640, 181, 7, 840, 260, true, 826.5f, 216},
        {640, 240, 181, 7, 440, 260, true, 426.5f, 216},
        {640, 400, 121, 9, 520, 316, true, 506.5f, 272},
        {880, 640, 121, 9, 760, 316, true, 746.5f, 272}}},
      {10, 10, 340, {{840, 640, 181, 7, 740, 308, false, 0, 0}, {640, 613.3333f, 181, 9, 626.6667f, 308, false, 0, 0}}},
      {11, 11, 220,
       {{800, 640, 181, 7, 720, 196, false, 0, 0},
        {1040, 640, 181, 9, 840, 172, false, 0, 0},
        {640, 480, 181, 7, 560, 196, false, 0, 0},
        {640, 240, 181, 9, 440, 172, false, 0, 0}}},
  };
  for (const Page& p : pages) {
    const auto arcs = ArcsOf(Item(p.item, p.keys).lines);
    // Asserted so a count mismatch stops this item before arcs[k] and p.arcs[k] are paired.
    ASSERT_EQ(arcs.size(), p.arcs.size()) << p.item;
    for (size_t k = 0; k < arcs.size(); ++k) {
      const DrawnArc& a = arcs[k];
      const Expected& e = p.arcs[k];
      const std::string what = "item " + std::to_string(p.item) + " arc " + std::to_string(k + 1);
      // Asserted so that front(), back() and the middle index below refer to a run of the expected
      // length.
      ASSERT_EQ(a.dots.size(), e.dots) << what;
      EXPECT_NEAR(a.dots.front().x, e.firstX, 0.01) << what;
      EXPECT_NEAR(a.dots.back().x, e.lastX, 0.01) << what;
      // The middle dot of an odd run, index 90 of 181 or 60 of 121, is where the arc reaches its
      // apex.
      const Dot& apex = a.dots[a.dots.size() / 2];
      EXPECT_NEAR(apex.x, e.apexX, 0.01) << what;
      EXPECT_NEAR(apex.y, e.apexY, 0.01) << what;
      for (const Dot& d : a.dots) {
        EXPECT_EQ(d.c, e.colour) << what;
        EXPECT_LE(d.y, p.lineY + 0.01) << what;  // above the line, whichever side the point is on
      }
      EXPECT_EQ(a.labelled, e.labelled) << what;
      if (e.labelled) {
        EXPECT_NEAR(a.labelX, e.labelX, 0.01) << what;
        EXPECT_NEAR(a.labelY, e.labelY, 0.01) << what;
      }
    }
  }
}
