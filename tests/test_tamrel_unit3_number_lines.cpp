// Tamrel unit 3's number lines and movable point on their own: the two lines' strokes, labels,
// pens and geometry; the three key loops as a table of key sequences and the x they end on; the
// value texts of both lines; which choices the value displays record.

#include <cmath>
#include <string>
#include <vector>

#include "lessons/tamrel/number_order.h"
#include "platform/canvas.h"
#include "render/rich_text.h"
#include "tests/plain_painter.h"
#include "tests/replay_moments.h"

namespace {

using Tamrel = Started<TamrelState>;
using replay::Repeat;

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST(TamrelNumberLines, HalfLineStandsAtY240WithItsHalfTicksInThePenInForce) {
  for (float pen : {2.0f, 5.0f}) {
    Tamrel h;
    h.s.t0014_a(31) = 400;  // ignored: the half line always stands at 240
    h.rt.SetDrawWidth(pen);
    DrawHalfNumberLine(h.s);
    const auto lines = h.LogLines();
    const std::string w = " w=" + std::to_string(static_cast<int>(pen));
    ASSERT_GE(lines.size(), 16u);
    for (int k = 0; k <= 14; ++k) {
      const std::string x = std::to_string(640 + 40 * k);
      EXPECT_EQ(lines[k], "line " + x + " 230 " + x + " 250 c=0" + w);
    }
    EXPECT_EQ(lines[15], "line 640 240 1220 240 c=0 w=4");  // nothing left of the origin
    int at = 16;
    for (int k = 0; k <= 7; ++k) {
      const float x = 640 + 80 * static_cast<float>(k);
      const std::string xs = std::to_string(static_cast<int>(x));
      EXPECT_EQ(lines[at], "line " + xs + " 225 " + xs + " 255 c=0 w=4");
      const std::string label = pf::ToCp932(std::to_string(k));  // not through J, which keeps literals
      at = FindText(lines, x - 12, 265, 0, label, at);
      ASSERT_GE(at, 0) << k;
      at += static_cast<int>(TextOps(x - 12, 265, 0, label).size());
    }
    EXPECT_EQ(h.rt.GetDrawWidth(), 2);
    EXPECT_EQ(h.s.t0014_a(31), 240);
    EXPECT_EQ(h.s.GY5_a(31), 80);
    EXPECT_EQ(h.s.GY5_a(32), 640);
    EXPECT_EQ(h.s.GY5_a(33), 1200);
    EXPECT_EQ(h.s.TITLE_sa(1), "0");
    EXPECT_EQ(h.s.TITLE_sa(8), "7");
  }
}

TEST(TamrelNumberLines, SignedLineTakesItsYFromTheCallerAndZeroMeans240) {
  struct Case {
    float asked, drawn;
  };
  for (const Case c : {Case{0, 240}, Case{220, 220}, Case{400, 400}}) {
    Tamrel h;
    h.rt.SetDrawWidth(2);
    h.s.t0014_a(31) = c.asked;
    DrawSignedNumberLine(h.s);
    EXPECT_EQ(h.s.t0014_a(31), c.drawn);
    const auto lines = h.LogLines();
    const auto y = [&](float dy) { return std::to_string(static_cast<int>(c.drawn + dy)); };
    // Pen 5 before anything: half ticks only between the units, then the axis 20 beyond both ends.
    EXPECT_EQ(lines[0], "line 120 " + y(-10) + " 120 " + y(10) + " c=0 w=5");
    EXPECT_EQ(lines[13], "line 1160 " + y(-10) + " 1160 " + y(10) + " c=0 w=5");
    EXPECT_EQ(lines[14], "line 60 " + y(0) + " 1220 " + y(0) + " c=0 w=5");
    EXPECT_EQ(lines[15], "line 80 " + y(-15) + " 80 " + y(15) + " c=0 w=5");
    // Each label centred under its tick: two characters 27 left of it, the lone "0" 14.
    replay::ExpectInOrder(lines, {replay::TAnyPen(53, c.drawn + 25, 0, "-7"), replay::TAnyPen(626, c.drawn + 25, 0, "0"),
                          replay::TAnyPen(1173, c.drawn + 25, 0, "+7")});
    EXPECT_EQ(h.rt.GetDrawWidth(), 5);
    EXPECT_EQ(h.s.TITLE_sa(1), "-7");
    EXPECT_EQ(h.s.TITLE_sa(8), "0");
    EXPECT_EQ(h.s.TITLE_sa(15), "+7");
    EXPECT_EQ(h.s.GY5_a(31), 80);
    EXPECT_EQ(h.s.GY5_a(33), 1200);
  }
}

TEST(TamrelMovablePoint, KeySequencesEndOnTheirX) {
  enum Loop { kHalf, kLeftOfZero, kSigned };
  struct Case {
    Loop loop;
    std::string keys;
    float x;
  };
  const Case cases[] = {
      {kHalf, "{enter}", 640},
      {kHalf, Repeat("{right}", 14) + "{enter}", 1200},
      {kHalf, Repeat("{right}", 15) + "{enter}", 640},  // past 7: back to the origin
      {kHalf, "{left}{enter}", 640},                    // not left of 0 on this loop
      {kHalf, "{right}{right}{right}{left}{left}{left}{left}{enter}", 640},
      {kHalf, "{right} a{right}{enter}", 720},  // other keys move nothing
      {kLeftOfZero, Repeat("{left}", 4) + "{enter}", 480},
      {kLeftOfZero, Repeat("{left}", 14) + "{enter}", 80},
      {kLeftOfZero, Repeat("{left}", 15) + "{enter}", 640},
      {kLeftOfZero, Repeat("{left}", 16) + "{enter}", 600},
      {kLeftOfZero, Repeat("{right}", 15) + "{enter}", 640},
      {kSigned, Repeat("{left}", 14) + "{enter}", 80},
      {kSigned, Repeat("{left}", 15) + "{enter}", 640},
      {kSigned, Repeat("{right}", 14) + "{enter}", 1200},
      {kSigned, Repeat("{right}", 15) + "{right}{enter}", 680},
      {kSigned, "{right}{right}{right}{left}{enter}", 720},
  };
  for (const Case& c : cases) {
    Tamrel h(c.keys);
    for (int k = 1; k <= 4; ++k) h.s.GX3_a(k) = 30;
    if (c.loop == kSigned) {
      h.s.t0014_a(31) = 240;
      DrawSignedNumberLine(h.s);
    } else {
      DrawHalfNumberLine(h.s);
    }
    h.s.GY5_a(1) = h.s.GY5_a(32);
    if (c.loop == kHalf) MovePointOnHalfLine(h.s);
    if (c.loop == kLeftOfZero) MovePointLeftOfZero(h.s);
    if (c.loop == kSigned) MovePointOnSignedLine(h.s);
    EXPECT_EQ(h.s.GY5_a(1), c.x) << c.loop << " " << c.keys;
  }
}

TEST(TamrelMovablePoint, ValueTextsOnBothLines) {
  struct Case {
    float v;
    const char* half;
    const char* signedText;
  };
  const Case cases[] = {{0, "0", "0"},           {0.5f, "0.5", "+0.5"}, {-0.5f, "-0.5", "-0.5"},
                        {2, "2", "+2"},          {3.5f, "3.5", "+3.5"}, {7, "7", "+7"},
                        {-3.5f, "-3.5", "-3.5"}, {-7, "-7", "-7"},      {6.5f, "6.5", "+6.5"}};
  Tamrel h;
  for (const Case& c : cases) {
    EXPECT_EQ(HalfLineValueText(h.s, c.v), c.half) << c.v;
    EXPECT_EQ(SignedLineValueText(h.s, c.v), c.signedText) << c.v;
  }
}

// The value displays: the chosen point's disc and value, T(1) and A1$(1), and only an exact hit of
// the line's own targets recorded.
TEST(TamrelMovablePoint, ValueDisplaysRecordOnlyTheirOwnTargets) {
  struct Case {
    bool signedLine;
    float v;
    std::vector<float> record;  // GX3(1..4) afterwards, from all hidden
  };
  const Case cases[] = {
      {false, 2, {2, 30, 30, 30}},    {false, 3.5f, {30, 3.5f, 30, 30}}, {false, 2.5f, {30, 30, 30, 30}},
      {false, -2, {30, 30, 30, 30}},  {true, -2, {30, 30, -2, 30}},      {true, -3.5f, {30, 30, 30, -3.5f}},
      {true, 2, {30, 30, 30, 30}},    {true, 3.5f, {30, 30, 30, 30}},    {true, -0.5f, {30, 30, 30, 30}},
  };
  for (const Case& c : cases) {
    Tamrel h;
    for (int k = 1; k <= 4; ++k) h.s.GX3_a(k) = 30;
    h.s.t0014_a(31) = 240;
    if (c.signedLine)
      DrawSignedNumberLine(h.s);
    else
      DrawHalfNumberLine(h.s);
    h.s.GY5_a(1) = 640 + 80 * c.v;
    h.ResetLog();
    if (c.signedLine)
      ShowSignedLinePointValue(h.s);
    else
      ShowHalfLinePointValue(h.s);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(h.s.GX3_a(k), c.record[k - 1]) << c.v << " k " << k;
    EXPECT_EQ(h.s.T_a(1), c.v);
    const std::string text = c.signedLine ? SignedLineValueText(h.s, c.v) : HalfLineValueText(h.s, c.v);
    EXPECT_EQ(h.s.A1_sa(1), text);
    const auto lines = h.LogLines();
    // The whole band goes first, from 90 above the line on both lines.
    EXPECT_EQ(replay::WithoutPen(lines[0]), "fill 20 150 1260 320 c=15 f=15");
    const std::string pen = c.signedLine ? " w=5" : " w=2";
    const std::string disc = "circle " + std::to_string(static_cast<int>(640 + 80 * c.v)) + " 240 15 c=5 fill=1" + pen;
    const float x = 640 + 80 * c.v;
    EXPECT_TRUE(Has(lines, disc)) << disc;
    h.s.A_s = text;
    MeasureRichText(h.s);
    EXPECT_GE(replay::Find(lines, replay::TAnyPen(x - h.s.N / 2, 150, 5, text), 0), 0) << c.v;
  }
}

TEST(TamrelMovablePoint, ClosingPicturesMarkEveryTargetOfTheirLine) {
  Tamrel h;
  for (int k = 1; k <= 4; ++k) h.s.GX3_a(k) = 30;
  DrawHalfNumberLine(h.s);
  h.ResetLog();
  ShowHalfLineTargets(h.s);
  EXPECT_EQ(h.LogLines()[0], "fill 20 140 1260 320 c=15 f=15 w=2");
  replay::ExpectInOrder(h.LogLines(), {replay::L("circle 800 240 15 c=5 fill=1 w=2"), replay::TAnyPen(786.5f, 150, 5, "2"),
                               replay::L("circle 920 240 15 c=5 fill=1 w=2"), replay::TAnyPen(920 - replay::After(0, "3.5") / 2, 150, 5, "3.5")});
  EXPECT_EQ(h.s.GX3_a(1), 2);
  EXPECT_EQ(h.s.GX3_a(2), 3.5f);
  EXPECT_EQ(h.s.GX3_a(3), 30);

  // The signed picture keeps what the record holds for 2 and 3.5 and sets -2 and -3.5.
  h.s.GX3_a(2) = 30;
  h.ResetLog();
  ShowSignedLineTargets(h.s);
  const auto lines = h.LogLines();
  replay::ExpectInOrder(lines, {replay::L("circle 800 240 15 c=5 fill=1 w=5"), replay::TAnyPen(773, 150, 5, "+2"),
                        replay::L("circle 3040 240 15 c=5 fill=1 w=5"), replay::L("circle 480 240 15 c=5 fill=1 w=5"),
                        replay::TAnyPen(453, 150, 5, "-2"), replay::L("circle 360 240 15 c=5 fill=1 w=5")});
  EXPECT_EQ(h.s.GX3_a(2), 30);
  EXPECT_EQ(h.s.GX3_a(3), -2);
  EXPECT_EQ(h.s.GX3_a(4), -3.5f);
}

// Enter at once in a later attempt leaves the loop without erasing its band; the value display's
// own erase must then take the previous value whole, glyph tops 90 above the line included.
TEST(TamrelMovablePoint, AValueShownOnAnEarlierAttemptLeavesNoSliver) {
  Tamrel h(Repeat("{right}", 10) + "{enter}{enter}");
  for (int k = 1; k <= 4; ++k) h.s.GX3_a(k) = 30;
  for (int attempt = 0; attempt < 2; ++attempt) {
    DrawHalfNumberLine(h.s);
    h.s.GY5_a(1) = h.s.GY5_a(32);
    MovePointOnHalfLine(h.s);
    ShowHalfLinePointValue(h.s);
  }
  EXPECT_EQ(h.s.GY5_a(1), 640);
  // Render the page and look where the first attempt's "5" stood above x 1040.
  const plain::Image page = plain::Redraw(h.rt.canvas(), 1.0);
  int inked = 0;
  for (int y = 140; y < 200; ++y)
    for (int x = 1000; x < 1080; ++x)
      if (page.At(x, y) != 0xFFFFFF) ++inked;
  EXPECT_EQ(inked, 0);
}
