// The bar chart and the graph paper of Quenby's averages unit, each drawn alone on the draw log:
// what they draw, what they leave and the pen width on return.
#include <string>
#include <vector>

#include "tests/test_quenby_support.h"

namespace {

using namespace quenby;

struct Quenby3 : Started<QuenbyState> {
  // The bar chart of the mean-height item: five bars above a base of 100 cm.
  void HeightChart(float rows = 7) {
    s.TA1 = 800;
    s.TA2 = 250;
    s.RR = 5;
    s.X8 = rows;
    s.X = 50;
    s.B4 = 50;
    s.HOUKOU = 3;
    const float values[] = {100, 56, 48, 50, 49, 52};
    for (int k = 0; k <= 5; ++k) s.t0014_a(k) = values[k];
    const char* const names[] = {"", "A", "B", "C", "D", "E"};
    for (int k = 1; k <= 5; ++k) s.X_sa(k) = names[k];
    const char* const scale[] = {"(cm)", "120", "140", "160", "180", "200"};
    for (int k = 0; k <= 5; ++k) s.Y_sa(k) = scale[k];
  }
};

TEST(QuenbyBarChart, BarsGridAxesAndLabelsOfTheMeanHeightChart) {
  Quenby3 h;
  h.rt.SetDrawWidth(1);
  h.HeightChart();
  DrawBarChart(h.s);
  const std::vector<std::string> lines = h.LogLines();
  std::vector<Moment> moments;
  const float tops[] = {320, 360, 350, 355, 340};
  for (int k = 0; k < 5; ++k)
    moments.push_back(L("fill " + std::to_string(820 + 50 * k) + " " + std::to_string(static_cast<int>(tops[k])) + " " +
                        std::to_string(850 + 50 * k) + " 600 c=3 f=3 w=1"));
  // Over the bars the grid, heavy in colour 1 at 600 and 350; then the axes.
  for (int j = 0; j <= 7; ++j) {
    const std::string y = std::to_string(600 - 50 * j);
    moments.push_back(L("line 800 " + y + " 1070 " + y + (j % 5 == 0 ? " c=1 w=3" : " c=0 w=2")));
  }
  for (const char* l : {"line 800 600 1070 600 c=0 w=5", "line 800 600 800 250 c=0 w=5"}) moments.push_back(L(l));
  moments.push_back(T(719, 578, 0, "100"));
  for (int k = 0; k < 5; ++k) moments.push_back(T(820 + 50.0f * k, 600, 0, std::string(1, static_cast<char>('A' + k))));
  // Only INT(7/2) scale labels, each ending at the axis 20 above its line.
  for (int k = 1; k <= 3; ++k) moments.push_back(T(719, 600 - 100.0f * k - 20, 0, h.s.Y_sa(k)));
  moments.push_back(T(800, 250, 0, "(cm)"));
  ExpectInOrder(lines, moments);
  EXPECT_EQ(Count(lines, "fill "), 5u);
  EXPECT_EQ(Count(lines, "line "), 10u);
  EXPECT_EQ(Find(lines, T(719, 180, 0, "180"), 0), -1);
  EXPECT_EQ(std::vector<float>({h.s.HH, h.s.GX1, h.s.GY1, h.s.R, h.s.LT1, h.s.ZY}),
            std::vector<float>({800, 600, 1070, 800, 250, 600}));
  EXPECT_EQ(h.rt.GetDrawWidth(), 5);
  EXPECT_EQ(std::vector<float>({h.s.X13, h.s.X14, h.s.YMOTO}), std::vector<float>({0, 1, 0}));
}

TEST(QuenbyBarChart, EveryFifthLineIsHeavyAndValuesAreNeverRefused) {
  Quenby3 h;
  h.HeightChart(10);
  h.s.t0014_a(1) = 0;     // a bar of no height on the axis
  h.s.t0014_a(2) = -20;   // below the axis
  h.s.t0014_a(3) = 120;   // above the top line
  h.s.t0014_a(0) = 0.5f;  // written without a zero before the point
  DrawBarChart(h.s);
  const std::vector<std::string> lines = h.LogLines();
  ExpectInOrder(lines, {L("fill 820 750 850 750 c=3 f=3"), L("fill 870 850 900 750 c=3 f=3"),
                        L("fill 920 150 950 750 c=3 f=3"), L("line 800 750 1070 750 c=1 w=3"),
                        L("line 800 500 1070 500 c=1 w=3"), L("line 800 250 1070 250 c=1 w=3"),
                        T(719, 728, 0, ".5"), T(800, 250, 0, "(cm)")});
  EXPECT_EQ(Count(lines, "line 800 "), 13u);  // eleven grid lines and the two axes
  EXPECT_GE(Find(lines, T(719, 730 - 500, 0, "200"), 0), 0);  // INT(10/2) = 5 scale labels
}

struct GraphPaper : Started<QuenbyState> {
  GraphPaper() {
    const char* const days[] = {"日", "月", "火", "水", "木", "金", "土"};
    for (int k = 1; k <= 7; ++k) s.X_sa(k) = pf::J(days[k - 1]);
    const char* const rows[] = {"-4", "-3", "-2", "-1", "0", "+1", "+2", "+3", "+4"};
    for (int k = 1; k <= 9; ++k) s.Y_sa(k) = rows[k - 1];
    s.DrawLabelledGraphPaper_A41 = 800;
    s.DrawLabelledGraphPaper_I = 100;
    s.DrawLabelledGraphPaper_IB8 = 6;
    s.B4 = 60;
    s.X8 = 8;
    s.DrawLabelledGraphPaper_X = 50;
  }
  Moment Compact(float x, float y, const char* text) {
    Started<QuenbyState> t;
    t.rt.SetFontName(pf::J("ゴシック"));  // the face the rich text leaves
    SayCompact(t.s, x, y, 0, text);
    return {t.LogLines(), "", std::string("compact ") + text};
  }
};

TEST(QuenbyGraphPaper, ThinGridHeavyAxesAndCentredLabels) {
  GraphPaper h;
  h.rt.SetDrawWidth(7);
  DrawLabelledGraphPaper(h.s);
  const std::vector<std::string> lines = h.LogLines();
  std::vector<Moment> moments;
  for (int k = 1; k <= 8; ++k) {
    const std::string y = std::to_string(500 - 50 * k);
    moments.push_back(L("line 800 " + y + " 1160 " + y + " c=0 w=3"));
  }
  for (int k = 1; k <= 6; ++k) {
    const std::string x = std::to_string(800 + 60 * k);
    moments.push_back(L("line " + x + " 100 " + x + " 500 c=0 w=3"));
  }
  moments.push_back(L("line 800 500 1160 500 c=0 w=5"));
  moments.push_back(L("line 800 500 800 100 c=0 w=5"));
  // Each day's name (34 wide) centred under its line.
  const char* const days[] = {"日", "月", "火", "水", "木", "金", "土"};
  for (int k = 0; k < 7; ++k) moments.push_back(T(783 + 60.0f * k, 508, 0, days[k]));
  // "0" ends 24 left of the axis, the two-character labels 14 left of it.
  const char* const rows[] = {"-4", "-3", "-2", "-1", "0", "+1", "+2", "+3", "+4"};
  for (int k = 0; k < 9; ++k) moments.push_back(h.Compact(k == 4 ? 756 : 746, 487 - 50.0f * k, rows[k]));
  ExpectInOrder(lines, moments);
  EXPECT_EQ(Count(lines, "line "), 16u);
  EXPECT_EQ(std::vector<float>({h.s.DrawLabelledGraphPaper_TATE, h.s.GX1, h.s.GY1, h.s.DrawLabelledGraphPaper_II}),
            std::vector<float>({800, 500, 1160, 100}));
  EXPECT_EQ(h.rt.GetDrawWidth(), 7);
}

TEST(QuenbyGraphPaper, OnlyLabelsNarrowerThanTwentySevenTakeTheWideGap) {
  for (auto [width, left] : {std::pair{20.0f, 756.0f}, {26.9f, 749.1f}, {27.0f, 759.0f}, {40.0f, 746.0f}})
    EXPECT_FLOAT_EQ(RowLabelLeft(800, width), left) << width;
  // Drawn: "..." is 24 wide, "1." 28.
  GraphPaper h;
  h.s.Y_sa(1) = "...";
  h.s.Y_sa(2) = "1.";
  DrawLabelledGraphPaper(h.s);
  ExpectInOrder(h.LogLines(), {h.Compact(752, 487, "..."), h.Compact(758, 437, "1.")});
}

}  // namespace
