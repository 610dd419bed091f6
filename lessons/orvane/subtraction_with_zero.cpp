// Item 5 of unit 4: subtracting from 0 and subtracting 0.
#include "lessons/orvane/subtraction.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"

namespace {

// A problem is drawn whole in colour 3, then at once again in colour 0 with its bracketed number
// blanked out, so that only that number keeps the highlight. Its steps follow, 44 to the right of
// it and 60 apart, each on a key.
struct ZeroProblem {
  const char* whole;
  const char* blanked;
  const char* rewrite;  // none where the problem is computed at once
  const char* result;   // after "=", colour 3
};

const ZeroProblem kFromZeroPositive = {"① 0-(+6)", "① 0-(  )", "=0+(-6)", "-6"};
const ZeroProblem kFromZeroNegative = {"② 0-(-6)", "② 0-(  )", "=0+(+6)", "+6"};
const ZeroProblem kSubtractZero = {"③ (-3)-0", "③ (  )-0", nullptr, "-3"};

void ShowProblem(OrvaneState& s, const ZeroProblem& p, float x, float y) {
  PageText(s, At(x, y), 3, p.whole);
  PageText(s, At(x, y), 0, p.blanked);
}

void ShowSteps(OrvaneState& s, const ZeroProblem& p, float x) {
  if (p.rewrite) RunPage(s, {{At(x, s.B2 + 60), 0, p.rewrite, kWait}});
  RunPage(s, {{At(x, s.B2 + 60), 0, "="}, {On(), 3, p.result, kWait}});
}

}  // namespace

void ShowSubtractionWithZero(OrvaneState& s) {
  ErasePage(s);
  s.B1 = 44;
  s.B2 = 18;
  PageText(s, At(s.B1, s.B2), 0, "問　次の計算をしなさい。");
  ShowProblem(s, kFromZeroPositive, s.B1, s.B2 + 60);
  // The second problem stands on the first one's line, 132 after its end.
  s.HENK2 = s.YI1;
  s.HENK3 = s.B2;
  WaitForKey(s);
  ShowSteps(s, kFromZeroPositive, s.B1 + 44);
  ShowProblem(s, kFromZeroNegative, s.HENK2 + 132, s.HENK3);
  WaitForKey(s);
  ShowSteps(s, kFromZeroNegative, s.HENK2 + 176);
  RunPage(s, {{At(s.B1 + 44, s.B2 + 60), 5, "※0からある数をひくことは、その数の符号を変えること", kWait}});
  ShowProblem(s, kSubtractZero, s.B1, s.B2 + 60);
  WaitForKey(s);
  ShowSteps(s, kSubtractZero, s.B1 + 44);
  RunPage(s, {{At(s.B1 + 44, s.B2 + 60), 5, "※どんな数から0をひいても、差ははじめの数になる。", kWait}});
  PageText(s, At(44, 570), 3, "教科書P34 問2,問3　をしなさい。");
}
