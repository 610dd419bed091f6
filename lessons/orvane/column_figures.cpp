// The column figures of the decimal drill: the sum or difference of the two absolute values worked
// the way a pupil writes it on paper, the points one under the other, with carry and borrow marks.
#include "lessons/orvane/decimals_fractions.h"
#include "render/say.h"
#include "shell/dialogue.h"

namespace {

// The columns: the tens (sums only) at 704, the ones at 731, the point's pen x 758 (its glyph 3
// to the left), the tenths 766 in the operands; the result's tenths digit stands at 764.
constexpr float kTens = 704;
constexpr float kOnes = 731;
constexpr float kPoint = 758;
constexpr float kResultTenths = 764;
// The rows: the operands, the carry mark just above the rule, the rule, the result; the borrowed
// digit one row above the top operand.
constexpr float kTop = 92;
constexpr float kBottom = 138;
constexpr float kCarry = 184;
constexpr float kRule = 206;
constexpr float kResult = 228;
constexpr float kBorrow = 46;

enum class Operation { kAdd, kSubtract };

void DrawColumnFigure(OrvaneState& s, Operation op) {
  const bool add = op == Operation::kAdd;
  Say(s, kOnes, kTop, 0, s.TITLE_sa(1));
  Say(s, kTens, kBottom, 0, (add ? "+" : "-") + s.TITLE_sa(2));  // the sign takes the tens column
  Say(s, 572, 318, 3, "①小数点をそろえて書く");
  s.rt->SetDrawWidth(5);
  s.rt->Line(kTens, kRule, kTens + 132, kRule, 0);
  s.rt->SetDrawWidth(2);
  WaitForKey(s);
  Say(s, 572, 378, 3, "②整数と同じように計算する");
  WaitForKey(s);
  if (add) {
    if (s.F_a(12) + s.F_a(14) >= 10) Say(s, kOnes, kCarry, 3, "1");
    Say(s, kResultTenths, kResult, 0, s.TITLE_sa(17));
  } else {
    // The top tenths digit is the smaller: its ones digit lends one ten and is struck out.
    if (s.F_a(12) - s.F_a(14) < 0) {
      Say(s, kOnes, kBorrow, 3, s.TITLE_sa(17));
      Say(s, kOnes, kTop, 3, "／");
    }
    Say(s, kResultTenths, kResult, 0, s.TITLE_sa(16));
  }
  WaitForKey(s);
  // A blank tens digit of a sum draws nothing and only moves on to the ones column.
  if (add) Say(s, kTens, kResult, 0, s.TITLE_sa(15) + s.TITLE_sa(16));
  else Say(s, kOnes, kResult, 0, s.TITLE_sa(15));
  WaitForKey(s);
  Say(s, 572, 438, 3, "③答えも、同じ位置に小数点をうつ");
  WaitForKey(s);
  Say(s, kPoint, kResult, 3, ".");
}

}  // namespace

void DrawColumnAddition(OrvaneState& s) { DrawColumnFigure(s, Operation::kAdd); }
void DrawColumnSubtraction(OrvaneState& s) { DrawColumnFigure(s, Operation::kSubtract); }
