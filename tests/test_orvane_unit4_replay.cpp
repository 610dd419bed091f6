// Orvane unit 4 end to end: the whole program from start-up, the unit chosen in the main menu and
// each item in the unit's item menu, checked on the draw log at the moments that matter.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "lessons/orvane/subtraction.h"
#include "platform/numbers.h"
#include "tests/replay_moments.h"
#include "tests/screen_reader.h"
#include "tests/test_orvane_unit1_support.h"

namespace {

using namespace replay;

const char* const kUnit = "4{enter}";
const std::string kBand = "fill 20 430 1100 610 c=15 f=15";  // the diagram's erase
const std::string kAxis = "line 60 520 1060 520 c=0";
const std::string kRule = "正の数をひくことは、その数の";

Replay Unit4(const std::string& keys) { return Waiting("orvane", kUnit + keys); }

// The moments of a line "① (+8)-(+5)=(+8)+(-5)=+3" at y: the question, the diagram where there is
// one, the rewrite after the question's "=" and the result at the end of the rewrite.
struct ExampleLine {
  const char* number;
  const char* minuend;
  const char* subtrahend;
  const char* opposite;
  const char* result;
  float y;
  bool diagram;
};
void AddMoments(std::vector<Moment>& moments, const ExampleLine& e) {
  const std::string question = std::string(e.number) + " " + e.minuend + "-(" + e.subtrahend + ")=";
  const std::string rewrite = question + e.minuend + "+(" + e.opposite + ")=";
  moments.push_back(T(44, e.y, 0, e.number));
  if (e.diagram) moments.push_back(L(kBand));
  moments.push_back(TAnyPen(After(44, pf::ToCp932(question)), e.y, 0, e.minuend));
  moments.push_back(TAnyPen(After(44, pf::ToCp932(rewrite)), e.y, 3, e.result));
}

}  // namespace

TEST(Unit4Replay, EntryShowsTheAimsPageAndTheMenuTakesOnlyOneToEight) {
  const Replay r = Unit4("0{enter}9{enter}-1{enter}.5{enter}8.5{enter}{enter}5/0{enter}16/2{enter}");
  ExpectInOrder(r.lines, {L("fill 0 54 1440 900 c=15 f=15"), T(44, 240, 3, "<めあて>"),
                          T(76, 305, 0, "正負の数の減法の計算のしかたを考えよう。"), T(76, 370, 0, "※減法…ひき算のこと"),
                          L(kItemLine)});
  EXPECT_EQ(Count(r.lines, kItemLine), 8u);  // seven refusals and the zero denominator ask again
  EXPECT_EQ(Count(r.lines, kPageErase), 0u);
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);  // 16/2 is 8: back to the main menu
  EXPECT_GT(Last(r.lines, kMainMenu), Last(r.lines, kItemLine));
  // The value counts, not the text: 6/2 runs the drills.
  EXPECT_NE(Find(Unit4("6/2{enter}").lines, T(88, 18, 0, "問①　加法になおしなさい。"), 0), -1);
}

TEST(Unit4Replay, IntroductionRunsThreePagesOnThirtySixKeys) {
  const std::string keys = "1{enter}" + Repeat("x", 36);
  const Replay done = Unit4(keys);
  EXPECT_EQ(Count(done.lines, kPageErase), 3u);
  EXPECT_GT(Last(done.lines, kItemLine), Last(done.lines, kPageErase));
  EXPECT_EQ(Count(done.lines, kItemLine), 2u);
  // Eleven keys on page 1, sixteen on page 2 and nine on page 3, the diagrams' own waits included.
  const std::vector<int> pages = Indices(done.lines, kPageErase);
  ASSERT_EQ(pages.size(), 3u);
  const std::vector<int> ends = {pages[1], pages[2], Last(done.lines, kItemLine)};
  const std::vector<int> waits = Indices(done.lines, kKeyWaitBox);
  const long keysOfPage[] = {11, 16, 9};
  for (size_t p = 0; p < 3; ++p)
    EXPECT_EQ(std::count_if(waits.begin(), waits.end(), [&](int i) { return i > pages[p] && i < ends[p]; }),
              keysOfPage[p])
        << "page " << p + 1;
  const Replay short1 = Unit4(keys.substr(0, keys.size() - 1));
  EXPECT_EQ(Count(short1.lines, kItemLine), 1u);  // one key fewer leaves the last page unfinished
}

TEST(Unit4Replay, ReviewDrawsItsPicturesWithoutABandEraseAndInReverseOrder) {
  const Replay r = Unit4("1{enter}" + Repeat("x", 11));
  const int page = FirstAfter(r.lines, kPageErase, 0);
  const int axis = FirstAfter(r.lines, kAxis, page);
  EXPECT_GT(FirstAfter(r.lines, kBand, page), axis);  // only example ①'s diagram erases its band
  ExpectInOrder(r.lines,
                {
                    T(44, 30, 0, "　次の計算をしなさい。"), T(44, 105, 0, "復習  8"), T(After(44, "復習  8"), 105, 3, "-5"),
                    L(kKeyWaitBox), T(After(44, "復習  8-5="), 105, 3, "3"), L(kAxis),
                    // 8 plus the opposite of 5 first: 0 to 8, 8 back to 3, a key, 0 to 3
                    L("line 560 520 880 520 c=3 w=12"), L("line 880 555 680 555 c=5 w=12"), L(kKeyWaitBox),
                    L("line 560 590 680 590 c=3 w=12"), L(kKeyWaitBox),
                    // then the number to which 5 is added to give 8, and the rest of line 2
                    L("line 680 485 880 485 c=3 w=12"), L("fill 560 430 680 460 c=0 f=13"),
                    T(After(44, "復習  8-5=3"), 105, 7, "  5"), L(kKeyWaitBox),
                    T(44, 180, 0, "① (+8)"), L(kKeyWaitBox), T(After(44, "① (+8)-(+5)"), 180, 7, "  +5"),
                    // example ①: the band erase, then the pictures in the diagram's own order
                    L(kBand), L(kAxis), L("line 680 485 880 485 c=3 w=12"), L(kKeyWaitBox),
                    L("line 880 555 680 555 c=5 w=12"), L(kKeyWaitBox), L("line 560 590 680 590 c=3 w=12"), L(kKeyWaitBox),
                    T(44, 240, 0, "  (+8)"), L(kKeyWaitBox), T(After(44, "  (+8)+(-5)"), 240, 7, "  +8"), L(kKeyWaitBox),
                    T(44, 300, 0, "  (+8)"), T(After(44, "  (+8)-(+5)=(+8)+(-5)="), 300, 3, "+3"), L(kKeyWaitBox),
                    L(kPageErase),
                });
}

TEST(Unit4Replay, ExamplesContinueTheirLineAfterTheDiagramAndTheResultStandsAtTheSavedEnd) {
  const Replay r = Unit4("1{enter}" + Repeat("x", 36));
  const int page2 = FirstAfter(r.lines, kPageErase, FirstAfter(r.lines, kPageErase, 0));
  std::vector<Moment> page2Moments;
  for (const ExampleLine& e : {ExampleLine{"①", "(+8)", "+5", "-5", "+3", 30, false},
                               ExampleLine{"②", "(+10)", "+3", "-3", "+7", 90, true},
                               ExampleLine{"③", "(+2)", "+5", "-5", "-3", 150, true},
                               ExampleLine{"④", "(-5)", "+3", "-3", "-8", 210, true}})
    AddMoments(page2Moments, e);
  page2Moments.push_back(T(44, 290, 3, kRule.c_str()));
  page2Moments.push_back(T(After(44, kRule.c_str()), 290, 5, "符号を変えてたす"));
  page2Moments.push_back(L(kPageErase));
  const int page3 = ExpectInOrder(r.lines, page2Moments, page2 + 1) - 1;

  // Page 3 opens with ① and ④ whole, the rule and ⑤'s question, without a diagram; the rule for
  // every subtraction follows ⑥'s result, and the item menu follows without a key.
  EXPECT_GT(FirstAfter(r.lines, kAxis, page3), FirstAfter(r.lines, kKeyWaitBox, page3));
  std::vector<Moment> page3Moments;
  AddMoments(page3Moments, {"①", "(+8)", "+5", "-5", "+3", 30, false});
  AddMoments(page3Moments, {"④", "(-5)", "+3", "-3", "-8", 90, false});
  page3Moments.push_back(T(44, 150, 3, kRule.c_str()));
  AddMoments(page3Moments, {"⑤", "(+2)", "-5", "+5", "+7", 210, true});
  AddMoments(page3Moments, {"⑥", "(-2)", "-5", "+5", "+3", 270, true});
  page3Moments.push_back(T(44, 350, 5, "ひき算"));
  page3Moments.push_back(L(kItemLine));
  const int end = ExpectInOrder(r.lines, page3Moments, page3);
  // No key wait stands between ⑥'s rewrite and the item menu.
  EXPECT_GT(end, Last(r.lines, kKeyWaitBox));
}

TEST(Unit4Replay, RewritingCompletesEachLineOnAKeyAndEndsWithoutOne) {
  const char* const questions[] = {"① (+5)", "② (-5)", "③ (+5)", "④ (-5)"};
  const char* const opposites[] = {"-3", "-3", "+3", "+3"};
  const float ys[] = {90, 165, 240, 315};
  const Replay r = Unit4("4/2{enter}" + Repeat("x", 7));  // 4/2 is item 2
  std::vector<Moment> moments = {L(kPageErase), T(44, 30, 0, "問　減法を加法になおしなさい。")};
  for (int k = 0; k < 4; ++k) {
    moments.push_back(T(44, ys[k], 0, questions[k]));
    moments.push_back(T(After(44, questions[k]), ys[k], 3, "-"));
    moments.push_back(L(kKeyWaitBox));
    moments.push_back(T(488, ys[k], 3, "+"));
    moments.push_back(T(542, ys[k], 3, opposites[k]));
    moments.push_back(T(596, ys[k], 0, ")"));
    if (k < 3) moments.push_back(L(kKeyWaitBox));
  }
  moments.push_back(L(kItemLine));
  ExpectInOrder(r.lines, moments);
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 7u);
  EXPECT_EQ(Count(Unit4("2{enter}" + Repeat("x", 6)).lines, kItemLine), 1u);
}

// ---- item 3, the drills

namespace {

struct Pair {
  std::string question, minuend, opposite, result;  // CP932
};
// The first pair a program started at `time` draws (nothing before the drill draws a random number).
Pair FirstPair(const char* time) {
  Orvane h("", time);
  DrawSubtractionPair(h.s);
  return {h.s.A1_sa(1) + "-" + h.s.A1_sa(2), h.s.A1_sa(3), h.s.A1_sa(4), h.s.A1_sa(5)};
}

}  // namespace

TEST(Unit4Drills, PairsNeverRepeatANumberAndTheirTextsCarrySignsAndBrackets) {
  Orvane h;
  auto& s = h.s;
  bool oppositeSeen = false;
  for (int pass = 0; pass < 3000; ++pass) {
    DrawSubtractionPair(s);
    const float a = s.T_a(1), b = s.T_a(2);
    ASSERT_TRUE(a != 0 && b != 0 && std::fabs(a) <= 9 && std::fabs(b) <= 9) << a << " " << b;
    ASSERT_NE(a, b);
    ASSERT_EQ(s.T_a(3), a);
    ASSERT_EQ(s.T_a(4), -b);
    ASSERT_EQ(s.T_a(5), a - b);
    oppositeSeen |= b == -a;
    for (int k = 1; k <= 4; ++k) {
      const std::string expected = "(" + std::string(s.T_a(k) > 0 ? "+" : "-") + std::to_string(int(std::fabs(s.T_a(k)))) + ")";
      ASSERT_EQ(s.A1_sa(k), expected);
    }
    ASSERT_EQ(s.A1_sa(5), (a - b > 0 ? "+" : "") + std::to_string(int(a - b)));
    ASSERT_EQ(s.XI0, 5);
  }
  EXPECT_TRUE(oppositeSeen);
}

TEST(Unit4Drills, EqualNumbersTurnIntoOpposites) {
  Orvane h;
  auto& s = h.s;
  // A seed whose first four random numbers draw -7 and -7 (the size, then the sign coin, each).
  int seed = 0;
  for (;; ++seed) {
    h.rt.Randomize(seed);
    float r[4];
    for (float& v : r) v = h.rt.Rnd();
    if (pf::Int(r[0] * 9 + 1) == 7 && pf::Int(r[1] * 2 + 1) == 1 && pf::Int(r[2] * 9 + 1) == 7 && pf::Int(r[3] * 2 + 1) == 1)
      break;
  }
  h.rt.Randomize(seed);
  DrawSubtractionPair(s);
  EXPECT_EQ(s.A1_sa(1) + s.A1_sa(2) + s.A1_sa(4) + s.A1_sa(5), "(-7)(+7)(-7)-14");
}

TEST(Unit4Replay, DrillsRewriteThenComputeAndEndOnThePointer) {
  for (const char* time : {"12:00:00", "08:13:27", "15:41:09", "23:59:59"}) {
    const Pair p = FirstPair(time);
    const Replay r = Waiting("orvane", std::string(kUnit) + "3{enter}x1/0{enter}x1{enter}xx1{enter}x0{enter}", time);
    ExpectInOrder(r.lines, {
                               L("fill 0 0 1320 1300 c=15 f=15 w=5"), T(88, 18, 0, "問①　加法になおしなさい。"),
                               TAnyPen(220, 98, 0, p.question), TAnyPen(176, 158, 0, pf::J("=") + p.minuend),
                               L(kKeyWaitBox),
                           });
    // The box is revealed at the corner kept over the wait: its text is the opposite of b.
    const float box = After(176, pf::ToCp932("=") + p.minuend + pf::ToCp932("+")) + 20;
    EXPECT_GE(FirstAfter(r.lines, "fill " + std::to_string(int(box)) + " 158 " + std::to_string(int(box + 132)) + " 204 c=3 f=13 w=5",
                         FirstAfter(r.lines, kKeyWaitBox, 0)),
              0)
        << time;
    // 1/0 counts as 0: a second pass of drill 1, then drill 2 in its band, one more key and the pointer.
    EXPECT_EQ(Count(r.lines, "fill 0 0 1320 1300 c=15 f=15"), 2u) << time;
    ExpectInOrder(r.lines, {L("fill 0 258 1320 658 c=15 f=15 w=5"), T(88, 258, 0, "問②　次の計算をしなさい。"),
                            L(kKeyWaitBox), L(kKeyWaitBox), TAnyPen(176, 468, 0, "="), L(kNextStepBox), L(kKeyWaitBox),
                            T(44, 570, 7, "教科書P33 問1　をしなさい。"), L(kItemLine)},
                  Last(r.lines, "fill 0 0 1320 1300"));
    EXPECT_NE(Last(r.lines, "fill 0 657 992 720 c=15 f=15 w=5"), -1) << "the item leaves pen 5";
  }
}

namespace {

// "(+3)" or "(-5)" read back as 3 or -5; 0 when the text is not a bracketed signed digit.
int BracketedDigit(const std::string& text) {
  if (text.size() != 4 || text[0] != '(' || text[3] != ')' || (text[1] != '+' && text[1] != '-') ||
      !std::isdigit(static_cast<unsigned char>(text[2])) || text[2] == '0')
    return 0;
  return (text[1] == '-' ? -1 : 1) * (text[2] - '0');
}
std::string InBrackets(int v) { return std::string("(") + (v > 0 ? "+" : "-") + std::to_string(std::abs(v)) + ")"; }

}  // namespace

// Three passes of each drill for every seed that start-up can make (0 to 141), read back from the
// screen at each next-step prompt: the numbers come from the question shown, not from the code.
TEST(Unit4Drills, EveryPassShowsItsSubtractionRewrittenAndComputedOnTheScreen) {
  // 0, 5/0 (a zero denominator counts as 0), 2 and -1 draw a new pair; 1 ends a drill.
  const std::string keys = "x0{enter}x5/0{enter}x1{enter}xx2{enter}xx-1{enter}xx1{enter}";
  bool opposites = false;
  for (int seed = 0; seed < 142; ++seed) {
    SCOPED_TRACE(seed);
    Orvane h(keys);
    h.rt.Randomize(seed);
    RunUntilKeysRunOut([&] { RunSubtractionDrills(h.s); });
    const std::vector<screen::Reader> passes = screen::At(h.LogLines(), kNextStepBox);
    ASSERT_EQ(passes.size(), 6u);
    std::string firstDrillLast;
    for (size_t p = 0; p < passes.size(); ++p) {
      const screen::Reader& at = passes[p];
      const bool first = p < 3;
      const float question = first ? 98 : 338;
      const std::string q = at.Row(question);
      ASSERT_EQ(q.size(), 9u) << q;
      const int a = BracketedDigit(q.substr(0, 4)), b = BracketedDigit(q.substr(5));
      ASSERT_TRUE(a != 0 && b != 0 && q[4] == '-') << q;
      EXPECT_NE(a, b) << q;
      EXPECT_EQ(at.RowColour(question), 0);
      opposites |= a == -b;
      if (first) {
        // "=(a)" in colour 0, "+" in colour 3, and the box (its text one unit below the line)
        // filled with the opposite of b in colour 5.
        const float plus = After(176, "=" + InBrackets(a));
        EXPECT_EQ(at.Row(158, 0, plus), "=" + InBrackets(a));
        EXPECT_EQ(at.RowColour(158, 0, plus), 0);
        EXPECT_EQ(at.Row(158, plus), "+");
        EXPECT_EQ(at.RowColour(158, plus), 3);
        EXPECT_EQ(at.Row(159), InBrackets(-b));
        EXPECT_EQ(at.RowColour(159), 5);
        EXPECT_TRUE(at.EmptyIn(0, 258, 1320, 639));
        firstDrillLast = q + at.Row(158) + at.Row(159);
        continue;
      }
      // The first drill's last pass stays above the band; the rewrite, then "=" and a - b.
      EXPECT_EQ(at.Row(98) + at.Row(158) + at.Row(159), firstDrillLast);
      EXPECT_EQ(at.Row(403), "=" + InBrackets(a) + "+" + InBrackets(-b));
      EXPECT_EQ(at.RowColour(403), 0);
      const float result = After(176, "=");
      EXPECT_EQ(at.Row(468, 0, result), "=");
      EXPECT_EQ(at.RowColour(468, 0, result), 0);
      const std::string shown = at.Row(468, result);
      ASSERT_GE(shown.size(), 2u);
      ASSERT_TRUE(shown[0] == '+' || shown[0] == '-') << shown;
      const int difference = (shown[0] == '-' ? -1 : 1) * std::stoi(shown.substr(1));
      EXPECT_EQ(difference, a - b) << q << " " << shown;
      EXPECT_TRUE(difference != 0 && std::abs(difference) <= 18) << shown;
      EXPECT_EQ(shown.substr(1), std::to_string(std::abs(difference)));
      EXPECT_EQ(at.RowColour(468, result), 3);
    }
  }
  EXPECT_TRUE(opposites);  // the pair (a, -a) comes up, and is never turned into (a, a)
}

// ---- item 5, subtraction with zero

TEST(Unit4Replay, ZeroPageHighlightsTheBracketedNumberAndTakesTenKeys) {
  const Replay r = Unit4("5{enter}" + Repeat("x", 10));
  ExpectInOrder(r.lines, {
                             L(kPageErase), T(44, 18, 0, "問　次の計算をしなさい。"),
                             // drawn whole in colour 3, then emptied in colour 0 at the same place
                             T(44, 78, 3, "① 0-(+6)"), T(44, 78, 0, "① 0-(  )"), L(kKeyWaitBox),
                             T(88, 138, 0, "=0+(-6)"), L(kKeyWaitBox), T(88, 198, 0, "="), T(120, 198, 3, "-6"),
                             L(kKeyWaitBox), T(399, 78, 3, "② 0-(-6)"), T(399, 78, 0, "② 0-(  )"), L(kKeyWaitBox),
                             T(443, 138, 0, "=0+(+6)"), L(kKeyWaitBox), T(475, 198, 3, "+6"), L(kKeyWaitBox),
                             T(88, 258, 5, "※0からある数をひくことは、その数の符号を変えること"), L(kKeyWaitBox),
                             T(44, 318, 3, "③ (-3)-0"), T(44, 318, 0, "③ (  )-0"), L(kKeyWaitBox), T(120, 378, 3, "-3"),
                             L(kKeyWaitBox), T(88, 438, 5, "※どんな数から0をひいても、差ははじめの数になる。"),
                             L(kKeyWaitBox), T(44, 570, 3, "教科書P34 問2,問3　をしなさい。"), L(kItemLine),
                         });
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 10u);
  EXPECT_EQ(After(44, "① 0-(+6)"), 267);
  EXPECT_EQ(Count(Unit4("5{enter}" + Repeat("x", 9)).lines, kItemLine), 1u);
}

// ---- items 4, 6 and 7, the worked answers

TEST(Unit4Replay, AnswerPagesRevealEachProblemOnAKeyAndEndWithoutOne) {
  ExpectPageOnKeys(
      Unit4, "4", 4,
      {L(kPageErase), T(108, 30, 3, "教科書P33 問1 解答"), T(40, 90, 0, "(1)"), TAnyPen(108, 90, 0, " (+1)-(+4)"),
       L(kKeyWaitBox), TAnyPen(108, 140, 0, "=(+1)+(-4)"), TAnyPen(108, 190, 5, "=-3"), T(40, 250, 0, "(2)"),
       L(kKeyWaitBox), T(40, 410, 0, "(3)"), L(kKeyWaitBox), T(600, 90, 0, "(4)"), TAnyPen(681, 90, 0, " (+8)-(-4)"),
       L(kKeyWaitBox), TAnyPen(681, 190, 5, "=+12"), L(kItemLine)});
  ExpectPageOnKeys(Unit4, "6", 10,
                   {L(kPageErase), T(40, 30, 3, "教科書P34 問2 解答"), T(40, 410, 0, "(3)"),
                    TAnyPen(108, 510, 5, "=-8"), T(413, 30, 0, "(4)"), TAnyPen(480, 290, 5, "=0"),
                    TAnyPen(480, 610, 5, "=+8"), T(813, 30, 0, "(8)"), TAnyPen(880, 30, 0, " (-14)-0"), L(kKeyWaitBox),
                    TAnyPen(880, 80, 5, "=-14"), T(813, 140, 0, "(9)"), T(813, 300, 0, "(10)"),
                    TAnyPen(880, 300, 0, " (+6)-(+9)"), L(kKeyWaitBox), TAnyPen(880, 400, 5, "=-3"), L(kItemLine)});
  ExpectPageOnKeys(
      Unit4, "7", 6,
      {L(kPageErase), T(40, 30, 3, "教科書P34 問3 解答"), TAnyPen(108, 190, 5, "=-0.6"), T(40, 410, 0, "(3)"),
       TAnyPen(108, 480, 0, "=(-ﾀ1/9ﾀ)+(+ﾀ4/9ﾀ)"), TAnyPen(108, 550, 5, "=+ﾀ3/9ﾀ=+ﾀ1/3ﾀ"), T(493, 30, 0, "(4)"),
       TAnyPen(560, 170, 0, "=(-ﾀ9/6ﾀ)+(+ﾀ4/6ﾀ)"), TAnyPen(560, 240, 5, "=-ﾀ5/6ﾀ"), T(493, 320, 0, "(5)"),
       TAnyPen(560, 530, 5, "=-ﾀ17/28ﾀ"), T(893, 30, 0, "(6)"), L(kKeyWaitBox), TAnyPen(960, 240, 5, "=+ﾀ5/3ﾀ"),
       L(kItemLine)});
}
