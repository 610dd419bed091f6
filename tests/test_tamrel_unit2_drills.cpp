// Tamrel unit 2's two drills: the temperature rise and fall on three thermometers and the
// movements east and west of A. Their figures on the draw log, and over several times of day the
// agreement of the numbers that the columns, arrows and texts show.
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "lessons/tamrel/opposite_quantities.h"
#include "platform/text.h"
#include "tests/replay_moments.h"

namespace {

using namespace replay;
using Tamrel = Started<TamrelState>;

// Each replay test runs once per time here, from midnight to the last second of the day. The
// checks read the drills' numbers back off the log and test them against ranges, so they hold
// whatever values each time leads to.
const char* const kTimes[] = {"00:00:00", "06:59:01", "12:00:00", "14:22:48", "19:05:33", "23:59:59"};
// This is the whole-screen white fill that opens each example, so its log positions split a run
// into examples.
const std::string kExampleErase = "fill 0 0 1320 1300 c=15 f=15";

// The int cast truncates toward zero, so 19.9 gives "19" and -3.5 gives "-3". Log coordinates and
// the numbers in the texts are built with it.
std::string Whole(float v) { return std::to_string(static_cast<int>(v)); }

// The top of the column of the thermometer at left x x0 drawn after line `from`, or -1.
float ColumnTop(const std::vector<std::string>& lines, float x0, int from, int* at = nullptr) {
  // For x0 836 the tube is "fill 884 40 900 550 c=14 f=14". The search for the column starts after
  // this line because the bulb's "fill 884 550 900 582" shares the column's prefix and comes
  // earlier.
  const std::string tube = "fill " + Whole(x0 + 48) + " 40 " + Whole(x0 + 64) + " 550 c=14 f=14";
  const int column =
      FirstAfter(lines, "fill " + Whole(x0 + 48) + " 550 " + Whole(x0 + 64) + " ", FirstAfter(lines, tube, from));
  // The optional out-parameter gives callers the column's log index, so they can order it against
  // other lines. It is negative when nothing matched.
  if (at) *at = column;
  float top = -1;
  // The two %*f skip the x coordinates, and the fourth number is the mercury's upper y. A top of
  // 370 is (550 - 370) / 15 = 12 degrees. If no column was found, the result stays -1.
  if (column >= 0) std::sscanf(lines[column].c_str(), "fill %*f 550 %*f %f", &top);
  return top;
}

}  // namespace

TEST(TamrelTemperatureDrill, ReferenceThermometerDrawsItsLineAndLabelsAndTheColumnItsLevel) {
  Tamrel h;
  h.rt.SetDrawWidth(2);
  // GY5_a(31) is the thermometer's left x. 836 puts the tube at 884..900 and the frame at
  // 852..932.
  h.s.GY5_a(31) = 836;
  // T_a(1) sets the reference line at 550 - 15 * 12 = 370, and T_a(10) then sets the mercury to
  // the same level.
  h.s.T_a(1) = 12;
  h.s.A1_sa(1) = pf::J("現在の");
  h.s.A1_sa(2) = pf::J("気温");
  DrawReferenceThermometer(h.s);
  h.s.T_a(10) = 12;
  ShowMercuryLevel(h.s);
  const auto lines = h.LogLines();
  ExpectInOrder(lines, {L("fill 852 10 932 630 c=13 f=12 w=2"), L("circle 892 582 32 c=15 fill=1 f=5 w=2"),
                        L("fill 884 550 900 582 c=5 f=5 w=2"), L("line 868 40 916 40 c=15 w=5"),
                        L("line 868 535 916 535 c=15 w=5"), L("fill 884 20 900 550 c=14 f=14 w=5"),
                        L("line 792 370 976 370 c=9 w=8"), T(704, 282, 0, "現在の"), T(704, 326, 0, "気温"),
                        L("fill 884 40 900 550 c=14 f=14 w=5"), L("fill 884 550 900 370 c=5 f=5 w=5")});
  EXPECT_EQ(Count(lines, "line 868 "), 34u);
  // The thermometer leaves pen 5 in force, and t0014_a(35) keeps the reference line's y of 370.
  EXPECT_EQ(h.rt.GetDrawWidth(), 5);
  EXPECT_EQ(h.s.YMOTO, 0);
  EXPECT_EQ(h.s.t0014_a(35), 370);
  // Rise 7 and fall 5 from 12: the columns of the other two thermometers.
  for (const auto& [x0, t, top] : {std::tuple{968.0f, 19.0f, "265"}, std::tuple{1100.0f, 7.0f, "445"}}) {
    h.ResetLog();
    h.s.GY5_a(31) = x0;
    h.s.A1_sa(1) = "";
    h.s.A1_sa(2) = "";
    DrawReferenceThermometer(h.s);
    h.s.T_a(10) = t;
    ShowMercuryLevel(h.s);
    const auto more = h.LogLines();
    EXPECT_EQ(Count(more, "text "), 0u) << "an empty label draws nothing";
    EXPECT_EQ(Count(more, "line " + Whole(x0 - 44) + " 370 " + Whole(x0 + 140) + " 370 c=9 w=8"), 1u);
    // The mercury fill is the last thing logged.
    EXPECT_EQ(more.back(), "fill " + Whole(x0 + 48) + " 550 " + Whole(x0 + 64) + " " + top + " c=5 f=5 w=5");
  }
}

TEST(TamrelTemperatureDrill, ColumnsReferenceLinesAndTextsNameTheSameNumbers) {
  for (const char* time : kTimes) {
    SCOPED_TRACE(time);
    // The drill is item 4. The prompt after each example gets 2, 1/0, nothing and then 1, and only
    // the 1 ends the drill, so four examples are expected.
    const Replay r = Waiting("tamrel", "2{enter}4{enter}xx2{enter}xx1/0{enter}xx{enter}xx1{enter}x", time);
    const auto erases = Indices(r.lines, kExampleErase);
    ASSERT_EQ(erases.size(), 4u);
    for (int erase : erases) {
      // key is the first key wait after the third thermometer's frame, which starts at 1100 + 16 =
      // 1116.
      int third = -1, key = FirstAfter(r.lines, kKeyWaitBox, FirstAfter(r.lines, "fill 1116 10 1196 630", erase));
      // Degrees are read from the top, as (550 - top) / 15. A missing column gives (550 + 1) / 15,
      // about 36.7, so the range check fails.
      const float now = (550 - ColumnTop(r.lines, 836, erase)) / 15;
      const float risen = (550 - ColumnTop(r.lines, 968, erase)) / 15;
      const float fallen = (550 - ColumnTop(r.lines, 1100, erase, &third)) / 15;
      EXPECT_GT(third, key) << "the third column only after the key";
      EXPECT_TRUE(now >= 10 && now <= 19 && now == std::floor(now)) << now;
      const float rise = risen - now, fall = now - fallen;
      EXPECT_TRUE(rise >= 5 && rise <= 9) << rise;
      EXPECT_TRUE(fall >= 3 && fall <= 7) << fall;
      // The current temperature sets all three reference lines, the redrawn third one's too.
      const std::string y = Whole(550 - 15 * now);
      for (float x0 : {836.0f, 968.0f, 1100.0f, 1100.0f})
        EXPECT_GE(FirstAfter(r.lines, "line " + Whole(x0 - 44) + " " + y + " " + Whole(x0 + 140) + " " + y + " c=9 w=8",
                             erase),
                  0);
      ExpectInOrder(r.lines,
                    {T(44, 30, 0, pf::J("気温が現在より") + Whole(rise) + pf::J("℃高く")), T(44, 100, 0, "なることを"),
                     TAnyPen(After(44, "なることを"), 100, 3, "+" + Whole(rise) + pf::J("℃")),
                     TAnyPen(44, 190, 3, "-" + Whole(fall) + pf::J("℃")), L(kKeyWaitBox), L(kKeyWaitBox),
                     T(44, 330, 5, pf::J("気温が現在より") + Whole(fall) + pf::J("℃低くなること。")), L(kNextStepBox)},
                    erase);
    }
    // The textbook question and its answer follow only the last example.
    ExpectInOrder(r.lines,
                  {T(40, 500, 7, "教科書P21 問4 をしなさい。"), L(kKeyWaitBox), T(40, 590, 0, "解答…"),
                   T(After(40, "解答…"), 590, 5, "気温が現在より3℃低くなること"), L(kItemLine)},
                  erases.back());
  }
}

TEST(TamrelEastWestMovement, LineArrowsAndAnEndBeyondTheLine) {
  Tamrel h;
  DrawEastWestLine(h.s);
  ExpectInOrder(h.LogLines(), {L("line 60 240 1220 240 c=0 w=5"), L("line 80 225 80 255 c=0 w=5"),
                               L("line 1200 225 1200 255 c=0 w=5"), T(58, 164, 3, "西"), T(1178, 164, 3, "東"),
                               L("circle 640 240 10 c=7 fill=1 w=5"), T(618, 272, 3, "A")});
  // Sixteen strokes make up the axis, its ticks and its end marks. The 329 kept in t0014_a(33) is
  // where the later test's per-question erase starts.
  EXPECT_EQ(Count(h.LogLines(), "line "), 16u);
  EXPECT_EQ(h.s.t0014_a(33), 329);
  // East in colour 3, west in colour 5, the head at the end of the movement, 25 above the line.
  for (const auto& [end, colour] : {std::pair{1200.0f, 3}, std::pair{80.0f, 5}}) {
    h.ResetLog();
    h.s.GY5_a(1) = end;
    DrawMovementArrow(h.s);
    ExpectInOrder(h.LogLines(), {L("line 640 215 " + Whole(end) + " 215 c=" + std::to_string(colour) + " w=12"),
                                 L("line 60 240 1220 240 c=0 w=5")});
  }
  // An end beyond the line goes back to A: an arrow of no length draws nothing.
  for (float end : {1280.0f, 0.0f}) {
    h.ResetLog();
    h.s.GY5_a(1) = end;
    DrawMovementArrow(h.s);
    EXPECT_EQ(h.s.GY5_a(1), 640);
    EXPECT_EQ(Count(h.LogLines(), "line 640 215 "), 0u);
    EXPECT_EQ(h.rt.GetDrawWidth(), 5);
  }
}

TEST(TamrelEastWestMovement, ArrowAndAnswerMatchTheQuestionsSignAndDistance) {
  bool east = false, west = false;
  for (const char* time : kTimes) {
    SCOPED_TRACE(time);
    // This is item 5. The six x keys step through the explanation, and the four answers that
    // follow 2, 0 and nothing go on to another question. 3/0 is 0 and goes on, and only the 1 ends
    // the item.
    const Replay r = Waiting(
        "tamrel", "2{enter}5{enter}" + Repeat("x", 6) + "xx2{enter}xx0{enter}xx{enter}xx3/0{enter}xx1{enter}", time);
    // The explanation: +5m east in colour 3, -3m west in colour 5, both arrows still there at the
    // first question.
    const int intro =
        ExpectInOrder(r.lines, {T(44, 30, 0, "地点Aから東に"), L("line 640 215 1040 215 c=3 w=12"),
                                T(44, 100, 0, "地点Aから西に"), L("line 640 215 400 215 c=5 w=12"),
                                T(After(44, "地点Aから西に3m移動することは、-3m"), 100, 0, "と表せる。")});
    // Each question starts by erasing from y 329 down, so five erases mean five questions.
    const auto passes = Indices(r.lines, "fill 0 329 1320 1629 c=15 f=15");
    ASSERT_EQ(passes.size(), 5u);
    EXPECT_GT(passes[0], intro);
    for (int pass : passes) {
      const int figure = FirstAfter(r.lines, "fill 20 160 1260 320 c=15 f=15", pass);
      const int arrow = FirstAfter(r.lines, "line 640 215 ", figure);
      ASSERT_GE(arrow, 0);
      float end = 0;
      int colour = 0;
      ASSERT_EQ(std::sscanf(r.lines[arrow].c_str(), "line 640 215 %f 215 c=%d", &end, &colour), 2);
      // Every 80 pixels from A is one metre. For example, end 1040 gives 5 and end 400 gives 3.
      const float metres = std::fabs(end - 640) / 80;
      EXPECT_TRUE(metres >= 1 && metres <= 7 && metres == std::floor(metres)) << end;
      const bool toEast = end > 640;
      (toEast ? east : west) = true;
      EXPECT_EQ(colour, toEast ? 3 : 5);
      const std::string question = (toEast ? "+" : "-") + Whole(metres) + pf::J("m…");
      // The same arrow is drawn again after the figure's band is erased. That happens between the
      // question's key and the answer's key.
      ExpectInOrder(r.lines,
                    {T(44, 359, 0, "問　どんな移動を表していますか。"), TAnyPen(44, 429, 3, question), L(kKeyWaitBox),
                     L("fill 20 160 1260 320"), L(r.lines[arrow]), L(kKeyWaitBox),
                     // the answer goes on from the question, whatever the figure drew meanwhile
                     T(After(44, question), 429, 5,
                       pf::J(toEast ? "地点Aから東に" : "地点Aから西に") + Whole(metres) + pf::J("m移動すること")),
                     L(kNextStepBox)},
                    pass);
    }
    ExpectInOrder(r.lines, {L(kNextStepBox), T(40, 489, 7, "教科書P22 問5 をしなさい。"), L(kItemLine)}, passes.back());
  }
  EXPECT_TRUE(east && west);
}
