#pragma once
// Glyph cells and the faces behind the programs' font names. A font of size S has full-width
// cells S wide and half-width cells S/2 wide, S high; magnification h, v scales a cell to S*h by
// S*v. Each character is drawn in its own cell.
#include <string>

typedef struct _cairo cairo_t;

namespace pf {

struct DrawOp;

// Width of the cells of a CP932 text (double-byte characters full width).
float TextCellsWidth(const std::string& cp932, float size, float magH);
// Draws a text operation's glyphs, one per cell, with the source colour already set on `cr`.
void DrawTextCells(cairo_t* cr, const DrawOp& op);
// Looks up the faces once; messages about missing fonts go to stderr, once each.
void LoadFonts();

}  // namespace pf
