// Items 3, 4 and 5 of unit 3 on the signed number line: reading the points A, B and C, the origin
// and the two directions, and the answers to question 2 on page 23.
#include "lessons/tamrel/number_order.h"
#include "platform/text.h"
#include "shell/dialogue.h"

// The points' values, names and answers stay in GX3(1..3), GY3(1..3) (their x), A1$(1..3) and
// A1$(11..13); the answers come one a key, 160 above the line.
void ReadPointsABC(TamrelState& s) {
  ErasePage(s);
  s.B1 = 44;
  s.B2 = 30;
  PageText(s, At(s.B1, s.B2), 0, "問1　点A,B,Cに対応する数をいいなさい。");
  const float values[] = {4, 2.5f, -5.5f};
  const char* const names[] = {"A", "B", "C"};
  const char* const answers[] = {"+4", "+2.5", "-5.5"};
  for (int k = 1; k <= 3; ++k) {
    s.GX3_a(k) = values[k - 1];
    s.A1_sa(k) = pf::J(names[k - 1]);
    s.A1_sa(10 + k) = pf::J(answers[k - 1]);
  }
  s.t0014_a(31) = 320;
  DrawSignedNumberLine(s);
  for (int k = 1; k <= 3; ++k) {
    s.GY3_a(k) = LineX(s, s.GX3_a(k));
    PointAt(s, s.GY3_a(k), 5);
    LabelCentredOn(s, s.GY3_a(k), s.t0014_a(31) - 90, 3, s.A1_sa(k));
  }
  for (int k = 1; k <= 3; ++k) {
    WaitForKey(s);
    LabelCentredOn(s, s.GY3_a(k), s.t0014_a(31) - 160, 5, s.A1_sa(10 + k));
  }
}

void ExplainOriginAndDirections(TamrelState& s) {
  RunPage(s, {
                 {[&] {
                    EraseWholeWindow(s);
                    s.B2 = 18;
                  }},
                 {At(88, 18), 5, "<原点、正の方向、負の方向>"},
                 SignedLineAt(s, 400, kWait),
                 {At(44, 93), 3, "原点"},
                 {On(), 0, "…数直線で０が対応している点", kWait},
                 Aside(At(596, 320), 3, "原点"),
                 Point(s, 0, 5, kWait),
                 {At(44, 168), 3, "正の方向"},
                 {On(), 0, "…数直線の右の方向", kWait},
                 Aside(At(124, 490), 3, "正の方向"),
                 {[&] { DrawRightwardArrow(s, 660); }, kWait},
                 {At(44, 243), 3, "負の方向"},
                 {On(), 0, "…数直線の左の方向", kWait},
                 Aside(At(1024, 540), 3, "負の方向"),
                 {[&] { DrawLeftwardArrow(s, 2); }, kWait},
                 {At(44, 580), 7, "教科書P23 問2　をしなさい。"},
             });
}

// All four answers at once; the fraction's label stands 10 higher than the others.
void ShowPointAnswersP23(TamrelState& s) {
  s.B1 = 40;
  s.B2 = 90;
  ErasePage(s);
  RunPage(s, {
                 {At(40, 90), 3, "問2 解答"},
                 SignedLineAt(s, 320),
                 Point(s, 3, 5),
                 {At(853, 260), 3, "+3"},
                 Point(s, -2, 5),
                 {At(453, 260), 3, "-2"},
                 Point(s, 4.5f, 5),
                 {At(959.5f, 260), 3, "+4.5"},
                 Point(s, -0.5f, 5),
                 {At(570, 250), 3, "-ﾀ1/2ﾀ"},
             });
}
