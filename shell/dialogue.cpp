#include "shell/dialogue.h"

// Placeholder bodies until the dialogue lands.
void WaitForKey(SharedState& s) {
  do s.rt->Service();
  while ((s.I_s = s.rt->Inkey()).empty());
}
void PromptForKey(SharedState& s) { WaitForKey(s); }
void AskNextStep(SharedState& s) { WaitForKey(s); s.AINP = 1; }
void AskItemNumber(SharedState& s) { WaitForKey(s); s.AINP = static_cast<float>(s.I_s[0] - '0'); }
void EraseItemMenuBar(SharedState&) {}
void ClearWorkArea(SharedState& s) { s.rt->Fill(0, 54, 1440, 900, 15, 15); }
void EraseBesideEntryField(SharedState&) {}

void RunItemMenu(SharedState& s, const char*, float& choice, int count, const std::function<void(int)>& item) {
  for (;;) {
    AskItemNumber(s);
    choice = s.AINP;
    s.AINP = 10;
    if (choice < 1 || choice > count) continue;
    if (choice == count) return;
    item(static_cast<int>(choice));
  }
}
