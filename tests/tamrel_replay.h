#pragma once
// What Tamrel's replay suites share: a table cell as a moment of the draw log, and a run through
// every item of a unit's item menu, one after another.
#include <sstream>
#include <string>
#include <vector>

#include "render/say.h"
#include "tests/replay_moments.h"

namespace replay {

// A table cell as the cell routine draws it at pen `pen`: its box, then its centred text.
inline Moment C(float x, float y, const CellStyle& style, const std::string& cp932, float pen) {
  Orvane h;
  h.rt.SetDrawWidth(pen);
  Cell(h.s, x, y, style, cp932);
  std::ostringstream what;
  what << "cell at " << x << "," << y;
  return {h.LogLines(), "", what.str()};
}
inline Moment C(float x, float y, const CellStyle& style, const char* utf8, float pen) {
  return C(x, y, style, pf::J(utf8), pen);
}

// An item chosen in the item menu, the keys it takes, and the last thing it draws.
struct ItemRun {
  const char* item;
  std::string keys;
  Moment last;
};

// Enters a unit from the main menu, runs every item in turn and then the menu's last item: each
// item's last moment must be followed by the item menu, and the run ends on the main menu.
inline Replay EveryItemInTurn(const char* unit, const std::vector<ItemRun>& items, const char* lastItem) {
  std::string keys = std::string(unit) + "{enter}";
  std::vector<Moment> moments;
  for (const ItemRun& item : items) {
    keys += std::string(item.item) + "{enter}" + item.keys;
    moments.push_back(item.last);
    moments.push_back(L(kItemLine));
  }
  const Replay r = Waiting("tamrel", keys + lastItem + "{enter}");
  ExpectInOrder(r.lines, moments);
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);
  return r;
}

}  // namespace replay
