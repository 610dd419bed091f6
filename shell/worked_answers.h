#pragma once
// The worked-answer pages: the textbook's questions answered one step a key, as a table.
//
// A page is a list of steps run in order by RunWorkedAnswers:
//   - AnswerColumn{.labelX, .lineX, .top}: starts a column. Sets B1 = lineX, B2 = top and, unless
//     `labelXInA1` is false, A1 = labelX.
//   - Worked{label, question, {lines...}}: one problem (below).
//   - a text or an action with an optional key after it, exactly as a PageStep of RunPage:
//     {At(40, 30), 3, "問6 解答"} (a heading), {At(160, 600), 7, "教科書… をしなさい。"}, {[&] { … }}.
//   - EraseBox{x1, y1, x2, y2}: a background box (kWholePage: (0,0)-(1760,1300)).
//
// One problem, with the AnswerLayout of the page giving everything a row does not say:
//   1. The label (when there is one) in `labelColour` at (column's labelX, B2 + gap); gap is the
//      problem's Gap() or the layout's `labelGap`.
//   2. The question in `questionColour`: after the label on its row, or at B1 + `questionDx` on
//      the label's row when the layout (or the problem's QuestionAt()) gives a questionDx. A problem
//      without a label opens its row with the question at the column's labelX, `gap` below B2.
//      A key follows the question.
//   3. The lines of working, the last of them the result. A line opens a new row at B1 (+ its
//      Indent()) `rowStep` below the row before, or `fractionRowStep` below it when that row holds
//      a stacked fraction (when the layout sets one), or its own Step(); an OnRow() line
//      continues the row where the text before it ended. Working lines are in `workColour`, the
//      result in `resultColour`. A key follows every working line when `keyAfterEachLine`,
//      otherwise none; none follows the result. The result opens a row of its own, or continues
//      the last working line when `resultOnRow`.
//   Every text is PageText: afterwards YI1 is the x after it and B2 its row's y.
//
// The departures a page may take, as data:
//   - Worked::Gap(dy): the label (or the question) this far below the row before.
//   - Worked::LabelAlone(): a key after the label, before the question is shown.
//   - Worked::QuestionAt(dx) / Worked::QuestionAfterLabel(): where this question stands.
//   - Worked::KeyAfter(): an extra key after the result.
//   - a line: Row(text) always opens a row, OnRow(text) always continues one, Tall(text) opens a
//     row with U = 1 set just before it (its brackets tall); and on any line .Step(dy), .Indent(dx),
//     .Colour(c), .Tall(), .Key(), .NoKey() (the key after that line, whatever the layout says).
//   - EraseBox between problems: a partial erase; a later AnswerColumn opens the cleared column again.
//
// For example the answers of a page with two columns, the second level with the heading:
//   RunWorkedAnswers(s, {.labelGap = 90, .questionDx = 0, .rowStep = 80, .resultOnRow = true}, {
//       kWholePage,
//       {At(40, 20), 3, "教科書P49 問6 解答"},
//       AnswerColumn{.labelX = 40, .lineX = 94, .top = 20},
//       Worked{"(1)", " (-ﾀ9/8ﾀ)/(-ﾀ3/4ﾀ)",
//              {Row("=(-ﾀ9/8ﾀ)").Step(70).NoKey(), OnRow("*(-ﾀ4/3ﾀ)").Colour(3), "=+ﾀ9*4/8*3ﾀ=", "ﾀ3/2ﾀ"}}.Gap(75),
//       AnswerColumn{.labelX = 600, .lineX = 654, .top = 20},
//       Worked{"(3)", …}.Gap(0),
//   });
#include <optional>
#include <variant>
#include <vector>

#include "shell/lesson.h"

// The rules every problem of a page follows unless it departs from them.
struct AnswerLayout {
  float labelGap = 60;                // label (or label-less question) below the row before
  float labelColour = 3;
  std::optional<float> questionDx{};  // unset: the question follows its label; else at B1 + dx
  float questionColour = 0;
  float rowStep = 50;                 // a working row below the row before
  float fractionRowStep = 0;          // when set: a row below a row that holds a stacked fraction
  float workColour = 0;
  bool resultOnRow = false;           // the result continues the last working line
  float resultColour = 5;
  bool keyAfterEachLine = true;       // false: the only key of a problem is after its question
};

// One line of a worked answer (the question, a working line or the result); a text literal is a
// line that takes everything from the layout.
struct AnswerLine {
  enum class Where { kLayout, kNewRow, kOnRow };
  AnswerLine(const char* utf8) : text(utf8) {}

  AnswerLine Step(float dy) const;     // a new row dy below the row before
  AnswerLine Indent(float dx) const;   // a new row at B1 + dx
  AnswerLine Colour(float c) const;
  AnswerLine Tall() const;             // U = 1 just before the text
  AnswerLine Key() const;              // a key after the line
  AnswerLine NoKey() const;            // no key after the line

  const char* text;
  Where where = Where::kLayout;
  std::optional<float> step;
  float indent = 0;
  std::optional<float> colour;
  bool tall = false;
  std::optional<Then> then;
};
AnswerLine Row(const char* utf8);    // opens a new row
AnswerLine OnRow(const char* utf8);  // continues the row
AnswerLine Tall(const char* utf8);   // opens a new row with tall brackets

// One problem: its label (none: nullptr or the two-argument form), its question and its lines,
// the last of them the result.
struct Worked {
  Worked(AnswerLine question, std::vector<AnswerLine> lines);
  Worked(const char* label, AnswerLine question, std::vector<AnswerLine> lines);

  Worked Gap(float dy) const;
  Worked LabelAlone() const;
  Worked QuestionAt(float dx) const;
  Worked QuestionAfterLabel() const;
  Worked KeyAfter() const;

  const char* label;
  AnswerLine question;
  std::vector<AnswerLine> lines;
  std::optional<float> gap;
  bool labelAlone = false;
  std::optional<std::optional<float>> questionDx;  // set: overrides the layout's
  bool keyAfter = false;
};

// A column of a page: the x of its labels (and of label-less questions), the x of its working
// lines, the y from which its first row is measured.
struct AnswerColumn {
  float labelX = 0;
  float lineX = 0;
  float top = 0;
  bool labelXInA1 = true;  // false: A1 keeps what it holds
};

// A background box, border and fill 15.
struct EraseBox {
  float x1, y1, x2, y2;
};
inline constexpr EraseBox kWholePage{0, 0, 1760, 1300};

// One step of a worked-answer page.
struct AnswerStep {
  AnswerStep(AnswerColumn column) : what(column) {}
  AnswerStep(Worked problem) : what(std::move(problem)) {}
  AnswerStep(EraseBox box) : what(box) {}
  AnswerStep(PageStep step) : what(std::move(step)) {}
  AnswerStep(Place place, float colour, const char* utf8, Then then = kGoOn)
      : what(PageStep(place, colour, utf8, then)) {}
  AnswerStep(std::function<void()> action, Then then = kGoOn) : what(PageStep(std::move(action), then)) {}

  std::variant<AnswerColumn, Worked, EraseBox, PageStep> what;
};

// Runs a page of worked answers.
void RunWorkedAnswers(LessonState& s, const AnswerLayout& layout, std::initializer_list<AnswerStep> steps);
