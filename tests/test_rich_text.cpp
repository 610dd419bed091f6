// The rich-text renderer: glyph rules, marks, drawn symbols, overlines, stacked fractions and the
// markup state that passes from one text to the next, asserted on the draw log.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/text.h"
#include "render/glyph_rules.h"
#include "render/rich_text.h"
#include "shell/plain_text.h"
#include "tests/harness.h"

using pf::J;

namespace {

std::string N(float v) {
  std::ostringstream o;
  o << v;
  return o.str();
}

// An expected text line of the draw log, in the base font unless told otherwise.
std::string Glyph(float x, float y, float mx, float my, const char* ch, float size = 16, int bold = 1,
                  const char* font = "ゴシック", int italic = 0, int colour = 5) {
  return "text " + N(x) + " " + N(y) + " mx=" + N(mx) + " my=" + N(my) + " c=" + std::to_string(colour) +
         " font=" + font + " size=" + N(size) + " bold=" + std::to_string(bold) + " italic=" +
         std::to_string(italic) + " \"" + ch + "\"";
}
std::string Line(float x1, float y1, float x2, float y2, float w) {
  return "line " + N(x1) + " " + N(y1) + " " + N(x2) + " " + N(y2) + " c=5 w=" + N(w);
}

// The y of a logged operation (text, line, poly), to tell the page from the measuring row.
float OpY(const std::string& line) {
  std::istringstream in(line);
  std::string kind, a, b;
  in >> kind >> a >> b;
  if (kind == "poly") {
    in >> a;  // first point x,y
    return std::stof(a.substr(a.find(',') + 1));
  }
  return std::stof(b);
}

struct RichText : Started<> {
  // Draws `utf8` at (x, y) in colour 5 and returns what landed on the page (the rows measured
  // below the page are dropped).
  std::vector<std::string> Draw(const char* utf8, float x = 100, float y = 200) {
    ResetLog();
    s.KKAI_s = J(utf8);
    s.DSM1 = x;
    s.DSM2 = y;
    s.YMOTO = 5;
    DrawRichText(s);
    std::vector<std::string> page;
    for (const std::string& l : LogLines())
      if (OpY(l) < 1000) page.push_back(l);
    return page;
  }
  float Measure(const char* utf8, float metrics = 0) {
    s.A_s = J(utf8);
    s.RTASKAI1 = metrics;
    MeasureRichText(s);
    return s.N;
  }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST(RichTextAdvance, EachRuleAdvancesAsTabled) {
  struct Case {
    const char* text;
    float metrics;
    float advance;
  } cases[] = {
      {"2*3=6", 0, 140},          // 27, 27, 27, 32, 27
      {"2*3", 1, 102},            // 32, 38, 32: "×" is a wide glyph in a fraction
      {"2+3", 1, 96},             // strokes advance 32 in a fraction
      {"5^2", 0, 51},             // exponent 24
      {"5^2", 1, 56},
      {"%'", 0, 24},              // degree and prime 12 each
      {" ", 0, 27},  {" ", 1, 27},  // a half-width space is 27 in both metrics
      {"　", 0, 34}, {"　", 1, 38},  // a full-width one is a double-byte glyph
      {"1.5", 0, 62},             // the point takes 8
      {"ax", 0, 54},  {"ax", 1, 64},  // italic letters
      {"l", 0, 32},  {"AXCL", 0, 108},
      {"=ﾀ15/12ﾀ-ﾀ10/12ﾀ", 0, 187},  // 32 + 64 + 27 + 64
      {"!2ﾝ", 0, 55},  {"!2ﾝ", 1, 58},   // root 28 (26 in a fraction) and a digit
      {"&＃", 0, 72},
      {"(-5)\\3", 0, 132},       // the raised 3 takes 24
      {"2ﾀ", 0, 27},  {"ﾀ12", 0, 54},  // an unpartnered delimiter is dropped
      {"並1", 0, 61},            // trail byte 0xC0 is not a fraction delimiter
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    RichText t;
    t.s.RTASKAI1 = c.metrics;
    t.Draw(c.text);
    EXPECT_EQ(t.s.DSM1, 100 + c.advance) << c.text << " metrics " << c.metrics;
    EXPECT_EQ(t.s.DSM2, 200) << c.text;
    EXPECT_EQ(t.s.KKAI_s, "") << c.text;
  }
}

TEST(RichTextGlyphs, OperatorsAndEqualsSitAsTabled) {
  RichText t;
  EXPECT_EQ(t.Draw("2*3=6"), (Lines{Glyph(100, 200, 3, 3, "2"), Glyph(123, 200, 2, 3, "×"),
                                    Glyph(154, 200, 3, 3, "3"), Glyph(185, 200, 3, 3, "=", 14),
                                    Glyph(213, 200, 3, 3, "6")}));
  // One call with the whole run draws the same as one call per character.
  t.ResetLog();
  t.s.A_s = J("2*3=6");
  t.s.DSM1 = 100;
  t.s.DSM2 = 200;
  DrawRichTextGlyphs(t.s);
  EXPECT_EQ(t.LogLines(), t.Draw("2*3=6"));
  EXPECT_EQ(t.s.A_s, "6");
}

TEST(RichTextGlyphs, StrokesAndDrawnSymbols) {
  struct Case {
    const char* text;
    float metrics;
    Lines log;
  } cases[] = {
      {"-", 0, {Line(104, 220, 123, 220, 5)}},
      {"+", 0, {Line(104, 222, 123, 222, 5), Line(113, 210, 113, 234, 5)}},
      {"-", 1, {Line(106, 214, 126, 214, 5)}},
      {"+", 1, {Line(106, 214, 126, 214, 5), Line(116, 204, 116, 224, 5)}},
      {"&", 0, {"poly c=5 w=5 104,240 125,240 132,208 111,208 104,240"}},
      {"＃", 0, {"poly c=5 w=5 110,208 104,236 126,236 132,208 110,208"}},
      {"!", 0, {"poly c=5 w=3 104,236 108,224 116,240 124,196 132,196"}},
      {"√", 0, {"poly c=5 w=3 104,236 108,224 116,240 124,196 132,196"}},
      {"!", 1, {"poly c=5 w=3 104,224 108,213 116,229 124,194 126,194"}},
  };
  for (const Case& c : cases) {
    RichText t;
    t.s.RTASKAI1 = c.metrics;
    EXPECT_EQ(t.Draw(c.text), c.log) << c.text << " metrics " << c.metrics;
    EXPECT_EQ(t.rt.GetDrawWidth(), 3) << c.text;
  }
}

TEST(RichTextGlyphs, FontsOfLettersAndDigitsInBothMetrics) {
  struct Case {
    const char* text;
    float metrics;
    std::string line;
  } cases[] = {
      {"a", 0, Glyph(104, 178, 10, 7, "a", 8, 1, "Times_New_Roman", 1)},
      {"x", 1, Glyph(104, 184, 12, 5, "x", 8, 1, "Times_New_Roman", 1)},
      {"l", 0, Glyph(100, 200, 6, 3, "l", 16, 1, "MT_Extra")},
      {"A", 0, Glyph(100, 200, 3, 3, "A")},
      {"7", 1, Glyph(100, 200, 4, 2, "7")},
      {"漢", 0, Glyph(100, 200, 2, 3, "漢")},
      {"漢", 1, Glyph(100, 200, 3, 3, "漢", 11)},
      {"*", 1, Glyph(100, 200, 3, 3, "×", 11)},
      {".", 0, Glyph(97, 214, 3, 2, ".")},
      {"%", 0, Glyph(100, 200, 3, 3, "°")},
      {"@", 0, Glyph(96, 200, 2, 3, "±")},
      {"/", 0, Glyph(96, 200, 2, 3, "÷")},
  };
  for (const Case& c : cases) {
    RichText t;
    t.s.RTASKAI1 = c.metrics;
    EXPECT_EQ(t.Draw(c.text), Lines{c.line}) << c.text;
    const pf::DrawState& d = t.rt.DrawSettings();
    EXPECT_EQ(d.fontName, J("ゴシック")) << c.text;
    EXPECT_EQ(d.fontSize, 16) << c.text;
    EXPECT_FALSE(d.bold) << c.text;
    EXPECT_FALSE(d.italic) << c.text;
  }
}

TEST(RichTextGlyphs, MtExtraLeavesTheRestOfTheRunWithoutBoldUntilEquals) {
  RichText t;
  t.s.A_s = J("l1=2");
  t.s.DSM1 = 100;
  t.s.DSM2 = 200;
  t.s.YMOTO = 5;
  DrawRichTextGlyphs(t.s);
  EXPECT_EQ(t.LogLines(), (Lines{Glyph(100, 200, 6, 3, "l", 16, 1, "MT_Extra"), Glyph(132, 200, 3, 3, "1", 16, 0),
                                 Glyph(163, 200, 3, 3, "=", 14, 1), Glyph(191, 200, 3, 3, "2")}));
}

TEST(RichTextExponent, MarksAndTheirPendingState) {
  struct Case {
    const char* text;
    Lines log;
  } cases[] = {
      {"5^2", {Glyph(100, 200, 3, 3, "5"), Glyph(127, 200, 3, 2, "2")}},
      // "\" raises the next glyph small, whatever came before it in the call or text.
      {"(-5)\\3",
       {Glyph(100, 200, 3, 3, "("), Line(131, 220, 150, 220, 5), Glyph(154, 200, 3, 3, "5"),
        Glyph(181, 200, 3, 3, ")"), Glyph(208, 190, 6, 3, "3", 8)}},
      // A pending exponent passes over "." and makes the next glyph, never a stroke or italic.
      {"^.5", {Glyph(97, 214, 3, 2, "."), Glyph(108, 200, 3, 2, "5")}},
      {"^-", {Glyph(100, 200, 3, 2, "-")}},
      {"^x", {Glyph(100, 200, 3, 2, "x")}},
      // Both pending: the first glyph is the raised one, the second the exponent.
      {"\\^23", {Glyph(100, 190, 6, 3, "2", 8), Glyph(124, 200, 3, 2, "3")}},
  };
  for (const Case& c : cases) {
    RichText t;
    EXPECT_EQ(t.Draw(c.text), c.log) << c.text;
    EXPECT_EQ(t.s.X1, 0) << c.text;
    EXPECT_EQ(t.s.TBSIYAKX, 0) << c.text;
  }
}

TEST(RichTextExponent, PendingMarkPassesToTheNextText) {
  RichText t;
  t.Draw("5^");
  EXPECT_EQ(t.s.X1, 1);
  EXPECT_EQ(t.s.A_s, "^");
  EXPECT_EQ(t.Draw("2", 127), Lines{Glyph(127, 200, 3, 2, "2")});
  EXPECT_EQ(t.s.X1, 0);
  t.Draw("(-5)\\");
  EXPECT_EQ(t.s.TBSIYAKX, 1);
  EXPECT_EQ(t.Draw("3", 208), Lines{Glyph(208, 190, 6, 3, "3", 8)});
  EXPECT_EQ(t.s.TBSIYAKX, 0);
}

TEST(RichTextBytes, TrailBytesEqualToMarksAreNoMarks) {
  // "並" ends in 0xC0 ("ﾀ"), "ソ" in 0x5C ("\"), "ァ" in 0x40 ("@"), "／" and "タ" in 0x5E ("^"),
  // "み" in 0xDD ("ﾝ"), "Ｂ" in 0x61 ("a"), "ベ" in 0x78 ("x"), "Ｍ" in 0x6C ("l").
  struct Case {
    const char* text;
    const char* wide;
  } cases[] = {{"並1ﾀ", "並"}, {"ソ1", "ソ"}, {"ァ1", "ァ"}, {"／1", "／"}, {"タ1", "タ"},
               {"み1", "み"}, {"Ｂ1", "Ｂ"},   {"ベ1", "ベ"}, {"Ｍ1", "Ｍ"}};
  for (const Case& c : cases) {
    RichText t;
    t.s.SIZE1 = 0;
    EXPECT_EQ(t.Draw(c.text), (Lines{Glyph(100, 200, 2, 3, c.wide), Glyph(134, 200, 3, 3, "1")})) << c.text;
    EXPECT_EQ(t.s.TBSIYAKX, 0) << c.text;
    EXPECT_EQ(t.s.X1, 0) << c.text;
  }
  // Under an open root a trail byte 0xDD does not close the overline.
  RichText t;
  t.Draw("!み");
  EXPECT_EQ(t.s.SIZE1, 1);
}

TEST(RichTextBrackets, TallBracketsEncloseFractionsUntilTheFirstClose) {
  RichText t;
  t.s.U = 1;
  Lines page = t.Draw("=-(ﾀ1/5ﾀ+ﾀ3/5ﾀ)=)");
  auto texts = LinesStartingWith(page, "text");
  EXPECT_EQ(texts[0], Glyph(104, 200, 3, 3, "=", 14));
  EXPECT_EQ(texts[1], Glyph(155, 194, 3, 4, "("));
  // "=" 32, "-" 27, "(" 27, fraction 32, "+" 27, fraction 32: the close bracket at 277.
  EXPECT_EQ(page[page.size() - 3], Glyph(283, 194, 3, 4, ")"));
  EXPECT_EQ(page[page.size() - 2], Glyph(308, 200, 3, 3, "=", 14));
  EXPECT_EQ(page.back(), Glyph(336, 200, 3, 3, ")"));
  EXPECT_EQ(t.s.U, 0);
  EXPECT_EQ(t.s.DSM1, 363);
}

TEST(RichTextRoot, SmallRootOverlineRunsOverGlyphsButNotDrawnSymbols) {
  RichText t;
  // Each glyph under the root draws the whole overline from the root to its own right end.
  EXPECT_EQ(t.Draw("!ab&2ﾝ3"),
            (Lines{"poly c=5 w=3 104,236 108,224 116,240 124,196 132,196",
                   Glyph(132, 178, 10, 7, "a", 8, 1, "Times_New_Roman", 1), Line(128, 196, 155, 196, 3),
                   Glyph(155, 200, 3, 3, "b"), Line(128, 196, 182, 196, 3),
                   "poly c=5 w=5 186,240 207,240 214,208 193,208 186,240",
                   // the parallelogram is not under the line; the next glyph starts it again after it
                   Glyph(218, 200, 3, 3, "2"), Line(218, 196, 245, 196, 3), Glyph(245, 200, 3, 3, "3")}));
  EXPECT_EQ(t.s.SIZE1, 0);
  EXPECT_EQ(t.s.AY, 272);
}

TEST(RichTextRoot, OpenOverlinePassesToTheNextText) {
  RichText t;
  t.Draw("√2");
  EXPECT_EQ(t.s.SIZE1, 1);
  EXPECT_EQ(t.s.AY, 128);
  EXPECT_EQ(t.Draw("3ﾝ", 155), (Lines{Glyph(155, 200, 3, 3, "3"), Line(128, 196, 182, 196, 3)}));
  EXPECT_EQ(t.s.SIZE1, 0);
}

TEST(RichTextRoot, TallRootOverAFraction) {
  RichText t;
  t.rt.SetDrawWidth(7);
  Lines page = t.Draw("#ﾀ1/2ﾀﾝ");
  EXPECT_EQ(page, (Lines{"poly c=5 w=3 104,236 108,224 116,260 130,186 138,186", Line(132, 225, 164, 225, 4),
                         Line(132, 186, 164, 186, 3), Glyph(132, 228, 4, 2, "2"), Glyph(132, 190, 4, 2, "1")}));
  EXPECT_EQ(t.s.DSM1, 164);
  EXPECT_EQ(t.s.SIZE1, 0);
  EXPECT_EQ(t.rt.GetDrawWidth(), 7);

  // A glyph after the fraction joins the overline from the end of the numerator.
  page = t.Draw("#ﾀ1/2ﾀ+3ﾝ");
  EXPECT_EQ(page[5], Line(168, 222, 187, 222, 5));
  EXPECT_EQ(page[7], Line(164, 186, 191, 186, 3));
  EXPECT_EQ(page[9], Line(164, 186, 218, 186, 3));
}

TEST(Fraction, OneHalfAndItsPublishedLayout) {
  RichText t;
  t.s.RTASKAI1 = 1;  // a caller's fraction metrics do not survive a fraction
  EXPECT_EQ(t.Draw("ﾀ1/2ﾀ"),
            (Lines{Line(100, 225, 132, 225, 4), Glyph(100, 228, 4, 2, "2"), Glyph(100, 190, 4, 2, "1")}));
  EXPECT_EQ(t.s.DSM1, 132);
  EXPECT_EQ(t.s.DSM2, 200);
  EXPECT_EQ(t.s.A_s, "1");
  EXPECT_EQ(t.s.N, 32);
  EXPECT_EQ(t.s.RTASKAI1, 0);
  EXPECT_EQ(t.s.D1, 100);
  EXPECT_EQ(t.s.t0005, 190);
  EXPECT_EQ(t.s.BSEN, 100);
  EXPECT_EQ(t.s.TA5, 228);
  EXPECT_EQ(t.s.ITI1, 32);
}

TEST(Fraction, PartsCentreAndTheDenominatorDropsForExponentsAndRoots) {
  struct Case {
    const char* text;
    float d1, bsen, ta5, iti1, n;
  } cases[] = {
      {"ﾀ1/14ﾀ", 116, 100, 228, 64, 64},
      {"ﾀ15/12ﾀ", 100, 100, 228, 64, 64},
      {"ﾀ1/234ﾀ", 132, 100, 228, 96, 96},
      {"ﾀ/3ﾀ", 116, 100, 228, 32, 32},        // an empty part measures 0
      {"ﾀ2/3^2ﾀ", 112, 100, 236, 56, 56},      // exponent in the denominator
      {"ﾀ!2ﾝ/3ﾀ", 100, 113, 236, 58, 32},      // root in the numerator
      {"ﾀ2/√3ﾝﾀ", 113, 100, 244, 58, 58},      // root in the denominator
      {"ﾀ2/!3ﾝﾀ", 113, 100, 236, 58, 58},      // only "√" counts in the denominator's own test
      {"ﾀ／/／ﾀ", 100, 100, 236, 38, 38},      // trail byte of "／" is "^"
      {"ﾀ1/タﾀ", 103, 100, 236, 38, 38},       // ... and of "タ"
      {"ﾀ6/4/2ﾀ", 135, 100, 228, 102, 102},    // a second slash stays in the denominator as "÷"
      {"ﾀ12ﾀ", 100, 132, 228, 64, 0},          // no slash: all numerator, over an empty denominator
  };
  for (const Case& c : cases) {
    RichText t;
    t.Draw(c.text);
    EXPECT_EQ(t.s.D1, c.d1) << c.text;
    EXPECT_EQ(t.s.t0005, 190) << c.text;
    EXPECT_EQ(t.s.BSEN, c.bsen) << c.text;
    EXPECT_EQ(t.s.TA5, c.ta5) << c.text;
    EXPECT_EQ(t.s.ITI1, c.iti1) << c.text;
    EXPECT_EQ(t.s.N, c.n) << c.text;
    EXPECT_EQ(t.s.DSM1, 100 + c.iti1) << c.text;
  }
}

TEST(Fraction, StruckSlashesStandWhereTheLessonPutsThem) {
  RichText t;
  EXPECT_EQ(t.Draw("ﾀ／/／ﾀ"), (Lines{Line(100, 225, 138, 225, 4), Glyph(100, 236, 3, 3, "／", 11),
                                      Glyph(100, 190, 3, 3, "／", 11)}));
}

TEST(Fraction, TallRootOverlineAcrossADirectFraction) {
  RichText t;
  t.s.SIZE1 = 22;
  t.rt.SetDrawWidth(2);
  Lines page = t.Draw("ﾀ1/2ﾀ");
  EXPECT_EQ(page[1], Line(100, 186, 132, 186, 3));
  EXPECT_EQ(t.rt.GetDrawWidth(), 2);
  EXPECT_EQ(t.s.AY, 132);  // the right end of the numerator
}

TEST(RichTextState, EmptyTextChangesNothing) {
  RichText t;
  t.s.A_s = "keep";
  t.rt.SetDrawWidth(6);
  EXPECT_TRUE(t.Draw("").empty());
  EXPECT_EQ(t.s.A_s, "keep");
  EXPECT_EQ(t.s.DSM1, 100);
  EXPECT_EQ(t.rt.GetDrawWidth(), 6);
  EXPECT_EQ(t.rt.DrawSettings().fontName, J("ｺﾞｼｯｸ"));
  // Marks alone draw nothing and leave the font too.
  t.Draw("^#");
  EXPECT_EQ(t.rt.DrawSettings().fontName, J("ｺﾞｼｯｸ"));
  EXPECT_EQ(t.s.X1, 1);
}

// Whatever a text held, the next text finds the pen width it had before, the font "ゴシック" 16,
// bold and italic off; plain text after it keeps that font and turns bold on.
TEST(RichTextState, DrawingStateOnReturn) {
  for (const char* text : {"2-3+4", "!2ﾝ", "&＃", "ﾀ1/2ﾀ", "#ﾀ1/2ﾀﾝ", "2a", "3l", "l1", "5^2", "(-5)\\3", "2=",
                           "ﾀa/2ﾀ", "並"}) {
    RichText t;
    t.rt.SetDrawWidth(7);
    t.rt.SetFontSize(20);
    t.rt.SetFontBold(true);
    t.s.U = 1;
    t.Draw(text);
    const pf::DrawState& d = t.rt.DrawSettings();
    EXPECT_EQ(t.rt.GetDrawWidth(), 7) << text;
    EXPECT_EQ(d.fontName, J("ゴシック")) << text;
    EXPECT_EQ(d.fontSize, 16) << text;
    EXPECT_FALSE(d.bold) << text;
    EXPECT_FALSE(d.italic) << text;
    t.s.KKAI_s = "1";
    DrawPlainText(t.s);
    EXPECT_TRUE(t.rt.DrawSettings().bold) << text;
    EXPECT_EQ(t.rt.DrawSettings().fontName, J("ゴシック")) << text;
    EXPECT_EQ(t.rt.GetDrawWidth(), 7) << text;
  }
}

TEST(RichTextState, FractionMetricsLastUntilAFraction) {
  RichText t;
  t.s.RTASKAI1 = 1;
  t.Draw("3");
  EXPECT_EQ(t.s.RTASKAI1, 1);
  EXPECT_EQ(t.s.DSM1, 132);
  t.Draw("4ﾀ1/2ﾀ");
  EXPECT_EQ(t.s.RTASKAI1, 0);
}

TEST(MeasureRichText, WidthsAndKeptPosition) {
  struct Case {
    const char* text;
    float metrics, width;
  } cases[] = {{"", 0, 0}, {"5^2", 0, 51}, {"5^2", 1, 56}, {"-ﾀ1/14ﾀ", 0, 91}, {"#ﾀ1/2ﾀﾝ", 0, 64}};
  for (const Case& c : cases) {
    RichText t;
    t.s.DSM1 = 321;
    t.s.DSM2 = 456;
    t.s.KKAI_s = "x";
    EXPECT_EQ(t.Measure(c.text, c.metrics), c.width) << c.text;
    EXPECT_EQ(t.s.DSM1, 321) << c.text;
    EXPECT_EQ(t.s.DSM2, 456) << c.text;
    EXPECT_EQ(t.s.A_s, J(c.text)) << c.text;
    EXPECT_EQ(t.s.KKAI_s, "") << c.text;
    for (const std::string& l : t.LogLines()) EXPECT_GT(OpY(l), 1000) << c.text << ": " << l;
  }
}

TEST(StripMarkup, RemovesEveryMarkByte) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"-ﾀ3/5ﾀ", "-3/5"}, {"ﾀ-3/5ﾀ=", "-3/5"}, {"-2", "-2"}, {"", ""}, {"^=ﾝﾀ", ""},
               {"ﾀ2^2/3ﾝﾀ==", "22/3"}};
  for (const Case& c : cases) {
    RichText t;
    t.s.A_s = J(c.in);
    StripMarkup(t.s);
    EXPECT_EQ(t.s.A_s, J(c.out)) << c.in;
  }
}
