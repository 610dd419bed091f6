#include "render/rich_text.h"

#include "platform/text.h"
#include "render/fractions.h"
#include "render/glyph_rules.h"

namespace {

// The fraction step: the characters up to the next "ﾀ" form the fraction; a "ﾀ" with no partner
// is dropped and the rest of the line goes on.
void FractionStep(SharedState& s) {
  s.SOSU = static_cast<float>(pf::KInstr(s.KKAI_s, pf::J("ﾀ")));
  if (s.SOSU == 0) return;
  int close = static_cast<int>(s.SOSU);
  s.A_s = pf::KLeft(s.KKAI_s, close - 1);
  s.t0007_s = pf::KMid(s.KKAI_s, close + 1);
  // Measuring the parts runs this routine again and consumes KKAI_s: the rest waits in t0007_s.
  DrawStackedFraction(s);
  s.KKAI_s = s.t0007_s;
}

// "#": a root tall enough for the fraction after it, whose overline stays open until "ﾝ".
void TallRootStep(SharedState& s) {
  float x = s.DSM1, y = s.DSM2;
  s.rt->SetDrawWidth(3);
  s.rt->Poly({{x + 4, y + 36}, {x + 8, y + 24}, {x + 16, y + 60}, {x + 30, y - 14}, {x + 38, y - 14}},
             static_cast<int>(s.YMOTO));
  s.SIZE1 = 22;
  s.rt->SetDrawWidth(s.KAI);
  s.DSM1 = x + 32;
  s.AY = x + 32;
}

}  // namespace

void DrawRichText(SharedState& s) {
  for (;;) {
    // Width and count are taken anew each pass: a fraction's measuring runs this routine inside.
    s.KAI = s.rt->GetDrawWidth();
    s.N1 = static_cast<float>(pf::KLen(s.KKAI_s));
    if (s.N1 == 0) {
      s.rt->SetDrawWidth(s.KAI);
      return;
    }
    s.A_s = pf::KLeft(s.KKAI_s, 1);
    s.KKAI_s = pf::KMid(s.KKAI_s, 2);
    if (s.A_s == pf::J("ﾀ")) {
      FractionStep(s);
    } else if (s.A_s == "#") {
      TallRootStep(s);
    } else if (s.A_s == "^") {
      s.X1 = 1;
    } else {
      DrawRichTextGlyphs(s);
    }
  }
}

void MeasureRichText(SharedState& s) {
  // Own copies: the parts of a fraction are measured by nested runs, each restoring its caller's.
  const float x = s.DSM1, y = s.DSM2;
  const std::string text = s.A_s;
  s.DSM1 = 0;
  s.DSM2 = 1800;
  s.KKAI_s = text;
  DrawRichText(s);
  s.N = s.DSM1;
  s.DSM1 = x;
  s.DSM2 = y;
  s.A_s = text;
}

void StripMarkup(SharedState& s) {
  for (const char* mark : {"^", "ﾝ", "ﾀ", "="}) {
    const std::string& m = pf::J(mark);
    for (int at = pf::Instr(s.A_s, m); at > 0; at = pf::Instr(s.A_s, m))
      s.A_s = pf::Left(s.A_s, at - 1) + pf::Mid(s.A_s, at + pf::Len(m));
  }
}
