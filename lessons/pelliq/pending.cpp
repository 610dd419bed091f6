/*
 * Input, drawing and number-text routines that the lessons call through SharedState's globals.
 * ReadNumberEntry gathers a typed number into DS2_s, and EvaluateEntry turns it into AINP. The
 * menu loop relies on that pair of routines to read the pupil's choice. The drawing routines read
 * their position and colours from fields the caller sets beforehand (DSM1, DSM2, X13, A_s and
 * others) and leave the next position there.
 */
#include "lessons/pelliq/pending.h"

#include <cmath>

#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "render/rich_text.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/plain_text.h"

using pf::J;

namespace pending {

void ReadNumberEntry(SharedState& s) {
  pf::Runtime& rt = *s.rt;
  s.DS2_s.clear();
  rt.Text(s.Y5 - 48, s.Y6, 1, 1, 0, J("入力"));
  for (;;) {
    rt.Service();
    s.I_s = rt.Inkey();
    if (s.I_s.empty()) continue;
    char k = s.I_s[0];
    if (k == pf::kKeyEnter) break;
    // Once ten characters are held, any key but Enter clears the entry, just as Backspace and
    // Delete do.
    if (k == pf::kKeyBackspace || k == pf::kKeyDelete || s.DS2_s.size() >= 10) {
      s.DS2_s.clear();
    } else if (k == '-' || k == '.' || k == '/' || (k >= '0' && k <= '9')) {
      s.DS2_s += k;
      rt.Text(s.Y5, s.Y6, 1, 1, 5, s.DS2_s);
    }
  }
  rt.Fill(s.Y5 - 48, s.Y6 - 8, s.Y5 + 192, s.Y6 + 22, 15, 15);
}

void EvaluateEntry(SharedState& s) {
  int slash = pf::Instr(s.DS2_s, "/");
  // Without a "/" the whole text is the value. With one, "-3/4" splits into "-3" and "4", and AINP
  // becomes -0.75.
  if (slash == 0) {
    s.AINP = pf::Val(s.DS2_s);
  } else {
    s.AINP = pf::Div(pf::Val(pf::Left(s.DS2_s, slash - 1)), pf::Val(pf::Mid(s.DS2_s, slash + 1)));
  }
}

void DrawTextCell(PelliqState& s) {
  float x = s.DSM1, y = s.DSM2;
  s.rt->Fill(x, y, x + s.TANI, y + s.X8, static_cast<int>(s.X13), static_cast<int>(s.X14));
  if (!s.A_s.empty()) {
    std::string text = s.A_s;
    MeasureRichText(s);
    // A text wider than the cell (N > TANI) starts at its left edge; a narrower one is centred,
    // e.g. N 100 in TANI 300 starts 100 in.
    float left = s.N > s.TANI ? x : x + (s.TANI - s.N) / 2;
    Say(s, left, y + pf::Int((s.X8 - 44) / 2), s.YMOTO, text);
  }
  s.DSM1 = x + s.TANI;
  s.DSM2 = y;
}

void DrawCompactText(SharedState& s) {
  s.rt->Text(s.DSM1, s.DSM2, 1, 1, static_cast<int>(s.YMOTO), s.KKAI_s);
  s.DSM1 += 20.0f * static_cast<float>(s.KKAI_s.size());
  s.KKAI_s.clear();
}

void DrawArrow(PelliqState& s) {
  pf::Runtime& rt = *s.rt;
  int c = static_cast<int>(s.X13);
  rt.Line(s.FU5_ST_H, s.IB8, s.II, s.XI1, c);
  // (ux, uy) is the unit vector from the tip (II, XI1) back along the shaft. (bx, by) lies P along
  // it, and the two barbs end P/2 to either side of that point, perpendicular to the shaft.
  float dx = s.FU5_ST_H - s.II, dy = s.IB8 - s.XI1;
  float len = pf::Div(1, std::sqrt(dx * dx + dy * dy));
  float ux = dx * len, uy = dy * len;
  float bx = s.II + ux * s.P, by = s.XI1 + uy * s.P;
  rt.Line(s.II, s.XI1, bx - uy * s.P / 2, by + ux * s.P / 2, c);
  rt.Line(s.II, s.XI1, bx + uy * s.P / 2, by - ux * s.P / 2, c);
  s.ArrowY = 0;
}

void FormatNumberArrays(SharedState& s) {
  // T(1..80) go to A1$(k) and F(1..40) to TITLE$(k), each without the spaces Str leaves.
  for (int k = 1; k <= 80; ++k) {
    s.A_s = pf::Str(s.T_a(k));
    RemoveSpaces(s);
    s.A1_sa(k) = s.A_s;
  }
  for (int k = 1; k <= 40; ++k) {
    s.A_s = pf::Str(s.F_a(k));
    RemoveSpaces(s);
    s.TITLE_sa(k) = s.A_s;
  }
}

void ReduceFraction(PelliqState& s) {
  float a = std::fabs(s.X), b = std::fabs(s.R1B);
  // Euclid's algorithm on the absolute values leaves their greatest common divisor in a. For
  // example, X -6 and R1B 4 give a = 2, so X becomes -3 and R1B 2. A denominator of 1 puts the
  // numerator alone in T_s.
  while (b != 0) {
    float r = std::fmod(a, b);
    a = b;
    b = r;
  }
  bool negative = s.X * s.R1B < 0;
  s.X = std::fabs(s.X) / a * (negative ? -1 : 1);
  s.R1B = std::fabs(s.R1B) / a;
  s.A_s = pf::Str(std::fabs(s.X));
  RemoveSpaces(s);
  std::string num = s.A_s;
  s.A_s = pf::Str(s.R1B);
  RemoveSpaces(s);
  s.T_s = (negative ? "-" : "") + (s.R1B == 1 ? num : J("ﾀ") + num + "/" + s.A_s + J("ﾀ"));
}

void ShowMainMenu(SharedState& s, const MainMenu& menu) {
  pf::Runtime& rt = *s.rt;
  for (;;) {
    ClearWorkArea(s);
    rt.Fill(0, 0, 1760, 1800, 15, 15);
    rt.Fill(22, 10, 1342, 610, 15, 10);
    Say(s, 264, 30, 15, J("＜") + s.II1_s + J("　メニュー＞"));
    for (int k = 1; k <= menu.count; ++k) Say(s, 44, 60 + 60.0f * k, k % 2 ? 13 : 15, menu.items[k - 1]);
    s.YMOTO = 0;
    s.DSM1 = s.Y5 - 240;
    s.DSM2 = s.Y6;
    s.KKAI_s = J("番号を入力して下さい。");
    DrawPlainText(s);
    s.KKAI_s.clear();
    menu.ask(s);
    menu.erase(s);
    // Typing the last item's number ends the program; numbers outside 1..count redraw the menu.
    if (s.AINP == menu.count) throw pf::ProgramEnded{};
    if (s.AINP < 1 || s.AINP > menu.count) continue;
    rt.Fill(0, 0, 1760, 1800, 15, 15);
    menu.enter(static_cast<int>(pf::Int(s.AINP)));
  }
}

}  // namespace pending
