// The graph paper of a line graph: thin lines of equal cells, the left and bottom edges heavier
// as the axes, a label centred under every vertical line and one left of every horizontal line.
#include "lessons/quenby/quenby.h"
#include "render/rich_text.h"
#include "render/say.h"

// One-character labels (20 wide) end 24 left of the axis, longer ones 14, so that both stand
// centred about 34 left of it.
float RowLabelLeft(float axisX, float width) { return width < 27 ? axisX - width - 24 : axisX - width - 14; }

void DrawLabelledGraphPaper(QuenbyState& s) {
  const float pen = s.rt->GetDrawWidth();
  const float left = s.DrawLabelledGraphPaper_A41, top = s.DrawLabelledGraphPaper_I;
  const float columns = s.DrawLabelledGraphPaper_IB8, rowHeight = s.DrawLabelledGraphPaper_X;
  const float right = left + s.B4 * columns, bottom = top + rowHeight * s.X8;
  s.DrawLabelledGraphPaper_TATE = left;
  s.GX1 = bottom;
  s.GY1 = right;
  s.DrawLabelledGraphPaper_II = top;
  s.rt->SetDrawWidth(3);
  for (float k = 1; k <= s.X8; ++k) s.rt->Line(left, bottom - rowHeight * k, right, bottom - rowHeight * k, 0);
  for (float k = 1; k <= columns; ++k) s.rt->Line(left + s.B4 * k, top, left + s.B4 * k, bottom, 0);
  s.rt->SetDrawWidth(5);
  s.rt->Line(left, bottom, right, bottom, 0);
  s.rt->Line(left, bottom, left, top, 0);
  for (float k = 1; k <= columns + 1; ++k) {
    s.A_s = s.X_sa(k);
    MeasureRichText(s);
    Say(s, left + s.B4 * (k - 1) - s.N / 2, bottom + 8, 0, s.X_sa(k));
  }
  for (float k = 1; k <= s.X8 + 1; ++k)
    SayCompact(s, RowLabelLeft(left, CompactWidth(s, s.Y_sa(k))), bottom - rowHeight * (k - 1) - 13, 0, s.Y_sa(k));
  s.rt->SetDrawWidth(pen);
}
