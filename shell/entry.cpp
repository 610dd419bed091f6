#include "shell/entry.h"

#include <cmath>

#include "platform/numbers.h"
#include "platform/text.h"
#include "shell/plain_text.h"

using pf::J;

void ReadNumberEntry(SharedState& s) {
  s.TATE = s.Y5;
  s.ZX = s.Y6;
  s.DS2_s.clear();
  s.YMOTO = 0;
  s.DSM1 = s.TATE - 48;
  s.DSM2 = s.ZX;
  s.KKAI_s = J("入力");
  DrawPlainText(s);
  ReadEntryKeys(s);
  // Label, typed characters and cursor go.
  s.rt->Fill(s.Y5 - 48, s.Y6 - 8, s.Y5 - 48 + 240, s.Y6 - 8 + 30, 15, 15);
}

namespace {
void Cursor(SharedState& s, int colour) { s.rt->Circle(s.TATE + 8, s.ZX + 8, 4, colour, true); }
}  // namespace

void ReadEntryKeys(SharedState& s) {
  for (;;) {
    s.rt->Service();
    Cursor(s, 5);
    s.I_s = s.rt->Inkey();
    if (s.I_s.empty()) {
      Cursor(s, 15);
      continue;
    }
    const char key = s.I_s[0];
    // A full field is cleared by whatever key comes next; that key is used up.
    if (key == pf::kKeyBackspace || key == pf::kKeyDelete || pf::KLen(s.DS2_s) > kMaxEntryLength) {
      s.rt->Fill(s.Y5, s.Y6 - 8, s.Y5 + 192, s.Y6 - 8 + 30, 15, 15);
      s.DS2_s.clear();
      s.TATE = s.Y5;
      s.ZX = s.Y6;
      s.I_s.clear();
      continue;
    }
    if (key == pf::kKeyEnter) {
      Cursor(s, 15);
      return;
    }
    // The minus sign, the point, the slash and the digits lie together from "-" to "9".
    if (key >= '-' && key <= '9') {
      Cursor(s, 15);
      s.YMOTO = 5;
      s.A_s = s.I_s;
      s.DSM1 = s.TATE;
      s.DSM2 = s.ZX;
      DrawGlyphs(s);
      s.TATE = s.DS4;
      s.DS2_s += s.I_s;
    }
  }
}

void EvaluateEntry(SharedState& s) {
  s.N1 = static_cast<float>(pf::KLen(s.DS2_s));
  s.SOSU = static_cast<float>(pf::KInstr(s.DS2_s, "/"));
  if (s.SOSU == 0) {
    s.AINP = pf::Val(s.DS2_s);
    return;
  }
  s.A_s = pf::KLeft(s.DS2_s, static_cast<int>(s.SOSU) - 1);
  s.LT_s = pf::KRight(s.DS2_s, static_cast<int>(s.N1 - s.SOSU));
  // A fraction over zero ("3/0", a lone "/") counts as no number: the menus show themselves
  // again and a drill gives a fresh example, instead of a dead end on the error screen.
  const float denominator = pf::Val(s.LT_s);
  const float value = denominator == 0 ? 0.0f : pf::Val(s.A_s) / denominator;
  s.AINP = std::isfinite(value) ? value : 0.0f;
}
