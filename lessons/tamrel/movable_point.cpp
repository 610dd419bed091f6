// The movable point of unit 3's items 1 and 2: the pupil moves a point along a number line with
// the arrow keys and takes it with Enter anywhere; the lesson writes the chosen point's value above
// it, and a target once hit exactly stays marked in every later picture.
#include <cmath>

#include "lessons/tamrel/number_order.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "shell/plain_text.h"

namespace {

// The four targets: 2 and 3.5 show on both lines, -2 and -3.5 only on the signed line.
struct Target {
  float value;
  const char* halfLabel;
  const char* signedLabel;
};
const Target kTargets[] = {{2, "2", "+2"}, {3.5f, "3.5", "+3.5"}, {-2, nullptr, "-2"}, {-3.5f, nullptr, "-3.5"}};

// Target k at its recorded value (30 puts it beyond the page's right edge): a disc and its label.
void DrawTargetMark(TamrelState& s, int k, const std::string& label) {
  s.GY3_a(k) = LineX(s, s.GX3_a(k));
  PointAt(s, s.GY3_a(k), 5);
  LabelCentredOn(s, s.GY3_a(k), s.t0014_a(31) - 90, 5, label);
}

void DrawHalfLineTargets(TamrelState& s) {
  for (int k = 1; k <= 2; ++k) DrawTargetMark(s, k, pf::J(kTargets[k - 1].halfLabel));
}

void DrawSignedLineTargets(TamrelState& s) {
  for (int k = 1; k <= 4; ++k) DrawTargetMark(s, k, pf::J(kTargets[k - 1].signedLabel));
}

// The band of a line from `left` to 60 beyond 7, from the labels above it to those below.
void EraseBand(TamrelState& s, float left, float above) {
  const float y = s.t0014_a(31);
  Erase(s, left, y - above, s.GY5_a(33) + 60, y + 80);
}

// One search: the targets and the movable point before every key; an arrow key erases the band
// from `low` - 60 and draws the line again; Enter is taken anywhere and leaves the picture as it is.
void RunPointLoop(TamrelState& s, const char* prompt, float low, void (*drawLine)(TamrelState&),
                  const std::function<void()>& drawTargets) {
  ArrowKeyFigure f;
  f.prompt = pf::J(prompt);
  f.point = &s.GY5_a(1);
  f.step = 40;
  f.low = low;
  f.high = s.GY5_a(33);
  f.outsideGoesTo = s.GY5_a(32);
  f.beforeKey = [&] {
    drawTargets();
    PointAt(s, s.GY5_a(1), 9, 20);
  };
  f.redraw = [&] {
    EraseBand(s, low - 60, 90);
    drawLine(s);
  };
  f.redrawOnEnter = false;
  RunArrowKeyFigure(s, f);
}

const char* const kChoosePrompt = "点を ←→で動かす。Enterキーで確定";

// The magnitude of a value as the pupil reads it: ".5" becomes "0.5".
std::string MagnitudeText(TamrelState& s, float v) {
  s.A_s = pf::Str(std::fabs(v));
  RemoveSpaces(s);
  if (std::fabs(v) > 0 && std::fabs(v) < 1) s.A_s = "0" + s.A_s;
  return s.A_s;
}

// The chosen point on its line, redrawn from the erase of the whole band: the disc, the value in
// T(1) and its text in A1$(1) above it; then the targets, a target just hit among them.
void ShowPointValue(TamrelState& s, void (*drawLine)(TamrelState&), std::string (*valueText)(TamrelState&, float),
                    void (*record)(TamrelState&, float), void (*drawTargets)(TamrelState&)) {
  // From 90 above the line: the previous value's glyphs reach that high.
  EraseBand(s, s.GY5_a(31) - 60, 90);
  drawLine(s);
  PointAt(s, s.GY5_a(1), 5);
  const float v = (s.GY5_a(1) - s.GY5_a(32)) / 80;
  s.T_a(1) = v;
  s.A1_sa(1) = valueText(s, v);
  record(s, v);
  LabelCentredOn(s, s.GY5_a(1), s.t0014_a(31) - 90, 5, s.A1_sa(1));
  drawTargets(s);
}

// Only an exact hit of a line's own targets is recorded.
void RecordHalfLineTarget(TamrelState& s, float v) {
  if (v == 2)
    s.GX3_a(1) = 2;
  else if (v == 3.5f)
    s.GX3_a(2) = 3.5f;
}

void RecordSignedLineTarget(TamrelState& s, float v) {
  if (v == -2)
    s.GX3_a(3) = -2;
  else if (v == -3.5f)
    s.GX3_a(4) = -3.5f;
}

// The closing picture: the line with its targets set outright.
void ShowTargets(TamrelState& s, void (*drawLine)(TamrelState&), int first, void (*drawTargets)(TamrelState&)) {
  EraseBand(s, 20, 100);
  drawLine(s);
  for (int k = first; k < first + 2; ++k) s.GX3_a(k) = kTargets[k - 1].value;
  drawTargets(s);
}

}  // namespace

void MovePointOnHalfLine(TamrelState& s) {
  RunPointLoop(s, kChoosePrompt, s.GY5_a(32), DrawHalfNumberLine, [&] { DrawHalfLineTargets(s); });
}

void MovePointLeftOfZero(TamrelState& s) {
  RunPointLoop(s, kChoosePrompt, s.GY5_a(31), DrawHalfNumberLine, [&] {
    // The labels go through TITLE$(1..2); the next line drawing puts the tick labels back.
    for (int k = 1; k <= 2; ++k) s.TITLE_sa(k) = pf::J(kTargets[k - 1].halfLabel);
    for (int k = 1; k <= 2; ++k) DrawTargetMark(s, k, s.TITLE_sa(k));
  });
}

void MovePointOnSignedLine(TamrelState& s) {
  RunPointLoop(s, "点を ←→で動かす。Enterキーで終了", s.GY5_a(31), DrawSignedNumberLine,
               [&] { DrawSignedLineTargets(s); });
}

std::string HalfLineValueText(TamrelState& s, float v) { return (v < 0 ? "-" : "") + MagnitudeText(s, v); }

std::string SignedLineValueText(TamrelState& s, float v) {
  return (v > 0 ? "+" : v < 0 ? "-" : "") + MagnitudeText(s, v);
}

void ShowHalfLinePointValue(TamrelState& s) {
  ShowPointValue(s, DrawHalfNumberLine, HalfLineValueText, RecordHalfLineTarget, DrawHalfLineTargets);
}

void ShowSignedLinePointValue(TamrelState& s) {
  ShowPointValue(s, DrawSignedNumberLine, SignedLineValueText, RecordSignedLineTarget, DrawSignedLineTargets);
}

void ShowHalfLineTargets(TamrelState& s) { ShowTargets(s, DrawHalfNumberLine, 1, DrawHalfLineTargets); }

void ShowSignedLineTargets(TamrelState& s) { ShowTargets(s, DrawSignedNumberLine, 3, DrawSignedLineTargets); }
