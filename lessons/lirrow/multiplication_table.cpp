// Unit 1's entry: the aims page with the multiplication table, the item menu, the table itself
// and the question page with which items 1 to 4 open.
#include "lessons/lirrow/table_patterns.h"
#include "platform/text.h"
#include "render/rich_text.h"
#include "render/say.h"
#include "shell/dialogue.h"

namespace {

const CellStyle kHeader{60, 50, 3, 11, 0};
const CellStyle kProduct{60, 50, 3, 15, 0};
// Border and fill alike, so the six cells read as one column.
const CellStyle kVerticalLabel{60, 50, 11, 11, 5};
const char* const kVerticalLabelChars[] = {"か", "け", "ら", "れ", "る", "数"};

void (*const kItems[])(LirrowState&) = {ShowRowPatterns, ShowColumnPatterns, ShowDiagonalSymmetry,
                                        ShowSquareProducts, ExplainSquareProducts};

void ShowTablePatternsAims(LirrowState& s) {
  s.B1 = 40;
  s.B2 = 30;
  PageText(s, At(40, 30), 3, "<めあて>");
  PageText(s, At(s.B1 + 40, s.B2 + 65), 0, "九九表の数の並びから、いろいろなきまりを見いだし、説明しよう。");
  DrawMultiplicationTable(s);
  WaitForKey(s);
  ShowTableQuestionPage(s);
}

}  // namespace

void DrawMultiplicationTable(LirrowState& s) {
  s.rt->SetDrawWidth(3);
  s.A_s = pf::J("かける数");
  MeasureRichText(s);
  const float w = s.N;
  s.AA = w;
  s.GY5_a(0) = 40 + w - 60;
  s.t0014_a(0) = 150;
  for (int k = 1; k <= 10; ++k) {
    s.GY5_a(k) = s.GY5_a(k - 1) + 60;
    s.t0014_a(k) = s.t0014_a(k - 1) + 50;
  }
  s.GY5_a(11) = s.GY5_a(10) + 10;
  for (int k = 1; k <= 9; ++k) Cell(s, s.GY5_a(k), s.t0014_a(0), kHeader, NumberText(s, k));
  for (int j = 1; j <= 9; ++j) Cell(s, s.GY5_a(0), s.t0014_a(j), kHeader, NumberText(s, j));
  for (int j = 1; j <= 9; ++j)
    for (int k = 1; k <= 9; ++k) Cell(s, s.GY5_a(k), s.t0014_a(j), kProduct, NumberText(s, j * k));
  for (int j = 1; j <= 6; ++j) {
    s.A1_sa(j) = pf::J(kVerticalLabelChars[j - 1]);
    Cell(s, 40, s.t0014_a(j), kVerticalLabel, s.A1_sa(j));
  }
  // The corner reaches from x 40 to the left edge of column 1, above the row headers and the label.
  Cell(s, 40, s.t0014_a(0), {w, 50, 3, 11, 5}, "かける数");
  s.rt->Box(40, s.t0014_a(1), 40 + 60, s.t0014_a(1) + 300, 3);
}

void ShowTableQuestionPage(LirrowState& s) {
  ErasePage(s);
  s.B1 = 40;
  s.B2 = 30;
  PageText(s, At(40, 30), 0, "Q　九九表にはどんなきまりがかくれているでしょうか？");
  DrawMultiplicationTable(s);
}

// The unit's item menu, shown over whatever page is on the screen; items 1 and 2 come back here
// through their own menus.
void TablePatternsMenu(LirrowState& s) {
  RunItemMenu(s, "①横　②縦　③斜め　④正方形　⑤説明　⑥終了", s.A, 6, [&s](int k) { kItems[k - 1](s); });
}

void EnterTablePatternsUnit(LirrowState& s) {
  ShowTablePatternsAims(s);
  TablePatternsMenu(s);
}
