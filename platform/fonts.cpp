#include "platform/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <strings.h>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"
#include "platform/text.h"

namespace pf {

namespace {

// The installed families behind the programs' font names.
enum Family { kGothic, kSerif, kExtra, kFallback, kFamilies };

struct FamilySpec {
  const char* fcFamily;  // what fontconfig is asked for
  const char* package;   // where it comes from, for the message when it is missing
};
constexpr FamilySpec kSpecs[kFamilies] = {
    {"IPAGothic", "fonts-ipafont-gothic"},
    {"Liberation Serif", "fonts-liberation2"},
    // The symbol font of the formulas: its few characters are mapped to Unicode and drawn from
    // a serif face, whose script l is the nearest to the formulas' litre sign.
    {"Liberation Serif", "fonts-liberation2"},
    {"DejaVu Sans", "fonts-dejavu-core"},
};

// What the symbol font's characters stand for.
char32_t ExtraChar(char32_t c) {
  switch (c) {
    case U'l': return U'\u2113';  // script small l
    default: return c;
  }
}

struct Glyph {
  unsigned long index = 0;
  double advance = 0;  // in ems
};

// One loaded style (bold, italic) of one family.
struct Face {
  bool loaded = false;
  cairo_font_face_t* face = nullptr;
  cairo_scaled_font_t* unit = nullptr;  // at 1000 units an em, for glyph indices and advances
  FcCharSet* charset = nullptr;
  bool shear = false;  // italic asked of a face that has none: slant it
  double baseline = 0.88;  // of the cell height, from the top
  double ascent = 0.88;    // in ems
  std::unordered_map<char32_t, Glyph> glyphs;

  bool Has(char32_t c) const { return charset && FcCharSetHasChar(charset, c); }

  const Glyph& Get(char32_t c) {
    auto it = glyphs.find(c);
    if (it != glyphs.end()) return it->second;
    Glyph g;
    char utf8[8];
    int n = 0;
    if (c < 0x80) utf8[n++] = static_cast<char>(c);
    else if (c < 0x800) { utf8[n++] = static_cast<char>(0xC0 | (c >> 6)); utf8[n++] = static_cast<char>(0x80 | (c & 0x3F)); }
    else if (c < 0x10000) {
      utf8[n++] = static_cast<char>(0xE0 | (c >> 12));
      utf8[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8[n++] = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8[n++] = static_cast<char>(0xF0 | (c >> 18));
      utf8[n++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      utf8[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8[n++] = static_cast<char>(0x80 | (c & 0x3F));
    }
    cairo_glyph_t* gs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(unit, 0, 0, utf8, n, &gs, &count, nullptr, nullptr, nullptr) ==
            CAIRO_STATUS_SUCCESS &&
        count == 1) {
      cairo_text_extents_t ext;
      cairo_scaled_font_glyph_extents(unit, gs, 1, &ext);
      g.index = gs[0].index;
      g.advance = ext.x_advance / 1000.0;
    }
    cairo_glyph_free(gs);
    return glyphs.emplace(c, g).first->second;
  }
};

struct Fonts {
  std::mutex mu;
  Face faces[kFamilies][2][2];
  std::set<std::string> reported;  // families already said to be missing
  std::unordered_map<std::string, Family> byName;  // CP932 name -> family
  cairo_font_options_t* options = nullptr;
  FT_Library library = nullptr;

  Fonts() {
    FcInit();
    FT_Init_FreeType(&library);
    options = cairo_font_options_create();
    // Glyphs are stretched to their cells, so outlines are drawn unhinted at their true shape.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  }

  Family FamilyOf(const std::string& cp932) {
    auto it = byName.find(cp932);
    if (it != byName.end()) return it->second;
    std::string n = ToUtf8(cp932);
    Family f = kGothic;  // the programs' own face for any name they did not choose on purpose
    if (n == "Times New Roman") f = kSerif;
    else if (n == "MT Extra") f = kExtra;
    return byName.emplace(cp932, f).first->second;
  }

  static bool FamilyIs(FcPattern* p, const char* want) {
    FcChar8* s = nullptr;
    for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &s) == FcResultMatch; ++i)
      if (strcasecmp(reinterpret_cast<const char*>(s), want) == 0) return true;
    return false;
  }

  // Finds the family's face of that style through fontconfig; nullptr when it is not installed
  // (and `any` is false).
  static FcPattern* Match(const char* family, bool bold, bool italic, bool any) {
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult r;
    FcPattern* m = FcFontMatch(nullptr, pat, &r);
    FcPatternDestroy(pat);
    if (m && !any && !FamilyIs(m, family)) {
      FcPatternDestroy(m);
      m = nullptr;
    }
    return m;
  }

  Face& Get(Family fam, bool bold, bool italic) {
    Face& f = faces[fam][bold][italic];
    if (f.loaded) return f;
    f.loaded = true;
    FcPattern* m = Match(kSpecs[fam].fcFamily, bold, italic, false);
    if (!m) {
      if (reported.insert(kSpecs[fam].fcFamily).second) {
        std::fprintf(stderr,
                     "lessons: the font \"%s\" is not installed (package %s); its text is drawn with %s "
                     "instead.\n",
                     kSpecs[fam].fcFamily, kSpecs[fam].package,
                     fam == kFallback ? "whatever font the system offers" : kSpecs[kFallback].fcFamily);
      }
      if (fam != kFallback) {
        f = Face();
        Face& fb = Get(kFallback, bold, italic);
        // Share the fallback's face; the glyph cache is rebuilt for this slot.
        f.loaded = true;
        f.face = cairo_font_face_reference(fb.face);
        f.unit = cairo_scaled_font_reference(fb.unit);
        f.charset = fb.charset ? FcCharSetCopy(fb.charset) : nullptr;
        f.shear = fb.shear;
        f.baseline = fb.baseline;
        f.ascent = fb.ascent;
        return f;
      }
      m = Match(kSpecs[fam].fcFamily, bold, italic, true);
    }
    FcChar8* file = nullptr;
    int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FT_Face ft = nullptr;
    if (m) {
      FcPatternGetString(m, FC_FILE, 0, &file);
      FcPatternGetInteger(m, FC_INDEX, 0, &index);
      FcPatternGetInteger(m, FC_WEIGHT, 0, &weight);
      FcPatternGetInteger(m, FC_SLANT, 0, &slant);
      // Fontconfig marks the styles it has to synthesise for a family that lacks them.
      FcBool embolden = FcFalse;
      if (FcPatternGetBool(m, FC_EMBOLDEN, 0, &embolden) == FcResultMatch && embolden) weight = FC_WEIGHT_REGULAR;
      FcMatrix* matrix = nullptr;
      if (FcPatternGetMatrix(m, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix->xy != 0) slant = FC_SLANT_ROMAN;
      FcCharSet* cs = nullptr;
      if (FcPatternGetCharSet(m, FC_CHARSET, 0, &cs) == FcResultMatch) f.charset = FcCharSetCopy(cs);
      if (file && FT_New_Face(library, reinterpret_cast<const char*>(file), index, &ft) != 0) ft = nullptr;
      FcPatternDestroy(m);
    }
    if (!ft) {
      // Not even a fallback face: the text is left out rather than the program stopped.
      f.charset = nullptr;
      f.face = cairo_toy_font_face_create("", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    } else {
      // Each style has a FreeType face of its own, so that emboldening one leaves the others be.
      // Outlines only: the embedded bitmaps of small sizes would not stretch to a cell.
      f.face = cairo_ft_font_face_create_for_ft_face(ft, FT_LOAD_NO_BITMAP);
      static const cairo_user_data_key_t key{};
      cairo_font_face_set_user_data(f.face, &key, ft, [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); });
      // A family without a bold face (the Gothic) is emboldened; one without an italic is slanted.
      if (bold && weight < FC_WEIGHT_DEMIBOLD) cairo_ft_font_face_set_synthesize(f.face, CAIRO_FT_SYNTHESIZE_BOLD);
    }
    f.shear = italic && slant == FC_SLANT_ROMAN;
    cairo_matrix_t em, id;
    cairo_matrix_init_scale(&em, 1000, 1000);
    cairo_matrix_init_identity(&id);
    f.unit = cairo_scaled_font_create(f.face, &em, &id, options);
    cairo_font_extents_t ext;
    cairo_scaled_font_extents(f.unit, &ext);
    if (ext.ascent + ext.descent > 0) f.baseline = ext.ascent / (ext.ascent + ext.descent);
    if (ext.ascent > 0) f.ascent = ext.ascent / 1000.0;
    return f;
  }
};

Fonts& TheFonts() {
  static Fonts* fonts = new Fonts;  // lives for the whole run: faces are cached, never reloaded
  return *fonts;
}

}  // namespace

float TextCellsWidth(const std::string& s, float size, float magH) {
  float w = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) {
      w += size;
      ++i;
    } else {
      w += size / 2;
    }
  }
  return w * magH;
}

void LoadFonts() {
  Fonts& fonts = TheFonts();
  std::lock_guard<std::mutex> lock(fonts.mu);
  for (int fam = 0; fam < kFamilies; ++fam) fonts.Get(static_cast<Family>(fam), false, false);
}

void DrawTextCells(cairo_t* cr, const DrawOp& op) {
  Fonts& fonts = TheFonts();
  std::lock_guard<std::mutex> lock(fonts.mu);
  Family fam = fonts.FamilyOf(op.fontName);
  Face& primary = fonts.Get(fam, op.bold, op.italic);
  const double emW = op.fontSize * op.magH, emH = op.fontSize * op.magV;
  if (emW <= 0 || emH <= 0) return;
  // One baseline for the whole text, wherever a glyph comes from, so that it sits in its cells.
  double baseline = op.y1 + emH * primary.baseline;
  // The serif face sets the formulas' italic letters, small sizes hugely magnified beside Gothic
  // digits: drawn to fill such a cell it came out as wide as two digits and stood above the
  // line. Its letters are set on a body two units larger than the size, at the proportions of a
  // half-width character of that body and three quarters of its height, hanging from the cell's
  // top by the face's ascent: a letter then fits the advance that its cell is given and sits on
  // the baseline of the Gothic text around it. Cells and advances stay those of the size.
  double glyphW = emW, glyphH = emH;
  if (fam == kSerif) {
    const double body = op.fontSize + 2;
    glyphW = body * op.magH / 2;
    glyphH = body * op.magV * 0.75;
    baseline = op.y1 + body * op.magV * primary.ascent;
  } else if (fam == kExtra) {
    // The litre sign is given a cell twice as wide as high; stretched to it, its loop lay flat
    // and its lead-in read as a minus. It keeps its own proportions at the cell's height.
    glyphW = std::min(emW, emH);
  }
  cairo_set_font_options(cr, fonts.options);

  Face* current = nullptr;
  cairo_matrix_t currentMatrix{};
  std::vector<cairo_glyph_t> run;
  auto flush = [&] {
    if (run.empty()) return;
    cairo_set_font_face(cr, current->face);
    cairo_set_font_matrix(cr, &currentMatrix);
    cairo_show_glyphs(cr, run.data(), static_cast<int>(run.size()));
    run.clear();
  };

  double x = op.x1;
  const std::string& s = op.text;
  for (size_t i = 0; i < s.size();) {
    int bytes = 1;
    char32_t c = CharCodePoint(s, i, &bytes);
    i += bytes;
    const double cell = (bytes == 2 ? emW : emW / 2);
    if (fam == kExtra) c = ExtraChar(c);
    if (c != U' ' && c != U'\u3000') {
      // The chosen face, then the Gothic (kana and kanji in any font), then the fallback.
      Face* face = &primary;
      if (!face->Has(c)) {
        Face& g = fonts.Get(kGothic, op.bold, op.italic);
        Face& d = fonts.Get(kFallback, op.bold, op.italic);
        face = g.Has(c) ? &g : d.Has(c) ? &d : &primary;
      }
      const Glyph& g = face->Get(c);
      // A glyph keeps its natural width in the cell's em, squeezed only when wider than its cell.
      double sx = g.advance * glyphW > cell && g.advance > 0 ? cell / g.advance : glyphW;
      cairo_matrix_t m;
      cairo_matrix_init(&m, sx, 0, face->shear ? -0.2 * glyphH : 0, glyphH, 0, 0);
      if (face != current || std::memcmp(&m, &currentMatrix, sizeof m) != 0) {
        flush();
        current = face;
        currentMatrix = m;
      }
      run.push_back(cairo_glyph_t{g.index, x, baseline});
    }
    x += cell;
  }
  flush();
}

}  // namespace pf

// Fontconfig keeps a few blocks of its parsed configuration that it never frees; they are no
// leak of ours, so the sanitizer builds are told to pass over them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
