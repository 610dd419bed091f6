#include "render/cells.h"

#include "platform/numbers.h"
#include "platform/text.h"
#include "render/rich_text.h"

namespace {

// What both cells do before they draw: keep the corner, the tall-bracket switch and the text,
// measure the text and centre it across the box (a wider text starts at the left edge).
void MeasureCellText(SharedState& s) {
  s.DS1 = s.DSM1;
  s.DrawTextCell_y = s.DSM2;
  s.T2 = s.U;
  s.FKIG_s = s.A_s;
  s.SOSU1 = static_cast<float>(pf::KInstr(s.A_s, pf::J("ﾀ")));
  MeasureRichText(s);
  s.U = s.T2;  // the measuring ran the text's tall ")" too
  s.YY = (s.TANI - s.N) / 2;
  if (s.YY < 0) s.YY = 0;
}

void DrawCellBoxAndText(SharedState& s, float boxTop, float textY) {
  s.rt->Fill(s.DS1, boxTop, s.DS1 + s.TANI, s.XIJ, static_cast<int>(s.X13), static_cast<int>(s.X14));
  s.DSM1 = s.DS1 + s.YY;
  s.DSM2 = textY;
  s.KKAI_s = s.FKIG_s;
  DrawRichText(s);
  s.DSM1 = s.DS1 + s.TANI;
  s.DSM2 = s.DrawTextCell_y;
}

}  // namespace

// A band 44 high (50 for a text with a fraction, which reaches above its line) is centred on the
// box.
void DrawTextCell(SharedState& s) {
  MeasureCellText(s);
  const float y = s.DrawTextCell_y;
  s.IRO = y + pf::Int((s.X8 - (s.SOSU1 != 0 ? 50.0f : 44.0f)) / 2);
  s.XIJ = y + s.X8;
  DrawCellBoxAndText(s, y, s.IRO);
}

// The text stays on the caller's line, fractions included; the box is placed as a plain text's
// band would centre it.
void DrawInlineTextCell(SharedState& s) {
  MeasureCellText(s);
  const float y = s.DrawTextCell_y;
  s.IRO = y - pf::Int((s.X8 - 44) / 2);
  s.XIJ = y + s.X8 - pf::Int((s.X8 - 44) / 2);
  DrawCellBoxAndText(s, s.IRO, y);
}
