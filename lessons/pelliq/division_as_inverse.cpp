// Unit 3 item 1: division as the inverse of multiplication. The review 6÷3 = 2 asks for the number
// that gives 6 when multiplied by 3; four signed divisions are each set beside the multiplication
// "□ × divisor = dividend", and the quotient is written after the "=" before the box. Then the
// sign rule of quotients.
#include "lessons/pelliq/division.h"
#include "lessons/pelliq/page_marks.h"
#include "shell/lesson.h"

namespace {

// One division "① (+6)÷(+3)=" on row y, its check 135 after the "=", and after a key the
// quotient in the gap after the "=".
struct Division {
  const char* dividend;  // with the problem's number: "① (+6)"
  const char* divisor;
  const char* check;     // "*(+3)"
  const char* product;   // "=+6"
  const char* quotient;
};

void ShowDivision(PelliqState& s, int k, float y, const Division& d, Then afterQuotient) {
  RunPage(s, {
                 {At(44, y), 0, d.dividend},
                 {On(), 3, "/"},
                 {On(), 0, "("},
                 {On(), 3, d.divisor},
                 {On(), 0, ")="},
                 KeepEnd(s, k, kWait),
                 AtKept(s, k, 5, "□", kGoOn, 135),
                 {On(), 3, d.check},
                 {On(), 0, d.product, kWait},
                 AtKept(s, k, 5, d.quotient, afterQuotient),
             });
}

}  // namespace

void ShowDivisionAsInverse(PelliqState& s) {
  ErasePage(s);
  RunPage(s, {
                 {At(44, 30), 0, "　次の計算をしなさい。"},
                 {At(44, 105), 0, "復習  6"},
                 {On(), 3, "/3"},
                 {On(), 0, "=", kWait},
                 {On(), 3, "2", kWait},
                 {On(), 5, "  □"},
                 {On(), 3, "*3"},
                 {On(), 0, "=6", kWait},
                 {On(), 7, "  3"},
                 {On(), 0, "を"},
                 {On(), 5, "かけて"},
                 {On(), 7, "6"},
                 {On(), 0, "になる数を求める計算", kWait},
             });
  ShowDivision(s, 1, 180, {"① (+6)", "+3", "*(+3)", "=+6", "+2"}, kWait);
  ShowDivision(s, 2, 255, {"② (-6)", "+3", "*(+3)", "=-6", "-2"}, kWait);
  ShowDivision(s, 3, 330, {"③ (+6)", "-3", "*(-3)", "=+6  ", "-2"}, kWait);
  ShowDivision(s, 4, 405, {"④ (-6)", "-3", "*(-3)", "=-6  ", "+2"}, kGoOn);
  RunPage(s, {
                 {At(44, 475), 7, "Q 同符号と異符号の除法で、商の符号はどうなっていますか?", kWait},
                 {At(88, 525), 3, "商…除法の結果、答 のこと", kWait},
                 {At(132, 585), 0, "同符号…"},
                 {On(), 5, "+"},
                 {On(20), 0, "異符号…"},
                 {On(), 5, "-"},
             });
}
