#pragma once
// Terse calls for lesson code, so that a lesson line reads like the page it draws. Each sets the
// globals that the routine reads (later code may rely on them) and calls it.
#include <string>

#include "shell/shared_state.h"

// Rich text at (x, y) in colour c; returns DSM1, the x after the text.
float Say(SharedState& s, float x, float y, float c, const char* utf8);
float Say(SharedState& s, float x, float y, float c, const std::string& cp932);
// Rich text continuing at DSM1 on line DSM2, in colour c.
float SayOn(SharedState& s, float c, const char* utf8);
float SayOn(SharedState& s, float c, const std::string& cp932);

// A lesson text: a UTF-8 string literal (converted once) or a CP932 text already made.
struct LessonText {
  LessonText(const char* utf8Literal);
  LessonText(const std::string& cp932) : bytes(cp932) {}
  std::string bytes;
};

// The look of a table's cells: width TANI, height X8, border X13, fill X14, text colour YMOTO.
struct CellStyle {
  float w, h, border, fill, ink;
};
// Sets TANI, X8, X13, X14 and YMOTO, which every cell reads.
void UseCellStyle(SharedState& s, const CellStyle& style);

// A table cell with its top-left corner at (x, y) holding rich text; returns DSM1, the x of the
// next cell of the row (DSM2 stays y).
float Cell(SharedState& s, float x, float y, const CellStyle& style, LessonText text);
// The next cell of the row, at (DSM1, DSM2).
float CellOn(SharedState& s, const CellStyle& style, LessonText text);
// A box set into a line of text: the text stays on line y, the box around it.
float InlineCell(SharedState& s, float x, float y, const CellStyle& style, LessonText text);

// A compact label at (x, y) in colour c; returns DSM1, the x after it.
float SayCompact(SharedState& s, float x, float y, float c, LessonText text);
// The width of a compact label (N).
float CompactWidth(SharedState& s, LessonText text);
// A compact cell with its top-left corner at (x, y); returns DSM1, the x of the next cell.
float CompactCell(SharedState& s, float x, float y, const CellStyle& style, LessonText text);
