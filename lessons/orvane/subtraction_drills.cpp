// Item 3 of unit 4: two drills on the subtraction of two random signed numbers, first rewritten
// as an addition, then computed.
#include "lessons/orvane/subtraction.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"
#include "shell/number_texts.h"

namespace {

// The answer box of the first drill: 132 wide, border 3, filled 13, its text in colour 5.
constexpr CellStyle kAnswerBox = {132, 46, 3, 13, 5};

// The box at the corner kept in GY5(1), t0014(1); the line goes on after it.
void AnswerBox(OrvaneState& s, const std::string& text) {
  Cell(s, s.GY5_a(1), s.t0014_a(1), kAnswerBox, text);
  s.YI1 = s.DSM1;
  s.B2 = s.DSM2;
}

}  // namespace

void DrawSubtractionPair(OrvaneState& s) {
  DrawSignedOperand(s, 1);
  DrawSignedOperand(s, 2);
  // Equal numbers would differ by 0: the subtrahend changes its sign instead.
  if (s.T_a(1) - s.T_a(2) == 0) s.T_a(2) = -s.T_a(2);
  s.T_a(3) = s.T_a(1);
  s.T_a(4) = -s.T_a(2);
  s.T_a(5) = s.T_a(1) - s.T_a(2);
  FormatNumberArrays(s);
  for (s.XI0 = 1; s.XI0 <= 4; ++s.XI0) {
    const int k = static_cast<int>(s.XI0);
    SignOperandTexts(s, {k});
    s.A1_sa(k) = Bracketed(s.A1_sa(k));
  }
  SignOperandTexts(s, {5});
}

void RunSubtractionDrills(OrvaneState& s) {
  s.rt->SetDrawWidth(5);
  // Drill 1: the subtraction rewritten as an addition; the key fills the box with the opposite.
  RunDrill(s, [&] {
    DrawSubtractionPair(s);
    s.B1 = 44;
    s.B2 = 18;
    Erase(s, 0, 0, 1320, 1300);
    PageText(s, At(88, s.B2), 0, "問①　加法になおしなさい。");
    PageText(s, At(s.B1 + 176, s.B2 + 80), 0, s.A1_sa(1) + "-" + s.A1_sa(2));
    PageText(s, At(s.B1 + 132, s.B2 + 60), 0, "=" + s.A1_sa(3));
    PageText(s, On(), 3, "+");
    s.GY5_a(1) = s.YI1 + 20;
    s.t0014_a(1) = s.B2;
    AnswerBox(s, "");
    WaitForKey(s);
    AnswerBox(s, s.A1_sa(4));
  });
  // Drill 2, below the first drill's last pass: the rewrite, a key, the result.
  RunDrill(s, [&] {
    DrawSubtractionPair(s);
    s.B1 = 44;
    s.B2 = 258;
    Erase(s, 0, s.B2, 1320, s.B2 + 400);
    PageText(s, At(88, s.B2), 0, "問②　次の計算をしなさい。");
    PageText(s, At(s.B1 + 176, s.B2 + 80), 0, s.A1_sa(1) + "-" + s.A1_sa(2));
    WaitForKey(s);
    PageText(s, At(s.B1 + 132, s.B2 + 65), 0, "=" + s.A1_sa(3) + "+" + s.A1_sa(4));
    WaitForKey(s);
    PageText(s, At(s.B1 + 132, s.B2 + 65), 0, "=");
    PageText(s, On(), 3, s.A1_sa(5));
  });
  WaitForKey(s);
  PageText(s, At(44, 570), 7, "教科書P33 問1　をしなさい。");
}
