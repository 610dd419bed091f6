// The heading of the answer pages of units 2, 4 and 5: the title cell and the problems' badges.
#include "lessons/quenby/quenby.h"
#include "render/say.h"

void ProblemPageHeading(QuenbyState& s, const char* title, float width) {
  s.rt->Fill(0, 0, 1760, 1800, 15, 15);
  s.B1 = 72;
  s.B2 = 30;
  s.YI1 = Cell(s, s.B1, s.B2, {width, 48, 3, 13, 0}, title);
  s.B2 = s.DSM2;
}

void ProblemBadge(QuenbyState& s, const char* number, float x, float y) {
  s.YI1 = Cell(s, x, y, {44, 44, 4, 3, 13}, number);
  s.B2 = s.DSM2;
}

PageStep Badge(QuenbyState& s, const char* number, float x, float y) {
  return PageStep([&s, number, x, y] { ProblemBadge(s, number, x, y); });
}
