#pragma once
// The shapes that lesson pages repeat, run from short tables: texts placed at a position or
// continuing the current line, key waits between them, underline marks, erases, the aims page of a
// unit, the drill loop with its next-step prompt, signed operands as drills show them, the three
// stacked drills on two signed numbers, the arrow-key loop of the interactive figures, and (in
// shell/worked_answers.h, included at the end) the pages of worked answers. Every helper sets the
// globals that the shared routines read, so code that runs afterwards finds them as the routines
// left them.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "shell/shared_state.h"

// The layout globals of the lesson pages, kept by every program whose lessons use these helpers.
struct LessonState : SharedState {
  using SharedState::SharedState;
  float B1 = 0;   // left x of the page's lines
  float B2 = 0;   // y of the current line (top of its glyph cells)
  float YI1 = 0;  // x at which the current line goes on: the end of the last text
  float A1 = 0;   // a second margin: the x of a column's labels or of a drill's title line
  // The three-band drills: the sign of the pair's result ("+" or "-"), and the top-left corner of
  // the answer cell, kept over the key wait (which moves the text position). Orvane's addition
  // number line also keeps its second move's left x in HENK2.
  std::string A21_s;
  float HENK2 = 0;
  float HENK3 = 0;
};

// ---- page steps

// Where a text starts: At(x, y) opens a line there; On(dx) continues the current line dx units
// after the end of the last text (On() directly after it), at the line's y; On(dx, dy) dy below
// the line's y (a reduced numerator above a struck-out one, its denominator below).
struct Place {
  bool on;
  float x;
  float y;
};
constexpr Place At(float x, float y) { return {false, x, y}; }
constexpr Place On(float dx = 0, float dy = 0) { return {true, dx, dy}; }

// Whether a key wait follows a step.
enum class Then { kGoOn, kWait };
inline constexpr Then kGoOn = Then::kGoOn;
inline constexpr Then kWait = Then::kWait;

// One text of a page: rich text at `place` in `colour`; afterwards YI1 is the x after the text and
// B2 its line's y. Returns YI1.
float PageText(LessonState& s, Place place, float colour, const std::string& cp932);
float PageText(LessonState& s, Place place, float colour, const char* utf8);

// An underline under a stretch of a line already on the page, showing which terms a step of the
// working moves or groups: from x1 to x2 at y. A page records it while it draws the line (a text
// step's StartsMark / EndsMark / Marks) and draws it later, on a step of its own (MarkStep), e.g.
//   UnderlineMark a;
//   RunPage(s, {{At(44, 93), 3, "①"}, PageStep{On(), 0, "(+3)+(-9)"}.Marks(a), {On(), 0, "+(+7)"},
//               ...,
//               {At(396, 393), 7, "①は、", kWait}, MarkStep(s, a, 7, kWait), {On(), 7, "前から順番に…"}});
// A mark may start on one text and end on a later one (StartsMark on the first, EndsMark on the
// last). Drawing a mark moves no pen position: the words after it continue the words before it.
struct UnderlineMark {
  float x1 = 0;
  float x2 = 0;
  float y = 0;
};

// One step of a page: a text, or an action (a figure, an erase, a setting), then a key wait or not.
struct PageStep {
  PageStep(Place place, float colour, const char* utf8, Then then = kGoOn)
      : place(place), colour(colour), text(utf8), then(then) {}
  // A text made while the page runs (a drill's numbers), already CP932.
  PageStep(Place place, float colour, std::string cp932, Then then = kGoOn)
      : place(place), colour(colour), bytes(std::move(cp932)), then(then) {}
  PageStep(std::function<void()> action, Then then = kGoOn) : action(std::move(action)), then(then) {}

  // A text step that records marks: `m` starts at the pen x before the text (the x it is drawn
  // at), `below` units under the top of its line; `m` ends at the x after the text.
  PageStep StartsMark(UnderlineMark& m, float below = 50) const;
  PageStep EndsMark(UnderlineMark& m) const;
  PageStep Marks(UnderlineMark& m, float below = 50) const { return StartsMark(m, below).EndsMark(m); }

  Place place{};
  float colour = 0;
  const char* text = nullptr;
  std::string bytes;  // the text when `text` is null
  bool aside = false;
  std::function<void()> action;
  Then then;
  UnderlineMark* startsMark = nullptr;
  float markBelow = 50;
  UnderlineMark* endsMark = nullptr;
};

// Runs the steps in order.
void RunPage(LessonState& s, std::initializer_list<PageStep> steps);

// A text beside the working, such as a step heading in a column of its own: drawn as a text step,
// but the working line it interrupts goes on where it ended (YI1 and B2 are left as they were), so
// an On() step after it continues that line.
PageStep Aside(Place place, float colour, const char* utf8, Then then = kGoOn);

// Draws a recorded mark: a line from (x1, y) to (x2, y) in `colour` after setting the pen width to
// 8, which it leaves so (the page's later texts and key waits keep it).
void DrawMark(LessonState& s, const UnderlineMark& m, float colour);
// DrawMark as a step of a page (the mark is read when the step runs).
PageStep MarkStep(LessonState& s, const UnderlineMark& m, float colour, Then then = kGoOn);

// Erases the box (x1,y1)-(x2,y2): filled with the background colour 15, border 15.
void Erase(SharedState& s, float x1, float y1, float x2, float y2);
// Erases the whole page, the strip above the work area included: (0,0)-(1760,1300).
void ErasePage(SharedState& s);

// ---- the aims page of a unit

// "<めあて>" in colour 3 at (44,240), then each goal line in colour 0 at x `goalX`, the first at
// y 305 and each further one `lineStep` below the one before (some units indent their goals or
// set them closer). Erases nothing and waits for no key; leaves B1 44, B2 the last line's y and
// YI1 the end of its text.
void ShowAimsPage(LessonState& s, std::initializer_list<const char*> goals, float goalX = 76, float lineStep = 65);

// ---- drills

// The loop of a drill: the typed value AINP is set to 3 and a pass runs while it is not exactly 1;
// every pass ends with the next-step prompt (AskNextStep), which leaves the new value in AINP.
void RunDrill(SharedState& s, const std::function<void()>& pass);

// A random operand of a drill: T(k) = a whole number from 1 to `largest`, negated when the sign
// coin XW (1 or 2, left for whoever reads it) comes up 1. Two random numbers: the size, then the
// coin.
void DrawSignedOperand(SharedState& s, int k, float largest = 9);
// After FormatNumberArrays: "+" in front of A1$(k) for each k whose T(k) is positive, so that every
// operand text carries its sign (+3, -5).
void SignOperandTexts(SharedState& s, std::initializer_list<int> ks);
// An operand in brackets, as sums and products show it: "(" + text + ")".
std::string Bracketed(const std::string& cp932);
// The text of a value with its sign: "+8", "-2", "0" (blanks removed with RemoveSpaces, so A$ is
// left holding it).
std::string SignedNumberText(SharedState& s, float v);

// ---- the three-band drills on two signed numbers

// Draws a pair for the drills: T(1), T(2) signed operands from 1 to 9 (DrawSignedOperand);
// `combine` makes T(3) from them (and may change T(2) first); then T(4) = |T(3)|,
// FormatNumberArrays, A21$ the sign of T(3) and a "+" in front of the positive operand texts.
void DrawSignedPair(LessonState& s, void (*combine)(LessonState&));

// How a program's three drills differ; everything else is one layout. The drills ask for the
// sign of the result, its absolute value and the result itself, each in its own band (tops 18,
// 178, 338) that a pass erases before drawing: a heading at (88, top), the question
// "(a)<op>(b)=" (a and b the operand entries of A1$) 80 below at x B1 + 176, an answer cell 46 high filled 13 with its text in colour 5.
// Drill 1 leaves a blank 44-wide cell for the sign and shows A1$(4) after it; drill 2 shows A21$
// after the "=" and a blank 88-wide cell for A1$(4); the key fills in the cell. Drill 3 shows
// nothing before the key.
struct ThreeBandDrills {
  const char* op;          // the operator between the brackets, as FormulaMarkup
  float border;            // the answer cell's border colour
  float signCellGap;       // drill 1: from the "=" to the sign's cell
  float afterSignCellGap;  // drill 1: from the sign's cell to the absolute value
  float valueCellGap;      // drill 2: from the shown sign to the absolute value's cell
  void (*drawPair)(LessonState&);      // a new pair at the start of every pass
  void (*revealResult)(LessonState&);  // drill 3's answer after the key, after the "="
  // The operands the question shows, as entries of A1$ (a quotient drill shows the dividend
  // A1$(3) before the divisor A1$(2)).
  int leftOperand = 1;
  int rightOperand = 2;
};

// Runs drill 1, 2 and 3, each until the pupil types 1 at the next-step prompt (RunDrill).
void RunThreeBandDrills(LessonState& s, const ThreeBandDrills& drills);

// ---- the arrow-key loop of the interactive figures

// One search with the arrow keys: before every key the hint `prompt` (CP932) is shown with
// PromptForKey. The right arrow moves *point by +step, the left arrow by -step; a move past `low`
// or `high` is taken back, or sends the point to `outsideGoesTo` when that is set. Keys other
// than the two arrows and Enter only show the hint again. After an arrow key (and after Enter when
// `redrawOnEnter`) `redraw` draws the figure. Enter ends the loop where `takesEnter` holds (always
// when it is empty) and is otherwise refused without a message. `beforeKey`, when set, draws
// before every hint.
struct ArrowKeyFigure {
  std::string prompt;
  float* point = nullptr;
  float step = 0;
  float low = 0;
  float high = 0;
  std::optional<float> outsideGoesTo;
  std::function<void()> redraw;
  std::function<bool()> takesEnter;
  std::function<void()> beforeKey;
  bool redrawOnEnter = true;
};
void RunArrowKeyFigure(SharedState& s, const ArrowKeyFigure& figure);

// The worked-answer pages, run from tables.
#include "shell/worked_answers.h"
