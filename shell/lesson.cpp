#include "shell/lesson.h"

#include "platform/numbers.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "render/rich_text.h"
#include "shell/dialogue.h"
#include "shell/plain_text.h"

float PageText(LessonState& s, Place place, float colour, const std::string& cp932) {
  s.KKAI_s = cp932;
  s.DSM1 = place.on ? s.YI1 + place.x : place.x;
  s.DSM2 = place.on ? s.B2 : place.y;
  s.YMOTO = colour;
  DrawRichText(s);
  s.YI1 = s.DSM1;
  s.B2 = s.DSM2;
  return s.YI1;
}

float PageText(LessonState& s, Place place, float colour, const char* utf8) {
  return PageText(s, place, colour, pf::J(utf8));
}

void RunPage(LessonState& s, std::initializer_list<PageStep> steps) {
  for (const PageStep& step : steps) {
    if (step.action)
      step.action();
    else
      PageText(s, step.place, step.colour, step.text);
    if (step.then == Then::kWait) WaitForKey(s);
  }
}

void Erase(SharedState& s, float x1, float y1, float x2, float y2) { s.rt->Fill(x1, y1, x2, y2, 15, 15); }

void ErasePage(SharedState& s) { Erase(s, 0, 0, 1760, 1300); }

void ShowAimsPage(LessonState& s, std::initializer_list<const char*> goals) {
  s.B1 = 44;
  PageText(s, At(s.B1, 240), 3, "<めあて>");
  for (const char* goal : goals) PageText(s, At(s.B1 + 32, s.B2 + 65), 0, goal);
}

void RunDrill(SharedState& s, const std::function<void()>& pass) {
  s.AINP = 3;
  while (s.AINP != 1) {
    pass();
    AskNextStep(s);
  }
}

void DrawSignedOperand(SharedState& s, int k, float largest) {
  s.T_a(k) = pf::Int(s.rt->Rnd() * largest + 1);
  const float coin = pf::Int(s.rt->Rnd() * 2 + 1);
  if (coin == 1) s.T_a(k) = -s.T_a(k);
}

void SignOperandTexts(SharedState& s, std::initializer_list<int> ks) {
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

void RunArrowKeyFigure(SharedState& s, const ArrowKeyFigure& f) {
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
      if (point > f.high || point < f.low) point = f.outsideGoesTo.value_or(from);
    }
    if (f.redraw && (key != pf::kKeyEnter || f.redrawOnEnter)) f.redraw();
    if (key == pf::kKeyEnter && (!f.takesEnter || f.takesEnter())) return;
  }
}
