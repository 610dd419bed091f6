/*
 * Draws a thermometer from shape data in a set order (board, bulb, neck, scale lines, a page's
 * hook, then the tube over them); its column is repainted by emptying the tube, then filling up
 * from the foot.
 */
#include "lessons/tamrel/thermometer.h"

namespace {

void FillBox(SharedState& s, const ThermometerBox& b, int border, int fill) {
  s.rt->Fill(b.x1, b.y1, b.x2, b.y2, border, fill);
}

}  // namespace

void DrawThermometer(SharedState& s, const ThermometerShape& t, const std::function<void()>& beforeTube) {
  FillBox(s, t.board, 13, 12);
  s.rt->Disc(t.bulbX, t.bulbY, 32, 15, 5);
  FillBox(s, t.neck, 5, 5);
  s.rt->SetDrawWidth(t.scalePen);
  for (const ScaleLines& run : t.scale)
    for (int k = 0; k < run.count; ++k) {
      const float y = run.firstY + run.step * static_cast<float>(k);
      const bool isLong = run.longEvery > 0 && k % run.longEvery == 0;
      s.rt->Line(isLong ? run.longX1 : run.x1, y, isLong ? run.longX2 : run.x2, y, 15);
    }
  if (beforeTube) beforeTube();
  if (t.tubePen > 0) s.rt->SetDrawWidth(t.tubePen);
  FillBox(s, t.tube, 14, 14);
}

void ShowMercury(SharedState& s, float left, float right, float emptyTop, float foot, float top) {
  s.rt->Fill(left, emptyTop, right, foot, 14, 14);
  s.rt->Fill(left, foot, right, top, 5, 5);
}
