// Item 2: eight sums and the table of the rules of addition, one answer or rule per key.
#include "lessons/orvane/addition.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"

namespace {

const char* const kSums[8] = {"①(+3)+(+4)=", "②(+6)+(+2)=", "③(-3)+(-4)=", "④(-6)+(-2)=",
                              "⑤(+3)+(-4)=", "⑥(+6)+(-2)=", "⑦(-3)+(+4)=", "⑧(-6)+(+2)="};
const char* const kAnswers[8] = {"+7", "+8", "-7", "-8", "-1", "+4", "+1", "-4"};

struct TableCell {
  float width;
  float fill;
  float textColour;
  const char* text;
};
struct TableRow {
  float y;
  TableCell cells[3];
};
// Every cell is 60 high with border colour 3; the empty cells of the rules are filled with 13.
const TableRow kTable[] = {
    {420, {{264, 11, 0, "加法"}, {528, 11, 0, "和の符号"}, {264, 11, 0, "和の絶対値"}}},
    {480, {{264, 11, 5, "同符号の和"}, {528, 13, 5, ""}, {264, 13, 5, ""}}},
    {540, {{264, 11, 5, "異符号の和"}, {528, 13, 5, ""}, {264, 13, 5, ""}}},
};
struct Rule {
  float x, y, width;
  const char* text;
};
const Rule kRules[] = {{308, 480, 528, "同じ符号"},
                       {836, 480, 264, "絶対値の和"},
                       {308, 540, 528, "絶対値の大きい方の符号"},
                       {836, 540, 264, "絶対値の差"}};

}  // namespace

void ShowAdditionRulesTable(OrvaneState& s) {
  ErasePage(s);
  s.B1 = 44;
  RunPage(s, {
                 {At(s.B1, 30), 0, "問　次の2数の和を求め、表にまとめなさい。"},
                 {On(), 3, "(和…加法の結果、答)"},
             });
  // Two sums a line, the second 132 after the first; each answer goes where its "=" ends.
  struct {
    float x, y;
  } answerAt[8];
  for (int k = 0; k < 8; ++k) {
    PageText(s, k % 2 ? On(132) : At(s.B1, s.B2 + 75), 0, kSums[k]);
    answerAt[k] = {s.YI1, s.B2};
  }
  // The page's line stays on the table (B2 its last row, YI1 the end of the row's first cell):
  // the answers are written at their kept places without moving it.
  for (const TableRow& row : kTable) {
    s.B2 = row.y;
    s.DSM1 = s.B1;
    s.DSM2 = row.y;
    for (const TableCell& cell : row.cells)
      CellOn(s, {cell.width, 60, 3, cell.fill, cell.textColour}, cell.text);
    s.YI1 = s.B1 + row.cells[0].width;
  }
  for (int k = 0; k < 8; ++k) {
    WaitForKey(s);
    Say(s, answerAt[k].x, answerAt[k].y, 3, kAnswers[k]);
  }
  for (const Rule& rule : kRules) {
    WaitForKey(s);
    Cell(s, rule.x, rule.y, {rule.width, 60, 3, 13, 5}, rule.text);
  }
}
