// The interactive addition number line: a + b as two moves of an arrow's end with the arrow keys.
#include "lessons/orvane/addition.h"
#include "lessons/orvane/service_calls.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "render/say.h"
#include "shell/lesson.h"
#include "shell/plain_text.h"

namespace {

// Values map to x at 40 per unit around 560; for example, -3 maps to 440 and 12 to 1040. The
// point's range of 80 to 1040 therefore spans -12 to +12.
constexpr float kOrigin = 560;
constexpr float kUnit = 40;

float Axis(const OrvaneState& s) { return s.t0014_a(31); }
float X(float value) { return kOrigin + kUnit * value; }

// left and right are the move's ends in order. colour is 3 for a move to the right and 5 for a
// move to the left.
struct Move {
  float left, right, colour;
  std::string count;  // the step count's text; empty for no move
};

// One move from x0 to x1 on `row`: an arrow coloured by its direction with its step count over
// it, or, for no move, the small circle of the zero point with the pen in force.
Move DrawMove(OrvaneState& s, float x0, float x1, float row) {
  // For no move the ends are equal, so the second branch is chosen, but it returns before anything
  // else with an empty count.
  Move m = x1 > x0 ? Move{x0, x1, 3, ""} : Move{x1, x0, 5, ""};
  if (x1 == x0) {
    s.rt->Circle(x1, row, 9, 7, false);
    return m;
  }
  s.rt->SetDrawWidth(12);
  Arrow(s, x0, row, x1, row, m.colour);
  // The step count is the length divided by 40; for example, a move from 440 to 560 gives "3" once
  // the leading blank is removed.
  s.A_s = pf::Str((m.right - m.left) / kUnit);
  RemoveSpaces(s);
  m.count = s.A_s;
  StepCountArc(s, m.left, m.right, row, m.colour, m.count);
  return m;
}

// The band covers both arrow rows, at 85 and 50 above the axis, and the sum label below it. Each
// redraw therefore starts clean and draws the axis again afterwards.
void EraseBand(OrvaneState& s) { Erase(s, 20, Axis(s) - 120, 1100, Axis(s) + 90); }

}  // namespace

void DrawAdditionAxis(OrvaneState& s) {
  const float y = Axis(s);
  s.GY5_a(31) = 80;
  s.GY5_a(32) = kOrigin;
  s.GY5_a(33) = 1040;
  s.t0014_a(32) = y - 20;
  s.t0014_a(33) = y - 30;
  s.t0014_a(34) = y - 50;
  s.t0014_a(35) = y - 85;
  s.rt->SetDrawWidth(5);
  s.rt->Line(60, y, 1060, y, 0);
  for (int k = 1; k <= 25; ++k) {
    const float x = 80 + kUnit * static_cast<float>(k - 1);
    const bool longTick = k % 5 == 3;  // -10, -5, 0, 5, 10
    s.rt->Line(x, longTick ? y - 30 : y - 20, x, y, longTick ? 7 : 0);
  }
  s.rt->Circle(kOrigin, y, 9, 7, false);
  if (s.Y18 != 1) {
    Say(s, 546, y + 9, 0, "A");
    Say(s, 50, y - 70, 0, "西");
    Say(s, 1040, y - 70, 0, "東");
  }
  s.rt->SetDrawWidth(3);
}

void DrawFirstAddendArrow(OrvaneState& s) {
  EraseBand(s);
  s.rt->SetDrawWidth(3);  // for the zero circle; an arrow takes pen 12
  const Move m = DrawMove(s, s.GY5_a(2), s.GY5_a(1), Axis(s) - 85);
  // A zero move leaves YY$ as it was. The ends and colour are kept so that DrawAddendArrows can
  // redraw this arrow under the second one.
  if (!m.count.empty()) s.YY_s = m.count;
  s.DS1 = m.left;
  s.KASANARIX = m.right;
  s.X22 = m.colour;
}

void DrawAddendArrows(OrvaneState& s) {
  EraseBand(s);
  const float firstRow = Axis(s) - 85;
  // GY5(22) is where the first move ended; at the origin, the first addend was 0.
  if (s.GY5_a(22) == kOrigin) {
    s.rt->SetDrawWidth(3);
    s.rt->Circle(kOrigin, firstRow, 9, 7, false);
  } else {
    s.rt->SetDrawWidth(12);
    Arrow(s, kOrigin, firstRow, s.GY5_a(22), firstRow, s.X22);
    StepCountArc(s, s.DS1, s.KASANARIX, firstRow, s.X22, s.YY_s);
  }
  const Move m = DrawMove(s, s.GY5_a(2), s.GY5_a(1), Axis(s) - 50);
  s.HENK2 = m.left;
  s.Y11 = m.right;
  s.L = m.colour;
}

// Each arrow key moves GY5(1) by 40 within 80 to 1040. Enter is only taken once the point reaches
// GY5(3), the x of the expected end.
void MoveAdditionPoint(OrvaneState& s) {
  ArrowKeyFigure f;
  f.prompt = pf::J("←→キーで") + s.B3_sa(1) + pf::J("の移動, ENTERで次へ");
  f.point = &s.GY5_a(1);
  f.step = kUnit;
  f.low = 80;
  f.high = 1040;
  f.redraw = [&] {
    if (s.IM == 1)
      DrawFirstAddendArrow(s);
    else
      DrawAddendArrows(s);
    DrawAdditionAxis(s);
  };
  f.takesEnter = [&] { return s.GY5_a(1) == s.GY5_a(3); };
  RunArrowKeyFigure(s, f);
}

void ShowAdditionOnNumberLine(OrvaneState& s) {
  DrawAdditionAxis(s);
  // Values turn into x here. For example, with a = -3 and b = 5, the sum is 2, the target is 440,
  // and both the start and the point sit at 560.
  s.GY5_a(4) = s.GY5_a(1) + s.GY5_a(2);
  s.GY5_a(3) = X(s.GY5_a(1));
  s.GY5_a(1) = s.GY5_a(2) = kOrigin;
  s.IM = 1;
  s.B3_sa(1) = s.X_sa(1);
  MoveAdditionPoint(s);

  // The second move starts where the first ended; in the example, it runs from 440 toward X(2) =
  // 640.
  s.GY5_a(22) = s.GY5_a(2) = s.GY5_a(1) = s.GY5_a(3);
  s.GY5_a(3) = X(s.GY5_a(4));
  s.IM = 2;
  s.B3_sa(1) = s.X_sa(2);
  MoveAdditionPoint(s);

  const float sum = s.GY5_a(4);
  const std::string label = SignedNumberText(s, sum);
  // A positive sum takes colour 3, a negative one 5 and zero 7. X21 shifts the label left by 14
  // for "0" or by 27 for a signed text.
  const float colour = sum > 0 ? 3 : sum < 0 ? 5 : 7;
  s.X21 = sum == 0 ? 14 : 27;
  Say(s, X(sum) - s.X21, Axis(s) + 9, colour, label);
}

// a and b are values, not x positions, and the axis is placed at y 520.
void AddOnNumberLine(OrvaneState& s, float a, const char* aText, float b, const char* bText) {
  s.X_sa(1) = pf::J(aText);
  s.X_sa(2) = pf::J(bText);
  s.GY5_a(1) = a;
  s.GY5_a(2) = b;
  s.t0014_a(31) = 520;
  ShowAdditionOnNumberLine(s);
}
