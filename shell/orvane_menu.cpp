/*
 * Builds Orvane's menu table; the seventh target is empty, so choosing item 7 shows the menu
 * again.
 */
#include "shell/orvane_menu.h"

MainMenu OrvaneMainMenu(const OrvaneUnitEntries& u) {
  return MainMenu{
      "Orvane",
      {"1　加法", "2　小数、分数", "3　交換、結合", "4　減法", "5　加減混合", "6　P38(基本の問題)", "7　", "8　終了"},
      {u.addition, u.decimalsFractions, u.laws, u.subtraction, u.mixedAddSubtract, u.reviewProblems, nullptr},
      AskMenuNumber,
      EraseMenuPrompt};
}
