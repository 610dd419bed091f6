#include "shell/dialogue.h"

#include <cmath>

#include "platform/text.h"
#include "shell/entry.h"
#include "shell/plain_text.h"

using pf::J;

namespace {

// Erases a rectangle with the background, border and fill.
void Erase(SharedState& s, float x1, float y1, float x2, float y2) { s.rt->Fill(x1, y1, x2, y2, 15, 15); }

// The boxed prompts: the box (border 13) first, then the text in colour 9 on it.
void DrawPromptBox(SharedState& s, float x1, float y1, float x2, float y2, int fill, float textX, float textY) {
  s.rt->Fill(x1, y1, x2, y2, 13, fill);
  s.YMOTO = 9;
  s.DSM1 = textX;
  s.DSM2 = textY;
  DrawPlainText(s);
}

// Polls until a key comes; keys typed ahead are taken in order.
void ReadAnyKey(SharedState& s) {
  do {
    s.rt->Service();
    s.I_s = s.rt->Inkey();
  } while (s.I_s.empty());
}

// Keeps the caller's text colour and pen width for the two waits that give them back.
void SaveColourAndWidth(SharedState& s, float width) {
  s.Y10 = s.YMOTO;
  s.KAI = s.rt->GetDrawWidth();
  s.rt->SetDrawWidth(width);
}
void RestoreColourAndWidth(SharedState& s) {
  s.YMOTO = s.Y10;
  s.rt->SetDrawWidth(s.KAI);
}

}  // namespace

void WaitForKey(SharedState& s) {
  SaveColourAndWidth(s, 3);
  s.KKAI_s = J("何かキーを押して下さい。");
  DrawPromptBox(s, 96, 657, 400, 693, 4, 128, 666);
  ReadAnyKey(s);
  // The box and the strip to its left; the rest of the bar stays.
  Erase(s, 0, 657, 400, 693);
  RestoreColourAndWidth(s);
}

void PromptForKey(SharedState& s) {
  SaveColourAndWidth(s, 3);
  DrawPromptBox(s, 16, 657, 496, 693, 4, 48, 666);
  ReadAnyKey(s);
  EraseItemMenuBar(s);
  RestoreColourAndWidth(s);
}

void AskNextStep(SharedState& s) {
  s.KAI = s.rt->GetDrawWidth();
  s.rt->SetDrawWidth(2);
  s.KKAI_s = J("次のステップは１を入力。");
  DrawPromptBox(s, 96, 639, 400, 675, 12, 128, 648);
  ReadNumberEntry(s);
  EvaluateEntry(s);
  Erase(s, s.Y5 - 48, s.Y6 - 9, s.Y5 - 48 + 160, s.Y6 - 9 + 27);
  Erase(s, 96, 639, 400, 675);
  // The text colour stays as the entry left it (0, or 5 once a character was echoed).
  s.rt->SetDrawWidth(s.KAI);
}

void AskItemNumber(SharedState& s) {
  s.YMOTO = 0;
  s.DSM1 = 16;
  s.DSM2 = 666;
  DrawPlainText(s);
  ReadNumberEntry(s);
  EvaluateEntry(s);
}

void EraseItemMenuBar(SharedState& s) { Erase(s, 0, 657, 992, 720); }

void ClearWorkArea(SharedState& s) { Erase(s, 0, 54, 1440, 900); }

void EraseBesideEntryField(SharedState& s) {
  s.DSM1 = s.Y5 + 80;
  s.DSM2 = s.Y6 - 72;
  Erase(s, s.DSM1, s.DSM2, s.DSM1 + 1440, s.DSM2 + 90);
}

void RunItemMenu(SharedState& s, const char* line, float& choice, int count, const std::function<void(int)>& item) {
  for (;;) {
    s.KKAI_s = J(line);
    AskItemNumber(s);
    choice = s.AINP;
    s.AINP = 10;
    EraseItemMenuBar(s);
    if (choice < 1 || choice > static_cast<float>(count)) continue;
    // A fractional choice in range is floored, so it always names an item in range.
    const int k = static_cast<int>(std::floor(choice));
    if (k == count) return;
    item(k);
  }
}
