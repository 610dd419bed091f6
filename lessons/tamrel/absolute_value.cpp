// Items 9, 10 and 11 of unit 3: absolute value as the distance of a point from the origin, shown
// on the signed number line by a dotted arc from 0 to the point; the answers to question 5, and the
// numbers of a given absolute value with the answers to questions 6 and 7 on page 25.
#include "figures/figures.h"
#include "lessons/tamrel/number_order.h"

namespace {

// A distance arc: from the origin to the point `offset` away on the line, always above the line
// (left of a rightward chord, right of a leftward one), the dots in the pen of the line (5).
struct DistanceArc {
  float offset;
  float height;  // in 16-unit steps
  float step;    // degrees between dots
  float colour;
  const char* label = nullptr;  // only item 9's arcs carry the distance
};

PageStep Arc(TamrelState& s, const DistanceArc& a, Then then = kGoOn) {
  return PageStep(
      [&s, a] {
        const float y = s.t0014_a(31);
        s.YMOTO = 3;
        DottedArc(s, s.GY5_a(32), y, s.GY5_a(32) + a.offset, y, {a.height, a.offset > 0 ? -1.0f : 1.0f, a.step, a.colour},
                  a.label, 3);
      },
      then);
}

// The point -1/3: a third of a unit left of 0, 80/3 in single precision.
constexpr float kMinusThird = -80.0f / 3.0f;

}  // namespace

void ExplainAbsoluteValue(TamrelState& s) {
  s.rt->SetDrawWidth(5);
  OpenWindowPage(s, 48, 18);
  RunPage(s, {
                 {At(48, 18), 0, "課題　数直線上で、原点との距離が、点A,Bと"},
                 {At(180, 78), 0, "等しい点に対応する数をいいなさい。"},
                 SignedLineAt(s, 340),
                 Point(s, 5, 7),
                 Aside(At(1018, 280), 7, "A"),
                 Point(s, -3, 9),
                 Aside(At(378, 280), 9, "B", kWait),
                 {At(44, 153), 0, "点Aと等しい点…", kWait},
                 Arc(s, {400, 5, 1, 7, "5"}, kWait),
                 Arc(s, {-400, 5, 1, 7, "5"}, kWait),
                 Point(s, -5, 7, kWait),
                 {On(), 3, "-5", kWait},
                 {On(88), 0, "点Bと等しい点…", kWait},
                 Arc(s, {-240, 1.5f, 1.5f, 9, "3"}, kWait),
                 Arc(s, {240, 1.5f, 1.5f, 9, "3"}, kWait),
                 Point(s, 3, 9, kWait),
                 Aside(On(), 3, "+3", kWait),
                 {At(48, 453), 3, "絶対値"},
                 {On(), 0, "…数に対応する点と原点との距離"},
                 {On(), 5, "(符号はつけない)", kWait},
                 {At(48, 528), 0, "+3の絶対値…", kWait},
                 {On(), 3, "3　　", kWait},
                 {On(), 0, "-3の絶対値…", kWait},
                 {On(), 3, "3　　"},
             });
}

// Answers (1) and (2) need no figure: the line comes with (3).
void ShowAbsoluteValueAnswers(TamrelState& s) {
  OpenWindowPage(s, 48, 18);
  RunPage(s, {
                 {At(48, 18), 0, "問5　次の数の絶対値をいいなさい。"},
                 {At(92, 88), 0, "(1)+8 (2)-10 (3)+2.5 (4)-ﾀ1/3ﾀ", kWait},
                 {At(44, 163), 0, "解答…(1)"},
                 {On(), 3, "8", kWait},
                 {On(), 0, " (2)"},
                 {On(), 3, "10", kWait},
                 {On(), 0, " (3)"},
                 SignedLineAt(s, 340, kWait),
                 Point(s, 2.5f, 7, kWait),
                 Arc(s, {200, 2, 1, 7}, kWait),
                 {On(), 3, "2.5", kWait},
                 {On(), 0, " (4)", kWait},
                 {[&] { PointAt(s, s.GY5_a(32) + kMinusThird, 9); }, kWait},
                 Arc(s, {kMinusThird, 2, 1, 9}, kWait),
                 {On(), 3, "ﾀ1/3ﾀ"},
             });
}

// Both questions on the one line: the points and arcs of the second join those of the first.
void ShowNumbersOfGivenAbsoluteValue(TamrelState& s) {
  OpenWindowPage(s, 48, 18);
  RunPage(s, {
                 {At(48, 18), 3, "Q1 "},
                 {On(), 0, "絶対値が2,5である正の数をいいなさい。"},
                 SignedLineAt(s, 220, kWait),
                 Point(s, 2, 7),
                 Arc(s, {160, 1.5f, 1, 7}),
                 Point(s, 5, 9),
                 Arc(s, {400, 3, 1, 9}, kWait),
                 {At(44, 93), 0, "解答…"},
                 {On(), 3, "+2,+5", kWait},
                 {On(), 5, " （正の数は絶対値が大きいほど大きい）"},
                 {At(48, 333), 3, "Q2 "},
                 {On(), 0, "絶対値が2,5である負の数をいいなさい。", kWait},
                 Point(s, -2, 7),
                 Arc(s, {-160, 1.5f, 1, 7}),
                 Point(s, -5, 9),
                 Arc(s, {-400, 3, 1, 9}, kWait),
                 {At(44, 393), 0, "解答…"},
                 {On(), 3, "-2,-5", kWait},
                 {On(), 5, " （負の数は絶対値が大きいほど小さい）", kWait},
                 {At(44, 453), 7, "教科書P25 問6、問7　をしなさい。", kWait},
                 {At(44, 503), 0, "問6解答…"},
                 {On(), 5, "+7,-7", kWait},
                 {At(44, 573), 0, "問7解答…(1)"},
                 {On(), 5, "-49<-36", kWait},
                 {On(), 0, " (2)"},
                 {On(), 5, "-0.8<-0.12", kWait},
                 {On(), 0, " (3)"},
                 {On(), 5, "-ﾀ7/6ﾀ<-1"},
             });
}
