// Unit 2 item 8: four statements with a negative number said again with a positive number and
// the opposite word; the words are missing at first and come one per key.
#include "lessons/tamrel/opposite_quantities.h"
#include "shell/dialogue.h"

namespace {

struct Restatement {
  const char* statement;
  const char* positive;
  const char* rest;  // after the positive number; the missing word goes after it or before it
  bool wordAfterPositive;
  const char* word;
};
// Line 2's rest starts with two one-byte blanks: the room in which "西" is written.
const Restatement kLines[] = {
    {"①-500円の収入　→　", "+500円", "の", false, "支出"},
    {"②-2km東へ進む　→　", "+2km", "  へ進む", true, "西"},
    {"③-2000円の赤字　→　", "+2000円", "の", false, "黒字"},
    {"④-8小さい　→　", "+8", "", true, "大きい"},
};

}  // namespace

void ShowOppositeWordRestatements(TamrelState& s) {
  ErasePage(s);
  PageText(s, At(44, 30), 0, "問　次のことを正の数を使って表しなさい。");
  // The place of line k's missing word: GY5(k), t0014(k).
  for (int k = 1; k <= 4; ++k) {
    const Restatement& line = kLines[k - 1];
    PageText(s, At(44, 30 + 85 * static_cast<float>(k)), 0, line.statement);
    PageText(s, On(), 3, line.positive);
    if (line.wordAfterPositive) {
      s.GY5_a(k) = s.YI1;
      s.t0014_a(k) = s.B2;
    }
    if (*line.rest) PageText(s, On(), 0, line.rest);
    if (!line.wordAfterPositive) {
      s.GY5_a(k) = s.YI1;
      s.t0014_a(k) = s.B2;
    }
  }
  for (int k = 1; k <= 4; ++k) {
    WaitForKey(s);
    PageText(s, At(s.GY5_a(k), s.t0014_a(k)), 5, kLines[k - 1].word);
  }
}
