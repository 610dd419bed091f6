// Unit 1 item 1 (P17Q): the table of a-b for a and b from 1 to 9, filled one cell per key while
// the difference is a natural number or 0; the cells with b > a stay empty and raise the question
// of numbers below 0.
#include "lessons/tamrel/minus_numbers.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/plain_text.h"

namespace {

// The column of a's heading, top to bottom (rows 2 to 10): "ひかれる数 a" one character a cell.
const char* const kHeadingOfA[] = {"", "ひ", "か", "れ", "る", "数", "a", "", ""};

constexpr CellStyle kBodyCell{60, 45, 3, 15, 0};

// The cell of column c and row r of the grid (the cell of a and b is in column b+1, row a+1).
float CellX(TamrelState& s, int c) { return s.GY5_a(c); }
float CellY(TamrelState& s, int r) { return s.t0014_a(r); }

std::string NumberText(SharedState& s, float v) {
  s.A_s = pf::Str(v);
  RemoveSpaces(s);
  return s.A_s;
}

}  // namespace

void DrawSubtractionTableGrid(TamrelState& s) {
  s.rt->SetDrawWidth(3);
  s.TANI = 60;
  s.X8 = 45;
  s.GY5_a(0) = 480;
  s.t0014_a(0) = 150;
  for (int k = 1; k <= 11; ++k) {
    s.GY5_a(k) = s.GY5_a(k - 1) + 60;
    s.t0014_a(k) = s.t0014_a(k - 1) + 45;
  }
  for (int k = 1; k <= 9; ++k) s.A1_sa(k) = pf::J(kHeadingOfA[k - 1]);

  Cell(s, 480, 150, {120, 90, 3, 15, 5}, "a-b");
  Cell(s, 600, 150, {540, 45, 3, 11, 0}, "ひ く 数 b");
  // One border and fill colour: the nine cells read as one strip, framed by the box after them.
  for (int r = 2; r <= 10; ++r) Cell(s, 480, CellY(s, r), {60, 45, 13, 13, 0}, s.A1_sa(r - 1));
  s.rt->Box(480, 240, 540, 645, 3);
  for (int c = 2; c <= 10; ++c) Cell(s, CellX(s, c), 195, {60, 45, 3, 11, 0}, NumberText(s, c - 1));
  for (int r = 2; r <= 10; ++r) Cell(s, 540, CellY(s, r), {60, 45, 3, 13, 0}, NumberText(s, r - 1));
  for (int r = 2; r <= 10; ++r)
    for (int c = 2; c <= 10; ++c) Cell(s, CellX(s, c), CellY(s, r), kBodyCell, "");
}

void ShowSubtractionTable(TamrelState& s) {
  s.A1 = 40;
  s.B1 = s.A1 + 54;
  s.B2 = 30;
  s.rt->SetDrawWidth(5);
  Erase(s, 0, 0, 1760, 1800);
  PageText(s, At(s.A1, s.B2 + 150), 0, "表を完成させよう。");
  DrawSubtractionTableGrid(s);
  for (int a = 1; a <= 9; ++a)
    for (int b = 1; b <= a; ++b) {
      WaitForKey(s);
      Cell(s, CellX(s, b + 1), CellY(s, a + 1), kBodyCell, NumberText(s, static_cast<float>(a - b)));
    }
  WaitForKey(s);
  RunPage(s, {
                 {At(s.A1, s.B2 + 50), 0, "残りはどんな数が入るの？", kWait},
                 {At(s.A1, 30), 3, "Q "},
                 {At(s.B1, 30), 5, "0より小さい数をどう表せばよいだろう。", kWait},
                 {At(s.B1, 80), 3, "身のまわりからさがそう。"},
             });
}
