// The library's texts: simplified square roots, sign changes at the front of a text, the two-line
// box, the left brace, the stacked texts over a rule, and the keyboard flush.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figures/extra/extra.h"
#include "platform/text.h"
#include "render/rich_text.h"
#include "render/say.h"
#include "tests/figures_extra_log.h"
#include "tests/harness.h"

using namespace extra_log;

namespace {

// Converts a cp932 text from the library into UTF-8, so that every text expectation below can be
// written as a UTF-8 literal.
std::string Utf8(const std::string& cp932) { return pf::ToUtf8(cp932); }

// ---------------------------------------------------------------- square roots

TEST(SquareRoot, SimplifiedTexts) {
  // Each case gives the radicand n, the factor a and the remainder b with n = a² × b, and the four
  // texts the call builds. For example, 72 = 6² × 2 and -8 = 2² × -2.
  struct Case {
    float n;
    float a, b;
    const char *r1a, *bb1, *aaA, *r1b;
  } cases[] = {
      {8, 2, 2, "2", "2!2ﾝ", "!8ﾝ=", "!2ﾝ"},
      {12, 2, 3, "2", "2!3ﾝ", "!12ﾝ=", "!3ﾝ"},
      {72, 6, 2, "6", "6!2ﾝ", "!72ﾝ=", "!2ﾝ"},
      {2, 1, 2, "", "!2ﾝ", "", "!2ﾝ"},
      {36, 6, 1, "6", "6ﾝ", "!36ﾝ=", "ﾝ"},
      {1, 1, 1, "1", "1ﾝ", "", "ﾝ"},
      {-8, 2, -2, "2", "2!-2ﾝ", "!-8ﾝ=", "!-2ﾝ"},
      {30, 1, 30, "", "!30ﾝ", "", "!30ﾝ"},
      {1024, 32, 1, "32", "32ﾝ", "!1024ﾝ=", "ﾝ"},
      {44521, 1, 44521, "", "!44521ﾝ", "", "!44521ﾝ"},           // 211 squared: 211 is past the trials
      {178084, 2, 44521, "2", "2!44521ﾝ", "!178084ﾝ=", "!44521ﾝ"},  // 4 times 211 squared
      {39601, 199, 1, "199", "199ﾝ", "!39601ﾝ=", "ﾝ"},          // 199 squared: the last prime tried
  };
  // Whatever n is, the original radicand is kept in ZY12 and TY ends at 201. That shows the trial
  // loop runs to its end even after a factor is found. A_s is left equal to R1B_s, and the log
  // stays empty because nothing is drawn.
  for (const auto& c : cases) {
    Started<> t;
    t.s.TBSI1 = c.n;
    SimplifySquareRoot(t.s);
    EXPECT_EQ(t.s.HH4, c.a) << c.n;
    EXPECT_EQ(t.s.TBSI1, c.b) << c.n;
    EXPECT_EQ(t.s.ZY12, c.n) << c.n;
    EXPECT_EQ(t.s.TY, 201) << c.n;
    EXPECT_EQ(Utf8(t.s.R1A_s), c.r1a) << c.n;
    EXPECT_EQ(Utf8(t.s.BB1_s), c.bb1) << c.n;
    EXPECT_EQ(Utf8(t.s.AA_A_s), c.aaA) << c.n;
    EXPECT_EQ(Utf8(t.s.R1B_s), c.r1b) << c.n;
    EXPECT_EQ(t.s.A_s, t.s.R1B_s) << c.n;
    EXPECT_EQ(t.Log(), "") << c.n;
  }
}

// 50 = 5² × 2, so the first call leaves b = 2. The second call works on that 2 and finds no square
// factor: HH4 is 1, ZY12 records 2, and both factor texts are empty. BB2_s keeps a blank that
// BB1_s lacks.
TEST(SquareRoot, TheRootPartKeepsItsBlankAndASecondCallFindsNothing) {
  Started<> t;
  t.s.TBSI1 = 50;
  SimplifySquareRoot(t.s);
  EXPECT_EQ(Utf8(t.s.BB2_s), "! 2");  // not cleaned
  EXPECT_EQ(Utf8(t.s.BB1_s), "5!2ﾝ");
  SimplifySquareRoot(t.s);  // on b, 2
  EXPECT_EQ(t.s.HH4, 1);
  EXPECT_EQ(t.s.ZY12, 2);
  EXPECT_EQ(t.s.AA_A_s, "");
  EXPECT_EQ(t.s.R1A_s, "");
}

// Every square divides 0, so a search that took them out would never end; whole parts of 0 are
// left under the root whole, and the trial factors still run to their end.
TEST(SquareRoot, ARadicandWhoseWholePartIs0TakesNothingOut) {
  // A whole part of 0 is treated like 0 itself. HH4 stays 1, the fraction stays in TBSI1
  // unchanged, and R1B_s matches BB1_s.
  for (float n : {0.0f, 0.4f, -0.4f}) {
    Started<> t;
    t.s.TBSI1 = n;
    SimplifySquareRoot(t.s);
    EXPECT_EQ(t.s.HH4, 1) << n;
    EXPECT_EQ(t.s.TBSI1, n) << n;
    EXPECT_EQ(t.s.TY, 201) << n;
    EXPECT_EQ(t.s.R1A_s, "") << n;
    EXPECT_EQ(t.s.AA_A_s, "") << n;
    EXPECT_EQ(Utf8(t.s.R1B_s), Utf8(t.s.BB1_s)) << n;
  }
  // The exact text for a radicand of 0 is checked separately.
  Started<> zero;
  zero.s.TBSI1 = 0;
  SimplifySquareRoot(zero.s);
  EXPECT_EQ(Utf8(zero.s.BB1_s), "!0ﾝ");
}

TEST(SquareRoot, ARadicandBeyondThe32BitRangeIsAnOverflowError) {
  // 3e9 and -3e9 lie outside the signed 32-bit range, and 2147483648 is 2^31, one past its top.
  // All three must raise pf::RuntimeError with kErrOverflow.
  for (float n : {3e9f, -3e9f, 2147483648.0f}) {
    Started<> t;
    t.s.TBSI1 = n;
    try {
      SimplifySquareRoot(t.s);
      ADD_FAILURE() << "no error for " << n;
    } catch (const pf::RuntimeError& e) {
      EXPECT_EQ(e.code, pf::kErrOverflow) << n;
    }
  }
  // The largest whole numbers inside the range are tested as they are: 2^30 = (2^15)^2.
  Started<> t;
  // 1073741824 = 2^30 = 32768², so all of it comes out from under the root: HH4 = 32768 and TBSI1
  // = 1.
  t.s.TBSI1 = 1073741824.0f;
  SimplifySquareRoot(t.s);
  EXPECT_EQ(t.s.HH4, 32768);
  EXPECT_EQ(t.s.TBSI1, 1);
}

// ---------------------------------------------------------------- sign texts

TEST(SignTexts, TurnedOverOrDropped) {
  // Each case gives one input and the results of NegateSignText, DropLeadingPlus and
  // DropLeadingSign. The last field is the X9 count that all three set. X9 counts characters, not
  // bytes: "□" is two cp932 bytes, yet "-□" counts 2. A leading blank hides the sign, so " -5"
  // negates to "- -5".
  struct Case {
    const char* in;
    const char *negated, *noPlus, *noSign;
    float characters;
  } cases[] = {
      {"-3", "+3", "-3", "3", 2},
      {"+3", "-3", "3", "3", 2},
      {"3", "-3", "3", "3", 1},
      {"-", "+", "-", "", 1},
      {"+", "-", "", "", 1},
      {"", "", "", "", 0},
      {" 3", "- 3", " 3", " 3", 2},
      {" -5", "- -5", " -5", " -5", 3},
      {" +5", "- +5", " +5", " +5", 3},
      {"-ﾀ1/2ﾀ", "+ﾀ1/2ﾀ", "-ﾀ1/2ﾀ", "ﾀ1/2ﾀ", 6},
      {"-□", "+□", "-□", "□", 2},
      {"+□x", "-□x", "□x", "□x", 3},
      {"□", "-□", "□", "□", 1},
  };
  // The input is restored before each of the three calls because each one rewrites A_s in place.
  for (const auto& c : cases) {
    Started<> t;
    const std::string in = pf::ToCp932(c.in);
    t.s.A_s = in;
    NegateSignText(t.s);
    EXPECT_EQ(Utf8(t.s.A_s), c.negated) << c.in;
    EXPECT_EQ(t.s.X9, c.characters) << c.in;
    t.s.A_s = in;
    DropLeadingPlus(t.s);
    EXPECT_EQ(Utf8(t.s.A_s), c.noPlus) << c.in;
    EXPECT_EQ(t.s.X9, c.characters) << c.in;
    t.s.A_s = in;
    DropLeadingSign(t.s);
    EXPECT_EQ(Utf8(t.s.A_s), c.noSign) << c.in;
    EXPECT_EQ(t.s.X9, c.characters) << c.in;
  }
}

// ---------------------------------------------------------------- two-line box

// The draw ops of one rich text at (x, y) in colour c with the pen `pen`, for finding in a log.
std::string Rendered(float x, float y, float c, const std::string& cp932, float pen, float tallBrackets = 0) {
  // A fresh harness draws the text alone, so its log is exactly the ops Say writes. Finding that
  // string inside a larger log shows the same text was drawn at the same point, colour, pen and
  // bracket mode.
  Started<> r;
  r.rt.SetDrawWidth(pen);
  // U carries the tall-bracket mode into Say.
  r.s.U = tallBrackets;
  Say(r.s, x, y, c, cp932);
  return r.Log();
}

// Measures in a fresh harness and returns the width MeasureRichText leaves in N.
float WidthOf(const std::string& cp932) {
  Started<> r;
  r.s.A_s = cp932;
  MeasureRichText(r.s);
  return r.s.N;
}

// The row offsets follow (height - 88) / 4. A plain upper row starts at that offset and a plain
// lower row 44 below it. A fraction row starts 3 higher, and a fraction lower row starts at the
// offset plus 47. For example, height 80 gives -2 and 42, and height 88 gives fractions at -3 and
// 47. A single text sits 25 below the top.
TEST(TwoLineBox, RowsOfPlainTextsAndFractions) {
  struct Case {
    const char* what;
    float height;
    const char *upper, *lower;
    float upperTop, lowerTop;  // below the box's top
  } cases[] = {
      {"88 high, plain", 88, "AB", "C", 0, 44},
      {"120 high, plain", 120, "AB", "C", 8, 52},
      {"120 high, fractions", 120, "ﾀ1/2ﾀ", "ﾀ3/4ﾀ", 5, 55},
      {"88 high, fractions", 88, "ﾀ1/2ﾀ", "ﾀ3/4ﾀ", -3, 47},
      {"120 high, a fraction over a plain text", 120, "ﾀ1/2ﾀ", "x+1", 5, 52},
      {"88 high, one text sits 25 lower", 88, "AB", "", 25, 0},
      {"80 high: two units above the box", 80, "A", "B", -2, 42},
  };
  for (const auto& c : cases) {
    Started<> t;
    t.rt.SetDrawWidth(2);
    // DSM1 and DSM2 are the box's left edge and top, TANI its width and X8 its height. X13 and X14
    // show up as c=1 f=13 in the fill, and YMOTO is the text colour.
    t.s.DSM1 = 100, t.s.DSM2 = 300, t.s.TANI = 200, t.s.X8 = c.height;
    t.s.X13 = 1, t.s.X14 = 13, t.s.YMOTO = 5;
    t.s.YY_s = pf::J(c.upper);
    t.s.T_s = pf::J(c.lower);
    DrawTwoLineBox(t.s);
    const std::string log = t.Log();
    const auto lines = t.LogLines();
    ASSERT_FALSE(lines.empty()) << c.what;
    // The fill spans from (100, 300) to (DSM1 + TANI, 300 + height).
    EXPECT_EQ(LinesStartingWith(lines, "fill ").at(0),
              "fill 100 300 300 " + std::to_string(static_cast<int>(300 + c.height)) + " c=1 f=13 w=2")
        << c.what;
    // Each row is centred in the box's width: x = left + (TANI - width) / 2.
    const float x1 = 100 + (200 - WidthOf(t.s.YY_s)) / 2;
    EXPECT_NE(log.find(Rendered(x1, 300 + c.upperTop, 5, t.s.YY_s, 2)), std::string::npos) << c.what;
    if (!t.s.T_s.empty()) {
      const float x2 = 100 + (200 - WidthOf(t.s.T_s)) / 2;
      EXPECT_NE(log.find(Rendered(x2, 300 + c.lowerTop, 5, t.s.T_s, 2)), std::string::npos) << c.what;
    }
    // Afterwards CCC3 holds the upper row's y, DSM1 and DSM2 are both 300, N holds the lower
    // text's width (the empty-text width when there is none), KKAI_s is cleared, and the pen is
    // back at 2.
    EXPECT_EQ(t.s.CCC3, 300 + c.upperTop) << c.what;
    EXPECT_EQ(t.s.DSM1, 300) << c.what;
    EXPECT_EQ(t.s.DSM2, 300) << c.what;
    EXPECT_EQ(t.s.N, WidthOf(t.s.T_s)) << c.what;
    EXPECT_TRUE(t.s.KKAI_s.empty()) << c.what;
    EXPECT_EQ(t.rt.GetDrawWidth(), 2) << c.what;
  }
}

// "ABCDE" is wider than TANI 60, so the centring formula would give a negative offset. Instead the
// text starts at the left edge, x = 100. The y value 325 is 300 plus the single-text 25, and five
// entries are expected for the five letters.
TEST(TwoLineBox, AWideTextStartsAtTheLeftEdgeAndAnEmptyUpperOneDrawsNothing) {
  Started<> t;
  t.s.DSM1 = 100, t.s.DSM2 = 300, t.s.TANI = 60, t.s.X8 = 88, t.s.YMOTO = 0;
  t.s.YY_s = "ABCDE";  // 135 wide
  t.s.T_s = "";
  DrawTwoLineBox(t.s);
  const auto texts = PageTexts(t.LogLines());
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0].x, 100);
  EXPECT_EQ(texts[0].y, 325);

  // With an empty upper text only "Q" is drawn, at 344 = 300 + 44, which is the plain lower-row
  // place at height 88, not the single-text 25.
  Started<> lower;
  lower.s.DSM1 = 100, lower.s.DSM2 = 300, lower.s.TANI = 200, lower.s.X8 = 88;
  lower.s.T_s = "Q";
  DrawTwoLineBox(lower.s);
  const auto only = PageTexts(lower.LogLines());
  ASSERT_EQ(only.size(), 1u);
  EXPECT_EQ(only[0].text, "Q");
  EXPECT_EQ(only[0].y, 344);
}

// With U = 1, both rows must match a rendering in tall-bracket mode at the fraction rows 305 = 300
// + 8 - 3 and 355 = 300 + 8 + 47, in colour 0 and pen 3.
TEST(TwoLineBox, TallBracketsAreDrawnInTheModeTheCallerSet) {
  const std::string upper = pf::J("(ﾀ1/2ﾀ)"), lower = pf::J("(ﾀ3/4ﾀ)");
  Started<> t;
  t.rt.SetDrawWidth(3);
  t.s.DSM1 = 100, t.s.DSM2 = 300, t.s.TANI = 240, t.s.X8 = 120, t.s.YMOTO = 0;
  t.s.YY_s = upper, t.s.T_s = lower;
  t.s.U = 1;
  DrawTwoLineBox(t.s);
  // Both texts come out with tall brackets, although measuring each ended the mode.
  const float x1 = 100 + (240 - WidthOf(upper)) / 2, x2 = 100 + (240 - WidthOf(lower)) / 2;
  EXPECT_NE(t.Log().find(Rendered(x1, 305, 0, upper, 3, 1)), std::string::npos);
  EXPECT_NE(t.Log().find(Rendered(x2, 355, 0, lower, 3, 1)), std::string::npos);
  EXPECT_EQ(t.s.U, 0);  // as drawing the lower text left it
}

// ---------------------------------------------------------------- left brace

TEST(LeftBrace, SevenPointsAtPen5) {
  // The brace is drawn with pen 5 in colour YMOTO, whatever the draw width is. For height 100 it
  // runs from 205 to 290 = 200 + 100 - 10, with its tip at their middle, 247.5 ± 7. For height 21
  // the middle is 208, so 208 - 7 = 201 lies above the upper arm's end at 208 and the line folds
  // back.
  struct Case {
    float height;
    const char* poly;
  } cases[] = {
      {100, "poly c=3 w=5 135,205 123,208 123,240.5 108,247.5 123,254.5 123,287 135,290"},
      {21, "poly c=3 w=5 135,205 123,208 123,201 108,208 123,215 123,208 135,211"},  // folds back
  };
  for (const auto& c : cases) {
    Started<> t;
    t.rt.SetDrawWidth(2);
    t.s.DSM1 = 100, t.s.DSM2 = 200, t.s.TANI = c.height, t.s.YMOTO = 3;
    DrawLeftBrace(t.s);
    EXPECT_EQ(t.LogLines(), std::vector<std::string>{c.poly});
    EXPECT_EQ(t.rt.GetDrawWidth(), 2);
    EXPECT_EQ(t.s.DSM1, 100);
    EXPECT_EQ(t.s.DSM2, 200);
    // The three column x values, 100 + 23 and 100 + 8, are left in these fields.
    EXPECT_EQ(t.s.TKAI, 123);
    EXPECT_EQ(t.s.KASANARIX, 123);
    EXPECT_EQ(t.s.TBBOYAKY, 108);
  }
}

// ---------------------------------------------------------------- stacked texts

TEST(StackedTexts, TwoRowsALabelAndTheRule) {
  // Upper text at (154, 200), lower at (154, 260) = 200 + DrawDottedArc_Y, label at (100, 266) and
  // ")" just after it. The rule runs at 320 = 260 + 60 from 127 to 157 plus the wider width, in
  // colour X13 with pen 3.
  struct Case {
    const char* what;
    const char *upper, *lower, *label;
  } cases[] = {
      {"wider upper text", "123", "45", "(1"},
      {"wider lower text", "5", "-12", "(2"},
      {"equal widths", "AB", "CD", "(3"},
      {"no label: the bracket alone", "7", "8", ""},
  };
  for (const auto& c : cases) {
    Started<LessonState> t;
    t.rt.SetDrawWidth(2);
    auto& s = t.s;
    s.DSM1 = 100, s.DSM2 = 200, s.DrawDottedArc_Y = 60, s.X13 = 7, s.YMOTO = 5;
    s.YY_s = pf::J(c.upper), s.T_s = pf::J(c.lower), s.XG_s = pf::J(c.label);
    const float w1 = WidthOf(s.YY_s), w2 = WidthOf(s.T_s), labelEnd = 100 + WidthOf(s.XG_s);
    // B2 and YI1 start at 0 so their checked values can only come from the call.
    s.B2 = 0, s.YI1 = 0;
    DrawStackedTexts(s);
    const std::string log = t.Log();
    EXPECT_NE(log.find(Rendered(154, 200, 5, s.YY_s, 2)), std::string::npos) << c.what;
    EXPECT_NE(log.find(Rendered(labelEnd, 266, 5, ")", 2)), std::string::npos) << c.what;
    EXPECT_NE(log.find(Rendered(154, 260, 5, s.T_s, 2)), std::string::npos) << c.what;
    if (*c.label) {
      EXPECT_NE(log.find(Rendered(100, 266, 5, s.XG_s, 2)), std::string::npos) << c.what;
    }
    // The rule is the last line drawn (a minus sign is a stroke too).
    auto rules = Segs(t.LogLines());
    ASSERT_FALSE(rules.empty()) << c.what;
    // Only the last segment is kept, so the "-12" case's own stroke is not taken for the rule.
    rules.erase(rules.begin(), rules.end() - 1);
    EXPECT_EQ(rules[0].x1, 127) << c.what;
    EXPECT_EQ(rules[0].x2, 157 + (w1 > w2 ? w1 : w2)) << c.what;
    EXPECT_EQ(rules[0].y1, 320) << c.what;
    EXPECT_EQ(rules[0].y2, 320) << c.what;
    EXPECT_EQ(rules[0].c, 7) << c.what;
    EXPECT_EQ(rules[0].w, 3) << c.what;
    EXPECT_EQ(t.rt.GetDrawWidth(), 2) << c.what;
    EXPECT_EQ(s.B2, 260) << c.what;
    EXPECT_EQ(s.GX5, 154) << c.what;
    // The line goes on where the lower text ended.
    EXPECT_EQ(s.YI1, 154 + w2) << c.what;
    EXPECT_EQ(s.DSM1, 154 + w2) << c.what;
    EXPECT_EQ(s.DSM2, 260) << c.what;
    EXPECT_EQ(s.N, w2) << c.what;
  }
}

// Unlike the two-line box, the upper text is expected in mode 0 even though U was 1 before the
// call.
TEST(StackedTexts, TallBracketsAreNotKeptOverTheMeasuring) {
  Started<LessonState> t;
  t.rt.SetDrawWidth(1);
  t.s.DSM1 = 100, t.s.DSM2 = 200, t.s.DrawDottedArc_Y = 60, t.s.YMOTO = 0;
  t.s.YY_s = pf::J("(ﾀ1/2ﾀ)"), t.s.T_s = "x";
  t.s.U = 1;
  DrawStackedTexts(t.s);
  EXPECT_NE(t.Log().find(Rendered(154, 200, 0, t.s.YY_s, 1, 0)), std::string::npos);
}

// ---------------------------------------------------------------- keyboard flush

TEST(FlushKeyboard, DropsTheKeysTypedAheadAndLeavesTheScriptsKeys) {
  // Typed keys sit in the runtime's queue, while script keys come from the backend later. A flush
  // must empty only the queue, clear I_s and draw nothing.
  struct Case {
    const char* what;
    const char* typed;   // keys already typed
    const char* script;  // keys the pupil types later
  } cases[] = {
      {"nothing typed, nothing to come", "", ""},
      {"keys typed ahead", "12x", ""},
      {"keys typed ahead and one to come", "ab", "7"},
      {"nothing typed, keys to come", "", "7{enter}"},
  };
  for (const auto& c : cases) {
    Started<> t(c.script);
    for (const char* k = c.typed; *k; ++k) t.rt.PushKey(*k);
    // The backend's remaining key count, taken before the flush, must be unchanged afterwards.
    const size_t toCome = t.backend.KeysLeft();
    t.s.I_s = "q";
    EXPECT_NO_THROW(FlushKeyboard(t.s)) << c.what;
    EXPECT_EQ(t.s.I_s, "") << c.what;
    EXPECT_FALSE(t.rt.KeyWaiting()) << c.what;
    EXPECT_EQ(t.backend.KeysLeft(), toCome) << c.what;
    EXPECT_EQ(t.Log(), "") << c.what;
    // The next wait still gets the key the pupil types next.
    if (*c.script) {
      // The first character of the script is the key the next Inkey returns, so for "7{enter}"
      // that is "7".
      EXPECT_EQ(t.rt.Inkey(), std::string(1, c.script[0])) << c.what;
    }
  }
}

TEST(FlushKeyboard, AWindowClosedWhileFlushingEndsTheProgramAsEverywhere) {
  Started<> t;
  // The close event is scripted, and a typed key is left pending. The flush must raise
  // pf::WindowClosed rather than return.
  t.Keys("{close}");
  t.rt.PushKey('1');
  EXPECT_THROW(FlushKeyboard(t.s), pf::WindowClosed);
}

}  // namespace
