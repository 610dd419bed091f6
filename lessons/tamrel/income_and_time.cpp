// Unit 2 items 3 and 6: what a negative amount of money and a negative time mean, once +500円
// stands for an income and +1時間 for an hour after now. Each page asks, waits for a key and
// answers.
#include "lessons/tamrel/opposite_quantities.h"

void ShowIncomeExample(TamrelState& s) {
  ErasePage(s);
  s.B1 = 44;
  s.B2 = 30;
  RunPage(s, {
                 {At(s.B1, 95), 0, "500円の収入を"},
                 {On(), 3, "+500円"},
                 {On(), 0, "と表すとすると、"},
                 {At(s.B1, 180), 3, "-300円"},
                 {On(), 0, "はどんなことを表していますか。", kWait},
                 {At(s.B1, 245), 3, "300円の支出"},
                 {On(), 0, "を表している。"},
             });
}

void ShowTimeBeforeAndAfter(TamrelState& s) {
  ErasePage(s);
  RunPage(s, {
                 {At(44, 95), 0, "問5　現在より1時間後のことを"},
                 {On(), 3, "+1時間"},
                 {On(), 0, "と表すとすると、"},
                 {At(132, 180), 3, "-2時間"},
                 {On(), 0, "はどんなことを表していますか。", kWait},
                 {At(132, 245), 3, "現在より2時間前のこと"},
                 {On(), 0, "を表している。"},
             });
}
