// Items 6 and 8 of unit 5: computing sums of signed terms. Item 6 adds two terms, states that a
// positive answer drops its "+", then adds four terms by grouping them by sign; item 8 takes an
// expression with parentheses through every step to its result.
#include "lessons/orvane/addition.h"
#include "lessons/orvane/mixed.h"
#include "lessons/orvane/signed_terms.h"
#include "platform/text.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"
#include "shell/number_texts.h"

namespace {

// A line of the working under the question: at B1, 80 below the line before.
void WorkingLine(OrvaneState& s, float colour, const std::string& cp932) {
  PageText(s, At(s.B1, s.B2 + 80), colour, cp932);
}

// The four-term drills' last steps: the hint to add the terms of each sign first, in three lines
// beside the working (its own y kept in V, so the working goes on from B2), then the terms grouped
// by sign, the two partial sums and the result, each after a key.
void WorkGroupedBySign(OrvaneState& s, const char* hint) {
  Say(s, s.XT, s.B2, 3, hint);
  s.V = s.DSM2;
  Say(s, s.XT + 44, s.V + 60, 3, "負の項どうしを");
  s.V = s.DSM2;
  Say(s, s.XT + 44, s.V + 60, 3, "先に計算する");
  WaitForKey(s);
  WorkingLine(s, 0, "=" + s.A1_sa(1) + s.A1_sa(7) + s.A1_sa(5) + s.A1_sa(8));
  WaitForKey(s);
  WorkingLine(s, 0, "=" + s.A1_sa(9) + s.A1_sa(10));
  WaitForKey(s);
  WorkingLine(s, 3, "=" + s.A1_sa(11));
}

// A page of the four-term drills: erased left of x 1320 from the top, working at x 132 under the
// heading at y 18, the hint column 660 to the right of it.
void OpenFourTermPage(OrvaneState& s, const char* heading) {
  Erase(s, 0, 0, 1320, 2000);
  s.B1 = 132;
  s.B2 = 18;
  s.XT = s.B1 + 660;
  PageText(s, At(44, s.B2), 0, heading);
}

}  // namespace

void MixedAddSubtractItem6(OrvaneState& s) {
  Erase(s, 0, 0, 1320, 2000);
  // Two terms: the first bare, the second with its sign; the sum after the "=" on a key.
  RunDrill(s, [&] {
    DrawSignedOperand(s, 1);
    DrawSignedOperand(s, 2);
    SumAvoidingZero(s);
    FormatNumberArrays(s);
    SignOperandTexts(s, {2});
    s.B1 = 44;
    s.B2 = 30;
    Erase(s, 0, s.B2, 1320, s.B2 + 240);
    PageText(s, At(88, s.B2), 0, "Q1　次の計算をしなさい。");
    PageText(s, At(s.B1 + 176, s.B2 + 80), 0, s.A1_sa(1) + s.A1_sa(2) + "=");
    WaitForKey(s);
    PageText(s, On(), 5, s.A1_sa(3));
  });
  // The rule between two keys; the second drill's first page erases it.
  // Its second line starts where the words after "① " do (a circled number 34, a blank 27).
  WaitForKey(s);
  PageText(s, At(s.B1, s.B2 + 80), 3, "① 答が正の数のときは、");
  PageText(s, At(s.B1 + 34 + 27, s.B2 + 60), 3, "+の符号をはぶける。");
  WaitForKey(s);
  // Four terms, two of each sign, added by sign.
  RunDrill(s, [&] {
    DrawGroupedFourTerms(s);
    OpenFourTermPage(s, "Q2　次の計算をしなさい。");
    PageText(s, At(s.B1 + 44, s.B2 + 80), 0, s.A1_sa(1) + s.A1_sa(5) + s.A1_sa(3) + s.A1_sa(6));
    WaitForKey(s);
    WorkGroupedBySign(s, "②正の項どうし、");
  });
  PageText(s, At(44, 540), 0, "教科書P36 問4　をしなさい。");
}

void MixedAddSubtractItem8(OrvaneState& s) {
  // Four terms with the second and fourth in brackets after one "+" and one "-": rewritten as a
  // sum, then without brackets, then added by sign.
  RunDrill(s, [&] {
    DrawGroupedFourTerms(s);
    WriteOperators(s);
    OpenFourTermPage(s, "問　次の計算をしなさい。");
    PageText(s, At(s.B1 + 44, s.B2 + 80), 0,
             s.A1_sa(1) + s.TITLE_sa(1) + "(" + s.A1_sa(2) + ")" + s.A1_sa(3) + s.TITLE_sa(2) + "(" + s.A1_sa(4) + ")");
    WaitForKey(s);
    RunPage(s, {{At(s.XT, s.B2), 3, "①加法になおす", kWait}});
    WorkingLine(s, 0, "=" + s.A1_sa(1) + "+(" + s.A1_sa(5) + ")" + s.A1_sa(3) + "+(" + s.A1_sa(6) + ")");
    WaitForKey(s);
    RunPage(s, {{At(s.XT, s.B2), 3, "②かっこのない式にする", kWait}});
    WorkingLine(s, 0, "=" + s.A1_sa(1) + s.A1_sa(5) + s.A1_sa(3) + s.A1_sa(6));
    WaitForKey(s);
    WorkGroupedBySign(s, "③正の項どうし、");
  });
  PageText(s, At(44, 540), 0, "教科書P37 問5,問6　をしなさい。");
}
