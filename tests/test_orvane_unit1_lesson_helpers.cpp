// The lesson helpers that every unit builds its pages with.
#include <cmath>

#include "shell/lesson.h"
#include "tests/test_orvane_unit1_support.h"

// PageText returns the x where its text ends, records that end in YI1 and records the line's y in
// B2.
TEST(PageSteps, TextsOpenLinesOrContinueThemAndKeepThePlace) {
  Orvane h;
  auto& s = h.s;
  const float end = PageText(s, At(44, 90), 3, "(1)");
  EXPECT_EQ(s.YI1, end);
  EXPECT_EQ(s.B2, 90);
  // On() continues the working line at YI1 on line B2, and On(20) first skips 20 units.
  PageText(s, On(), 0, "(+2)+(+7)");
  PageText(s, On(20), 5, "km");
  const auto lines = h.LogLines();
  const float afterLabel = TextEnd(44, "(1)");
  const float afterSum = TextEnd(afterLabel, "(+2)+(+7)");
  // Each search starts at the previous match's index, so the three texts must appear in this
  // order.
  const int label = FindText(lines, 44, 90, 3, "(1)");
  const int sum = FindText(lines, afterLabel, 90, 0, "(+2)+(+7)", label);
  const int unit = FindText(lines, afterSum + 20, 90, 5, "km", sum);
  EXPECT_GE(label, 0);
  EXPECT_GT(sum, label);
  EXPECT_GT(unit, sum);
  EXPECT_EQ(s.YI1, TextEnd(afterSum + 20, "km"));
  // Above or below the line, at its end; the line's y then follows the text.
  PageText(s, On(0, -30), 3, "1");
  EXPECT_GE(FindText(h.LogLines(), TextEnd(afterSum + 20, "km"), 60, 3, "1"), 0);
  EXPECT_EQ(s.B2, 60);
}

TEST(PageSteps, RunPageDrawsActionsAndWaitsWhereAsked) {
  Orvane h("ab");
  auto& s = h.s;
  int actions = 0;
  // A step is either a text with a position and colour or an action; kWait on either kind waits
  // for one key after it.
  RunPage(s, {
                 {At(44, 30), 7, "見出し", kWait},
                 {[&] { ++actions; }},
                 {On(), 0, "続き"},
                 {[&] { ++actions; }, kWait},
             });
  EXPECT_EQ(actions, 2);
  // I_s keeps the last key read, and two waits consumed "a" and then "b".
  EXPECT_EQ(s.I_s, "b");  // both waits took a key
  EXPECT_EQ(s.B2, 30);
  // The continuation follows the heading although the wait moved DSM1 and DSM2.
  EXPECT_GE(FindText(h.LogLines(), TextEnd(44, "見出し"), 30, 0, "続き"), 0);
  // Once the key script is used up, a wait throws pf::KeysExhausted out of RunPage.
  EXPECT_THROW(RunPage(s, {{At(0, 0), 0, "x", kWait}}), pf::KeysExhausted);
}

TEST(PageSteps, AsidesLeaveTheWorkingLineWhereItEndedAndTextsMayBeMadeAtRunTime) {
  Orvane h("ab");
  auto& s = h.s;
  // pf::J builds the text at run time, and the test finds the same string in the log.
  const std::string made = pf::J("-ﾀ2/8ﾀ");
  // An Aside writes at its own position, and the next On() continues after the last working-line
  // text instead of after the aside.
  RunPage(s, {
                 {At(88, 218), 0, "="},
                 Aside(At(528, 138), 7, "①　符号を決める", kWait),
                 {On(), 0, made},
                 Aside(At(528, 198), 7, "②　絶対値を計算する"),
                 {On(), 0, "(ﾀ5/8ﾀ)"},
             });
  const auto lines = h.LogLines();
  const float afterEq = TextEnd(88, "=");
  const int sign = FindText(lines, afterEq, 218, 0, made);
  EXPECT_GT(sign, FindText(lines, 528, 138, 7, "①　符号を決める"));
  // The continuation must come after the second aside, with its x taken from the first
  // working-line texts only.
  EXPECT_GT(FindText(lines, TextEnd(afterEq, made), 218, 0, "(ﾀ5/8ﾀ)", sign), FindText(lines, 528, 198, 7, "②　絶対値を計算する"));
  EXPECT_EQ(s.B2, 218);
  EXPECT_EQ(s.YI1, TextEnd(TextEnd(afterEq, made), "(ﾀ5/8ﾀ)"));
  // Only the first aside waits, so a single key, "a", is read and "b" stays unread.
  EXPECT_EQ(s.I_s, "a");
}

TEST(PageSteps, ErasesAreBackgroundBoxes) {
  Orvane h;
  ErasePage(h.s);
  Erase(h.s, 0, 178, 1320, 418);
  // Both erases are fills in colour 15; ErasePage covers the whole 1760 by 1300 page.
  EXPECT_EQ(h.LogLines(), (std::vector<std::string>{"fill 0 0 1760 1300 c=15 f=15 w=3",
                                                     "fill 0 178 1320 418 c=15 f=15 w=3"}));
}

TEST(AimsPage, HeadingThenGoalLines65Apart) {
  Orvane h;
  auto& s = h.s;
  // By default the goals go at x 76, starting at y 305 and 65 apart: 305, 370 and 435.
  ShowAimsPage(s, {"一行目", "二行目", "三行目"});
  const auto lines = h.LogLines();
  int at = FindText(lines, 44, 240, 3, "<めあて>");
  EXPECT_GE(at, 0);
  at = FindText(lines, 76, 305, 0, "一行目", at);
  EXPECT_GE(at, 0);
  at = FindText(lines, 76, 370, 0, "二行目", at);
  EXPECT_GE(at, 0);
  EXPECT_GE(FindText(lines, 76, 435, 0, "三行目", at), 0);
  EXPECT_EQ(s.B1, 44);
  EXPECT_EQ(s.B2, 435);
  EXPECT_EQ(s.YI1, TextEnd(76, "三行目"));
  EXPECT_EQ(LinesStartingWith(lines, "fill").size(), 0u);  // erases nothing
}

TEST(AimsPage, IndentedGoalsAndCloserLinesKeepTheFirstLineAt305) {
  Orvane h;
  auto& s = h.s;
  // An indent of 84 and a spacing of 50 give rows at 305, 355 and 405.
  ShowAimsPage(s, {"一行目", "二行目", "三行目"}, 84, 50);
  const auto lines = h.LogLines();
  int at = FindText(lines, 44, 240, 3, "<めあて>");
  at = FindText(lines, 84, 305, 0, "一行目", at);
  EXPECT_GE(at, 0);
  at = FindText(lines, 84, 355, 0, "二行目", at);
  EXPECT_GE(at, 0);
  EXPECT_GE(FindText(lines, 84, 405, 0, "三行目", at), 0);
  EXPECT_EQ(s.B2, 405);
}

TEST(Drills, SignedOperandsAreOneToNineWithBothSignsAndCarryTheirSignInText) {
  Orvane h;
  auto& s = h.s;
  // Indexed by v + 9, so values -9..9 map to slots 0..18.
  bool seen[19] = {};
  for (int pass = 0; pass < 2000; ++pass) {
    DrawSignedOperand(s, 1);
    const float v = s.T_a(1);
    ASSERT_EQ(v, std::floor(v));
    ASSERT_TRUE(v != 0 && std::fabs(v) <= 9) << v;
    ASSERT_EQ(s.XW, v < 0 ? 1 : 2) << v;  // the sign coin is left for whoever reads it
    seen[static_cast<int>(v) + 9] = true;
  }
  // Over 2000 draws every nonzero value from -9 to 9 must appear, and 0 never does.
  for (int v = -9; v <= 9; ++v) EXPECT_EQ(seen[v + 9], v != 0) << v;

  s.T_a(1) = 3;
  s.T_a(2) = -5;
  s.A1_sa(1) = "3";
  s.A1_sa(2) = "-5";
  // Positive operands get a leading "+" in their texts, and Bracketed wraps each one in
  // parentheses.
  SignOperandTexts(s, {1, 2});
  EXPECT_EQ(Bracketed(s.A1_sa(1)) + "+" + Bracketed(s.A1_sa(2)), "(+3)+(-5)");
  EXPECT_EQ(SignedNumberText(s, 8), "+8");
  EXPECT_EQ(SignedNumberText(s, -12), "-12");
  EXPECT_EQ(SignedNumberText(s, 0), "0");
  // SignedNumberText also leaves its last result, "0", in A_s.
  EXPECT_EQ(s.A_s, "0");
}

// The arrow-key loop on a line from 80 to 1040 in steps of 40, as the number lines use it.
struct ArrowLoop {
  explicit ArrowLoop(const std::string& keys) : h(keys) {}
  // Runs one arrow-key figure on a 40-unit grid bounded by 80 and 1040, recording each redraw in
  // `drawn` and each prompt in `prompts`; Enter is accepted only when the point equals `target`.
  void Run(float start, float target, std::optional<float> outside = {}, bool redrawOnEnter = true) {
    point = start;
    ArrowKeyFigure f;
    f.prompt = pf::J("ヒント");
    f.point = &point;
    f.step = 40;
    f.low = 80;
    f.high = 1040;
    f.outsideGoesTo = outside;
    f.redraw = [&] { drawn.push_back(point); };
    f.takesEnter = [&] { return point == target; };
    f.beforeKey = [&] { ++prompts; };
    f.redrawOnEnter = redrawOnEnter;
    RunArrowKeyFigure(h.s, f);
  }
  Orvane h;
  float point = 0;
  std::vector<float> drawn;
  int prompts = 0;
};

TEST(ArrowKeyFigure, EnterEndsOnlyAtTheTargetAndOtherKeysOnlyPromptAgain) {
  ArrowLoop l("{enter}x{right}{enter}{left}{left}{enter}");
  l.Run(560, 520);
  // Refused Enter at 560 redraws; "x" draws nothing; then 600, refused Enter, 560, 520, Enter.
  EXPECT_EQ(l.drawn, (std::vector<float>{560, 600, 600, 560, 520, 520}));
  // One prompt comes before each of the seven keys, including the refused Enters and "x".
  EXPECT_EQ(l.prompts, 7);
  EXPECT_EQ(l.point, 520);
  EXPECT_EQ(l.h.s.I_s, std::string(1, pf::kKeyEnter));
}

TEST(ArrowKeyFigure, MovesPastAnEndAreTakenBackOrSentWhereAsked) {
  ArrowLoop stay("{right}{right}{enter}");
  // From 1000, the first right reaches 1040; the second would pass the end and is taken back to
  // 1040, and then Enter is accepted there.
  stay.Run(1000, 1040);
  EXPECT_EQ(stay.drawn, (std::vector<float>{1040, 1040, 1040}));

  ArrowLoop low("{left}{enter}");
  low.Run(80, 80);
  EXPECT_EQ(low.drawn, (std::vector<float>{80, 80}));

  ArrowLoop wrap("{right}{enter}");
  // With outsideGoesTo set, the right past 1040 sends the point to 560, which is the target, and
  // redrawOnEnter false leaves the final Enter undrawn.
  wrap.Run(1040, 560, 560.0f, false);
  EXPECT_EQ(wrap.drawn, (std::vector<float>{560}));  // no redraw for the Enter that ends the loop
}
