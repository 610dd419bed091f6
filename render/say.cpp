/*
 * Thin wrappers that load the shared globals a drawing routine reads, call it, and return the pen
 * x it leaves in DSM1. Rich text goes through KKAI_s. Cells first copy their style into TANI, X8,
 * X13, X14 and YMOTO, then pass their text in A_s. Compact labels are drawn from KKAI_s and
 * measured from A_s.
 */
#include "render/say.h"

#include "platform/text.h"
#include "render/cells.h"
#include "render/compact.h"
#include "render/rich_text.h"

float Say(SharedState& s, float x, float y, float c, const std::string& cp932) {
  s.KKAI_s = cp932;
  s.DSM1 = x;
  s.DSM2 = y;
  s.YMOTO = c;
  DrawRichText(s);
  return s.DSM1;
}
// The UTF-8 overloads only convert with pf::J and hand the CP932 text on, so the CP932 overloads
// do all the work.
float Say(SharedState& s, float x, float y, float c, const char* utf8) { return Say(s, x, y, c, pf::J(utf8)); }
float SayOn(SharedState& s, float c, const std::string& cp932) { return Say(s, s.DSM1, s.DSM2, c, cp932); }
float SayOn(SharedState& s, float c, const char* utf8) { return SayOn(s, c, pf::J(utf8)); }

LessonText::LessonText(const char* utf8Literal) : bytes(pf::J(utf8Literal)) {}

void UseCellStyle(SharedState& s, const CellStyle& style) {
  s.TANI = style.w;
  s.X8 = style.h;
  s.X13 = style.border;
  s.X14 = style.fill;
  s.YMOTO = style.ink;
}

namespace {

// Every cell call goes through here in one order: style first, then the text into A_s and the
// corner into DSM1/DSM2, then the routine. The result is the DSM1 the routine leaves, the x where
// the next cell of the row starts.
float RunCell(SharedState& s, float x, float y, const CellStyle& style, const std::string& text,
              void (*routine)(SharedState&)) {
  UseCellStyle(s, style);
  s.A_s = text;
  s.DSM1 = x;
  s.DSM2 = y;
  routine(s);
  return s.DSM1;
}

}  // namespace

float Cell(SharedState& s, float x, float y, const CellStyle& style, LessonText text) {
  return RunCell(s, x, y, style, text.bytes, DrawTextCell);
}
float CellOn(SharedState& s, const CellStyle& style, LessonText text) {
  return RunCell(s, s.DSM1, s.DSM2, style, text.bytes, DrawTextCell);
}
float InlineCell(SharedState& s, float x, float y, const CellStyle& style, LessonText text) {
  return RunCell(s, x, y, style, text.bytes, DrawInlineTextCell);
}
float CompactCell(SharedState& s, float x, float y, const CellStyle& style, LessonText text) {
  return RunCell(s, x, y, style, text.bytes, DrawCompactTextCell);
}

float SayCompact(SharedState& s, float x, float y, float c, LessonText text) {
  s.KKAI_s = text.bytes;
  s.DSM1 = x;
  s.DSM2 = y;
  s.YMOTO = c;
  DrawCompactText(s);
  return s.DSM1;
}

// Unlike the other calls, this sets no position or colour and returns N rather than DSM1.
float CompactWidth(SharedState& s, LessonText text) {
  s.A_s = text.bytes;
  MeasureCompactText(s);
  return s.N;
}
