/*
 * Shows a page of worked answers step by step: RunWorkedAnswers feeds each AnswerStep in order to
 * one AnswerPage, which starts columns, shows problems, erases boxes or hands plain steps to
 * RunPage. A problem's label, question and lines all go through Text, which writes with PageText
 * and tracks whether the current row holds a stacked fraction so the next row can be spaced for
 * it. Positions come from B1 and B2, which a column sets and each PageText moves on.
 */
#include "shell/worked_answers.h"

#include <cstring>

#include "shell/dialogue.h"

namespace {

// Takes its argument by value and returns the changed copy, which lets the const builders below
// chain without altering the value they start from.
template <typename T, typename F>
T With(T copy, F change) {
  change(copy);
  return copy;
}

// A row that holds a stacked fraction needs more room below it on pages that say so.
bool HoldsFraction(const char* utf8) { return std::strstr(utf8, "ﾀ") != nullptr; }

class AnswerPage {
 public:
  AnswerPage(LessonState& s, const AnswerLayout& layout) : s_(s), layout_(layout) {}

  void Run(const AnswerStep& step) {
    if (const auto* column = std::get_if<AnswerColumn>(&step.what)) {
      column_ = *column;
      // With labelXInA1 false, A1 keeps its value; Show still places labels at the column's own
      // labelX.
      if (column->labelXInA1) s_.A1 = column->labelX;
      s_.B1 = column->lineX;
      s_.B2 = column->top;
    } else if (const auto* problem = std::get_if<Worked>(&step.what)) {
      Show(*problem);
    } else if (const auto* box = std::get_if<EraseBox>(&step.what)) {
      Erase(s_, box->x1, box->y1, box->x2, box->y2);
    } else {
      RunPage(s_, {std::get<PageStep>(step.what)});
    }
  }

 private:
  void Show(const Worked& w) {
    const float gap = w.gap.value_or(layout_.labelGap);
    // The problem's setting wins even when it holds an empty inner optional, so QuestionAfterLabel
    // overrides a questionDx set in the layout.
    const std::optional<float> questionDx = w.questionDx.value_or(layout_.questionDx);
    Place question = At(column_.labelX, s_.B2 + gap);
    if (w.label) {
      Text(At(column_.labelX, s_.B2 + gap), layout_.labelColour, w.label, false);
      if (w.labelAlone) WaitForKey(s_);
      // PageText has just moved B2 to the label's row: with labelGap 90, top 20, lineX 94 and
      // questionDx 0, the label sits at y 110 and the question at (94, 110).
      question = questionDx ? At(s_.B1 + *questionDx, s_.B2) : On();
    }
    Text(question, w.question.colour.value_or(layout_.questionColour), w.question.text, w.question.tall);
    if (w.question.then.value_or(kWait) == kWait) WaitForKey(s_);
    for (size_t k = 0; k < w.lines.size(); ++k) {
      const AnswerLine& line = w.lines[k];
      const bool result = k + 1 == w.lines.size();
      Text(PlaceOf(line, result), line.colour.value_or(result ? layout_.resultColour : layout_.workColour), line.text,
           line.tall);
      // For the result this is always kGoOn, so only the problem's KeyAfter or the line's own Key
      // gives a key after it; a line's own then overrides everything.
      const Then layoutThen = !result && layout_.keyAfterEachLine ? kWait : kGoOn;
      if (line.then.value_or(result && w.keyAfter ? kWait : layoutThen) == kWait) WaitForKey(s_);
    }
  }

  Place PlaceOf(const AnswerLine& line, bool result) const {
    const bool onRow = line.where == AnswerLine::Where::kOnRow ||
                       (line.where == AnswerLine::Where::kLayout && result && layout_.resultOnRow);
    if (onRow) return On();
    // Read before Text updates the flag, so it describes the row above: with rowStep 80 the next
    // row lies at B2 + 80, unless that row held a fraction and fractionRowStep is positive.
    const float fractionStep = rowHoldsFraction_ && layout_.fractionRowStep > 0 ? layout_.fractionRowStep : layout_.rowStep;
    return At(s_.B1 + line.indent, s_.B2 + line.step.value_or(fractionStep));
  }

  void Text(Place place, float colour, const char* utf8, bool tall) {
    // A text continuing its row keeps an earlier fraction on that row; any other text sets the
    // flag from its own characters alone.
    rowHoldsFraction_ = (place.on && rowHoldsFraction_) || HoldsFraction(utf8);
    if (tall) s_.U = 1;
    PageText(s_, place, colour, utf8);
  }

  LessonState& s_;
  const AnswerLayout& layout_;
  AnswerColumn column_;
  bool rowHoldsFraction_ = false;
};

}  // namespace

AnswerLine AnswerLine::Step(float dy) const {
  // Step and Indent both force a new row, so either one undoes an earlier OnRow on the same line.
  return With(*this, [&](AnswerLine& l) { l.where = Where::kNewRow, l.step = dy; });
}
AnswerLine AnswerLine::Indent(float dx) const {
  return With(*this, [&](AnswerLine& l) { l.where = Where::kNewRow, l.indent = dx; });
}
AnswerLine AnswerLine::Colour(float c) const {
  return With(*this, [&](AnswerLine& l) { l.colour = c; });
}
AnswerLine AnswerLine::Tall() const {
  return With(*this, [](AnswerLine& l) { l.tall = true; });
}
AnswerLine AnswerLine::Key() const {
  return With(*this, [](AnswerLine& l) { l.then = kWait; });
}
AnswerLine AnswerLine::NoKey() const {
  return With(*this, [](AnswerLine& l) { l.then = kGoOn; });
}

AnswerLine Row(const char* utf8) {
  return With(AnswerLine(utf8), [](AnswerLine& l) { l.where = AnswerLine::Where::kNewRow; });
}
AnswerLine OnRow(const char* utf8) {
  return With(AnswerLine(utf8), [](AnswerLine& l) { l.where = AnswerLine::Where::kOnRow; });
}
AnswerLine Tall(const char* utf8) { return Row(utf8).Tall(); }

Worked::Worked(AnswerLine question, std::vector<AnswerLine> lines)
    : Worked(nullptr, std::move(question), std::move(lines)) {}
Worked::Worked(const char* label, AnswerLine question, std::vector<AnswerLine> lines)
    : label(label), question(std::move(question)), lines(std::move(lines)) {}

Worked Worked::Gap(float dy) const {
  return With(*this, [&](Worked& w) { w.gap = dy; });
}
Worked Worked::LabelAlone() const {
  return With(*this, [](Worked& w) { w.labelAlone = true; });
}
Worked Worked::QuestionAt(float dx) const {
  return With(*this, [&](Worked& w) { w.questionDx = std::optional<float>(dx); });
}
Worked Worked::QuestionAfterLabel() const {
  // Stores a set outer optional that holds nothing, which Show reads as "follow the label"
  // whatever the layout says.
  return With(*this, [](Worked& w) { w.questionDx = std::optional<float>(); });
}
Worked Worked::KeyAfter() const {
  return With(*this, [](Worked& w) { w.keyAfter = true; });
}

void RunWorkedAnswers(LessonState& s, const AnswerLayout& layout, std::initializer_list<AnswerStep> steps) {
  AnswerPage page(s, layout);
  for (const AnswerStep& step : steps) page.Run(step);
}
