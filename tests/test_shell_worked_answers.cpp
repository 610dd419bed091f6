// The worked-answer runner against pages laid out as the answer pages of several units are (each
// written out by hand as the page's own table of absolute positions, colours and keys), and the
// underline marks that explanation pages record and draw later.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "shell/dialogue.h"
#include "shell/lesson.h"
#include "tests/test_orvane_unit1_support.h"

namespace {

// One entry of a page as its table gives it: a text at (x, y) (x = kAfter: where the text before
// ended, on its row), a key, or an erase.
constexpr float kAfter = -1;
struct Text {
  float x, y, c;
  const char* text;
  bool tall = false;
};
struct Key {};
using Entry = std::variant<Text, Key, EraseBox>;

// The draw log of the page's table drawn text by text with the shell's own routines.
std::string Expected(const std::vector<Entry>& table, size_t keys) {
  Orvane e(std::string(keys, 'x'));
  float end = 0;
  for (const Entry& entry : table) {
    if (const auto* t = std::get_if<Text>(&entry)) {
      if (t->tall) e.s.U = 1;
      end = Say(e.s, t->x == kAfter ? end : t->x, t->y, t->c, t->text);
    } else if (std::holds_alternative<Key>(entry)) {
      WaitForKey(e.s);
    } else {
      const auto& b = std::get<EraseBox>(entry);
      Erase(e.s, b.x1, b.y1, b.x2, b.y2);
    }
  }
  return e.Log();
}

size_t KeysIn(const std::vector<Entry>& table) {
  size_t n = 0;
  for (const Entry& entry : table) n += std::holds_alternative<Key>(entry);
  return n;
}

// Runs `page` with as many keys as the table waits for; it must take them all and draw the same.
template <typename Page>
void ExpectPage(const std::vector<Entry>& table, Page page) {
  const size_t keys = KeysIn(table);
  Orvane h(std::string(keys, 'x'));
  page(h.s);
  EXPECT_EQ(h.backend.KeysLeft(), 0u);
  const auto expected = LogLinesOf(Expected(table, keys));
  const auto drawn = h.LogLines();
  ASSERT_EQ(drawn.size(), expected.size());
  for (size_t k = 0; k < drawn.size(); ++k) ASSERT_EQ(drawn[k], expected[k]) << "op " << k;
}

const Key kKey;

}  // namespace

// Two columns level with each other; the question at B1 + 27 with tall brackets; the working rows
// 80, 70 and 50 apart; the result after the last "=".
TEST(WorkedAnswers, TallQuestionStepsOfTheirOwnAndResultsOnTheirRows) {
  ExpectPage(
      {
          kWholePage,
          Text{40, 30, 3, "問4　解答"},
          Text{40, 105, 3, "(1)"},
          Text{121, 105, 0, "(ﾀ7/9ﾀ-ﾀ5/6ﾀ)*18", true},
          kKey,
          Text{94, 185, 0, "=ﾀ7/9ﾀ*18-ﾀ5/6ﾀ*18"},
          kKey,
          Text{94, 255, 0, "=7*2-5*3"},
          kKey,
          Text{94, 305, 0, "=14-15="},
          kKey,
          Text{kAfter, 305, 5, "-1"},
          Text{600, 105, 3, "(2)"},
          Text{681, 105, 0, "(-24)*(ﾀ5/6ﾀ-ﾀ11/8ﾀ)"},
          kKey,
          Text{654, 185, 0, "=-4*5+3*11"},
          kKey,
          Text{654, 255, 0, "=-20+33="},
          kKey,
          Text{kAfter, 255, 5, "13"},
      },
      [](LessonState& s) {
        RunWorkedAnswers(s, {.labelGap = 75, .questionDx = 27, .rowStep = 80, .resultOnRow = true},
                         {
                             kWholePage,
                             {At(40, 30), 3, "問4　解答"},
                             AnswerColumn{.labelX = 40, .lineX = 94, .top = 30},
                             Worked{"(1)",
                                    Tall("(ﾀ7/9ﾀ-ﾀ5/6ﾀ)*18"),
                                    {"=ﾀ7/9ﾀ*18-ﾀ5/6ﾀ*18", Row("=7*2-5*3").Step(70), Row("=14-15=").Step(50), "-1"}},
                             AnswerColumn{.labelX = 600, .lineX = 654, .top = 30},
                             Worked{"(2)", "(-24)*(ﾀ5/6ﾀ-ﾀ11/8ﾀ)", {"=-4*5+3*11", Row("=-20+33=").Step(70), "13"}},
                         });
      });
}

// A label shown alone for one key; an extra key after a result before the next column; rows 80
// below a row that holds a stacked fraction, and a label 90 below the row before.
TEST(WorkedAnswers, LabelAloneExtraKeyAndRowsBelowFractions) {
  ExpectPage(
      {
          Text{40, 105, 3, "(2)"},
          Text{121, 105, 0, "(-4)*(-9)*25"},
          kKey,
          Text{94, 155, 0, "=(-4)*25*(-9)"},
          kKey,
          Text{94, 205, 5, "=900"},
          kKey,
          Text{560, 105, 3, "(3)"},
          kKey,
          Text{641, 105, 0, "3*(-125)*(-8)"},
          kKey,
          Text{614, 155, 5, "=3000"},
          Text{560, 245, 3, "(4)"},
          Text{641, 245, 0, "(-12)*45*ﾀ1/6ﾀ"},
          kKey,
          Text{614, 325, 0, "=(-12)*ﾀ1/6ﾀ*45"},
          kKey,
          Text{614, 405, 0, "=(-2)*45"},
          kKey,
          Text{614, 455, 5, "=-90"},
      },
      [](LessonState& s) {
        RunWorkedAnswers(s, {.labelGap = 75, .questionDx = 27, .rowStep = 50, .fractionRowStep = 80},
                         {
                             AnswerColumn{.labelX = 40, .lineX = 94, .top = 30},
                             Worked{"(2)", "(-4)*(-9)*25", {"=(-4)*25*(-9)", "=900"}}.KeyAfter(),
                             AnswerColumn{.labelX = 560, .lineX = 614, .top = 30},
                             Worked{"(3)", "3*(-125)*(-8)", {"=3000"}}.LabelAlone(),
                             Worked{"(4)", "(-12)*45*ﾀ1/6ﾀ", {"=(-12)*ﾀ1/6ﾀ*45", "=(-2)*45", "=-90"}}.Gap(90),
                         });
      });
}

// Lines continuing their row: a working line in two colours with no key inside it, further lines
// on the question's row, a result 80 right of the column; the first problem of a column level with
// its top.
TEST(WorkedAnswers, LinesOnTheRowInOtherColoursAndIndentedResults) {
  ExpectPage(
      {
          Text{600, 20, 3, "(3)"},
          Text{654, 20, 0, " (-ﾀ3/2ﾀ)/(-ﾀ5/7ﾀ)"},
          kKey,
          Text{654, 90, 0, "=(-ﾀ3/2ﾀ)"},
          Text{kAfter, 90, 3, "*(-ﾀ7/5ﾀ)"},
          kKey,
          Text{654, 170, 0, "=+ﾀ3*7/2*5ﾀ="},
          kKey,
          Text{kAfter, 170, 5, "ﾀ21/10ﾀ"},
          Text{40, 260, 3, "(1)"},
          Text{kAfter, 260, 0, "(-2)^3="},
          kKey,
          Text{kAfter, 260, 3, "(-2)*(-2)*(-2)="},
          kKey,
          Text{kAfter, 260, 5, "-8"},
          Text{40, 350, 3, "(2)"},
          Text{94, 350, 0, " 1-ﾀ1/2ﾀ"},
          kKey,
          Text{174, 430, 5, "=ﾀ1/2ﾀ"},
      },
      [](LessonState& s) {
        RunWorkedAnswers(s, {.labelGap = 90, .questionDx = 0, .rowStep = 80, .resultOnRow = true},
                         {
                             AnswerColumn{.labelX = 600, .lineX = 654, .top = 20},
                             Worked{"(3)",
                                    " (-ﾀ3/2ﾀ)/(-ﾀ5/7ﾀ)",
                                    {Row("=(-ﾀ3/2ﾀ)").Step(70).NoKey(), OnRow("*(-ﾀ7/5ﾀ)").Colour(3), "=+ﾀ3*7/2*5ﾀ=",
                                     "ﾀ21/10ﾀ"}}
                                 .Gap(0),
                             AnswerColumn{.labelX = 40, .lineX = 94, .top = 170},
                             Worked{"(1)", "(-2)^3=", {OnRow("(-2)*(-2)*(-2)=").Colour(3), "-8"}}.QuestionAfterLabel(),
                             Worked{"(2)", " 1-ﾀ1/2ﾀ", {Row("=ﾀ1/2ﾀ").Indent(80)}},
                         });
      });
}

// Keys only after the questions, labels in colour 0, working and result each on a row of its own,
// 70 apart below rows with fractions; a partial erase and the cleared column opened again.
TEST(WorkedAnswers, KeysAfterQuestionsOnlyAndAPartialErase) {
  ExpectPage(
      {
          Text{40, 30, 3, "教科書P34 問3 解答"},
          Text{40, 90, 0, "(1)"},
          Text{108, 90, 0, " (-0.4)-(+0.2)"},
          kKey,
          Text{108, 140, 0, "=(-0.4)+(-0.2)"},
          Text{108, 190, 5, "=-0.6"},
          Text{40, 250, 0, "(3)"},
          Text{108, 250, 0, " (-ﾀ1/9ﾀ)-(-ﾀ4/9ﾀ)"},
          kKey,
          Text{108, 320, 0, "=(-ﾀ1/9ﾀ)+(+ﾀ4/9ﾀ)"},
          Text{108, 390, 5, "=+ﾀ3/9ﾀ=+ﾀ1/3ﾀ"},
          kKey,
          EraseBox{0, 80, 560, 400},
          Text{40, 90, 0, "(6)"},
          Text{108, 90, 0, " (+2)-(+ﾀ1/3ﾀ)"},
          kKey,
          Text{108, 160, 5, "=+ﾀ5/3ﾀ"},
      },
      [](LessonState& s) {
        RunWorkedAnswers(s,
                         {.labelGap = 60,
                          .labelColour = 0,
                          .questionDx = 0,
                          .rowStep = 50,
                          .fractionRowStep = 70,
                          .keyAfterEachLine = false},
                         {
                             {At(40, 30), 3, "教科書P34 問3 解答"},
                             AnswerColumn{.labelX = 40, .lineX = 108, .top = 30},
                             Worked{"(1)", " (-0.4)-(+0.2)", {"=(-0.4)+(-0.2)", "=-0.6"}},
                             Worked{"(3)", " (-ﾀ1/9ﾀ)-(-ﾀ4/9ﾀ)", {"=(-ﾀ1/9ﾀ)+(+ﾀ4/9ﾀ)", "=+ﾀ3/9ﾀ=+ﾀ1/3ﾀ"}}.KeyAfter(),
                             EraseBox{0, 80, 560, 400},
                             AnswerColumn{.labelX = 40, .lineX = 108, .top = 30},
                             Worked{"(6)", " (+2)-(+ﾀ1/3ﾀ)", {"=+ﾀ5/3ﾀ"}},
                         });
      });
}

// A column sets the page's margins; one whose labels are not kept leaves A1 alone. The page's
// cursor is where its last text left it, and tall brackets end with the row that set them.
TEST(WorkedAnswers, LeavesThePageCursorAsItsLastTextLeftIt) {
  Orvane h("xx");
  auto& s = h.s;
  s.A1 = 7;
  RunWorkedAnswers(s, {.resultOnRow = true, .keyAfterEachLine = false},
                   {
                       AnswerColumn{.labelX = 38, .lineX = 114, .top = 30, .labelXInA1 = false},
                       Worked{"(1) (-ﾀ1/5ﾀ)+(-ﾀ3/5ﾀ)", {Tall("=-(ﾀ1/5ﾀ+ﾀ3/5ﾀ)="), "-ﾀ4/5ﾀ"}},
                   });
  EXPECT_EQ(s.A1, 7);
  EXPECT_EQ(s.B1, 114);
  EXPECT_EQ(s.B2, 140);
  EXPECT_EQ(s.YI1, TextEnd(TextEnd(114, "=-(ﾀ1/5ﾀ+ﾀ3/5ﾀ)="), "-ﾀ4/5ﾀ"));
  EXPECT_EQ(s.U, 0);
  RunWorkedAnswers(s, {}, {AnswerColumn{.labelX = 600, .lineX = 654, .top = 20}, Worked{"(2)", "1", {"=1"}}});
  EXPECT_EQ(s.A1, 600);
  EXPECT_EQ(s.B1, 654);
  EXPECT_EQ(s.B2, 130);
  EXPECT_EQ(h.backend.KeysLeft(), 0u);
}

// ---- underline marks

// Marks recorded over texts placed at a position and over texts that continue the line, one
// starting where another ends; each drawn on a step of its own at pen 8, moving no pen position.
TEST(UnderlineMarks, RecordedFromTheTextsAndDrawnLaterAtPen8) {
  Orvane h("xxx");
  auto& s = h.s;
  UnderlineMark a, c, d;
  RunPage(s, {
                 PageStep{At(94, 105), 0, "37*(-4)"}.Marks(a),
                 {On(), 0, "*(-25)"},
                 {At(704, 153), 0, "="},
                 PageStep{On(), 0, "(+3)+"}.StartsMark(d, 60),
                 PageStep{On(), 0, "(+7)"}.StartsMark(c).EndsMark(d),
                 PageStep{On(), 0, "+(-9)"}.EndsMark(c),
             });
  const float afterEquals = TextEnd(704, "=");
  const float afterFirst = TextEnd(afterEquals, "(+3)+");
  const float afterSecond = TextEnd(afterFirst, "(+7)");
  EXPECT_EQ(a.x1, 94);
  EXPECT_EQ(a.x2, TextEnd(94, "37*(-4)"));
  EXPECT_EQ(a.y, 155);
  EXPECT_EQ(d.x1, afterEquals);
  EXPECT_EQ(d.x2, afterSecond);
  EXPECT_EQ(d.y, 213);
  EXPECT_EQ(c.x1, afterFirst);
  EXPECT_EQ(c.x2, TextEnd(afterSecond, "+(-9)"));
  EXPECT_EQ(c.y, 203);

  h.ResetLog();
  RunPage(s, {
                 {At(44, 558), 7, "③は、", kWait},
                 MarkStep(s, c, 3, kWait),
                 {On(), 3, "入れかえて", kWait},
                 MarkStep(s, d, 7),
             });
  const auto lines = h.LogLines();
  auto at = [&](const std::string& line) {
    return static_cast<int>(std::find(lines.begin(), lines.end(), line) - lines.begin());
  };
  // A mark is one line at pen 8 from its start to its end.
  auto mark = [](const UnderlineMark& m, int colour) {
    Orvane r;
    r.rt.SetDrawWidth(8);
    r.rt.Line(m.x1, m.y, m.x2, m.y, colour);
    return r.LogLines().at(0);
  };
  const int markC = at(mark(c, 3));
  const int markD = at(mark(d, 7));
  ASSERT_LT(markC, static_cast<int>(lines.size()));
  ASSERT_LT(markD, static_cast<int>(lines.size()));
  // The words after a mark follow the words before it: the mark moved no pen position.
  const int words = FindText(lines, TextEnd(44, "③は、"), 558, 3, "入れかえて");
  EXPECT_GT(words, markC);
  EXPECT_GT(markD, words);
  EXPECT_EQ(markD, static_cast<int>(lines.size()) - 1);
  // The pen stays at 8: the key waits and the text after the mark leave it as they found it.
  EXPECT_EQ(h.rt.GetDrawWidth(), 8);
  EXPECT_EQ(h.backend.KeysLeft(), 0u);
}
