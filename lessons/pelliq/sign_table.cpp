// The sign rule of products (unit 1 item 2) and of quotients (unit 3 item 2) as a table whose
// blank cells fill one key at a time: a header row, then two rows of each sign group, every row
// an example, a blank for the sign and a blank for the absolute value.
#include "lessons/pelliq/sign_table.h"

#include "platform/text.h"
#include "render/cells.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"

namespace {

struct Cell {
  float x, y, width, height, fill;
  std::string text;  // CP932; unset: a blank to be filled
  bool blank = false;
};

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

// The cells in drawing order, the header row at `top`; the blanks are numbered 1 to 8 in this order.
std::vector<Cell> Cells(const SignTable& t) {
  std::vector<Cell> cells = {{44, t.top, 132, 60, 15, pf::J(t.operation)},
                             {176, t.top, 308, 60, 15, pf::J("例")},
                             {484, t.top, 176, 60, 15, pf::J(t.signHeader)},
                             {660, t.top, 220, 60, 15, pf::J(t.valueHeader)}};
  for (int row = 0; row < 4; ++row) {
    const float y = t.top + 60 * static_cast<float>(row + 1);
    const float fill = row < 2 ? 13 : 11;
    if (row % 2 == 0) cells.push_back({44, y, 132, 120, fill, pf::J(row < 2 ? "同符号" : "異符号")});
    cells.push_back({176, y, 308, 60, fill, pf::J(t.examples[row])});
    cells.push_back({484, y, 176, 60, fill, "", true});
    cells.push_back({660, y, 220, 60, fill, "", true});
  }
  return cells;
}

}  // namespace

void ShowSignTable(PelliqState& s, const SignTable& t) {
  s.B1 = 44;
  s.B2 = 30;
  RunPage(s, {{At(44, 30), 0, t.heading}, {On(), 3, t.note}});
  s.rt->SetDrawWidth(5);
  const std::vector<Cell> cells = Cells(t);
  const Cell* blanks[8];
  int k = 0;
  for (const Cell& c : cells) {
    if (c.blank) {
      blanks[k] = &c;
      ++k;
      s.GY5_a(k) = c.x;
      s.t0014_a(k) = c.y;
    }
    DrawCell(s, c, 0, c.text);
    // The heading and example cells move the table's current row; the row labels (the two
    // double-height cells) and the blanks do not.
    if (!c.blank && c.height == 60) s.B2 = s.DSM2;
  }
  for (k = 1; k <= 8; ++k) {
    WaitForKey(s);
    Cell c = *blanks[k - 1];
    c.x = s.GY5_a(k);
    c.y = s.t0014_a(k);
    DrawCell(s, c, 5, pf::J(k % 2 ? (k <= 4 ? "+" : "-") : t.absoluteValue));
  }
}

void ShowProductSignTable(PelliqState& s) {
  ErasePage(s);
  ShowSignTable(s, {.heading = "問　次の表をうめなさい。",
                    .note = "(積…乗法の結果、答)",
                    .top = 120,
                    .operation = "乗法",
                    .signHeader = "積の符号",
                    .valueHeader = "積の絶対値",
                    .examples = {"(+2)*(+3)", "(-2)*(-3)", "(+2)*(-3)", "(-2)*(+3)"},
                    .absoluteValue = "2*3=6"});
}
