// Pelliq unit 3 end to end: the whole program from start-up, unit 3 chosen in the main menu and
// each item in the unit's item menu, checked on the draw log at the moments that matter.
#include <string>
#include <vector>

#include "platform/text.h"
#include "tests/test_pelliq_unit_replay.h"

namespace {

using namespace pelliq_unit;

Replay Unit3(const std::string& keys) { return Unit("3{enter}", keys); }

const std::string kDrill1Clear = "fill 0 0 1320 1300 c=15 f=15";

// The keys between two log lines: how many key waits stand between them.
size_t WaitsBetween(const std::vector<std::string>& lines, int from, int to) {
  size_t n = 0;
  for (int i : Indices(lines, kKeyWaitBox)) n += i > from && i < to;
  return n;
}

}  // namespace

TEST(PelliqUnit3Replay, EntryShowsTheAimsPageAndTheMenuTakesOnlyOneToSeven) {
  // 0, 8, -1, nothing typed and a zero denominator all ask again; 14/2 is 7 and leaves.
  ExpectFrame("3{enter}", {"正負の数の除法の計算のしかたを考えよう。", "※除法…わり算のこと"},
              "0{enter}8{enter}-1{enter}{enter}3/0{enter}", 5, "14/2{enter}", "7");
  // The value chooses: 6/2 runs the drill.
  EXPECT_GE(Find(Unit3("6/2{enter}").lines, T(88, 18, 0, "問①　符号をいいなさい。"), 0), 0);
}

TEST(PelliqUnit3Replay, EveryPageTakesItsKeysThenShowsTheMenuWithoutAnother) {
  struct Case {
    const char* item;
    int keys;
  } cases[] = {{"1", 17}, {"2", 13}, {"4", 6}, {"5", 4}, {"6", 6}};
  for (const auto& c : cases) ExpectPageKeys("3{enter}", c.item, c.keys, "7");
}

TEST(PelliqUnit3Replay, DivisionAsInverseWritesEachQuotientAtThreeEightyBeforeTheBox) {
  const Replay r = Unit3("1{enter}" + Repeat("x", 17));
  std::vector<Moment> moments = {L(kPageErase),
                                 P(44, 30, 0, "　次の計算をしなさい。"),
                                 P(44, 105, 0, "復習  6"),
                                 P(After(44, "復習  6"), 105, 3, "/3"),
                                 P(After(44, "復習  6/3"), 105, 0, "="),
                                 K,
                                 P(After(44, "復習  6/3="), 105, 3, "2"),
                                 K,
                                 P(After(44, "復習  6/3=2"), 105, 5, "  □"),
                                 P(After(44, "復習  6/3=2  □*3="), 105, 0, "6"),
                                 K,
                                 P(After(44, "復習  6/3=2  □*3=6"), 105, 7, "  3"),
                                 P(After(44, "復習  6/3=2  □*3=6  3を"), 105, 5, "かけて"),
                                 P(After(44, "復習  6/3=2  □*3=6  3をかけて6"), 105, 0, "になる数を求める計算"),
                                 K};
  struct Division {
    const char* dividend;
    const char* divisor;
    const char* check;
    const char* product;
    const char* quotient;
    float y;
  } divisions[] = {{"① (+6)", "+3", "*(+3)", "=+6", "+2", 180},
                   {"② (-6)", "+3", "*(+3)", "=-6", "-2", 255},
                   {"③ (+6)", "-3", "*(-3)", "=+6  ", "-2", 330},
                   {"④ (-6)", "-3", "*(-3)", "=-6  ", "+2", 405}};
  for (const Division& d : divisions) {
    const float slash = After(44, d.dividend);
    EXPECT_EQ(After(After(slash, "/("), pf::ToCp932(std::string(d.divisor) + ")=")), 380) << d.dividend;
    moments.insert(moments.end(), {P(44, d.y, 0, d.dividend), P(slash, d.y, 3, "/"), P(slash + 27, d.y, 0, "("),
                                   P(slash + 54, d.y, 3, d.divisor), P(slash + 108, d.y, 0, ")="), K,
                                   P(515, d.y, 5, "□"), P(549, d.y, 3, d.check), P(After(549, d.check), d.y, 0, d.product),
                                   K, P(380, d.y, 5, d.quotient)});
    if (d.y < 405) moments.push_back(K);
  }
  moments.insert(moments.end(), {P(44, 475, 7, "Q 同符号と異符号の除法で、商の符号はどうなっていますか?"), K,
                                 P(88, 525, 3, "商…除法の結果、答 のこと"), K, P(132, 585, 0, "同符号…"),
                                 P(After(132, "同符号…"), 585, 5, "+"),
                                 P(After(132, "同符号…+") + 20, 585, 0, "異符号…"),
                                 P(After(After(132, "同符号…+") + 20, "異符号…"), 585, 5, "-"), L(kItemLine)});
  ExpectInOrder(r.lines, moments);
  EXPECT_EQ(After(44, "復習  6/3=2  □*3=6  3をかけて6になる数を求める計算"), 1091);
  // No key between the fourth quotient and the question line.
  const int fourth = Find(r.lines, P(380, 405, 5, "+2"), 0);
  const int question = Find(r.lines, P(44, 475, 7, "Q 同符号と異符号の除法で、商の符号はどうなっていますか?"), 0);
  ASSERT_GT(fourth, 0);
  EXPECT_GT(question, fourth);
  EXPECT_EQ(WaitsBetween(r.lines, fourth, question), 0u);
}

TEST(PelliqUnit3Replay, QuotientSignTableDrawsEachAnswerCellEmptyThenWithItsAnswerAtPenFive) {
  const Replay r = Unit3("2{enter}" + Repeat("x", 13) + "0{enter}");
  const char* const heading = "問①　次の表をうめなさい。";
  ExpectInOrder(r.lines, {L(kPageErase), P(44, 30, 0, heading), P(After(44, heading), 30, 3, "(商…除法の結果、答)"),
                          L("fill 44 90 176 150 c=3 f=15 w=5"), L("fill 44 150 176 270 c=3 f=13 w=5"),
                          L("fill 44 270 176 390 c=3 f=11 w=5"), L("fill 660 330 880 390 c=3 f=11 w=5"), K});
  size_t cells = 0;
  for (const std::string& l : r.lines) cells += l.starts_with("fill ") && l.find(" c=3 f=") != std::string::npos;
  EXPECT_EQ(cells, 18u + 8u);  // 18 cells, then the eight answer cells again
  // Answer cells 1 to 8 in turn, one a key: the same box again with its answer in colour 5.
  struct Answer {
    float x, y, w, fill;
    const char* text;
  } answers[] = {{484, 150, 176, 13, "+"}, {660, 150, 220, 13, "6/3=2"}, {484, 210, 176, 13, "+"}, {660, 210, 220, 13, "6/3=2"},
                 {484, 270, 176, 11, "-"}, {660, 270, 220, 11, "6/3=2"}, {484, 330, 176, 11, "-"}, {660, 330, 220, 11, "6/3=2"}};
  std::vector<Moment> moments;
  for (const Answer& a : answers) {
    const std::string box = "fill " + std::to_string(int(a.x)) + " " + std::to_string(int(a.y)) + " " +
                            std::to_string(int(a.x + a.w)) + " " + std::to_string(int(a.y + 60)) +
                            " c=3 f=" + std::to_string(int(a.fill)) + " w=5";
    EXPECT_EQ(Count(r.lines, box), 2u) << box;
    moments.insert(moments.end(), {K, L(box), P(a.x + (a.w - After(0, a.text)) / 2, a.y + 8, 5, a.text)});
  }
  // Division with 0 after a key of its own; the results at the ends of their questions.
  moments.insert(moments.end(),
                 {K, P(44, 420, 0, "問②　次の計算をしなさい。"), P(44, 470, 0, "① "), P(After(44, "① "), 470, 3, "0"),
                  P(After(44, "① 0"), 470, 0, "/(+3)="), P(44, 520, 0, "② "), P(After(44, "② 0"), 520, 0, "/(-3)="),
                  P(44, 570, 0, "③ 3/"), P(After(44, "③ 3/"), 570, 3, "0"), P(After(44, "③ 3/0"), 570, 0, "="), K,
                  P(After(44, "① 0/(+3)="), 470, 5, "0"), K, P(After(44, "② 0/(-3)="), 520, 5, "0"), K,
                  P(After(44, "③ 3/0="), 570, 5, "なし(0ではわれない)"), K, P(616, 420, 0, "3/0=0 とすると"),
                  P(616, 470, 0, "3=0*0=0 となりおかしくなる"), L(kItemLine),
                  // the pen width 5 left borders the next erase of the menu bar
                  L(kItemBarErase + " w=5")});
  ExpectInOrder(r.lines, moments, FirstAfter(r.lines, "fill 660 330 880 390", 0));
}

TEST(PelliqUnit3Replay, AnswersOfQuestionsOneToThreeFollowTheirEqualsSigns) {
  const Replay four = Unit3("4{enter}" + Repeat("x", 6));
  ExpectInOrder(four.lines, {L(kPageErase), P(40, 30, 3, "教科書P47　問1の答"), P(40, 90, 0, "(1) (+18)/(+3)="), K,
                             P(After(40, "(1) (+18)/(+3)="), 90, 5, "6"), P(40, 150, 0, "(2) (-32)/(-4)="), K,
                             P(After(40, "(2) (-32)/(-4)="), 150, 5, "8"), K, P(640, 30, 3, "教科書P47　問2の答"),
                             P(640, 90, 0, "(1) (+36)/(-6)="), K, P(After(640, "(1) (+36)/(-6)="), 90, 5, "-6"),
                             P(640, 150, 0, "(2) (-26)/(+2)="), K, P(After(640, "(2) (-26)/(+2)="), 150, 5, "-13"), K,
                             P(160, 600, 7, "教科書P47 問3　をしなさい。"), L(kItemLine)});
  const Replay five = Unit3("5{enter}" + Repeat("x", 4));
  std::vector<Moment> moments = {L(kPageErase), P(40, 30, 3, "教科書P47　問3の答")};
  const char* const questions[] = {"(1) (-54)/(-9)=", "(2) 0/(-7)=", "(3) 48/(-3)=", "(4) (-96)/8="};
  const char* const results[] = {"6", "0", "-16", "-12"};
  for (int k = 0; k < 4; ++k)
    moments.insert(moments.end(), {P(40, 90 + 60.0f * k, 0, questions[k]), K, P(After(40, questions[k]), 90 + 60.0f * k, 5, results[k])});
  moments.push_back(L(kItemLine));
  ExpectInOrder(five.lines, moments);
}

TEST(PelliqUnit3Replay, NegativeFractionExampleSplitsAtTheFirstSlash) {
  const Replay r = Unit3("6{enter}" + Repeat("x", 6));
  ExpectInOrder(r.lines, {L(kPageErase), P(80, 30, 3, "例3 次の数を求めなさい。"), P(80, 120, 0, " ﾀ-3/5ﾀ="), K,
                          P(After(80, " ﾀ-3/5ﾀ="), 120, 0, "(-3)/5="), K, P(After(80, " ﾀ-3/5ﾀ=(-3)/5="), 120, 5, "-ﾀ3/5ﾀ"), K,
                          P(80, 210, 7, "教科書P47 問4　をしなさい。"), K, P(80, 300, 0, " ﾀ3/-5ﾀ="), K,
                          P(After(80, " ﾀ3/-5ﾀ="), 300, 0, "3/(-5)="), K, P(After(80, " ﾀ3/-5ﾀ=3/(-5)="), 300, 5, "-ﾀ3/5ﾀ"),
                          L(kItemLine)});
  // -3 over 5: the bar as wide as the numerator; 3 over -5: as wide as the denominator -5 (64),
  // with 3 centred above it and -5 under it.
  EXPECT_EQ(Count(r.lines, "line 107 145 171 145 c=0 w=4"), 1u);
  const int bar = FirstAfter(r.lines, "line 107 325 171 325 c=0 w=4", 0);
  ASSERT_GE(bar, 0);
  EXPECT_GE(FirstAfter(r.lines, "text 123 290 mx=4 my=2 c=0 ", bar), 0);
  EXPECT_GE(FirstAfter(r.lines, "text 139 328 mx=4 my=2 c=0 ", bar), 0);
}

TEST(PelliqUnit3Replay, QuotientDrillMovesOnOnlyOnOneAndTakesAZeroDenominatorForAnotherQuestion) {
  // Drill 1: 1/0, 0/0 and 0 give new questions, 1.0 moves on; drill 2: 2/2 moves on; drill 3: 1.
  const Replay r = Unit3("3{enter}x1/0{enter}x0/0{enter}x0{enter}x1.0{enter}x2/2{enter}x1{enter}0{enter}");
  EXPECT_EQ(Count(r.lines, kDrill1Clear), 4u);
  EXPECT_EQ(Count(r.lines, "fill 0 178 1320 418 c=15 f=15"), 1u);
  EXPECT_EQ(Count(r.lines, "fill 0 338 1320 578 c=15 f=15"), 1u);
  EXPECT_EQ(Count(r.lines, kNextStepBox), 6u);
  // The closing line, then the menu; the pen width 5 left borders the next erase of the menu bar.
  ExpectInOrder(r.lines, {L(kNextStepBox), P(44, 500, 7, "教科書P47 問1,2 をしなさい。"), L(kItemLine),
                          L(kItemBarErase + " w=5")},
                Last(r.lines, kNextStepBox) - 1);
  // The first cell is bordered at pen 5.
  const int cell = FirstAfter(r.lines, "fill ", Indices(r.lines, kDrill1Clear)[0]);
  EXPECT_NE(r.lines[cell].find(" c=3 f=13 w=5"), std::string::npos) << r.lines[cell];
}
