/*
 * Places a page's texts. At draws rich text at a point and copies where Say left its end (DSM1,
 * DSM2) into YI1 and B2. On then continues the same line by passing YI1 plus a gap as x and B2 as
 * y. AimsPage and PieceLine build their lines from these two calls.
 */
#include "lessons/pelliq/page.h"

#include "platform/text.h"
#include "render/say.h"
#include "shell/dialogue.h"

void At(PelliqState& s, float x, float y, float c, const std::string& cp932) {
  Say(s, x, y, c, cp932);
  s.YI1 = s.DSM1;
  s.B2 = s.DSM2;
}
void At(PelliqState& s, float x, float y, float c, const char* utf8) { At(s, x, y, c, pf::J(utf8)); }
void On(PelliqState& s, float c, const std::string& cp932, float gap) { At(s, s.YI1 + gap, s.B2, c, cp932); }
void On(PelliqState& s, float c, const char* utf8, float gap) { On(s, c, pf::J(utf8), gap); }

void Wait(PelliqState& s) { WaitForKey(s); }

void Blank(PelliqState& s, float x1, float y1, float x2, float y2) { s.rt->Fill(x1, y1, x2, y2, 15, 15); }

void AimsPage(PelliqState& s, std::initializer_list<const char*> goals) {
  s.B1 = 44;
  At(s, s.B1, 240, 3, "<めあて>");
  // Each goal goes 65 below the y that the previous text left in B2, so the first goal stands 65
  // under the heading at 240.
  for (const char* goal : goals) At(s, s.B1 + 32, s.B2 + 65, 0, goal);
}

void PieceLine(PelliqState& s, float x, float y, std::initializer_list<Piece> pieces) {
  bool first = true;
  for (const Piece& p : pieces) {
    if (first) At(s, x, y, p.colour, p.text);
    else On(s, p.colour, p.text);
    first = false;
  }
}
