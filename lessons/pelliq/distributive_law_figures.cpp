// Unit 5 items 4 and 5: the distributive law found on a flower bed of two coloured rectangles, and
// the law for signed numbers written in letters, dotted arcs linking the common factor to each
// term as the term is revealed.
#include "lessons/pelliq/mixed_operations.h"
#include "platform/runtime.h"
#include "render/say.h"

PageStep Anchored(PelliqState& s, int k, const PageStep& text) {
  return PageStep(
      [&s, k, text] {
        s.GY5_a(k) = (text.place.on ? s.YI1 + text.place.x : text.place.x) + 10;
        s.t0014_a(k) = text.place.on ? s.B2 : text.place.y;
        PageText(s, text.place, text.colour, text.text);
      },
      text.then);
}

PageStep ArcStep(PelliqState& s, int from, int to, const DottedArcStyle& style, Then then) {
  return PageStep([&s, from, to, style] { DottedArc(s, s.GY5_a(from), s.t0014_a(from), s.GY5_a(to), s.t0014_a(to), style); },
                  then);
}

namespace {

// The bed (yellow) and the strip added to it (light blue), bordered in 0, their texts in 5.
constexpr CellStyle kBed{240, 150, 0, 13, 5};
constexpr CellStyle kStrip{240, 100, 0, 11, 5};

}  // namespace

void DistributiveLawRectangles(PelliqState& s) {
  s.rt->SetDrawWidth(5);
  // The figure's sides: x of the left and right sides, y of the top, the shared side, the bottom.
  s.GY5_a(1) = s.B1 + 80;
  s.GY5_a(2) = s.GY5_a(1) + 240;
  s.t0014_a(1) = 240;  // 150 below the problem's second row
  s.t0014_a(2) = s.t0014_a(1) + 150;
  s.t0014_a(3) = s.t0014_a(2) + 100;
  const float left = s.GY5_a(1), right = s.GY5_a(2), top = s.t0014_a(1), shared = s.t0014_a(2), bottom = s.t0014_a(3);
  RunPage(s, {
                 {At(44, 30), 0, "縦"},
                 {On(), 3, "□m"},
                 {On(), 0, ",横"},
                 {On(), 3, "▲m"},
                 {On(), 0, "の長方形の花壇があります。"},
                 {At(44, 90), 0, "縦を"},
                 {On(), 3, "○m"},
                 {On(), 0, "だけのばしたとき、花壇の面積の式を求めなさい。"},
                 {[&] {
                   Cell(s, left, top, kBed, "");
                   DottedArc(s, left, top, left, shared, {1, 1, 9, 7}, "□m", 3);
                   DottedArc(s, left, top, right, top, {1, -1, 7, 7}, "▲m", 3);
                 },
                  kWait},
                 {[&] {
                   Cell(s, left, shared, kStrip, "");
                   DottedArc(s, left, shared, left, bottom, {1, 1, 10, 7}, "○m", 3);
                 },
                  kWait},
                 // the answer column right of the figure
                 {[&] { s.B1 = 484; }},
                 {At(484, 150), 3, "<解答>"},
                 {At(484, 200), 0, "縦の長さは…", kWait},
                 {On(), 3, "(□+○)m"},
                 {On(), 0, "   だから", kWait},
                 {At(484, 250), 0, "面積は…", kWait},
                 {On(), 3, "(□+○)*▲  m^2"},
                 {On(), 0, "　…①", kWait},
                 {At(484, 300), 0, "黄色の面積は…", kWait},
                 {On(), 3, "□*▲ m^2"},
                 {[&] { Cell(s, left, top, kBed, "□*▲ m^2"); }, kWait},
                 {At(484, 350), 0, "水色の面積は…", kWait},
                 {On(), 3, "○*▲ m^2"},
                 {[&] { Cell(s, left, shared, kStrip, "○*▲ m^2"); }},
                 {On(), 0, "   だから", kWait},
                 {At(484, 400), 0, "全体の面積は…", kWait},
                 {On(), 3, "□*▲+○*▲ m^2"},
                 {On(), 0, "　…②", kWait},
                 {At(484, 450), 0, "①②から　", kWait},
                 // the identity, its first □, ○ and ▲ kept as the arcs' ends
                 {At(484, 550), 3, "("},
                 Anchored(s, 11, {On(), 5, "□"}),
                 {On(), 3, "+"},
                 Anchored(s, 12, {On(), 5, "○"}),
                 {On(), 3, ")*"},
                 Anchored(s, 13, {On(), 5, "▲"}),
                 {On(), 3, "="},
                 {On(), 5, "□"},
                 {On(), 3, "*"},
                 {On(), 5, "▲"},
                 {On(), 3, "+"},
                 {On(), 5, "○"},
                 {On(), 3, "*"},
                 {On(), 5, "▲", kWait},
                 ArcStep(s, 11, 13, {-30, -1, 1, 7}, kWait),
                 ArcStep(s, 12, 13, {-10, -1, 1, 9}, kWait),
                 {At(484, 610), 5, "分配法則"},
             });
}

void TextbookQuestionP51(PelliqState& s) {
  // The letters in 5, brackets, operators and equals signs in 3; the arc to the first term in 7,
  // to the second in 9, the longer chord's arc the taller. The arcs' dots take the pen in force.
  RunPage(s, {
                 {At(40, 30), 3, "教科書P51Q をやろう。"},
                 {At(40, 90), 3, "(1)"},
                 {At(94, 90), 0, " {(-7)+(-3)}*5", kWait},
                 {At(94, 150), 0, "=-10*5"},
                 {On(), 5, "=-50", kWait},
                 {At(40, 240), 3, "(2)"},
                 {At(94, 240), 0, " (-7)*5+(-3)*5", kWait},
                 {At(94, 300), 0, "=-35-15"},
                 {On(), 5, "=-50", kWait},
                 {At(94, 360), 3, "正負の数についても"},
                 {On(), 5, "分配法則"},
                 {On(), 3, "が成り立つ。", kWait},
                 // (a+b)×c = a×c + b×c
                 {At(94, 460), 3, "("},
                 Anchored(s, 11, {On(), 5, "a"}),
                 {On(), 3, "+"},
                 Anchored(s, 12, {On(), 5, "b"}),
                 {On(), 3, ")*"},
                 Anchored(s, 13, {On(), 5, "c"}),
                 {On(), 3, "=", kWait},
                 ArcStep(s, 11, 13, {-30, -1, 1, 7}),
                 {On(), 5, "a"},
                 {On(), 3, "*"},
                 {On(), 5, "c", kWait},
                 ArcStep(s, 12, 13, {-10, -1, 1, 9}),
                 {On(), 3, "+"},
                 {On(), 5, "b"},
                 {On(), 3, "*"},
                 {On(), 5, "c", kWait},
                 // c×(a+b) = c×a + c×b
                 Anchored(s, 11, {At(94, 560), 5, "c"}),
                 {On(), 3, "*("},
                 Anchored(s, 12, {On(), 5, "a"}),
                 {On(), 3, "+"},
                 Anchored(s, 13, {On(), 5, "b"}),
                 {On(), 3, ")=", kWait},
                 ArcStep(s, 11, 12, {-10, -1, 1, 7}),
                 {On(), 5, "c"},
                 {On(), 3, "*"},
                 {On(), 5, "a", kWait},
                 ArcStep(s, 11, 13, {-30, -1, 1, 9}),
                 {On(), 3, "+"},
                 {On(), 5, "c"},
                 {On(), 3, "*"},
                 {On(), 5, "b", kWait},
                 {At(94, 620), 7, "教科書P51 問4　をしなさい。"},
             });
}
