#include "shell/menu.h"

void ShowEmptyPage(SharedState& s) {
  s.rt->Text(44, 20, 2, 2, 0, s.II1_s);
  for (;;) {
    s.rt->Service();
    s.I_s = s.rt->Inkey();
  }
}
