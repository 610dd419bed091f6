// Unit 1, item 2: the answer to question 1 of page 53. A table marks, for each set of numbers,
// the operations that can always be carried out within it, one cell a key; then the set diagram
// shows each set with its operations in place of its name.
#include <iterator>

#include "lessons/quenby/quenby.h"
#include "render/say.h"
#include "shell/dialogue.h"

namespace {

constexpr CellStyle kLabelCell{120, 60, 3, 13, 0};
constexpr CellStyle kHeaderCell{80, 60, 3, 13, 0};
constexpr CellStyle kAnswerCell{80, 60, 3, 15, 0};

// A row of the table: its set and its four answers ("○" or empty) under 加法, 減法, 乗法, 除法.
struct SetRow {
  const char* set;
  const char* answers[4];
};
const SetRow kRows[] = {
    {"自然数", {"○", "", "○", ""}},
    {"整数", {"○", "○", "○", ""}},
    {"数", {"○", "○", "○", "○"}},
};

// A covering band over a set's name, in the box's fill, and the set's operations in its place.
struct SetOperations {
  float x1, y1, x2, y2;  // the band, from the diagram's corner
  float fill;
  float textDx, textDy;
  const char* text;
};
const SetOperations kOperations[] = {
    {5, 5, 455, 50, 10, 20, 0, "数…加法,減法,乗法,除法"},
    {30, 125, 430, 175, 6, 60, 130, "整数…加法,減法,乗法"},
    {50, 245, 410, 295, 8, 80, 250, "自然数…加法,乗法"},
};

// The answer of the natural numbers under addition, drawn in colour 0 with the table.
bool IsShownAtOnce(size_t row, size_t op) { return row == 0 && op == 0; }

}  // namespace

void ShowClosureTable(QuenbyState& s) {
  ErasePage(s);
  s.B1 = 40;
  s.B2 = 30;
  PageText(s, At(40, 30), 3, "教科書P53　問1の答");
  s.rt->SetDrawWidth(5);
  s.B2 += 60;
  Cell(s, s.B1, s.B2, kLabelCell, "");
  for (const char* op : {"加法", "減法", "乗法", "除法"}) CellOn(s, kHeaderCell, op);
  // Every answer but the first (natural numbers and addition, shown at once) is drawn empty and
  // its corner kept in slots 2 to 12.
  int slot = 2;
  for (size_t row = 0; row < std::size(kRows); ++row) {
    s.B2 += 60;
    Cell(s, s.B1, s.B2, kLabelCell, kRows[row].set);
    for (size_t op = 0; op < 4; ++op) {
      if (IsShownAtOnce(row, op)) {
        CellOn(s, kAnswerCell, kRows[row].answers[op]);
        continue;
      }
      s.GY5_a(slot) = s.DSM1;
      s.t0014_a(slot) = s.DSM2;
      ++slot;
      CellOn(s, kAnswerCell, "");
    }
  }
  // The answers appear one a key, an empty one redrawn empty.
  slot = 2;
  for (size_t row = 0; row < std::size(kRows); ++row)
    for (size_t op = 0; op < 4; ++op) {
      if (IsShownAtOnce(row, op)) continue;
      WaitForKey(s);
      Cell(s, s.GY5_a(slot), s.t0014_a(slot), {80, 60, 3, 15, 5}, kRows[row].answers[op]);
      ++slot;
    }
  WaitForKey(s);
  s.B1 = 600;
  s.GY5_a(1) = s.B1;
  s.t0014_a(1) = 70;
  LayoutNumberSetDiagram(s);
  DrawNumberSetBox(s);
  DrawIntegerSetBox(s);
  DrawNaturalNumberSetBox(s);
  const float x = s.GY5_a(1), y = s.t0014_a(1);
  for (const SetOperations& o : kOperations) {
    s.rt->Fill(x + o.x1, y + o.y1, x + o.x2, y + o.y2, static_cast<int>(o.fill), static_cast<int>(o.fill));
    Say(s, x + o.textDx, y + o.textDy, 13, o.text);
  }
}
