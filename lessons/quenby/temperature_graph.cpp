// Unit 3, item 3: the answer to question 2 of page 57. A week's temperatures as Sunday's and the
// daily changes, in a table; each day's temperature relative to Sunday plotted on graph paper one
// point a key; the warmest, coldest and Sunday-like days; and the actual temperatures worked out.
#include "lessons/quenby/quenby.h"
#include "platform/text.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/number_texts.h"

namespace {

const char* const kDays[] = {"日", "月", "火", "水", "木", "金", "土"};
const float kChanges[] = {0, 1, -2, 3, 1, -5, 2};  // Sunday is given as 22℃

constexpr CellStyle kFirstColumn{150, 50, 3, 15, 0};
constexpr CellStyle kDayColumn{90, 50, 3, 15, 0};

void DrawWeekTable(QuenbyState& s) {
  Cell(s, 40, 80, kFirstColumn, kDays[0]);
  for (int k = 2; k <= 7; ++k) CellOn(s, kDayColumn, kDays[k - 1]);
  Cell(s, 40, 130, kFirstColumn, "22℃");
  for (int k = 2; k <= 7; ++k) CellOn(s, kDayColumn, SignedNumberText(s, s.F_a(k)));
}

// Six columns of 60 by eight rows of 50 from (800, 100), the days under the vertical lines and
// -4 to +4 beside the horizontal ones.
void DrawWeekGraphPaper(QuenbyState& s) {
  for (int k = 1; k <= 9; ++k) s.Y_sa(k) = SignedNumberText(s, static_cast<float>(k - 5));
  for (int k = 1; k <= 7; ++k) s.X_sa(k) = pf::J(kDays[k - 1]);
  s.DrawLabelledGraphPaper_A41 = 800;
  s.DrawLabelledGraphPaper_I = 100;
  s.DrawLabelledGraphPaper_IB8 = 6;
  s.B4 = 60;
  s.X8 = 8;
  s.DrawLabelledGraphPaper_X = 50;
  DrawLabelledGraphPaper(s);
}

// Day k's point, relative to Sunday, on the line labelled 0 for Sunday.
float PointX(QuenbyState& s, int k) { return s.DrawLabelledGraphPaper_TATE + s.B4 * static_cast<float>(k - 1); }
float PointY(QuenbyState& s, int k) {
  return s.GX1 - 4 * s.DrawLabelledGraphPaper_X - s.DrawLabelledGraphPaper_X * s.F_a(10 + k);
}

}  // namespace

void ShowTemperatureLineGraph(QuenbyState& s) {
  ErasePage(s);
  s.rt->SetDrawWidth(5);
  PageText(s, At(40, 30), 7, "教科書P57　問2の答");
  for (int k = 1; k <= 7; ++k) s.F_a(k) = kChanges[k - 1];
  DrawWeekTable(s);
  DrawWeekGraphPaper(s);
  // Relative to Sunday: the running sums of the changes.
  s.F_a(10) = 0;
  for (int k = 1; k <= 7; ++k) s.F_a(10 + k) = s.F_a(9 + k) + s.F_a(k);
  for (int k = 1; k <= 7; ++k) {
    WaitForKey(s);
    s.rt->Circle(PointX(s, k), PointY(s, k), 8, 3, true);
    if (k > 1) s.rt->Line(PointX(s, k - 1), PointY(s, k - 1), PointX(s, k), PointY(s, k), 3);
  }
  WaitForKey(s);
  RunPage(s, {
                 {At(40, 200), 5, "答 気温が最も高い…木曜日"},
                 {At(40, 250), 5, "　 気温が最も低い…金曜日"},
                 {At(40, 300), 5, "　 気温が日曜日と同じ…土曜日", kWait},
                 {At(40, 350), 3, "実際の気温は　"},
             });
  const float lineX = s.YI1;
  // The temperatures: the running sums of Monday's to Saturday's changes from 22.
  s.F_a(10) = 22;
  for (int k = 2; k <= 7; ++k) s.F_a(9 + k) = s.F_a(8 + k) + s.F_a(k);
  FormatNumberArrays(s);
  for (int k = 2; k <= 7; ++k) {
    PageText(s, At(lineX, 350 + 50.0f * static_cast<float>(k - 2)), 0,
             pf::J(kDays[k - 1]) + pf::J("…") + s.TITLE_sa(8 + k) + SignedNumberText(s, s.F_a(k)) + "=");
    PageText(s, On(), 3, s.TITLE_sa(9 + k) + pf::J("(℃)"));
  }
}
