// Unit 4 items 1 and 3: what a reciprocal is, worked on five numbers with the rules beside them,
// and division as multiplication by the reciprocal.
#include "lessons/pelliq/reciprocals.h"
#include "render/say.h"
#include "shell/lesson.h"

namespace {

// A number of the question's row: it follows the text before it directly, on that text's line,
// and leaves the page's line and its end (B2, YI1) at the question.
PageStep RowOfNumbers(PelliqState& s, float colour, const char* text, Then then = kGoOn) {
  return PageStep([&s, colour, text] { SayOn(s, colour, text); }, then);
}

}  // namespace

void ShowReciprocalsPage(PelliqState& s) {
  Erase(s, 0, 0, 1320, 1300);
  s.A1 = 40;
  s.B2 = 30;
  RunPage(s, {
                 {At(40, 30), 0, "問　次の数の逆数を求めなさい。"},
                 {[&] { Say(s, s.A1, s.B2 + 75, 0, "① "); }},
                 RowOfNumbers(s, 3, "2 "),
                 // The answers will start at the margin, a line under the row.
                 {[&] {
                   s.GY5_a(1) = s.A1;
                   s.t0014_a(1) = s.DSM2 + 80;
                 }},
                 RowOfNumbers(s, 0, "② "),
                 RowOfNumbers(s, 3, "ﾀ1/2ﾀ "),
                 RowOfNumbers(s, 0, "③ "),
                 RowOfNumbers(s, 3, "-2 "),
                 RowOfNumbers(s, 0, "④ "),
                 RowOfNumbers(s, 3, "ﾀ3/4ﾀ "),
                 RowOfNumbers(s, 0, "⑤ "),
                 RowOfNumbers(s, 3, "-ﾀ3/4ﾀ ", kWait),
                 {[&] {
                   s.B1 = 720;
                   s.B2 = 30;
                 }},
                 {At(720, 30), 5, "<逆数>"},
                 {At(720, 80), 7, "その数の逆数はかけて1になる数"},
                 // The rules will go on under the definition.
                 {[&] {
                   s.GY5_a(2) = s.B1;
                   s.t0014_a(2) = s.B2;
                 },
                  kWait},
                 {[&] {
                   s.B1 = s.GY5_a(1);
                   s.B2 = s.t0014_a(1);
                 }},
                 {At(40, 185), 3, "① "},
                 {On(), 0, "2*ﾀ1/2ﾀ=1 だから ", kWait},
                 {On(), 5, "ﾀ1/2ﾀ", kWait},
                 {At(40, 265), 3, "② "},
                 {On(), 0, "ﾀ1/2ﾀ*2=1 だから ", kWait},
                 {On(), 5, "2", kWait},
                 {At(40, 345), 3, "③ "},
                 {On(), 0, "(-2)*(-ﾀ1/2ﾀ)=1 だから ", kWait},
                 {On(), 5, "-ﾀ1/2ﾀ", kWait},
                 {At(40, 425), 3, "④ "},
                 {On(), 0, "ﾀ3/4ﾀ*ﾀ4/3ﾀ=1 だから ", kWait},
                 {On(), 5, "ﾀ4/3ﾀ", kWait},
                 {At(40, 505), 3, "⑤ "},
                 {On(), 0, "(-ﾀ3/4ﾀ)*(-ﾀ4/3ﾀ)=1 だから ", kWait},
                 {On(), 5, "-ﾀ4/3ﾀ", kWait},
                 {[&] {
                   s.B1 = s.GY5_a(2);
                   s.B2 = s.t0014_a(2);
                 }},
                 {At(720, 160), 3, "整数の逆数…"},
                 {On(), 5, "1をわった数"},
                 {At(780, 240), 0, "1/(-2)=-ﾀ1/2ﾀ", kWait},
                 {At(720, 320), 3, "分数の逆数…"},
                 {At(720, 370), 5, "分母と分子を入れかえた数"},
                 {At(780, 450), 0, "-ﾀ3/4ﾀ → -ﾀ4/3ﾀ", kWait},
                 {At(720, 530), 3, "0の逆数はない", kWait},
                 {At(160, 600), 7, "教科書P48 問5　をしなさい。"},
             });
}

void ShowDivisionByReciprocalPage(PelliqState& s) {
  ErasePage(s);
  s.A1 = 40;
  s.B1 = s.A1 + 54;
  s.B2 = 30;
  RunPage(s, {
                 {At(40, 30), 3, "次の計算をしなさい。"},
                 {At(40, 105), 3, "(1)"},
                 {At(121, 105), 0, "10/(-2)=", kWait},
                 {On(), 5, "-5"},
                 {At(40, 180), 3, "(2)"},
                 {At(121, 180), 0, "10*(-ﾀ1/2ﾀ)=", kWait},
                 {On(), 0, "-ﾀ10/2ﾀ=", kWait},
                 {On(), 5, "-5", kWait},
                 {At(40, 260), 0, "この結果からわかること", kWait},
                 {At(40, 340), 3, " 10/(-2)=10*(-ﾀ1/2ﾀ)", kWait},
                 {At(40, 420), 3, "   <除法と逆数>"},
                 {At(94, 470), 5, "除法は逆数をかければよい。"},
             });
}
