// Unit 1, item 1: the tables of a+b, a-b, a×b and a÷b for a and b from 1 to 4, filled one cell a
// key, then the sets of numbers in which each operation can always be carried out, with the set
// diagram growing beside the text; and the subtraction and division tables again on a page each.
#include "lessons/quenby/quenby.h"
#include "platform/text.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/fractions.h"

namespace {

// One of the four tables: its label, the slots of GY5 and t0014 that keep its edges (slots + 0 to
// slots + 6) and its cell texts.
struct OperationTable {
  const char* label;
  int slots;
  bool division;
  float (*value)(float a, float b);
};

float Sum(float a, float b) { return a + b; }
float Difference(float a, float b) { return a - b; }
float Product(float a, float b) { return a * b; }

const OperationTable kSums{"a+b", 10, false, Sum};
const OperationTable kDifferences{"a-b", 20, false, Difference};
const OperationTable kProducts{"a*b", 30, false, Product};
const OperationTable kQuotients{"a/b", 40, true, nullptr};

float RowHeight(const OperationTable& t) { return t.division ? 70 : 45; }

// Draws the empty table with its corner at (x, y) and keeps its edges.
void DrawTable(QuenbyState& s, const OperationTable& t, float x, float y) {
  s.X_s = pf::J(t.label);
  s.GY5_a(0) = x;
  s.t0014_a(0) = y;
  (t.division ? DrawDivisionTableGrid : DrawOperationTableGrid)(s);
  for (int k = 0; k <= 6; ++k) {
    s.GY5_a(t.slots + k) = s.GY5_a(k);
    s.t0014_a(t.slots + k) = s.t0014_a(k);
  }
}

// The text of cell (a, b): the number, or for a÷b the quotient as ReduceFraction writes it (a
// whole number, or a stacked fraction in lowest terms).
std::string CellText(QuenbyState& s, const OperationTable& t, float a, float b) {
  if (!t.division) {
    s.ENZAN = t.value(a, b);
    return NumberText(s, s.ENZAN);
  }
  s.X = a;
  s.R1B = b;
  ReduceFraction(s);
  return s.T_s;
}

void FillCell(QuenbyState& s, const OperationTable& t, float a, float b) {
  const std::string text = CellText(s, t, a, b);
  Cell(s, s.GY5_a(t.slots + b + 1), s.t0014_a(t.slots + a + 1), {60, RowHeight(t), 3, 15, 0}, text);
}

// The sixteen cells row by row, each row from left to right; a key before every cell when
// `keyByKey`.
void FillTable(QuenbyState& s, const OperationTable& t, bool keyByKey) {
  for (float a = 1; a <= 4; ++a)
    for (float b = 1; b <= 4; ++b) {
      if (keyByKey) WaitForKey(s);
      FillCell(s, t, a, b);
    }
}

void StartTablePage(QuenbyState& s) {
  ErasePage(s);
  s.A1 = 30;
  s.B1 = 93;
  s.B2 = 10;
}

void SetDiagramAt(QuenbyState& s, float x, float y) {
  s.GY5_a(1) = x;
  s.t0014_a(1) = y;
  LayoutNumberSetDiagram(s);
}

void DrawWholeDiagram(QuenbyState& s) {
  DrawNumberSetBox(s);
  DrawIntegerSetBox(s);
  DrawNaturalNumberSetBox(s);
}

// A table shown again whole beside the whole diagram: which numbers besides the natural numbers
// completed it, and the set in which its operation can always be carried out.
struct TableAgain {
  const OperationTable& table;
  float y;
  const char* question;
  const char* numbersUsed;
  const char* set;
  const char* operations;
};

void ShowTableAgain(QuenbyState& s, const TableAgain& page) {
  RunPage(s, {
                 {[&] {
                   StartTablePage(s);
                   SetDiagramAt(s, 760, 0);
                   DrawWholeDiagram(s);
                   DrawTable(s, page.table, 40, page.y);
                   FillTable(s, page.table, false);
                 }},
                 {At(30, 10), 0, page.question},
                 {At(93, 60), 0, "自然数のほかにどんな数を使ったから?", kWait},
                 {At(93, 110), 3, page.numbersUsed, kWait},
                 {At(30, 160), 3, page.set},
                 {At(30, 210), 5, page.operations, kWait},
             });
}

void DrawGrid(QuenbyState& s, float rowHeight) {
  s.rt->SetDrawWidth(3);
  s.TANI = 60;
  s.X8 = 45;
  for (int k = 1; k <= 6; ++k) {
    s.GY5_a(k) = s.GY5_a(k - 1) + 60;
    s.t0014_a(k) = s.t0014_a(k - 1) + (k <= 2 ? 45 : rowHeight);
  }
  const float x0 = s.GY5_a(0), y0 = s.t0014_a(0);
  Cell(s, x0, y0, {120, 90, 3, 15, 5}, s.X_s);
  Cell(s, x0 + 120, y0, {240, 45, 3, 11, 0}, "b");
  Cell(s, x0, y0 + 90, {60, 4 * rowHeight, 3, 13, 0}, "a");
  for (s.XI0 = 2; s.XI0 <= 5; ++s.XI0) Cell(s, s.GY5_a(s.XI0), y0 + 45, {60, 45, 3, 11, 0}, NumberText(s, s.XI0 - 1));
  for (s.XI2 = 2; s.XI2 <= 5; ++s.XI2)
    Cell(s, x0 + 60, s.t0014_a(s.XI2), {60, rowHeight, 3, 13, 0}, NumberText(s, s.XI2 - 1));
  for (s.XI2 = 2; s.XI2 <= 5; ++s.XI2)
    for (s.XI0 = 2; s.XI0 <= 5; ++s.XI0) Cell(s, s.GY5_a(s.XI0), s.t0014_a(s.XI2), {60, rowHeight, 3, 15, 0}, "");
}

}  // namespace

void DrawOperationTableGrid(QuenbyState& s) { DrawGrid(s, 45); }
void DrawDivisionTableGrid(QuenbyState& s) { DrawGrid(s, 70); }

void ShowOperationTables(QuenbyState& s) {
  RunPage(s, {
                 {[&] { StartTablePage(s); }},
                 {At(30, 10), 7, "教科書P52Q をやってみよう。"},
                 {[&] {
                   DrawTable(s, kSums, 40, 380);
                   DrawTable(s, kDifferences, 430, 380);
                   DrawTable(s, kProducts, 820, 380);
                   DrawTable(s, kQuotients, 820, 0);  // above the a×b table
                   for (const OperationTable* t : {&kSums, &kDifferences, &kProducts, &kQuotients})
                     FillTable(s, *t, true);
                 }},
                 {At(30, 60), 0, "① 計算の結果がすべて自然数になるのは?", kWait},
                 {At(93, 110), 3, "加法と乗法", kWait},
                 {At(30, 160), 7, "数の範囲を考えよう。", kWait},
                 // The natural numbers take the a÷b table's place.
                 {[&] {
                    Erase(s, 820, 0, 1180, 370);
                    SetDiagramAt(s, 760, 0);
                    DrawNaturalNumberSetBox(s);
                  },
                  kWait},
                 {At(30, 210), 3, "自然数の集合"},
                 {On(), 0, "…自然数全体の集まり", kWait},
                 {At(30, 260), 3, "自然数の集合では、"},
                 {At(30, 310), 5, "加法と乗法はいつでも計算できる。", kWait},
                 {[&] {
                    Erase(s, 820, 380, 1180, 650);
                    DrawIntegerSetBox(s);
                    DrawNaturalNumberSetBox(s);
                  },
                  kWait},
                 {[&] { DrawWholeDiagram(s); }, kWait},
             });
  ShowTableAgain(s, {kDifferences, 380, "② 減法の表を完成できたのは、", "0と負の整数", "整数の集合では、",
                     "加法,乗法,減法はいつでも計算できる。"});
  ShowTableAgain(s, {kQuotients, 280, "③ 除法の表を完成できたのは、", "0,負の整数,分数", "数全体の集合では、",
                     "四則はいつでも計算できる。"});
  PageText(s, At(440, 450), 3, "教科書P53 問1　をしなさい。");
}
