// Pelliq's pages called one at a time: the globals each leaves for what follows, and the
// cancellation strokes of the fraction drill placed where the renderer put the struck numbers.
#include <gtest/gtest.h>

#include <functional>

#include "platform/text.h"
#include "tests/test_pelliq_support.h"

using pf::J;

TEST(PelliqPages, LeaveTheirLayoutGlobalsAsTheLastLineLeftThem) {
  struct Case {
    const char* page;
    void (*show)(PelliqState&);
    const char* keys;
    float B1, B2, YMOTO, pen;
  } cases[] = {
      {"aims", ShowMultiplicationAims, "", 44, 435, 0, 3},
      // The table's last row is the example cell at y 360; its text colour is the answers'.
      {"sign table", ShowProductSignTable, "xxxxxxxx", 44, 360, 5, 5},
      {"answers 1, 2", ShowProductAnswersQ1Q2, "xxxxxxxxxx", 680, 600, 7, 3},
      {"answers 3", ShowProductAnswersQ3, "xxxxxx", 80, 390, 5, 3},
  };
  for (const auto& c : cases) {
    Started<PelliqState> t(c.keys);
    c.show(t.s);
    EXPECT_EQ(t.s.B1, c.B1) << c.page;
    EXPECT_EQ(t.s.B2, c.B2) << c.page;
    EXPECT_EQ(t.s.YMOTO, c.YMOTO) << c.page;
    EXPECT_EQ(t.rt.GetDrawWidth(), c.pen) << c.page;
  }
}

TEST(PelliqPages, SignTableKeepsTheBlanksPositions) {
  Started<PelliqState> t("xxxxxxxx");
  ShowProductSignTable(t.s);
  const float blanks[8][2] = {{484, 180}, {660, 180}, {484, 240}, {660, 240},
                              {484, 300}, {660, 300}, {484, 360}, {660, 360}};
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(t.s.GY5_a(k), blanks[k - 1][0]) << k;
    EXPECT_EQ(t.s.t0014_a(k), blanks[k - 1][1]) << k;
  }
}

namespace {

// The draw ops of `draw` on a fresh page at pen width 5, as the fraction drill draws.
std::string Drawn(const std::function<void(Started<PelliqState>&)>& draw) {
  Started<PelliqState> r;
  r.rt.SetDrawWidth(5);
  draw(r);
  return r.Log();
}

// A rich text at (x, y) in colour c with the fraction glyph rules on, as the strokes' numbers are.
std::string InFractionGlyphs(float x, float y, float c, const std::string& cp932) {
  return Drawn([&](Started<PelliqState>& r) {
    r.s.RTASKAI1 = 1;
    Say(r.s, x, y, c, cp932);
  });
}

}  // namespace

TEST(FractionProducts, StrokesStrikeTheNumbersWhereTheRendererPutThem) {
  // The worked case: p 3, q 2, the other factors 5 and 7 below and 3 and 4 above, the first
  // factor positive and the second negative: (+9/10)*(-8/21) = -12/35.
  int seed = -1;
  {
    Started<PelliqState> find;
    for (int k = 0; k < 200000 && seed < 0; ++k) {
      find.rt.Randomize(k);
      DrawFractionProduct(find.s);
      auto& T = find.s.T_a;
      if (find.s.t0014_a(1) == 3 && find.s.t0014_a(2) == 2 && T(35) == 5 && T(36) == 7 && T(37) == 3 &&
          T(38) == 4 && find.s.F_a(4) == 1 && find.s.F_a(5) == -1)
        seed = k;
    }
  }
  ASSERT_GE(seed, 0);
  Started<PelliqState> t("xxxxxx1{enter}");
  t.rt.Randomize(seed);
  ShowFractionProductDrill(t.s);
  const std::string log = t.Log();
  EXPECT_TRUE(Shows(log, 694, 110, 0, J("(+ﾀ9/10ﾀ)*(-ﾀ8/21ﾀ)"), 5));
  EXPECT_TRUE(Shows(log, 667, 210, 5, "=-", 5));

  // Where the renderer puts the parts of the one-fraction product.
  Started<PelliqState> r;
  r.rt.SetDrawWidth(5);
  Say(r.s, EndOf(667, "=-"), 210, 0, J("ﾀ9*8/10*21ﾀ"));
  EXPECT_NE(log.find(r.Log()), std::string::npos);
  const float numX = r.s.D1, numY = r.s.t0005, denX = r.s.BSEN, denY = r.s.TA5;
  // In fraction glyphs a digit advances 32 and "×" 38.
  struct Stroke {
    float x, y;
    const char* struck;
    float low, high;
    const char* rest;
    float dx, dy;
  } strokes[] = {
      {numX, numY, "9", 26, 0, "3", 0, -30},
      {denX + 2 * 32 + 38, denY, "21", 24, 2, "7", 0, 28},
      {numX + 32 + 38, numY, "8", 26, 0, "4", -14, -30},
      {denX, denY, "10", 24, 0, "5", 0, 28},
  };
  size_t at = log.find(r.Log());
  for (const auto& k : strokes) {
    const float n = static_cast<float>(std::string(k.struck).size());
    const std::string line = Drawn([&](Started<PelliqState>& d) { d.rt.Line(k.x + 4, k.y + k.low, k.x + 32 * n, k.y + k.high, 3); });
    const size_t lineAt = log.find(line, at);
    ASSERT_NE(lineAt, std::string::npos) << "the stroke through " << k.struck << ": " << line;
    // Its number right after it, in the fraction glyphs that the measurements left on.
    at = log.find(InFractionGlyphs(k.x + k.dx, k.y + k.dy, 3, J(k.rest)), lineAt);
    EXPECT_EQ(at, lineAt + line.size()) << "what is left of " << k.struck;
  }
  EXPECT_TRUE(log.find(InFractionGlyphs(667, 310, 5, J("=-ﾀ12/35ﾀ")), at) != std::string::npos);
  EXPECT_EQ(t.s.GX3_a(1), numX);
  EXPECT_EQ(t.s.GY3_a(2), denY);
}
