#pragma once
// What the replays of Pelliq's units share: a unit entered from the main menu, its page texts and
// key waits as moments, and the checks every unit's frame and every page item must pass.
#include <string>
#include <vector>

#include "tests/replay_moments.h"

namespace pelliq_unit {

using namespace replay;

// A page text at (x, y) in colour c (whatever pen the page left for its strokes), and a key wait.
inline Moment P(float x, float y, float c, const char* utf8) { return TAnyPen(x, y, c, utf8); }
inline const Moment K = L(kKeyWaitBox);

// A unit chosen in the main menu ("2{enter}"), then `keys`; the run ends waiting for a key.
inline Replay Unit(const std::string& unit, const std::string& keys) { return Waiting("pelliq", unit + keys); }

// The unit's aims page and menu: `refused` only ask again (the page untouched), `leave` (the last
// item as a value, e.g. a fraction) returns to the main menu, and the last item from the first
// menu leaves without showing an item.
inline void ExpectFrame(const std::string& unit, const std::vector<const char*>& goals, const std::string& refused,
                        int refusals, const std::string& leave, const std::string& lastItem) {
  const Replay r = Unit(unit, refused + leave);
  std::vector<Moment> aims = {T(44, 240, 3, "<めあて>")};
  for (size_t k = 0; k < goals.size(); ++k) aims.push_back(T(76, 305 + 65.0f * static_cast<float>(k), 0, goals[k]));
  aims.push_back(L(kItemLine));
  ExpectInOrder(r.lines, aims);
  EXPECT_EQ(Count(r.lines, kItemLine), static_cast<size_t>(refusals + 1));
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 0u);
  EXPECT_EQ(Count(r.lines, kPageErase) + Count(r.lines, "fill 0 0 1320 1300 "), 0u);  // no item's clear
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);
  EXPECT_GT(Last(r.lines, kMainMenu), Last(r.lines, kItemLine));
  const Replay last = Unit(unit, lastItem + "{enter}");
  EXPECT_EQ(Count(last.lines, kMainMenu), 2u);
  EXPECT_EQ(Count(last.lines, kKeyWaitBox), 0u);
}

// A page item takes exactly `keys` key presses (one fewer leaves it unfinished) and shows the item
// menu after its last without another; chosen again it runs again, and `lastItem` then leaves.
inline void ExpectPageKeys(const std::string& unit, const char* item, int keys, const std::string& lastItem) {
  const std::string start = std::string(item) + "{enter}";
  const Replay done = Unit(unit, start + Repeat("x", keys));
  EXPECT_EQ(Count(done.lines, kKeyWaitBox), static_cast<size_t>(keys)) << item;
  EXPECT_EQ(Count(done.lines, kItemLine), 2u) << item;
  EXPECT_GT(Last(done.lines, kItemLine), Last(done.lines, kKeyWaitBox)) << item;
  EXPECT_EQ(Count(Unit(unit, start + Repeat("x", keys - 1)).lines, kItemLine), 1u) << item;
  const Replay twice = Unit(unit, start + Repeat("x", keys) + start + Repeat("x", keys) + lastItem + "{enter}");
  EXPECT_EQ(Count(twice.lines, kItemLine), 3u) << item;
  EXPECT_EQ(Count(twice.lines, kKeyWaitBox), static_cast<size_t>(2 * keys)) << item;
  EXPECT_EQ(Count(twice.lines, kMainMenu), 2u) << item;
}

}  // namespace pelliq_unit
