// Unit 1, items 3 and 4: the table seen along its diagonal, and 2 x 2 squares of it whose
// diagonal products agree.
#include "lessons/lirrow/table_patterns.h"
#include "shell/dialogue.h"

namespace {

// A frame in colour 7 around the cells from column c1, row r1 to the edges of column c2, row r2.
PageStep Frame(LirrowState& s, int c1, int r1, int c2, int r2, Then then = kGoOn) {
  return PageStep([&s, c1, r1, c2, r2] { s.rt->Box(s.GY5_a(c1), s.t0014_a(r1), s.GY5_a(c2), s.t0014_a(r2), 7); },
                  then);
}

}  // namespace

void ShowDiagonalSymmetry(LirrowState& s) {
  ShowTableQuestionPage(s);
  RunPage(s, {{At(40, 90), 3, " 　九九表を斜めに見て、", kWait},
              {On(), 3, "1と81を線で結ぶと"},
              {[&s] {
                 s.rt->SetDrawWidth(5);
                 s.rt->Line(s.GY5_a(1), s.t0014_a(1), s.GY5_a(10), s.t0014_a(10), 7);
               },
               kWait}});
  // From the centre of cell k x k along row k to the row headers and up column k to the column
  // headers: the two runs hold the same numbers.
  for (int k = 1; k <= 9; ++k) {
    const float x = s.GY5_a(k) + 30;
    const float y = s.t0014_a(k) + 25;
    s.rt->Line(x, y, s.GY5_a(1) - 10, y, 9);
    s.rt->Line(x, y, x, s.t0014_a(1) - 10, 9);
    WaitForKey(s);
  }
  PageText(s, At(s.GY5_a(11), s.t0014_a(4)), 3, "向かい合う数が同じになる。");
}

void ShowSquareProducts(LirrowState& s) {
  ShowTableQuestionPage(s);
  const float x = s.GY5_a(11);
  auto row = [&s](int r) { return s.t0014_a(r); };
  RunPage(s, {
                 {At(40, 90), 3, " 　九九表を、縦2ます横2ますの正方形で囲むと、", kWait},
                 {[&s] { s.rt->SetDrawWidth(5); }},
                 Frame(s, 4, 2, 6, 4, kWait),
                 {At(x, row(2)), 0, "8*15=", kWait},
                 {On(), 3, "120", kWait},
                 {At(x, row(3)), 0, "10*12=", kWait},
                 {On(), 3, "120", kWait},
                 {At(x, row(0)), 3, "斜めの数どうしの"},
                 {At(x, row(1)), 3, "積が等しくなる。", kWait},
                 {At(x, row(4)), 7, "ほかのところで確かめよう。"},
                 Frame(s, 1, 5, 3, 7),
                 Frame(s, 7, 3, 9, 5, kWait),
                 {At(x, row(5)), 0, "5*12=60"},
                 {At(x, row(6)), 0, "10*6=60", kWait},
                 {At(x, row(7)), 0, "21*32=672"},
                 {At(x, row(8)), 0, "24*28=672"},
             });
}
