// Unit 2's entry, aims page and item menu, and its first four items: divisors and multiples, the
// answer to question 1, primes explained with the sieve, the answer to question 2.
#include "lessons/lirrow/prime_factorisation.h"
#include "shell/dialogue.h"

namespace {

// Entry k - 1 runs menu choice k, so the order here must follow the circled numbers in the menu
// text below; the eighth label, 終了, has no entry.
void (*const kItems[])(LirrowState&) = {ShowDivisorsAndMultiples, ShowQuestion1Answer, ShowPrimesExplained,
                                        ShowQuestion2Answer,      ShowFactorTrees,     ShowRandomFactorisation,
                                        ShowTableFactorisation};

// Every page of items 1 to 4 starts on a blank drawing area with the pen at 5.
void NewPage(LirrowState& s) {
  // Items 1 to 4 erase a 1760 by 1800 area, wider than the 1320 by 1500 erase the sieve step makes
  // before drawing its grid.
  Erase(s, 0, 0, 1760, 1800);
  // Every page of these items starts at pen width 5, whatever width the item before it left.
  s.rt->SetDrawWidth(5);
}

// Remembers the x of a column that a later line starts under (GX3(0)).
PageStep RememberColumn(LirrowState& s, float gap, Then then = kGoOn) {
  // GX3(0) is set from YI1 when the step runs in the page, not when the list is built, so it takes
  // whatever YI1 holds after the steps before it; the gap goes on top: 30 for column A, 60 for
  // column B, 0 for column C.
  return PageStep([&s, gap] { s.GX3_a(0) = s.YI1 + gap; }, then);
}
// The remembered column, as a step's place on line y.
PageStep Under(LirrowState& s, float y, float colour, const char* utf8, Then then = kGoOn) {
  // The x is read when the step runs, so each Under line uses the latest RememberColumn step
  // placed before it in the page; the text pointer is kept, which the string literals passed here
  // outlive.
  return PageStep([&s, y, colour, utf8] { PageText(s, At(s.GX3_a(0), y), colour, utf8); }, then);
}

void ShowFactorisationAims(LirrowState& s) { ShowAimsPage(s, {"素因数分解できるようになろう。"}); }

}  // namespace

void EnterFactorisationUnit(LirrowState& s) {
  // The aims page is shown once before the menu; the count 8 matches the number of labels in the
  // menu text.
  ShowFactorisationAims(s);
  // A choice k from 1 to 7 runs kItems[k - 1]: choice 5, for example, runs ShowFactorTrees.
  RunItemMenu(s, "①約数と倍数　②問1　③素数説明　④問2　⑤素因数分解　⑥素数でわる　⑦九九表素因数分解　⑧終了", s.A, 8,
              [&s](int k) { kItems[k - 1](s); });
}

// Q1's division 30/3 = 10 leads to the definitions; then 30 = 3*10 is read both ways: 3 and 10 are
// divisors of 30, and 30 is a multiple of each.
void ShowDivisorsAndMultiples(LirrowState& s) {
  NewPage(s);
  RunPage(s, {
                 {At(40, 30), 7, "Q1 "},
                 {At(121, 30), 0, "30人の生徒を3人班に分けると、何班できますか。", kWait},
                 {At(121, 80), 0, "30/3=10", kWait},
                 {On(60), 5, "答 10班", kWait},
                 {At(40, 130), 7, "<約数と倍数>"},
                 RememberColumn(s, 30),  // column A
                 Under(s, 130, 5, "約数", kWait),
                 {On(), 0, "…ある整数をわりきるときの", kWait},
                 {On(), 3, "わる数", kWait},
                 Under(s, 180, 5, "倍数", kWait),
                 {On(), 0, "…ある整数を整数倍した", kWait},
                 {On(), 3, "整数", kWait},
                 {At(121, 230), 0, "例 "},
                 {On(), 3, "3"},
                 {On(), 0, "は"},
                 {On(), 3, "30"},
                 {On(), 0, "の", kWait},
                 {On(), 3, "約数"},
                 {On(60), 3, "30"},
                 {On(), 0, "は"},
                 {On(), 3, "3"},
                 {On(), 0, "の", kWait},
                 {On(), 3, "倍数", kWait},
                 {At(40, 310), 7, "約数と倍数をかけ算の式で考えよう。"},
                 {At(40, 360), 0, "30=3*", kWait},
                 {On(), 0, "10"},
                 RememberColumn(s, 60, kWait),  // column B, and the lines under it start 60 after it
                 Under(s, 360, 3, "3"),
                 {On(), 0, "は"},
                 {On(), 3, "30"},
                 {On(), 0, "の"},
                 {On(), 3, "約数"},
                 {On(60), 3, "30"},
                 {On(), 0, "は"},
                 {On(), 3, "3"},
                 {On(), 0, "の"},
                 {On(), 3, "倍数", kWait},
                 Under(s, 410, 3, "10"),
                 {On(), 0, "は", kWait},
                 {On(), 3, "30"},
                 {On(), 0, "の"},
                 {On(), 3, "約数", kWait},
                 {On(60), 3, "30"},
                 {On(), 0, "は", kWait},
                 {On(), 3, "10"},
                 {On(), 0, "の"},
                 {On(), 3, "倍数", kWait},
                 {At(121, 460), 3, "3と10"},
                 {On(), 0, "は"},
                 {On(), 3, "30"},
                 {On(), 0, "の"},
                 {On(), 5, "約数"},
                 {On(), 0, "である。"},
                 {At(121, 510), 3, "30"},
                 {On(), 0, "は"},
                 {On(), 3, "3"},
                 {On(), 0, "の"},
                 {On(), 5, "倍数"},
                 {On(), 0, "であり、"},
                 {On(), 3, "10"},
                 {On(), 0, "の"},
                 {On(), 5, "倍数"},
                 {On(), 0, "でもある。", kWait},
                 {At(121, 590), 0, "教科書 P12 問1　をしなさい。"},
             });
}

void ShowQuestion1Answer(LirrowState& s) {
  NewPage(s);
  RunPage(s, {
                 {At(121, 30), 7, "問1の 解答", kWait},
                 {At(121, 80), 5, "120=10*12", kWait},
                 {At(121, 130), 3, "120は10の倍数であり、12の倍数でもある。"},
                 {At(121, 180), 3, "10と12は120の約数である。"},
             });
}

// Q2's 31 pupils lead to the definition of primes; the sieve step then follows the question of how
// many primes lie below 100.
void ShowPrimesExplained(LirrowState& s) {
  NewPage(s);
  RunPage(s, {
                 {At(40, 30), 7, "Q2 "},
                 {At(121, 30), 0, "31人の生徒をあまりなく3人班,4人班,5人班に分けられますか。", kWait},
                 {At(121, 80), 0, "わり切れないから ", kWait},
                 {On(60), 5, "分けられない", kWait},
                 {At(40, 140), 7, "問3 "},
                 {On(), 0, "31は、1と31以外の数でわり切れますか。", kWait},
                 {On(60), 5, "わり切れない", kWait},
                 {At(40, 200), 7, "<自然数、素数>", kWait},
                 {At(121, 250), 5, "自然数", kWait},
                 {On(), 0, "…1以上の整数(1,2,3,…)", kWait},
                 {At(121, 300), 5, "素数"},
                 RememberColumn(s, 0, kWait),  // column C
                 Under(s, 300, 0, "…その数自身と１以外に約数をもたない自然数"),
                 Under(s, 350, 0, "　(ただし、"),
                 {On(), 3, "１を除く"},
                 {On(), 0, "）"},
                 {On(), 5, "約数が2個だけ", kWait},
                 {At(121, 420), 0, " 例 2,3,5"},
                 {At(121, 490), 7, " 100までに素数はいくつあるだろうか。", kWait},
                 {[&s] {
                    // Clears the part of the page the sieve uses, then draws the grid before the
                    // multiples are crossed out on it; the closing line at (44, 570) is written
                    // after.
                    Erase(s, 0, 0, 1320, 1500);
                    DrawSieveGrid(s);
                    CrossOutMultiples(s);
                  },
                  kWait},
                 {At(44, 570), 7, "P12 問2　をしなさい。"},
             });
}

void ShowQuestion2Answer(LirrowState& s) {
  NewPage(s);
  // The answer to 問2 is a fixed list of primes, with no key wait between its two lines.
  RunPage(s, {{At(132, 30), 7, "問2の 解答"}, {At(132, 130), 3, "11,13,17,19"}});
}
