#include "render/compact.h"

#include "platform/numbers.h"
#include "platform/text.h"

using pf::J;

namespace {

// One character at the pen (TA6, YT): drawn where the glyph sits best, then the pen moves on.
struct CompactGlyph {
  float dx, dy, h, v, advance;
};

CompactGlyph Placement(const std::string& ch) {
  if (ch == "." || ch == ",") return {0, 0, 3, 2, 8};
  if (ch == "(") return {-8, 0, 3, 2, 12};
  if (ch == ")") return {0, 0, 3, 2, 8};
  if (pf::Len(ch) == 2) return {0, 0, 2, 2, 30};
  if (ch == "y") return {0, -6, 3, 2, 20};  // its tail would hang below the others
  return {0, 0, 3, 2, 20};
}

// The text's top-left corner when a band `band` high is centred in a box of height `height`
// whose top is `top`.
float CentredTop(float top, float height, float band) { return top + pf::Int((height - band) / 2); }

// Measures A_s and gives its offset from the box's left edge: centred, never left of the edge.
float CentredOffset(SharedState& s) {
  MeasureCompactText(s);
  float offset = (s.TANI - s.N) / 2;
  return offset < 0 ? 0 : offset;
}

void DrawCompactAt(SharedState& s, float x, float y, const std::string& text) {
  s.DSM1 = x;
  s.DSM2 = y;
  s.KKAI_s = text;
  DrawCompactText(s);
}

void KeepCorner(SharedState& s) {
  s.DS1 = s.DSM1;
  s.DrawTextCell_y = s.DSM2;
}

void DrawCompactBox(SharedState& s) {
  s.XIJ = s.DrawTextCell_y + s.X8;
  s.rt->Fill(s.DS1, s.DrawTextCell_y, s.DS1 + s.TANI, s.XIJ, static_cast<int>(s.X13), static_cast<int>(s.X14));
}

void ReturnAtNextCell(SharedState& s) {
  s.DSM1 = s.DS1 + s.TANI;
  s.DSM2 = s.DrawTextCell_y;
}

}  // namespace

void DrawCompactText(SharedState& s) {
  for (;;) {
    s.TA6 = s.DSM1;
    s.YT = s.DSM2;
    s.KAI = s.rt->GetDrawWidth();
    s.N1 = static_cast<float>(pf::KLen(s.KKAI_s));
    if (s.N1 == 0) {
      s.rt->SetFontBold(false);
      s.rt->SetDrawWidth(s.KAI);
      s.rt->SetFontSize(16);
      return;
    }
    s.A_s = pf::KLeft(s.KKAI_s, 1);
    s.KKAI_s = pf::KMid(s.KKAI_s, 2);
    s.ZX12 = static_cast<float>(pf::Len(s.A_s));
    s.rt->SetFontBold(true);
    s.rt->SetFontSize(15);
    const int c = static_cast<int>(s.YMOTO);
    if (s.A_s == " ") {
      s.TA6 += 20;
    } else if (s.A_s == "a" || s.A_s == "x" || s.A_s == "c") {
      // The italic letters of the lessons' formulas, in the serif face.
      s.rt->SetFontName(J("Times New Roman"));
      s.rt->SetFontSize(8);
      s.rt->SetFontItalic(true);
      s.rt->Text(s.TA6 + 4, s.YT - 12, 7, 4, c, s.A_s);
      s.rt->SetFontName(J("ゴシック"));
      s.rt->SetFontItalic(false);
      s.TA6 += 20;
    } else {
      const CompactGlyph g = Placement(s.A_s);
      s.rt->Text(s.TA6 + g.dx, s.YT + g.dy, g.h, g.v, c, s.A_s);
      s.TA6 += g.advance;
    }
    s.DSM1 = s.TA6;
    s.DSM2 = s.YT;
  }
}

void MeasureCompactText(SharedState& s) {
  s.X18 = s.DSM1;
  s.AAA = s.DSM2;
  s.KAKKO_s = s.A_s;
  DrawCompactAt(s, 0, 1800, s.A_s);
  s.N = s.DSM1;
  s.DSM1 = s.X18;
  s.DSM2 = s.AAA;
  s.A_s = s.KAKKO_s;
}

// The compact counterpart of the table cell: centred on a band 26 high, no allowance for
// fractions.
void DrawCompactTextCell(SharedState& s) {
  KeepCorner(s);
  s.FKIG_s = s.A_s;
  s.YY = CentredOffset(s);
  s.IRO = CentredTop(s.DrawTextCell_y, s.X8, 26);
  DrawCompactBox(s);
  DrawCompactAt(s, s.DS1 + s.YY, s.IRO, s.FKIG_s);
  ReturnAtNextCell(s);
}

// The first line centred in the box's upper half; alone, it moves down to the middle.
void DrawCompactTwoLineCell(SharedState& s) {
  KeepCorner(s);
  s.FKIG_s = s.YY_s;
  s.A_s = s.YY_s;
  s.YY = CentredOffset(s);
  s.IRO = CentredTop(s.DrawTextCell_y, s.X8 / 2, 26);
  DrawCompactBox(s);
  s.DrawCompactTwoLineCell_top1 = s.T_s.empty() ? s.IRO + 15 : s.IRO;
  DrawCompactAt(s, s.DS1 + s.YY, s.DrawCompactTwoLineCell_top1, s.FKIG_s);
  s.A_s = s.T_s;
  s.YY = CentredOffset(s);
  s.DrawCompactTwoLineCell_top2 = s.IRO + 30;
  DrawCompactAt(s, s.DS1 + s.YY, s.DrawCompactTwoLineCell_top2, s.T_s);
  ReturnAtNextCell(s);
}

void BracketNegativeText(SharedState& s) {
  s.BracketNegativeText_pos = static_cast<float>(pf::Instr(s.A_s, "-", 1));
  if (s.BracketNegativeText_pos != 0) s.A_s = "(" + s.A_s + ")";
}
