#include "platform/fonts.h"

#include <cairo.h>

#include "platform/canvas.h"
#include "platform/text.h"

namespace pf {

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

void LoadFonts() {}

void DrawTextCells(cairo_t* cr, const DrawOp& op) {
  // Placeholder faces until the font layer lands: the toy API draws each character in its cell.
  cairo_select_font_face(cr, "IPAGothic", op.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         op.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, op.fontSize * op.magH, op.fontSize * op.magV);
  cairo_set_font_matrix(cr, &m);
  float x = op.x1;
  const std::string& s = op.text;
  for (size_t i = 0; i < s.size(); ++i) {
    bool wide = IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size();
    std::string ch = ToUtf8(s.substr(i, wide ? 2 : 1));
    cairo_move_to(cr, x, op.y1 + 0.88 * op.fontSize * op.magV);
    cairo_show_text(cr, ch.c_str());
    x += (wide ? op.fontSize : op.fontSize / 2) * op.magH;
    if (wide) ++i;
  }
}

}  // namespace pf
