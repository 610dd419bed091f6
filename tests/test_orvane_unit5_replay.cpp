// Orvane unit 5 end to end: the whole program from start-up, the unit chosen in the main menu and
// each item in the unit's item menu, checked on the draw log at the moments that matter.
#include <cctype>
#include <string>
#include <vector>

#include "tests/replay_moments.h"
#include "tests/screen_reader.h"
#include "tests/test_orvane_unit1_support.h"

namespace {

using namespace replay;

// Keys that choose unit 5 in the main menu; every replay below starts with them.
const char* const kUnit = "5{enter}";
// The fill that wipes the whole drill area to colour 15. Its count in a log tells how many times a
// drill page was started afresh.
const std::string kDrillErase = "fill 0 0 1320 2000 c=15 f=15";

// Adds the unit choice in front of the keys a test gives, so each test only spells out the item
// number and the keys after it.
Replay Unit5(const std::string& keys) { return Waiting("orvane", kUnit + keys); }

// The screen as the run leaves it.
screen::Reader Screen(const Replay& r) {
  // Reads every line of the log, so the reader holds what the screen shows after the last key, not
  // at any earlier prompt.
  screen::Reader s;
  s.Read(r.lines);
  return s;
}

}  // namespace

// Item-menu input is judged by its numeric value: out-of-range values and non-whole values are
// refused, a fraction is reduced, and 11 leaves for the main menu.
TEST(Unit5Replay, EntryShowsTheAimsPageAndTheMenuTakesOnlyOneToEleven) {
  // Six inputs are refused in turn: 0, 12, -3, .5, 11.5, and 5/0, which reads as 0. Then 22/2
  // reduces to 11 and goes back to the main menu.
  const Replay r = Unit5("0{enter}12{enter}-3{enter}.5{enter}11.5{enter}5/0{enter}22/2{enter}");
  ExpectInOrder(r.lines, {L("fill 0 0 1760 1800 c=15 f=15"), T(44, 240, 3, "<めあて>"),
                          T(76, 305, 0, "①かっこのない式の計算を考えよう。"),
                          T(76, 370, 0, "②加法と減法の混じった式の計算ができるようになろう。"), L(kItemLine)});
  // Six refusals (the zero denominator counts as 0) ask again; 22/2 is 11, the main menu.
  EXPECT_EQ(Count(r.lines, kItemLine), 7u);
  // Each refusal erases the item bar and asks again. Together with the first prompt, that gives
  // seven prompts and seven erases.
  EXPECT_EQ(Count(r.lines, kItemBarErase), 7u);
  // No item page is ever opened, so the page erase never appears.
  EXPECT_EQ(Count(r.lines, kPageErase), 0u);
  // The main menu appears once at start-up and once more when 11 is entered.
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);
  EXPECT_GT(Last(r.lines, kMainMenu), Last(r.lines, kItemLine));
  // A plain 11 reaches the main menu just as 22/2 does.
  EXPECT_EQ(Count(Unit5("11{enter}").lines, kMainMenu), 2u);
  // The value counts, not the text: 4/2 opens item 2; 7/2 is item 3 (the fraction dropped).
  EXPECT_NE(Find(Unit5("4/2{enter}").lines, T(88, 18, 0, "問　次の式の項をすべていいなさい。"), 0), -1);
  // 7/2 is 3.5, and the fraction is dropped, so it opens item 3, the answer page for question 2.
  EXPECT_NE(Find(Unit5("7/2{enter}").lines, T(44, 30, 3, "問2の解答"), 0), -1);
}

// Item 1 takes one key at each key-wait box. The twenty-first key ends the page and brings back
// the item menu.
TEST(Unit5Replay, DifferencesReadAsSumsTakeTwentyOneKeysAndShowEachValueInItsColour) {
  const Replay r = Unit5("1{enter}" + Repeat("x", 21));
  // After gives the x just past a drawn text. The value of the second expression's sum is drawn at
  // this x, the same x where the value 3 stands in the first expression's row.
  const float afterExpression2 = After(40, "② 6-9=");  // 214
  ExpectInOrder(r.lines, {
                             L(kPageErase), T(74, 30, 0, "　次の計算をしなさい。"), TAnyPen(40, 105, 0, "① 9-6="),
                             L(kKeyWaitBox), T(214, 105, 0, "3"), L(kKeyWaitBox),
                             // each sum drawn whole in colour 3, its frame again in colour 0
                             TAnyPen(74, 155, 3, " (+9)+(-6)=3"), TAnyPen(74, 155, 0, " (  )+(  )="), L(kKeyWaitBox),
                             TAnyPen(40, 215, 0, "② 6-9="), L(kKeyWaitBox), TAnyPen(74, 265, 3, " (+6)+(-9)="),
                             TAnyPen(74, 265, 0, " (  )+(  )="), L(kKeyWaitBox), TAnyPen(376, 265, 3, "-3"),
                             L(kKeyWaitBox), TAnyPen(afterExpression2, 215, 3, "-3"), L(kKeyWaitBox),
                             // 60 below the sum line of 6-9, not below the value drawn after
                             TAnyPen(40, 325, 0, "③ 4-7"), L(kKeyWaitBox), TAnyPen(74, 375, 0, "=(+4)+(-7)"),
                             L(kKeyWaitBox), TAnyPen(74, 425, 3, "=-3"), L(kKeyWaitBox), TAnyPen(40, 485, 0, "④ -3-5"),
                             L(kKeyWaitBox), TAnyPen(74, 585, 3, "=-8"), L(kKeyWaitBox),
                             TAnyPen(600, 30, 0, "⑤ -5+9"), L(kKeyWaitBox), TAnyPen(634, 130, 3, "=+4"),
                             TAnyPen(600, 190, 0, "⑥ 4-7+9-5"), TAnyPen(634, 290, 0, "=(+4)+(+9)+(-7)+(-5)"),
                             TAnyPen(634, 390, 3, "=+1"), L(kKeyWaitBox), T(600, 480, 3, "※加法の式になおしたとき"),
                             TAnyPen(600, 530, 5, "+4,-7,+9,-5"), T(897, 530, 0, "を"), TAnyPen(600, 580, 3, "式 4-7+9-5の"),
                             T(884, 580, 5, "項"), T(918, 580, 0, "という。"), L(kItemLine),
                         });
  // Pins the position so that a change in text width shows up as this number, not only as a
  // missing moment.
  EXPECT_EQ(afterExpression2, 214);
  // One wait per key in the script, so every key is used and none is left over.
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 21u);
  // On the screen the frames leave the signed numbers in colour 3 and redraw the rest in colour 0.
  const screen::Reader s = Screen(r);
  // Row reads the text and drops the blanks of the colour-0 frame, leaving the signed numbers it
  // drew around.
  EXPECT_EQ(s.Row(155), "(+9)+(-6)=3");
  EXPECT_EQ(s.Row(265), "(+6)+(-9)=-3");
  // The ranges split the row into single characters. Brackets, plus signs and "=" come from the
  // frame in colour 0, while the signed terms and the value keep colour 3.
  EXPECT_EQ(s.RowColour(155, 101, 128), 0);  // "("
  EXPECT_EQ(s.RowColour(155, 128, 182), 3);  // "+9"
  EXPECT_EQ(s.RowColour(155, 344, 376), 0);  // "="
  EXPECT_EQ(s.RowColour(155, 376, 400), 3);  // "3"
  // With one key short of 21, the page never ends, so the item line is still only the one shown on
  // entry.
  EXPECT_EQ(Count(Unit5("1{enter}" + Repeat("x", 20)).lines, kItemLine), 1u);
}

// The answers to question 2 are drawn in one go, with each part placed right after the previous
// one.
TEST(Unit5Replay, TermsAnswersStandOnOneLineWithoutAKey) {
  const Replay r = Unit5("3{enter}");
  // Chains After twice: from the label "(1)" to its answer, then to the label "(2)". Each text
  // starts where the one before it ends.
  const float after1 = After(After(44, "(1)"), "-6,+2,-7");
  ExpectInOrder(r.lines, {L(kPageErase), T(44, 30, 3, "問2の解答"), T(44, 105, 0, "(1)"), TAnyPen(125, 105, 5, "-6,+2,-7"),
                          T(after1, 105, 0, "  (2)"), TAnyPen(After(after1, "  (2)"), 105, 5, "+2,-3,-6"), L(kItemLine)});
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 0u);
}

// Item 5 shows a line per key and draws its last result without a key before the item line
// returns.
TEST(Unit5Replay, AnswerPagesRevealOneLineAKeyAndEndWithoutOne) {
  ExpectPageOnKeys(Unit5, "5", 6,
                   {L(kPageErase), T(112, 30, 3, "問3 の解答"), T(45, 90, 3, "(1)"), TAnyPen(112, 90, 0, " (+3)+(-8)-(+4)"),
                    L(kKeyWaitBox), TAnyPen(112, 140, 0, "=(+3)+(-8)+(-4)"), L(kKeyWaitBox), TAnyPen(112, 190, 5, "=3-8-4"),
                    T(45, 250, 3, "(2)"), TAnyPen(112, 250, 0, " (-5)-(-2)+3"), L(kKeyWaitBox), T(45, 410, 3, "(3)"),
                    L(kKeyWaitBox), L(kKeyWaitBox), TAnyPen(112, 510, 5, "=-4-6-7+9"), L(kItemLine)});
  // Item 7 shows its working in two columns. Some results appear at once, and others wait for a
  // key.
  ExpectPageOnKeys(Unit5, "7", 12,
                   {L(kPageErase), T(94, 20, 7, "問4の解答"), T(40, 80, 3, "(1)"), TAnyPen(121, 80, 0, "6-8+7-3"),
                    L(kKeyWaitBox), TAnyPen(94, 130, 0, "=6+7-8-3"), TAnyPen(94, 230, 5, "=2"), T(40, 290, 3, "(2)"),
                    TAnyPen(121, 290, 0, "-4+12-9"), TAnyPen(94, 440, 5, "=-1"), T(600, 80, 3, "(3)"),
                    TAnyPen(654, 80, 0, " -5+3-2+6"), L(kKeyWaitBox), TAnyPen(654, 180, 0, "=-7+9"), T(600, 290, 3, "(4)"),
                    TAnyPen(654, 290, 0, " 2-8+7-2+4"), TAnyPen(654, 390, 0, "=13-10"), L(kKeyWaitBox),
                    TAnyPen(654, 440, 5, "=3"), L(kItemLine)});
  // Item 9 runs over two pages. The first page's last result needs a key, then the second page is
  // erased and starts at once.
  ExpectPageOnKeys(Unit5, "9", 30,
                   {L(kPageErase), T(94, 20, 7, "問5の解答"), T(40, 80, 3, "(1)"), TAnyPen(121, 80, 0, "-3-(-5)+2+(-1)"),
                    L(kKeyWaitBox), TAnyPen(94, 280, 0, "=-4+7"), L(kKeyWaitBox),
                    TAnyPen(After(94, "=-4+7"), 280, 5, "=3"), T(40, 340, 3, "(2)"), TAnyPen(94, 340, 0, " 3-8-(-7)"),
                    T(704, 80, 3, "(3)"), TAnyPen(After(704, "(3)"), 80, 0, "7+(-6)-4-(-9)"), T(704, 340, 3, "(4)"),
                    TAnyPen(748, 340, 0, " -17-(-26)+0-19"), TAnyPen(748, 540, 0, "=-36+26"), L(kKeyWaitBox),
                    TAnyPen(After(748, "=-36+26"), 540, 5, "=-10"),
                    // a key after the first page's last result, then the second page at once
                    L(kKeyWaitBox), L(kPageErase), T(160, 30, 3, "問5の解答"), T(413, 30, 3, "(5)"),
                    TAnyPen(480, 30, 0, " 12-18-(-21)-11"), L(kKeyWaitBox), TAnyPen(480, 230, 0, "=33-29"),
                    L(kKeyWaitBox), TAnyPen(480, 280, 5, "=4"), T(413, 340, 3, "(6)"),
                    TAnyPen(480, 340, 0, " 15-(-32)+(-19)-36"), TAnyPen(480, 490, 0, "=47-55"), L(kKeyWaitBox),
                    TAnyPen(480, 540, 5, "=-8"), L(kItemLine)});
  // Item 10 works with decimals and fractions.
  ExpectPageOnKeys(Unit5, "10", 16,
                   {L(kPageErase), T(112, 30, 3, "問6の解答"), T(45, 90, 3, "(1)"), TAnyPen(112, 90, 0, " 1.3-2.4-0.5"),
                    L(kKeyWaitBox), TAnyPen(112, 140, 0, "=1.3-2.9"), L(kKeyWaitBox), TAnyPen(112, 190, 5, "=-1.6"),
                    T(45, 370, 3, "(2)"), TAnyPen(112, 370, 0, " 5.3+(-6.1)-(-3.4)"), TAnyPen(112, 570, 0, "=8.7-6.1"),
                    L(kKeyWaitBox), TAnyPen(After(112, "=8.7-6.1"), 570, 5, "=2.6"), T(413, 30, 3, "(3)"),
                    TAnyPen(480, 30, 0, " 1-ﾀ1/2ﾀ+ﾀ1/4ﾀ-ﾀ1/3ﾀ"), L(kKeyWaitBox), TAnyPen(480, 110, 0, "=1+ﾀ1/4ﾀ-ﾀ1/2ﾀ-ﾀ1/3ﾀ"),
                    TAnyPen(480, 270, 0, "=ﾀ15/12ﾀ-ﾀ10/12ﾀ"), L(kKeyWaitBox), TAnyPen(560, 350, 5, "=ﾀ5/12ﾀ"),
                    T(813, 110, 3, "(4)"), TAnyPen(880, 110, 0, " -ﾀ5/6ﾀ-(+ﾀ3/4ﾀ)+ﾀ1/2ﾀ"),
                    TAnyPen(880, 190, 0, "=-ﾀ5/6ﾀ+(-ﾀ3/4ﾀ)+ﾀ1/2ﾀ"), TAnyPen(880, 430, 0, "=-ﾀ19/12ﾀ+ﾀ6/12ﾀ"),
                    L(kKeyWaitBox), TAnyPen(880, 510, 5, "=-ﾀ13/12ﾀ"), L(kItemLine)});
  // The question text in items 7 and 9 starts at x 121, right after the label "(1)" drawn at 40.
  EXPECT_EQ(After(40, "(1)"), 121);
  // Drawn from x 94, the leading blank puts question (2) of item 9 at the same x of 121.
  EXPECT_EQ(After(94, " "), 121);  // the blank before question (2) of item 9
}

// ---- the drills: positions, colours, erases and pointers (the terms themselves are checked in
// the drills' own suite)

TEST(Unit5Replay, TermDrillsStackTheSecondDrillUnderTheFirstAndPointToTheTextbook) {
  // A zero denominator at a prompt counts as 0: one more pass of the same drill.
  const Replay r = Unit5("2{enter}x5/0{enter}x1{enter}x0{enter}x1{enter}");
  // The first drill erases the whole area on each of its two passes: 5/0 repeats the drill, and 1
  // moves on.
  EXPECT_EQ(Count(r.lines, kDrillErase), 2u);
  // The second drill erases only from y 258 down, so the first drill's last example stays above
  // it. It makes two passes, because 0 repeats it.
  EXPECT_EQ(Count(r.lines, "fill 0 258 1320 2258 c=15 f=15"), 2u);
  // Marks where the second drill starts, so the next check of the order looks only at that drill
  // and the pointer after it.
  const int second = Indices(r.lines, "fill 0 258 1320 2258 c=15 f=15")[0];
  ExpectInOrder(r.lines, {L(kDrillErase), T(88, 18, 0, "問　次の式の項をすべていいなさい。"), L(kKeyWaitBox),
                          L(kNextStepBox), L(kDrillErase)});
  ExpectInOrder(r.lines, {L(kKeyWaitBox), L(kNextStepBox), L(kKeyWaitBox), L(kNextStepBox),
                          T(44, 540, 0, "教科書P35 問2　をしなさい。"), L(kItemLine)},
                second);
  const screen::Reader s = Screen(r);
  // The final screen keeps the first drill's bracketed question and its colour-3 answer at the
  // top, above the second drill.
  EXPECT_EQ(s.Row(98).substr(0, std::string("①(").size()), "①(");
  EXPECT_EQ(s.RowColour(178), 3);
  EXPECT_EQ(s.Row(258).substr(0, std::string("②").size()), "②");
  EXPECT_EQ(s.RowColour(338), 3);
  // The answer rows start at x 220. The question rows start at the margin of 44.
  EXPECT_EQ(s.At(220, 178), s.Row(178).substr(0, 1)) << "the answers stand 176 right of the margin";

  // After the second drill's last prompt, three more keys reveal the rules for writing without
  // brackets step by step, then the textbook pointer.
  const Replay four = Unit5("4{enter}x1{enter}xx1{enter}xxx");
  ExpectInOrder(four.lines, {L(kDrillErase), T(88, 18, 0, "問　次の式をかっこのない式で表しなさい。"), L(kKeyWaitBox),
                             L(kNextStepBox), L("fill 0 258 1320 2258 c=15 f=15"), L(kKeyWaitBox), L(kKeyWaitBox),
                             L(kNextStepBox), T(792, 120, 5, "   <表し方>"), L(kKeyWaitBox),
                             T(792, 195, 5, "①減法は、加法になおす。"), TAnyPen(792, 255, 3, " -(+)→+(-)"),
                             TAnyPen(792, 315, 3, " -(-)→+(+)"), L(kKeyWaitBox), T(792, 390, 5, "②最初の項の"),
                             TAnyPen(After(792, "②最初の項の"), 390, 3, "+"), T(836, 450, 5, "は、書かない。"),
                             L(kKeyWaitBox), T(44, 540, 7, "教科書 問3　をしなさい。"), L(kItemLine)});
  const screen::Reader f = Screen(four);
  // Both drills line up their "=" at x 176.
  EXPECT_EQ(f.At(176, 178), "=");
  EXPECT_EQ(f.At(176, 338), "=");
  // The step written as a sum stays in colour 0. Only the form without brackets, which is the
  // answer, is in colour 3.
  EXPECT_EQ(f.RowColour(338, 0, 760), 0);
  EXPECT_EQ(f.RowColour(418, 0, 760), 3);
}

// Item 6 states the sign rule only after the first drill ends, between two keys. The second drill
// then makes two passes of four keys each.
TEST(Unit5Replay, SumDrillsStateTheRuleBetweenTwoKeysAndGroupBySign) {
  const Replay r = Unit5("6{enter}x0{enter}x1{enter}xxxxxx5/0{enter}xxxx1{enter}");
  // This erase clears only the band of the first drill's row, once per pass.
  EXPECT_EQ(Count(r.lines, "fill 0 30 1320 270 c=15 f=15"), 2u);  // each pass of the first drill
  EXPECT_EQ(Count(r.lines, kDrillErase), 3u);  // the entry, then each pass of the second
  // Keeps the position of the rule's last key so the second drill's moments are looked for only
  // after it.
  const int rule = ExpectInOrder(r.lines, {L(kDrillErase), L("fill 0 30 1320 270 c=15 f=15"),
                                           T(88, 30, 0, "Q1　次の計算をしなさい。"), L(kKeyWaitBox), L(kNextStepBox),
                                           L(kNextStepBox), L(kKeyWaitBox), T(44, 190, 3, "① 答が正の数のときは、"),
                                           TAnyPen(105, 250, 3, "+の符号をはぶける。"), L(kKeyWaitBox)});
  ExpectInOrder(r.lines,
                {L(kDrillErase), T(44, 18, 0, "Q2　次の計算をしなさい。"), L(kKeyWaitBox), T(792, 98, 3, "②正の項どうし、"),
                 T(836, 158, 3, "負の項どうしを"), T(836, 218, 3, "先に計算する"), L(kKeyWaitBox), L(kKeyWaitBox),
                 L(kKeyWaitBox), L(kNextStepBox), L(kDrillErase), L(kNextStepBox),
                 T(44, 540, 0, "教科書P36 問4　をしなさい。"), L(kItemLine)},
                rule);
  const screen::Reader s = Screen(r);
  EXPECT_EQ(s.At(132, 178), "=");
  EXPECT_EQ(s.At(132, 338), "=");
  EXPECT_EQ(s.RowColour(338), 3);
  // The second drill's first full erase also removes the rule the first drill left at y 190.
  EXPECT_EQ(s.Row(190), "");  // the rule went with the second drill's first erase
  // The first drill's answer follows its "=" in colour 5.
  const Replay first = Unit5("6{enter}x");
  const screen::Reader q = Screen(first);
  const std::string row = q.Row(110);
  // Uses 27 per character from x 220, plus 32, to land inside the character after "=". For the row
  // "3-5=-2", '=' is at index 3, so the x is 220+81+32=333.
  EXPECT_EQ(q.RowColour(110, 220 + 27 * static_cast<float>(row.find('=')) + 32), 5) << row;
}

// Item 8 takes eight keys per pass, one for each step and hint, then a prompt where 0 repeats and
// 1 ends.
TEST(Unit5Replay, StepwiseDrillHintsBesideEachStepAndEndsWithThePointer) {
  const Replay r = Unit5("8{enter}xxxxxxxx0{enter}xxxxxxxx1{enter}");
  EXPECT_EQ(Count(r.lines, kDrillErase), 2u);
  ExpectInOrder(r.lines, {L(kDrillErase), T(44, 18, 0, "問　次の計算をしなさい。"), L(kKeyWaitBox),
                          T(792, 98, 3, "①加法になおす"), L(kKeyWaitBox), L(kKeyWaitBox),
                          T(792, 178, 3, "②かっこのない式にする"), L(kKeyWaitBox), L(kKeyWaitBox),
                          T(792, 258, 3, "③正の項どうし、"), T(836, 318, 3, "負の項どうしを"), T(836, 378, 3, "先に計算する"),
                          L(kKeyWaitBox), L(kKeyWaitBox), L(kKeyWaitBox), L(kNextStepBox), L(kDrillErase),
                          L(kNextStepBox), T(44, 540, 0, "教科書P37 問5,問6　をしなさい。"), L(kItemLine)});
  const screen::Reader s = Screen(r);
  // Every working row below the question starts with "=" at x 132.
  for (float y : {178.f, 258.f, 338.f, 418.f, 498.f}) EXPECT_EQ(s.At(132, y), "=") << y;
  // The question starts at x 176 with a minus sign or a digit, never a "+", because the first term
  // is written bare.
  EXPECT_EQ(s.At(176, 98) == "-" || std::isdigit(static_cast<unsigned char>(s.At(176, 98)[0])), true);
  EXPECT_EQ(s.RowColour(498), 3);
  // The step before the final value stays in colour 0, left of the hints at x 792. Only the value
  // row is in colour 3.
  EXPECT_EQ(s.RowColour(418, 0, 760), 0);
}
