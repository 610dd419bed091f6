// Unit 2 item 7: this year's numbers of first-year girls and boys against last year's, an
// increase written with + and a decrease with -, then the answer of P22 問6.
#include "lessons/tamrel/opposite_quantities.h"
#include "render/say.h"

namespace {

struct TableCell {
  float width;
  float fill;
  const char* text;
};
struct TableRow {
  float top;
  TableCell cells[3];
};
const TableRow kTable[] = {
    {120, {{176, 11, ""}, {132, 11, "去年"}, {132, 11, "今年"}}},
    {180, {{176, 11, "女子(人)"}, {132, 13, "95"}, {132, 13, "100"}}},
    {240, {{176, 11, "男子(人)"}, {132, 13, "102"}, {132, 13, "98"}}},
};

}  // namespace

void ShowDifferenceFromReference(TamrelState& s) {
  ErasePage(s);
  PageText(s, At(44, 30), 5, "基準とのちがいを+,-を使って表そう。");
  // The borders take the pen width in force when the item starts.
  for (const TableRow& row : kTable) {
    s.DSM1 = 748;
    s.DSM2 = row.top;
    for (const TableCell& cell : row.cells) CellOn(s, {cell.width, 60, 3, cell.fill, 0}, cell.text);
  }
  RunPage(s, {
                 {At(44, 100), 0, "右の表は、中学1年生の人数です。"},
                 {At(44, 150), 0, "去年の人数を基準にして、"},
                 {At(44, 200), 3, "増えたら+,減ったら-"},
                 {On(), 0, "として、"},
                 {At(44, 250), 0, "今年の女子の人数を表しなさい。", kWait},
                 {At(44, 310), 3, "＜答＞", kWait},
                 {On(), 0, "100-95=5,", kWait},
                 {On(), 0, "今年は５人増えたから、", kWait},
                 {On(), 5, "　+5人", kWait},
                 {At(44, 380), 3, "問　"},
                 {On(), 0, "今年の男子の人数を表しなさい。", kWait},
                 {At(44, 440), 3, "＜答＞", kWait},
                 {On(), 0, "102-98=4,", kWait},
                 {On(), 0, "今年は4人減ったから、", kWait},
                 {On(), 5, "　-4人", kWait},
                 {At(44, 510), 7, "教科書P22 問6　をしなさい。", kWait},
                 {At(44, 570), 3, "＜答＞"},
                 {On(), 0, "26-25=1,"},
                 {On(), 0, "平年より1日早いから、"},
                 {On(), 5, "　-1日"},
             });
}
