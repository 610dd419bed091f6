// Unit 3, item 1: the mean height of five pupils worked out four ways: the sum over the number
// of pupils; the parts above 100 cm with their bar chart; the differences from 150 cm in a table;
// and the differences from pupil E's 152 cm filled in one a key.
#include "lessons/quenby/quenby.h"
#include "render/say.h"
#include "shell/dialogue.h"

namespace {

const char* const kPupils[] = {"A", "B", "C", "D", "E"};
const char* const kHeights[] = {"156", "148", "150", "149", "152"};
const char* const kFrom150[] = {"+6", "-2", "0", "-1", "+2"};
const char* const kFrom152[] = {"+4", "-4", "-2", "-3", "0"};

// The table's cells: 90 by 50 from x 720, rows at y 30, 80 and 130.
constexpr float kTableLeft = 720;
float Column(int k) { return kTableLeft + 90.0f * static_cast<float>(k); }
constexpr float kRowY[] = {30, 80, 130};

void TableCell(QuenbyState& s, int column, int row, float fill, float ink, const char* text) {
  Cell(s, Column(column), kRowY[row], {90, 50, 3, fill, ink}, text);
}

// The table of pupils and heights, column E marked when `fromE`; its third row the differences
// from 150, or empty cells.
void DrawHeightTable(QuenbyState& s, bool fromE) {
  s.rt->SetDrawWidth(5);
  for (int k = 0; k < 5; ++k) TableCell(s, k, 0, fromE && k == 4 ? 13 : 15, 0, kPupils[k]);
  for (int k = 0; k < 5; ++k) TableCell(s, k, 1, fromE && k == 4 ? 13 : 15, 0, kHeights[k]);
  for (int k = 0; k < 5; ++k) TableCell(s, k, 2, 15, 0, fromE ? "" : kFrom150[k]);
}

// The heights above 100 cm as bars, 10 cm to a row of the grid.
void DrawHeightChart(QuenbyState& s) {
  s.TA1 = 800;
  s.TA2 = 250;
  s.RR = 5;
  s.X8 = 7;
  s.X = 50;
  s.B4 = 50;
  s.HOUKOU = 3;
  const float aboveHundred[] = {56, 48, 50, 49, 52};
  s.t0014_a(0) = 100;
  for (int k = 1; k <= 5; ++k) {
    s.t0014_a(k) = aboveHundred[k - 1];
    s.X_sa(k) = kPupils[k - 1];
  }
  s.Y_sa(0) = "(cm)";
  s.Y_sa(1) = "120";
  s.Y_sa(2) = "140";
  s.Y_sa(3) = "160";
  DrawBarChart(s);
}

// A reference line across the chart at `rows` rows above its axis, and its value left of the
// axis, 22 above the line at 150.
void DrawReferenceLine(QuenbyState& s, float rows, const char* value) {
  s.rt->SetDrawWidth(5);
  const float y = s.GX1 - s.X * rows;
  s.rt->Line(s.HH, y, s.GY1, y, 7);
  Say(s, s.HH - 81, s.GX1 - s.X * 5 - 22, 7, value);
}

}  // namespace

void ShowMeanHeightFourWays(QuenbyState& s) {
  RunPage(s, {
                 {[&] { ErasePage(s); }},
                 {At(40, 30), 0, "教科書P55Q を考えてみよう。", kWait},
                 {At(40, 80), 7, "<小学校での求め方>"},
                 {At(40, 130), 3, "平均=(身長の合計)/(人数)"},
                 {On(), 0, " だから", kWait},
                 {At(40, 180), 0, "156+148+150+149"},
                 {At(310, 230), 0, "+152=", kWait},
                 {On(), 3, "755(cm)", kWait},
                 {At(40, 280), 0, "755/5=", kWait},
                 {On(), 5, "151(cm)", kWait},
                 {At(40, 330), 7, "<ほのりさんの求め方>"},
                 {At(40, 380), 0, "56+48+50+49+52="},
                 {On(), 3, "255(cm)", kWait},
                 {[&] { DrawHeightChart(s); }, kWait},
                 {At(40, 430), 0, "255/5=", kWait},
                 {On(), 3, "51(cm)", kWait},
                 {At(40, 480), 0, "100+51=", kWait},
                 {On(), 5, "151(cm)", kWait},
                 {At(40, 530), 7, "<たくせさんの求め方>"},
                 {[&] { DrawHeightTable(s, false); }, kWait},
                 {[&] { TableCell(s, 2, 2, 13, 0, "0"); }, kWait},
                 {[&] { TableCell(s, 2, 1, 13, 0, "150"); }, kWait},
                 {At(kTableLeft, 190), 7, "150cmを基準にしている。"},
                 {[&] { DrawReferenceLine(s, 5, "150"); }, kWait},
                 // The left column gives way to the computation from the differences.
                 {[&] { Erase(s, 0, 0, kTableLeft - 10, 1300); }},
                 {At(40, 30), 7, "<ねりかさんの求め方>"},
                 {At(40, 80), 0, "(+6)+(-2)+0+(-1)"},
                 {At(256, 130), 0, "+(+2)="},
                 {On(), 3, "5(cm)", kWait},
                 {At(40, 180), 0, "5/5=", kWait},
                 {On(), 3, "1(cm)", kWait},
                 {At(40, 230), 0, "150+1=", kWait},
                 {On(), 5, "151(cm)", kWait},
                 {At(40, 300), 7, "<Eさんを基準にすると>"},
                 // The right part gives way to a fresh chart and the table with E marked.
                 {[&] {
                   Erase(s, kTableLeft, 0, kTableLeft + 1200, 1300);
                   DrawHeightChart(s);
                   DrawHeightTable(s, true);
                   DrawReferenceLine(s, 5.2f, "152");
                 },
                  kWait},
                 {[&] { TableCell(s, 0, 2, 15, 5, kFrom152[0]); }, kWait},
                 {[&] { TableCell(s, 1, 2, 15, 5, kFrom152[1]); }, kWait},
                 {[&] { TableCell(s, 2, 2, 15, 5, kFrom152[2]); }, kWait},
                 {[&] { TableCell(s, 3, 2, 15, 5, kFrom152[3]); }, kWait},
                 {[&] { TableCell(s, 4, 2, 15, 5, kFrom152[4]); }, kWait},
                 {At(40, 350), 0, "(+4)+(-4)+(-2)"},
                 {At(256, 400), 0, "+(-3)+0="},
                 {On(), 3, "-5(cm)", kWait},
                 {At(40, 450), 0, "-5/5=", kWait},
                 {On(), 3, "-1(cm)", kWait},
                 {At(40, 500), 0, "152-1=", kWait},
                 {On(), 5, "151(cm)", kWait},
                 {At(40, 600), 7, "教科書P57 問1 をしなさい。"},
             });
}
