/*
 * Runs lesson pages from tables of steps: texts, actions, key waits and underline marks. It also
 * holds the aims page, the drill loop, signed drill operands, the three-band drills and the
 * arrow-key figure loop. The pen position of a page lives in YI1 (the x after the last text) and
 * B2 (its line's y). PageText moves both after every draw, so an On() place continues from them.
 * Marks are recorded by pointer while texts draw and are read later by a MarkStep, so a mark must
 * outlive the page that uses it.
 */
#include "shell/lesson.h"

#include <cmath>

#include "platform/numbers.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "render/rich_text.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/number_texts.h"
#include "shell/plain_text.h"

// An On place is an offset from YI1/B2; for example, YI1 300 with On(20) draws at x 320.
// Afterwards the DSM1/DSM2 that DrawRichText leaves become the new YI1/B2.
float PageText(LessonState& s, Place place, float colour, const std::string& cp932) {
  s.KKAI_s = cp932;
  s.DSM1 = place.on ? s.YI1 + place.x : place.x;
  s.DSM2 = place.on ? s.B2 + place.y : place.y;
  s.YMOTO = colour;
  DrawRichText(s);
  s.YI1 = s.DSM1;
  s.B2 = s.DSM2;
  return s.YI1;
}

float PageText(LessonState& s, Place place, float colour, const char* utf8) {
  return PageText(s, place, colour, pf::J(utf8));
}

// Returns a copy holding a pointer to `m`; the mark itself is filled in only when RunPage runs the
// step.
PageStep PageStep::StartsMark(UnderlineMark& m, float below) const {
  PageStep step = *this;
  step.startsMark = &m;
  step.markBelow = below;
  return step;
}

PageStep PageStep::EndsMark(UnderlineMark& m) const {
  PageStep step = *this;
  step.endsMark = &m;
  return step;
}

void RunPage(LessonState& s, std::initializer_list<PageStep> steps) {
  for (const PageStep& step : steps) {
    if (step.action) {
      step.action();
    } else {
      if (step.startsMark) {
        // The start uses the same formula as PageText, so x1 is the x the text is drawn at, taken
        // before the draw moves YI1.
        step.startsMark->x1 = step.place.on ? s.YI1 + step.place.x : step.place.x;
        step.startsMark->y = (step.place.on ? s.B2 + step.place.y : step.place.y) + step.markBelow;
      }
      // Saved before the draw so that an aside can put the line back. The mark's x2 is still taken
      // from the aside's own end.
      const float lineEnd = s.YI1, lineY = s.B2;
      if (step.text) PageText(s, step.place, step.colour, step.text);
      else PageText(s, step.place, step.colour, step.bytes);
      if (step.endsMark) step.endsMark->x2 = s.YI1;
      if (step.aside) {
        s.YI1 = lineEnd;
        s.B2 = lineY;
      }
    }
    // A wait follows either kind of step, an action as well as a text.
    if (step.then == Then::kWait) WaitForKey(s);
  }
}

PageStep Aside(Place place, float colour, const char* utf8, Then then) {
  PageStep step(place, colour, utf8, then);
  step.aside = true;
  return step;
}

void DrawMark(LessonState& s, const UnderlineMark& m, float colour) {
  s.rt->SetDrawWidth(8);
  s.rt->Line(m.x1, m.y, m.x2, m.y, static_cast<int>(colour));
}

PageStep MarkStep(LessonState& s, const UnderlineMark& m, float colour, Then then) {
  // The lambda captures `s` and `m` by reference, so the mark's coordinates are read when the step
  // runs, after earlier steps have recorded them.
  return PageStep([&s, &m, colour] { DrawMark(s, m, colour); }, then);
}

void Erase(SharedState& s, float x1, float y1, float x2, float y2) { s.rt->Fill(x1, y1, x2, y2, 15, 15); }

void ErasePage(SharedState& s) { Erase(s, 0, 0, 1760, 1300); }

void ShowAimsPage(LessonState& s, std::initializer_list<const char*> goals, float goalX, float lineStep) {
  // B1 is set first because the heading is placed at At(s.B1, 240). The first goal goes 65 below
  // the heading's line (y 305), and each later goal lineStep below the previous B2.
  s.B1 = 44;
  PageText(s, At(s.B1, 240), 3, "<めあて>");
  float step = 65;
  for (const char* goal : goals) {
    PageText(s, At(goalX, s.B2 + step), 0, goal);
    step = lineStep;
  }
}

void RunDrill(SharedState& s, const std::function<void()>& pass) {
  // The 3 forces at least one pass. Any typed value other than exactly 1, such as the 0 of an
  // empty entry, runs another pass.
  s.AINP = 3;
  while (s.AINP != 1) {
    pass();
    AskNextStep(s);
  }
}

void DrawSignedOperand(SharedState& s, int k, float largest) {
  // Rnd is read twice, in this order. With a first Rnd of 0.5 and largest 9 the size is Int(5.5) =
  // 5. The coin is Int(Rnd * 2 + 1).
  s.T_a(k) = pf::Int(s.rt->Rnd() * largest + 1);
  s.XW = pf::Int(s.rt->Rnd() * 2 + 1);
  if (s.XW == 1) s.T_a(k) = -s.T_a(k);
}

void SignOperandTexts(SharedState& s, std::initializer_list<int> ks) {
  // Only a positive value gains a "+"; a zero text or a negative text is left as it is.
  for (int k : ks)
    if (s.T_a(k) > 0) s.A1_sa(k) = "+" + s.A1_sa(k);
}

std::string Bracketed(const std::string& cp932) { return "(" + cp932 + ")"; }

std::string SignedNumberText(SharedState& s, float v) {
  s.A_s = pf::Str(v);
  RemoveSpaces(s);
  if (v > 0) s.A_s = "+" + s.A_s;
  return s.A_s;
}

void DrawSignedPair(LessonState& s, void (*combine)(LessonState&)) {
  DrawSignedOperand(s, 1);
  DrawSignedOperand(s, 2);
  combine(s);
  // T(4) is taken after `combine`, so it is the size of the result. FormatNumberArrays must run
  // before SignOperandTexts, which prepends to the texts it makes.
  s.T_a(4) = std::fabs(s.T_a(3));
  FormatNumberArrays(s);
  s.A21_s = s.T_a(3) > 0 ? "+" : "-";
  SignOperandTexts(s, {1, 2});
}

namespace {

enum class Asked { kSign, kAbsoluteValue, kResult };

struct DrillBand {
  Asked asked;
  const char* heading;
  float top;  // the heading's y; the question stands 80 below
  float eraseTop;
  float eraseBottom;  // drill 1 clears the page up to x 1320; the others their own band
};

// Drill 1 erases from y 0 to 1300; drills 2 and 3 erase only from their top to 240 below it.
const DrillBand kDrillBands[] = {
    {Asked::kSign, "問①　符号をいいなさい。", 18, 0, 1300},
    {Asked::kAbsoluteValue, "問②　絶対値をいいなさい。", 178, 178, 418},
    {Asked::kResult, "問③　次の計算をしなさい。", 338, 338, 578},
};

// The answer cell at (HENK2, HENK3); the line goes on after it.
void AnswerCell(LessonState& s, const ThreeBandDrills& d, float width, const std::string& text) {
  Cell(s, s.HENK2, s.HENK3, {width, 46, d.border, 13, 5}, text);
  // The line continues after the cell: its DSM1/DSM2 become YI1/B2.
  s.YI1 = s.DSM1;
  s.B2 = s.DSM2;
}

// The blank cell `gap` after the end of the line, its corner kept for the reveal after the key.
void BlankCell(LessonState& s, const ThreeBandDrills& d, float gap, float width) {
  // The corner is kept in HENK2/HENK3 because the key wait moves DSM1/DSM2. AnswerCell then
  // redraws the same place with the answer filled in.
  s.HENK2 = s.YI1 + gap;
  s.HENK3 = s.B2;
  AnswerCell(s, d, width, "");
}

void DrillPass(LessonState& s, const ThreeBandDrills& d, const DrillBand& band) {
  // A new pair is drawn before the erase, so every pass shows fresh numbers. B1 is reset because
  // the question stands at x B1 + 176.
  d.drawPair(s);
  s.B1 = 44;
  Erase(s, 0, band.eraseTop, 1320, band.eraseBottom);
  PageText(s, At(88, band.top), 0, band.heading);
  PageText(s, At(s.B1 + 176, s.B2 + 80), 0, Bracketed(s.A1_sa(d.leftOperand)) + d.op + Bracketed(s.A1_sa(d.rightOperand)) + "=");
  switch (band.asked) {
    case Asked::kSign:
      BlankCell(s, d, d.signCellGap, 44);
      PageText(s, On(d.afterSignCellGap), 3, s.A1_sa(4));
      WaitForKey(s);
      AnswerCell(s, d, 44, s.A21_s);
      break;
    case Asked::kAbsoluteValue:
      PageText(s, On(), 3, s.A21_s);
      BlankCell(s, d, d.valueCellGap, 88);
      WaitForKey(s);
      AnswerCell(s, d, 88, s.A1_sa(4));
      break;
    case Asked::kResult:
      WaitForKey(s);
      d.revealResult(s);
      break;
  }
}

}  // namespace

void RunThreeBandDrills(LessonState& s, const ThreeBandDrills& drills) {
  // The bands run in table order, and each repeats until 1 is typed.
  for (const DrillBand& band : kDrillBands) RunDrill(s, [&] { DrillPass(s, drills, band); });
}

void RunArrowKeyFigure(SharedState& s, const ArrowKeyFigure& f) {
  // The point is changed through the pointer, so the caller keeps its final value.
  float& point = *f.point;
  for (;;) {
    if (f.beforeKey) f.beforeKey();
    s.KKAI_s = f.prompt;
    PromptForKey(s);
    const char key = s.I_s.empty() ? 0 : s.I_s[0];
    if (key != pf::kKeyEnter && key != pf::kKeyRight && key != pf::kKeyLeft) continue;
    if (key != pf::kKeyEnter) {
      const float from = point;
      point += key == pf::kKeyRight ? f.step : -f.step;
      // A move outside low..high goes back to the value before the move, unless outsideGoesTo
      // names a place to send it.
      if (point > f.high || point < f.low) point = f.outsideGoesTo.value_or(from);
    }
    if (f.redraw && (key != pf::kKeyEnter || f.redrawOnEnter)) f.redraw();
    if (key == pf::kKeyEnter && (!f.takesEnter || f.takesEnter())) return;
  }
}
