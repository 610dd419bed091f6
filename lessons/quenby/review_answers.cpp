// Unit 2: the worked answers to the six review problems of page 54, two columns a page; problem 3
// factorises three numbers, each with its division ladder drawn whole below it.
#include "figures/division_ladder.h"
#include "figures/figures.h"
#include "lessons/quenby/quenby.h"

namespace {

// The one title shared by all four pages of unit 2; each page passes it to ProblemPageHeading with
// width 360.
const char* const kTitle = "P54(基本の問題)";

// A factorisation of problem 3: its label, the primes with their exponents, the number.
struct Factorisation {
  const char* label;
  const char* primes;
  // Fed to FactorIntoPrimes through TX; the primes text beside it is not computed from it.
  float number;
};
// Each primes text gives its number: for example 2^2*3^2 = 4*9 = 36 and 2^2*5^2 = 4*25 = 100.
const Factorisation kFactorisations[] = {{"(1)", "2^4", 16}, {"(2)", "2^2*3^2", 36}, {"(3)", "2^2*5^2", 100}};

}  // namespace

// Problem 1 runs in a left column from x 36 and problem 2 in a right one from x 612. The kWait on
// problem 1's last answer comes before problem 2's badge at x 648.
void ShowReviewProductsAndPowers(QuenbyState& s) {
  ProblemPageHeading(s, kTitle, 360);
  RunPage(s, {
                 Badge(s, "1", 72, 90),
                 {At(36, 150), 3, "(1)"}, {On(), 0, "(-6)*6"}, {On(), 5, "=-36"},
                 {At(36, 220), 3, "(2)"}, {On(), 0, "(-3)*(-16)"}, {On(), 5, "=48"},
                 {At(36, 290), 3, "(3)"}, {On(), 0, "ﾀ2/3ﾀ*(-ﾀ3/7ﾀ)"},
                 {At(72, 370), 0, "=-(ﾀ2/3ﾀ*ﾀ3/7ﾀ)"}, {On(), 5, "=-ﾀ2/7ﾀ"},
                 {At(36, 440), 3, "(4)"}, {On(), 0, "(-5)*11*(-2)"},
                 {At(72, 490), 0, "=+(5*2*11)"}, {On(), 5, "=110", kWait},
                 Badge(s, "2", 648, 30),
                 {At(612, 80), 3, "(1)"}, {On(), 0, "(-7)^2"},
                 {At(648, 130), 0, "=(-7)*(-7)"}, {On(), 5, "=49"},
                 {At(612, 200), 3, "(2)"}, {On(), 0, "-7^2"},
                 {At(648, 250), 0, "=-(7*7)"}, {On(), 5, "=-49"},
                 {At(612, 320), 3, "(3)"}, {On(), 0, "3*(-2)^3"},
                 {At(648, 370), 0, "=3*(-2)*(-2)*(-2)"},
                 {At(648, 420), 0, "=3*(-8)"}, {On(), 5, "=-24"},
             });
}

// Each part starts 44 right of where the part before ended; its ladder 44 right of its label and
// 80 below the line of labels, drawn without key waits.
void ShowReviewFactorisations(QuenbyState& s) {
  ProblemPageHeading(s, kTitle, 360);
  ProblemBadge(s, "3", 452, 30);
  float labelX = 44;
  for (const Factorisation& f : kFactorisations) {
    // Each label is printed first, with its primes in colour 3 straight after it on the same line.
    PageText(s, At(labelX, 100), 0, f.label);
    PageText(s, On(), 3, f.primes);
    // The number goes into TX and is factorised before the ladder is drawn. SENTAKU then gives the
    // ladder's left x (label + 44) and XI its top: 180, which is 80 below the labels at y 100.
    s.TX = f.number;
    FactorIntoPrimes(s);
    s.SENTAKU = labelX + 44;
    s.XI = 180;
    s.LLT = 0;
    DrawDivisionLadder(s);
    labelX = s.YI1 + 44;
  }
}

// Problems 4 and 5 in two columns like the first page. Each line is reduced a step at a time, with
// the final answer in colour 5 after its last step.
void ShowReviewQuotients(QuenbyState& s) {
  ProblemPageHeading(s, kTitle, 360);
  RunPage(s, {
                 Badge(s, "4", 72, 80),
                 {At(36, 130), 3, "(1)"}, {On(), 0, "15/(-3)"}, {On(), 5, "=-5"},
                 {At(36, 200), 3, "(2)"}, {On(), 0, "(-56)/7"}, {On(), 5, "=-8"},
                 {At(36, 270), 3, "(3)"}, {On(), 0, "(-38)/(-2)"}, {On(), 5, "=19"},
                 {At(36, 340), 3, "(4)"}, {On(), 0, "(-ﾀ2/5ﾀ)/(-ﾀ3/5ﾀ)"},
                 {At(72, 420), 0, "=+(ﾀ2/5ﾀ*ﾀ5/3ﾀ)"}, {On(), 5, "=ﾀ2/3ﾀ", kWait},
                 Badge(s, "5", 648, 30),
                 {At(612, 80), 3, "(1)"}, {On(), 0, "(-4)*8/(-2)"},
                 {At(648, 160), 0, "=+(4*8*ﾀ1/2ﾀ)"},
                 {At(648, 240), 0, "=+(4*4*ﾀ1/1ﾀ)"}, {On(), 5, "=16"},
                 {At(612, 330), 3, "(2)"}, {On(), 0, "(-6)/ﾀ3/5ﾀ*10"},
                 {At(648, 410), 0, "=-(6*ﾀ5/3ﾀ*10)"},
                 {At(648, 490), 0, "=-(2*ﾀ5/1ﾀ*10)"}, {On(), 5, "=-100"},
             });
}

// Parts (1) to (3) fill the left column; part (4) alone starts the right one at y 100, and no step
// here is marked kWait.
void ShowReviewMixedOperations(QuenbyState& s) {
  ProblemPageHeading(s, kTitle, 360);
  RunPage(s, {
                 Badge(s, "6", 476, 30),
                 {At(36, 90), 3, "(1)"}, {On(), 0, "2-3*(-5)"},
                 {At(72, 150), 0, "=2+15"}, {On(), 5, "=17"},
                 {At(36, 220), 3, "(2)"}, {On(), 0, "(-5)*(-2+4)"},
                 {At(72, 280), 0, "=(-5)*2"}, {On(), 5, "=-10"},
                 {At(36, 350), 3, "(3)"}, {On(), 0, "72/(-13+5)"},
                 {At(72, 410), 0, "=72/(-8)"}, {On(), 5, "=-9"},
                 {At(612, 100), 3, "(4)"}, {On(), 0, "9*(-2)^3-(-8)"},
                 {At(648, 160), 0, "=9*(-8)+8"},
                 {At(648, 220), 0, "=-72+8"}, {On(), 5, "=-64"},
             });
}
