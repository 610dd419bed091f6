// Unit 1, item 5: why the diagonal products of a 2 x 2 square agree, each square drawn as a small
// table of its own with its two multipliers across the top and its two multiplicands down the side.
#include "lessons/lirrow/table_patterns.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/number_texts.h"

namespace {

struct SmallTable {
  float multipliers[2];
  float multiplicands[2];
};

// The small table 70 below the current line, from x 40; its texts start at GY5(11), 10 right of it.
// Overwrites the big table's GY5(0..3), GY5(11) and t0014(0..3), and T(1..9).
void DrawSmallTable(LirrowState& s, const SmallTable& t) {
  s.GY5_a(0) = 40;
  for (int c = 1; c <= 3; ++c) s.GY5_a(c) = s.GY5_a(c - 1) + 60;
  s.t0014_a(0) = s.B2 + 70;
  for (int r = 1; r <= 3; ++r) s.t0014_a(r) = s.t0014_a(r - 1) + 50;
  s.GY5_a(11) = s.GY5_a(3) + 10;
  s.T_a(2) = t.multipliers[0];
  s.T_a(3) = t.multipliers[1];
  s.T_a(4) = t.multiplicands[0];
  s.T_a(7) = t.multiplicands[1];
  s.T_a(5) = s.T_a(2) * s.T_a(4);
  s.T_a(6) = s.T_a(3) * s.T_a(4);
  s.T_a(8) = s.T_a(2) * s.T_a(7);
  s.T_a(9) = s.T_a(3) * s.T_a(7);
  FormatNumberArrays(s);
  s.A1_sa(1) = std::string(1, '*');  // the corner
  s.rt->SetDrawWidth(3);
  // The corner and the headers filled 13, the products 15.
  for (int r = 0; r <= 2; ++r)
    for (int c = 0; c <= 2; ++c)
      Cell(s, s.GY5_a(c), s.t0014_a(r), {60, 50, 3, r == 0 || c == 0 ? 13.0f : 15.0f, 0}, s.A1_sa(3 * r + c + 1));
  WaitForKey(s);
}

}  // namespace

void ExplainSquareProducts(LirrowState& s) {
  ErasePage(s);
  s.B1 = 40;
  s.B2 = 30;
  RunPage(s, {{At(40, 30), 0, "九九表を、縦2ます横2ますの正方形で囲むと、"},
              {At(40, 80), 3, "斜めの数どうしの積が等しくなる理由"},
              {On(), 0, "を説明しよう。"}});

  DrawSmallTable(s, {{4, 5}, {2, 3}});
  float x = s.GY5_a(11);
  auto row = [&s](int r) { return s.t0014_a(r); };
  RunPage(s, {
                 {At(x, row(0)), 0, "8,15,10,12を、それぞれもとの九九にもどすと", kWait},
                 {At(x, row(1)), 0, "8*15=", kWait},
                 {On(), 3, "(2*4)"},
                 {On(), 0, "*", kWait},
                 {On(), 3, "(3*5)", kWait},
                 {On(), 3, "=2*3*4*5", kWait},
                 {At(x, row(2)), 0, "10*12=", kWait},
                 {On(), 3, "(2*5)"},
                 {On(), 0, "*"},
                 {On(), 3, "(3*4)", kWait},
                 {On(), 3, "=2*3*4*5", kWait},
                 {At(x, row(3)), 0, "となり、斜めの数どうしの積が等しくなる。", kWait},
             });

  DrawSmallTable(s, {{1, 2}, {5, 6}});
  x = s.GY5_a(11);
  RunPage(s, {
                 {At(x, row(0)), 0, "5,12,10,6を、それぞれもとの九九にもどすと", kWait},
                 {At(x, row(1)), 0, "5*12="},
                 {On(), 3, "(5*1)"},
                 {On(), 0, "*"},
                 {On(), 3, "(6*2)"},
                 {On(), 3, "=1*2*5*6", kWait},
                 {At(x, row(2)), 0, "10*6=", kWait},
                 {On(), 3, "(5*2)"},
                 {On(), 0, "*"},
                 {On(), 3, "(6*1)"},
                 {On(), 3, "=1*2*5*6", kWait},
                 {At(x, row(3)), 0, "となり、斜めの数どうしの積が等しくなる。"},
             });
}
