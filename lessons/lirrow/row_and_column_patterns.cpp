// Unit 1, items 1 and 2: row 3 and column 5 of the multiplication table framed, each with a menu
// of its own: the multiples it holds, and the eight steps from cell to cell as dotted arcs.
#include <functional>

#include "figures/figures.h"
#include "lessons/lirrow/table_patterns.h"
#include "shell/dialogue.h"

namespace {

// An arc's chord, from the first end to the second.
struct Chord {
  float x1, y1, x2, y2;
};

struct LinePattern {
  const char* heading;
  int frameLeft, frameTop, frameRight, frameBottom;  // table column and row edges
  const char* menu;
  const char* multiples[2];  // choice 1: the two texts beside the table, at rows 1 and 2
  const char* steps[2];      // choice 2: the two texts after the arcs, at rows 4 and 5
  Chord (*arc)(const LirrowState&, int k);  // the k-th step, k = 1 to 8
};

// Above the top edge of row 3, from the middle of column k to the middle of column k + 1.
Chord RowStep(const LirrowState& s, int k) {
  return {s.GY5_a(k) + 30, s.t0014_a(3), s.GY5_a(k) + 90, s.t0014_a(3)};
}
// Down the right edge of column 5, from the middle of row k to the middle of row k + 1: the arc,
// on the left of its downward chord, bulges into column 6.
Chord ColumnStep(const LirrowState& s, int k) {
  return {s.GY5_a(6), s.t0014_a(k) + 25, s.GY5_a(6), s.t0014_a(k) + 75};
}

const LinePattern kRow{" 　九九表を横に見ると",
                       1, 3, 10, 4,
                       "①倍数　②3ずつ　③選択画面",
                       {"3の段には", "3の倍数が並んでいる。"},
                       {"3の段は", "3ずつ増えている。"},
                       RowStep};
const LinePattern kColumn{" 　九九表を縦に見ると",
                          5, 1, 6, 10,
                          "①倍数　②5ずつ　③選択画面",
                          {"かける数5の列には", "5の倍数が並んでいる。"},
                          {"かける数5の列は", "5ずつ増えている。"},
                          ColumnStep};

constexpr DottedArcStyle kStepArc{20, -1, 10, 9};

// A text beside the table, on the line of row r.
void Beside(LirrowState& s, int r, const char* utf8) { PageText(s, At(s.GY5_a(11), s.t0014_a(r)), 3, utf8); }

void ShowMultiples(LirrowState& s, const LinePattern& p) {
  s.GY5_a(11) = s.GY5_a(10) + 10;
  Beside(s, 1, p.multiples[0]);
  WaitForKey(s);
  Beside(s, 2, p.multiples[1]);
}

void ShowSteps(LirrowState& s, const LinePattern& p) {
  for (int k = 1; k <= 8; ++k) {
    const Chord c = p.arc(s, k);
    s.YMOTO = 3;
    DottedArc(s, c.x1, c.y1, c.x2, c.y2, kStepArc);
    WaitForKey(s);
  }
  Beside(s, 4, p.steps[0]);
  WaitForKey(s);
  Beside(s, 5, p.steps[1]);
}

// The framed table, then the pattern's own menu until "③選択画面", which leaves the page as it is.
void ShowLinePattern(LirrowState& s, const LinePattern& p) {
  ShowTableQuestionPage(s);
  PageText(s, At(40, 90), 3, p.heading);
  WaitForKey(s);
  s.rt->SetDrawWidth(5);
  s.rt->Box(s.GY5_a(p.frameLeft), s.t0014_a(p.frameTop), s.GY5_a(p.frameRight), s.t0014_a(p.frameBottom), 7);
  RunItemMenu(s, p.menu, s.A, 3, [&](int k) { (k == 1 ? ShowMultiples : ShowSteps)(s, p); });
}

}  // namespace

void ShowRowPatterns(LirrowState& s) { ShowLinePattern(s, kRow); }
void ShowColumnPatterns(LirrowState& s) { ShowLinePattern(s, kColumn); }
