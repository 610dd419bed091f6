#include "shell/plain_text.h"

#include "platform/text.h"

using pf::J;

// The shell's two character tables: the one-byte character at position k of a source string is
// shown as the character at position k of its display string. The pupil sees full-width letters
// and digits and the mathematical signs ("/" as a division sign, "*" as a times sign).
void ConvertDisplayChar(SharedState& s) {
  s.KOSUU_s = J("　ＸＹΑＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＺ");
  s.NAGA_s = J(" XYABCDEFGHIJKLMNOPQRSTUVWZ");
  s.CCC1_s = J("　０１２３４５６７８９　×÷＋－―＝．∽（）√≡±π∠≦≧＜＞，°χｙａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗ△：");
  s.BAIY_s = J(" 0123456789 */+-ﾀ=.?()!$@&'[]<>,%xyabcdefghijklmnopqrstuvw~:");
  // The sources hold one-byte characters only, so a byte position is a character position.
  s.SOSU1 = static_cast<float>(pf::Instr(s.NAGA_s, s.LT_s, 1));
  if (s.SOSU1 != 0) s.LT_s = pf::KMid(s.KOSUU_s, static_cast<int>(s.SOSU1), 1);
  s.SOSU = static_cast<float>(pf::Instr(s.BAIY_s, s.LT_s, 1));
  if (s.SOSU != 0) s.LT_s = pf::KMid(s.CCC1_s, static_cast<int>(s.SOSU), 1);
}

// Byte by byte: no trail byte of a two-byte character is a space, so exactly the ASCII spaces go
// and the ideographic space stays.
void RemoveSpaces(SharedState& s) {
  s.R_s.clear();
  s.DBM1 = static_cast<float>(pf::Len(s.A_s));
  s.KB8 = s.DBM1;
  s.A11 = 1;
  do {
    s.FDS1_s = pf::Mid(s.A_s, static_cast<int>(s.A11), 1);
    if (s.FDS1_s != " ") s.R_s += s.FDS1_s;
    s.A11 += 1;
  } while (s.A11 <= s.KB8);
  s.A_s = s.R_s;
}

// Each character in a 16-unit cell from the pen DS4. "^" takes no cell and leaves the next
// character unconverted; "．" sits 4 units into the cell before it and takes none of its own;
// one-byte glyphs stand 4 units higher so that they line up with the full-width ones.
void DrawGlyphs(SharedState& s) {
  RemoveSpaces(s);
  s.X9 = static_cast<float>(pf::KLen(s.A_s));
  s.DS4 = s.DSM1;
  s.rt->SetFontBold(true);
  s.LE = s.X9;
  s.HENK = 1;
  do {
    s.LT_s = pf::KMid(s.A_s, static_cast<int>(s.HENK), 1);
    if (s.LT_s == "^") {
      s.X1 = 1;
    } else {
      if (s.X1 == 1)
        s.X1 = 0;
      else
        ConvertDisplayChar(s);
      s.DS3 = pf::Len(s.LT_s) == 1 ? 4.0f : 0.0f;
      const bool stop = s.LT_s == J("．");
      if (stop) s.DS4 -= 4;
      if (!s.LT_s.empty()) s.rt->Text(s.DS4, s.DSM2 - s.DS3, 1, 1, static_cast<int>(s.YMOTO), s.LT_s);
      if (stop) s.DS4 -= 12;
      s.DS4 += 16;
    }
    s.HENK += 1;
  } while (s.HENK <= s.LE);
}

// One character at a time, so that an ASCII space leaves a blank cell.
void DrawPlainText(SharedState& s) {
  for (;;) {
    s.N1 = static_cast<float>(pf::KLen(s.KKAI_s));
    if (s.N1 == 0) return;
    s.A_s = pf::KLeft(s.KKAI_s, 1);
    s.KKAI_s = pf::KMid(s.KKAI_s, 2);
    if (s.A_s == "^") {
      s.X1 = 1;
      continue;
    }
    DrawGlyphs(s);
    s.DSM1 = s.DS4;
  }
}
