// The nested sets of unit 1: all numbers around the integers around the natural numbers, each a
// filled box with its name and a line of members.
#include "lessons/quenby/quenby.h"
#include "render/say.h"

namespace {

// One set's box between two corner slots of GY5 and t0014; its name centred less `nameLess` (20,
// 40 or 54 for one, two or three characters), `nameDown` below the top; its members `membersDx`
// right of the left edge and 60 below the top.
struct SetBox {
  int topLeft;
  int bottomRight;
  float fill;
  const char* name;
  float nameLess;
  float nameDown;
  const char* members;
  float membersDx;
};

const SetBox kNumbers{1, 2, 10, "数", 20, 0, "…,-ﾀ1/2ﾀ,-0.3,0.2,ﾀ1/3ﾀ…", 20};
const SetBox kIntegers{4, 5, 6, "整数", 40, 10, "…,-3,-2,-1,0", 20};
const SetBox kNaturalNumbers{6, 7, 8, "自然数", 54, 10, "1,2,3,…", 60};

void DrawSetBox(QuenbyState& s, const SetBox& box) {
  const float left = s.GY5_a(box.topLeft), top = s.t0014_a(box.topLeft);
  const float right = s.GY5_a(box.bottomRight), bottom = s.t0014_a(box.bottomRight);
  s.rt->Fill(left, top, right, bottom, 11, static_cast<int>(box.fill));
  Say(s, (left + right) / 2 - box.nameLess, top + box.nameDown, 13, box.name);
  Say(s, left + box.membersDx, top + 60, 15, box.members);
}

}  // namespace

void LayoutNumberSetDiagram(QuenbyState& s) {
  s.GY5_a(2) = s.GY5_a(1) + 440 + 20;
  s.t0014_a(2) = s.t0014_a(1) + 420;
  s.GY5_a(4) = s.GY5_a(1) + 20;
  s.t0014_a(4) = s.t0014_a(1) + 120;
  s.GY5_a(5) = s.GY5_a(2) - 20;
  s.t0014_a(5) = s.t0014_a(2) - 22;
  s.GY5_a(6) = s.GY5_a(4) + 20;
  s.t0014_a(6) = s.t0014_a(4) + 120;
  s.GY5_a(7) = s.GY5_a(5) - 20;
  s.t0014_a(7) = s.t0014_a(5) - 22;
}

void DrawNumberSetBox(QuenbyState& s) { DrawSetBox(s, kNumbers); }
void DrawIntegerSetBox(QuenbyState& s) { DrawSetBox(s, kIntegers); }
void DrawNaturalNumberSetBox(QuenbyState& s) { DrawSetBox(s, kNaturalNumbers); }
