// Items 2 and 4 of unit 5: drills on random expressions of signed terms. Item 2 names their
// terms; item 4 writes sums without parentheses and then states how.
#include "lessons/orvane/mixed.h"
#include "lessons/orvane/signed_terms.h"
#include "platform/text.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"

namespace {

using pf::J;

// "① (+5)+(-3)+(+2)": the three terms in brackets, the first with its sign.
std::string BracketedThreeTerms(OrvaneState& s) {
  return J("① (") + s.A1_sa(11) + ")+(" + s.A1_sa(2) + ")+(" + s.A1_sa(3) + ")";
}

// The first drill of items 2 and 4: the heading, the three bracketed terms, a key and the answer
// `answerDx` right of the margin, 80 below; the answer line's y is kept for the second drill.
void RunBracketedTermsDrill(OrvaneState& s, const char* heading, float answerDx, std::string (*answer)(OrvaneState&)) {
  RunDrill(s, [&] {
    DrawThreeTerms(s);
    s.B1 = 44;
    s.B2 = 18;
    Erase(s, 0, 0, 1320, 2000);
    PageText(s, At(88, s.B2), 0, heading);
    PageText(s, At(s.B1 + 88, s.B2 + 80), 0, BracketedThreeTerms(s));
    WaitForKey(s);
    PageText(s, At(s.B1 + answerDx, s.B2 + 80), 3, answer(s));
    s.HENK3 = s.B2;
  });
}

// The second drill's pass starts 80 below the first drill's last answer, which stays.
void OpenSecondDrillPass(OrvaneState& s) {
  s.B1 = 44;
  Erase(s, 0, s.HENK3 + 80, 1320, s.HENK3 + 2080);
}

// The terms listed with their signs: "+5,-3,+2".
std::string TermList(OrvaneState& s) { return s.A1_sa(11) + "," + s.A1_sa(2) + "," + s.A1_sa(3); }
// The sum without parentheses: "=5-3+2".
std::string WithoutParentheses(OrvaneState& s) { return "=" + s.A1_sa(1) + s.A1_sa(2) + s.A1_sa(3); }

}  // namespace

void MixedAddSubtractItem2(OrvaneState& s) {
  RunBracketedTermsDrill(s, "問　次の式の項をすべていいなさい。", 176, TermList);
  RunDrill(s, [&] {
    DrawThreeTerms(s);
    OpenSecondDrillPass(s);
    PageText(s, At(s.B1 + 88, s.HENK3 + 80), 0, J("② ") + s.A1_sa(1) + s.A1_sa(2) + s.A1_sa(3));
    WaitForKey(s);
    PageText(s, At(s.B1 + 176, s.B2 + 80), 3, TermList(s));
  });
  PageText(s, At(44, 540), 0, "教科書P35 問2　をしなさい。");
}

void MixedAddSubtractItem4(OrvaneState& s) {
  RunBracketedTermsDrill(s, "問　次の式をかっこのない式で表しなさい。", 132, WithoutParentheses);
  // Four terms, the second and fourth bracketed after one "+" and one "-"; the subtraction
  // becomes the addition of the opposite, then the brackets go.
  RunDrill(s, [&] {
    DrawBracketedFourTerms(s);
    OpenSecondDrillPass(s);
    PageText(s, At(s.B1 + 88, s.HENK3 + 80), 0,
             J("② ") + s.A1_sa(1) + s.TITLE_sa(1) + "(" + s.A1_sa(2) + ")" + s.A1_sa(3) + s.TITLE_sa(2) + "(" +
                 s.A1_sa(4) + ")");
    WaitForKey(s);
    PageText(s, At(s.B1 + 132, s.B2 + 80), 0,
             "=" + s.A1_sa(1) + "+(" + s.A1_sa(6) + ")" + s.A1_sa(7) + "+(" + s.A1_sa(8) + ")");
    WaitForKey(s);
    PageText(s, At(s.B1 + 132, s.B2 + 80), 3, "=" + s.A1_sa(1) + s.A1_sa(6) + s.A1_sa(7) + s.A1_sa(8));
  });
  // How a sum is written without parentheses, beside the drills, in three groups.
  RunPage(s, {
                 {At(792, 120), 5, "   <表し方>", kWait},
                 {At(792, 195), 5, "①減法は、加法になおす。"},
                 {At(792, 255), 3, " -(+)→+(-)"},
                 {At(792, 315), 3, " -(-)→+(+)", kWait},
                 {At(792, 390), 5, "②最初の項の"},
                 {On(), 3, "+"},
                 {At(836, 450), 5, "は、書かない。", kWait},
                 {At(44, 540), 7, "教科書 問3　をしなさい。"},
             });
}
