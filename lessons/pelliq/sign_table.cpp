// Unit 1 item 2: the sign rule of products as a table whose blank cells fill one key at a time.
#include "lessons/pelliq/pelliq.h"
#include "platform/text.h"
#include "render/cells.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"

namespace {

struct Cell {
  float x, y, width, height, fill;
  const char* text;  // nullptr: a blank to be filled
};

// In drawing order; the blanks are numbered 1 to 8 in this order.
const Cell kCells[] = {
    {44, 120, 132, 60, 15, "乗法"},       {176, 120, 308, 60, 15, "例"},  {484, 120, 176, 60, 15, "積の符号"},
    {660, 120, 220, 60, 15, "積の絶対値"}, {44, 180, 132, 120, 13, "同符号"}, {176, 180, 308, 60, 13, "(+2)*(+3)"},
    {484, 180, 176, 60, 13, nullptr},      {660, 180, 220, 60, 13, nullptr},  {176, 240, 308, 60, 13, "(-2)*(-3)"},
    {484, 240, 176, 60, 13, nullptr},      {660, 240, 220, 60, 13, nullptr},  {44, 300, 132, 120, 11, "異符号"},
    {176, 300, 308, 60, 11, "(+2)*(-3)"},  {484, 300, 176, 60, 11, nullptr},  {660, 300, 220, 60, 11, nullptr},
    {176, 360, 308, 60, 11, "(-2)*(+3)"},  {484, 360, 176, 60, 11, nullptr},  {660, 360, 220, 60, 11, nullptr},
};
const char* const kAnswers[] = {"+", "2*3=6", "+", "2*3=6", "-", "2*3=6", "-", "2*3=6"};

void DrawCell(PelliqState& s, const Cell& c, float colour, const std::string& text) {
  s.DSM1 = c.x;
  s.DSM2 = c.y;
  s.TANI = c.width;
  s.X8 = c.height;
  s.X13 = 3;
  s.X14 = c.fill;
  s.YMOTO = colour;
  s.A_s = text;
  DrawTextCell(s);
}

}  // namespace

void ShowProductSignTable(PelliqState& s) {
  ErasePage(s);
  s.B1 = 44;
  s.B2 = 30;
  RunPage(s, {{At(44, 30), 0, "問　次の表をうめなさい。"}, {On(), 3, "(積…乗法の結果、答)"}});
  s.rt->SetDrawWidth(5);
  const Cell* blanks[8];
  int k = 0;
  for (const Cell& c : kCells) {
    if (!c.text) {
      blanks[k] = &c;
      ++k;
      s.GY5_a(k) = c.x;
      s.t0014_a(k) = c.y;
    }
    DrawCell(s, c, 0, c.text ? pf::J(c.text) : std::string());
    // The heading and example cells move the table's current row; the row labels (the two
    // double-height cells) and the blanks do not.
    if (c.text && c.height == 60) s.B2 = s.DSM2;
  }
  for (k = 1; k <= 8; ++k) {
    WaitForKey(s);
    Cell c = *blanks[k - 1];
    c.x = s.GY5_a(k);
    c.y = s.t0014_a(k);
    DrawCell(s, c, 5, pf::J(kAnswers[k - 1]));
  }
}
