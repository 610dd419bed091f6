#include "render/fractions.h"

#include "platform/text.h"
#include "render/glyph_rules.h"
#include "render/rich_text.h"

namespace {

// Width of one part in fraction metrics, measured below the page.
float MeasurePart(SharedState& s, float x, float y, const std::string& part) {
  s.DSM1 = x;
  s.DSM2 = y;
  s.A_s = part;
  s.RTASKAI1 = 1;
  MeasureRichText(s);
  return s.N;
}

void DrawPart(SharedState& s, float x, float y, const std::string& part) {
  s.DSM1 = x;
  s.DSM2 = y;
  s.RTASKAI1 = 1;
  s.A_s = part;
  DrawRichTextGlyphs(s);
}

void Rule(SharedState& s, float width, float x1, float y, float x2) {
  s.rt->SetDrawWidth(width);
  s.rt->Line(x1, y, x2, y, static_cast<int>(s.YMOTO));
  s.rt->SetDrawWidth(s.KAI);
}

}  // namespace

void DrawStackedFraction(SharedState& s) {
  s.DS4 = s.DSM1;
  s.AY2 = s.DSM2;
  const float x = s.DS4, y = s.AY2;
  const std::string& root = pf::J("√");
  // These tests look at bytes, so a trail byte equal to "^" (as in "／" or "タ") counts too.
  const bool rootInFraction = pf::Instr(s.A_s, "!") > 0 || pf::Instr(s.A_s, root) > 0;
  // The byte "/" never occurs inside a double-byte character, so the split falls between
  // characters. A text without "/" is all numerator over an empty denominator.
  int slash = pf::Instr(s.A_s, "/");
  s.ZX3_s = slash > 0 ? pf::Left(s.A_s, slash - 1) : s.A_s;
  s.TII_s = slash > 0 ? pf::Mid(s.A_s, slash + 1) : std::string();

  const float wn = MeasurePart(s, x, y, s.ZX3_s);
  const float wd = MeasurePart(s, x, y, s.TII_s);
  s.RTASKAI1 = 0;
  const float w = wn >= wd ? wn : wd;
  s.ITI1 = w;
  const float on = (w - wn) / 2;
  const float od = (w - wd) / 2;

  // The measuring left KAI at the pen width in force.
  Rule(s, 4, x, y + 25, x + w);
  if (s.SIZE1 == 22) Rule(s, 3, x, y - 14, x + w);  // the tall root's overline across the fraction

  // An exponent or a root lowers the denominator, a root anywhere in the fraction once more.
  float yd = (pf::Instr(s.TII_s, root) > 0 || pf::Instr(s.TII_s, "^") > 0) ? y + 36 : y + 28;
  if (rootInFraction) yd += 8;

  s.D1 = x + on;
  s.t0005 = y - 10;
  s.BSEN = x + od;
  s.TA5 = yd;

  DrawPart(s, x + od, yd, s.TII_s);
  DrawPart(s, x + on, y - 10, s.ZX3_s);
  s.RTASKAI1 = 0;
  s.DSM1 = x + w;
  s.DSM2 = y;
}
