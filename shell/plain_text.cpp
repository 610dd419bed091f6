#include "shell/plain_text.h"

// Placeholder bodies until the plain-text routines land.
void DrawPlainText(SharedState& s) {
  s.rt->Text(s.DSM1, s.DSM2, 1, 1, static_cast<int>(s.YMOTO), s.KKAI_s);
  s.DSM1 += 8.0f * static_cast<float>(s.KKAI_s.size());
}
void DrawGlyphs(SharedState&) {}
void ConvertDisplayChar(SharedState&) {}
void RemoveSpaces(SharedState& s) {
  std::string out;
  for (char c : s.A_s)
    if (c != ' ') out += c;
  s.A_s = out;
}
