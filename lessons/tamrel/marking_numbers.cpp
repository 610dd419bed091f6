// Items 1 and 2 of unit 3: marking 2 and 3.5 on the half number line, then -2 and -3.5, first on
// the half line (the point may go left of 0) and then on the signed line. The pupil tries until
// typing 1 at the next-step prompt; every target then shows.
#include "lessons/tamrel/number_order.h"
#include "shell/dialogue.h"

namespace {

void Heading(TamrelState& s, const char* text) {
  ErasePage(s);
  s.B1 = 44;
  s.B2 = 30;
  PageText(s, At(s.B1, s.B2), 0, text);
}

void SetTargetRecord(TamrelState& s, float first, float second, float third, float fourth) {
  s.GX3_a(1) = first;
  s.GX3_a(2) = second;
  s.GX3_a(3) = third;
  s.GX3_a(4) = fourth;
}

// Tries until the pupil types 1; AINP is tested before each attempt, so the first always runs.
template <typename Attempt>
void UntilOneIsTyped(TamrelState& s, Attempt attempt) {
  while (s.AINP != 1) {
    attempt();
    AskNextStep(s);
  }
}

constexpr float kHidden = 30;  // a target at 30 stands beyond the page's right edge

}  // namespace

void MarkPositiveNumbers(TamrelState& s) {
  Heading(s, "復習　数直線上に,2,3.5を表す数をしるしましょう。");
  SetTargetRecord(s, kHidden, kHidden, kHidden, kHidden);
  UntilOneIsTyped(s, [&] {
    DrawHalfNumberLine(s);
    s.GY5_a(1) = s.GY5_a(32);
    MovePointOnHalfLine(s);
    ShowHalfLinePointValue(s);
  });
  ShowHalfLineTargets(s);
}

void MarkNegativeNumbers(TamrelState& s) {
  Heading(s, "課題　数直線上に,-2,-3.5を表す数をしるしましょう。");
  // 2 and 3.5 are known from item 1.
  SetTargetRecord(s, 2, 3.5f, kHidden, kHidden);
  DrawHalfNumberLine(s);
  s.GY5_a(1) = s.GY5_a(32);
  MovePointLeftOfZero(s);
  ShowHalfLinePointValue(s);
  WaitForKey(s);
  // The signed line takes the half line's place with the same point on it.
  const float y = s.t0014_a(31);
  Erase(s, s.GY5_a(31) - 60, y - 90, s.GY5_a(33) + 60, y + 80);
  DrawSignedNumberLine(s);
  ShowSignedLinePointValue(s);
  s.GX3_a(3) = s.GX3_a(4) = kHidden;
  UntilOneIsTyped(s, [&] {
    DrawSignedNumberLine(s);
    s.GY5_a(1) = s.GY5_a(32);
    MovePointOnSignedLine(s);
    ShowSignedLinePointValue(s);
  });
  ShowSignedLineTargets(s);
}
