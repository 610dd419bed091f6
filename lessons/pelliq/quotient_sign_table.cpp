// Unit 3 item 2: the sign rule of quotients as a table filled one cell a key, then division with
// 0: 0 divided by a number is 0, and 3 divided by 0 has no answer, with the reason beside it.
#include "lessons/pelliq/division.h"
#include "lessons/pelliq/page_marks.h"
#include "lessons/pelliq/sign_table.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"

void ShowQuotientSignTable(PelliqState& s) {
  ErasePage(s);
  ShowSignTable(s, {.heading = "問①　次の表をうめなさい。",
                    .note = "(商…除法の結果、答)",
                    .top = 90,
                    .operation = "除法",
                    .signHeader = "商の符号",
                    .valueHeader = "商の絶対値",
                    .examples = {"(+6)/(+3)", "(-6)/(-3)", "(+6)/(-3)", "(-6)/(+3)"},
                    .absoluteValue = "6/3=2"});
  WaitForKey(s);  // the last answer stays alone for a key before 問②
  // Division with 0 is only shown: every "3/0" here is text.
  RunPage(s, {
                 {At(44, 420), 0, "問②　次の計算をしなさい。"},
                 {At(44, 470), 0, "① "},
                 {On(), 3, "0"},
                 {On(), 0, "/(+3)="},
                 KeepEnd(s, 1),
                 {At(44, 520), 0, "② "},
                 {On(), 3, "0"},
                 {On(), 0, "/(-3)="},
                 KeepEnd(s, 2),
                 {At(44, 570), 0, "③ 3/"},
                 {On(), 3, "0"},
                 {On(), 0, "="},
                 KeepEnd(s, 3, kWait),
                 AtKept(s, 1, 5, "0", kWait),
                 AtKept(s, 2, 5, "0", kWait),
                 AtKept(s, 3, 5, "なし(0ではわれない)", kWait),
                 {At(616, 420), 0, "3/0=0 とすると"},
                 {At(616, 470), 0, "3=0*0=0 となりおかしくなる"},
             });
}
