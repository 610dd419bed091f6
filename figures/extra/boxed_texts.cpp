// Texts in figures: a table cell of two lines, two texts stacked over a rule with a label in
// front of the lower one, and a left brace.
#include "figures/colour.h"
#include "figures/extra/extra.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "render/rich_text.h"
#include "render/say.h"

namespace {

bool HoldsFraction(const std::string& text) { return pf::KInstr(text, pf::J("ﾀ")) > 0; }

// The width of `text`, with the tall-bracket switch set back to `tallBrackets` after measuring.
float WidthKeepingBrackets(SharedState& s, const std::string& text, float tallBrackets) {
  s.A_s = text;
  MeasureRichText(s);
  s.U = tallBrackets;
  return s.N;
}

// Where a text starts so as to stand centred across `width`; a wider one starts at the left.
float CentredOffset(float width, float textWidth) {
  const float d = (width - textWidth) / 2.0f;
  return d < 0.0f ? 0.0f : d;
}

}  // namespace

void DrawTwoLineBox(SharedState& s) {
  const float x = s.DSM1, y = s.DSM2, tallBrackets = s.U;
  const float d1 = CentredOffset(s.TANI, WidthKeepingBrackets(s, s.YY_s, tallBrackets));
  const float h1 = HoldsFraction(s.YY_s) ? 50.0f : 44.0f;
  const float r1 = y + pf::Int((s.X8 / 2.0f - h1) / 2.0f);
  s.rt->Fill(x, y, x + s.TANI, y + s.X8, FigureColour(s.X13), FigureColour(s.X14));
  // A single text sits lower, near the middle of the box.
  s.CCC3 = s.T_s.empty() ? r1 + 25.0f : r1;
  Say(s, x + d1, s.CCC3, s.YMOTO, s.YY_s);
  const float d2 = CentredOffset(s.TANI, WidthKeepingBrackets(s, s.T_s, tallBrackets));
  const float h2 = HoldsFraction(s.T_s) ? 50.0f : 44.0f;
  Say(s, x + d2, y + h2 + pf::Int((s.X8 / 2.0f - h2) / 2.0f), s.YMOTO, s.T_s);
  s.DSM1 = x + s.TANI;
  s.DSM2 = y;
}

void DrawLeftBrace(SharedState& s) {
  const float pen = s.rt->GetDrawWidth();
  const float x = s.DSM1, y = s.DSM2, h = s.TANI;
  const float tip = y + (h - 5.0f) / 2.0f;
  s.TKAI = x + 23.0f;
  s.TBBOYAKY = x + 8.0f;
  s.KASANARIX = x + 23.0f;
  s.rt->SetDrawWidth(5);
  s.rt->Poly({{x + 35, y + 5},
              {s.TKAI, y + 8},
              {s.TKAI, tip - 7},
              {s.TBBOYAKY, tip},
              {s.TKAI, tip + 7},
              {s.TKAI, y + h - 13},
              {x + 35, y + h - 10}},
             FigureColour(s.YMOTO));
  s.rt->SetDrawWidth(pen);
}

void DrawStackedTexts(LessonState& s) {
  const float x = s.DSM1, y = s.DSM2, pen = s.rt->GetDrawWidth();
  const float pitch = s.DrawDottedArc_Y;
  // Measuring here does not keep the tall-bracket switch: a ")" measured ends it.
  s.A_s = s.YY_s;
  MeasureRichText(s);
  const float w1 = s.N;
  s.A_s = s.T_s;
  MeasureRichText(s);
  const float w2 = s.N;
  const float wider = w1 > w2 ? w1 : w2;
  Say(s, x + 54, y, s.YMOTO, s.YY_s);
  Say(s, x, y + pitch + 6, s.YMOTO, s.XG_s);
  Say(s, s.DSM1, y + pitch + 6, s.YMOTO, ")");
  Say(s, x + 54, y + pitch, s.YMOTO, s.T_s);
  s.YI1 = s.DSM1;
  s.rt->SetDrawWidth(3);
  s.rt->Line(x + 27, y + 2 * pitch, x + 57 + wider, y + 2 * pitch, FigureColour(s.X13));
  s.rt->SetDrawWidth(pen);
  s.B2 = y + pitch;
  s.GX5 = x + 54;
}
