#include "render/glyph_rules.h"

#include <initializer_list>

#include "platform/text.h"

namespace {

const char* const kGothic = "ゴシック";

// The font a glyph is drawn in, as a change to the base font ("ゴシック" 16 bold) and what is put
// back after the glyph. Fields left at their defaults keep the base font's setting.
struct Face {
  const char* name = nullptr;  // another font name; "ゴシック" returns after the glyph
  float size = 0;              // another size; 16 returns after the glyph
  int bold = -1;               // 1 = bold on for the glyph
  bool italic = false;         // italic on for the glyph, off after it
  int boldAfter = -1;          // 0 = bold off after the glyph
};

struct Glyph {
  float dx, dy, h, v, advance;
  Face face;
};

// A sign drawn with pen strokes instead of a font glyph.
struct Stroke {
  float x1, y1, x2, y2;
};
struct StrokeSign {
  Stroke bar, stem;
  bool hasStem;
  float advance;
};

// A symbol drawn as one five-point polyline.
struct DrawnSymbol {
  float pen;
  pf::Point pts[5];
  float advance;
  float size1;  // the root overline it opens, or -1
};

const Face kBase{};
const Glyph kDot{-3, 14, 3, 2, 8, kBase};
const Glyph kPrime{0, 0, 3, 3, 12, kBase};
const Glyph kTallOpen{-4, -6, 3, 4, 27, kBase};
const Glyph kTallClose{6, -6, 3, 4, 27, kBase};
const Glyph kEquals{4, 0, 3, 3, 32, {nullptr, 14, 1}};
const Glyph kRaised{0, -10, 6, 3, 24, {nullptr, 8}};
const Glyph kExponentFm{0, -4, 6, 3, 24, {nullptr, 8}};
const Glyph kExponent{0, 0, 3, 2, 24, kBase};
const Glyph kItalicFm{4, -16, 12, 5, 32, {"Times New Roman", 8, -1, true}};
const Glyph kItalic{4, -22, 10, 7, 27, {"Times New Roman", 8, -1, true}};
const Glyph kExtra{0, 0, 6, 3, 32, {"MT Extra", 16, 1, false, 0}};
const Glyph kOperator{-4, 0, 2, 3, 27, kBase};
const Glyph kWideFm{0, 0, 3, 3, 38, {nullptr, 11}};
const Glyph kWide{0, 0, 2, 3, 34, kBase};
const Glyph kNarrowFm{0, 0, 4, 2, 32, kBase};
const Glyph kNarrow{0, 0, 3, 3, 27, kBase};

const StrokeSign kMinusFm{{6, 14, 26, 14}, {}, false, 32};
const StrokeSign kPlusFm{{6, 14, 26, 14}, {16, 4, 16, 24}, true, 32};
const StrokeSign kMinus{{4, 20, 23, 20}, {}, false, 27};
const StrokeSign kPlus{{4, 22, 23, 22}, {13, 10, 13, 34}, true, 27};

const DrawnSymbol kRootFm{3, {{4, 24}, {8, 13}, {16, 29}, {24, -6}, {26, -6}}, 26, 11};
const DrawnSymbol kRoot{3, {{4, 36}, {8, 24}, {16, 40}, {24, -4}, {32, -4}}, 28, 1};
const DrawnSymbol kParallelogram{5, {{4, 40}, {25, 40}, {32, 8}, {11, 8}, {4, 40}}, 36, -1};
const DrawnSymbol kParallelogramNarrow{5, {{10, 8}, {4, 36}, {26, 36}, {32, 8}, {10, 8}}, 36, -1};

int Colour(const SharedState& s) { return static_cast<int>(s.YMOTO); }

bool Is(const std::string& c, const char* utf8) { return c == pf::J(utf8); }
bool IsAnyOf(const std::string& c, std::initializer_list<const char*> set) {
  for (const char* m : set)
    if (Is(c, m)) return true;
  return false;
}

// Stage A: symbols typed on a plain keyboard stand for their mathematical forms.
void Substitute(std::string& c) {
  static const char* const kSubs[][2] = {{"%", "°"}, {"*", "×"}, {"/", "÷"}, {"@", "±"}, {"!", "√"}};
  for (const auto& sub : kSubs)
    if (Is(c, sub[0])) c = pf::J(sub[1]);
}

// Stage B: a mark changes state only. Returns true when `c` was one.
bool TakeMark(SharedState& s, const std::string& c) {
  if (c == "^") s.X1 = 1;
  else if (c == "\\") s.TBSIYAKX = 1;
  else if (Is(c, "ﾝ")) s.SIZE1 = 0;
  else return false;
  return true;
}

// Stage C: the root sign and the parallelograms. Returns the symbol for `c`, or nullptr.
const DrawnSymbol* SymbolFor(const std::string& c, bool fm) {
  if (Is(c, "√")) return fm ? &kRootFm : &kRoot;
  if (c == "&") return &kParallelogram;
  if (Is(c, "＃")) return &kParallelogramNarrow;
  return nullptr;
}

void DrawSymbol(SharedState& s, const DrawnSymbol& d) {
  std::vector<pf::Point> pts;
  for (const pf::Point& p : d.pts) pts.push_back({s.TA6 + p.x, s.YT + p.y});
  s.rt->SetDrawWidth(d.pen);
  s.rt->Poly(pts, Colour(s));
  if (d.size1 >= 0) s.SIZE1 = d.size1;
  s.rt->SetDrawWidth(3);
  s.TA6 += d.advance;
  s.AY = s.TA6;  // a drawn symbol stands outside any overline
}

void DrawStrokes(SharedState& s, const StrokeSign& sign) {
  s.rt->SetDrawWidth(5);
  for (const Stroke* k : {&sign.bar, &sign.stem}) {
    if (k == &sign.stem && !sign.hasStem) break;
    s.rt->Line(s.TA6 + k->x1, s.YT + k->y1, s.TA6 + k->x2, s.YT + k->y2, Colour(s));
  }
  s.TA6 += sign.advance;
  s.rt->SetDrawWidth(3);
}

void DrawGlyph(SharedState& s, const Glyph& g) {
  const Face& f = g.face;
  if (f.name) s.rt->SetFontName(pf::J(f.name));
  if (f.size > 0) s.rt->SetFontSize(f.size);
  if (f.bold >= 0) s.rt->SetFontBold(f.bold == 1);
  if (f.italic) s.rt->SetFontItalic(true);
  s.rt->Text(s.TA6 + g.dx, s.YT + g.dy, g.h, g.v, Colour(s), s.LT_s);
  if (f.name) s.rt->SetFontName(pf::J(kGothic));
  if (f.size > 0) s.rt->SetFontSize(16);
  if (f.italic) s.rt->SetFontItalic(false);
  if (f.boldAfter >= 0) s.rt->SetFontBold(f.boldAfter == 1);
  s.TA6 += g.advance;
}

// Stage D: the first matching glyph rule draws the character. Rows 1 to 5 come before the
// exponents, so a pending exponent passes over them; the exponents come before the letters and
// signs, so an exponent is always a plain glyph.
void DrawByRule(SharedState& s, const std::string& c, bool fm) {
  const bool wide = s.ZX5 == 2;
  if (c == ".") return DrawGlyph(s, kDot);
  if (c == "'" || Is(c, "°")) return DrawGlyph(s, kPrime);
  if (c == "(" && s.U == 1) return DrawGlyph(s, kTallOpen);
  if (c == ")" && s.U == 1) {
    DrawGlyph(s, kTallClose);
    s.U = 0;
    return;
  }
  if (c == "=") return DrawGlyph(s, kEquals);
  if (s.TBSIYAKX == 1) {
    DrawGlyph(s, kRaised);
    s.TBSIYAKX = 0;
    return;
  }
  if (s.X1 == 1) {
    DrawGlyph(s, fm ? kExponentFm : kExponent);
    s.X1 = 0;
    return;
  }
  if (c == "a" || c == "x" || c == "c") return DrawGlyph(s, fm ? kItalicFm : kItalic);
  if (c == "l") return DrawGlyph(s, kExtra);
  if (c == "-") return DrawStrokes(s, fm ? kMinusFm : kMinus);
  if (c == "+") return DrawStrokes(s, fm ? kPlusFm : kPlus);
  if (!fm && IsAnyOf(c, {"×", "÷", "±"})) return DrawGlyph(s, kOperator);
  if (c == " ") {
    s.TA6 += 27;
    return;
  }
  if (wide) return DrawGlyph(s, fm ? kWideFm : kWide);
  DrawGlyph(s, fm ? kNarrowFm : kNarrow);
}

// Stage E: an open root overline runs from its start to the right end of this glyph; without
// one, AY follows the pen. Under a tall root the fraction draws its own part of the overline.
void ExtendOverline(SharedState& s, bool fm) {
  float lift;
  if (s.SIZE1 == 1) lift = 4;
  else if (s.SIZE1 == 11) lift = 6;
  else if (s.SIZE1 == 22 && !fm) lift = 14;
  else {
    s.AY = s.TA6;
    return;
  }
  s.rt->SetDrawWidth(3);
  s.rt->Line(s.AY, s.YT - lift, s.TA6, s.YT - lift, Colour(s));
  s.rt->SetDrawWidth(3);
}

}  // namespace

void DrawRichTextGlyphs(SharedState& s) {
  s.TA6 = s.DSM1;
  s.YT = s.DSM2;
  s.KAI = s.rt->GetDrawWidth();
  s.GY0_s = s.A_s;
  s.ZX12 = static_cast<float>(pf::KLen(s.GY0_s));
  s.NAG = s.ZX12;
  s.rt->SetFontName(pf::J(kGothic));
  s.rt->SetFontSize(16);
  s.rt->SetFontBold(true);
  for (s.HENK = 1; s.HENK <= s.NAG; s.HENK += 1) {
    const bool fm = s.RTASKAI1 == 1;
    s.LT_s = pf::KMid(s.GY0_s, static_cast<int>(s.HENK), 1);
    Substitute(s.LT_s);
    s.ZX5 = static_cast<float>(pf::Len(s.LT_s));
    if (TakeMark(s, s.LT_s)) continue;
    if (const DrawnSymbol* d = SymbolFor(s.LT_s, fm)) {
      DrawSymbol(s, *d);
      continue;
    }
    DrawByRule(s, s.LT_s, fm);
    ExtendOverline(s, fm);
  }
  s.DSM1 = s.TA6;
  s.DSM2 = s.YT;
  s.rt->SetFontBold(false);
  s.rt->SetDrawWidth(s.KAI);
}
