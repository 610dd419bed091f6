// Every item of the five programs walked from start-up: each walk stays inside its item until its
// last key and then stands at the menu it was chosen from, no walk reaches the error screen, and
// the table holds every item of every menu that the programs show on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/every_item.h"
#include "tests/harness.h"
#include "tests/replay_moments.h"

namespace {

using namespace every_item;
using namespace replay;

// What the program waits at, told by the last of the marks that every wait draws before it reads
// a key: the main menu's panel, an item menu's line, or a box of a wait inside an item (a key
// wait, the next-step prompt, a number line's arrow-key hint).
struct Mark {
  enum Kind { kNone, kMainMenu, kItemMenu, kInItem } kind = kNone;
  std::string menu;  // an item menu's line as drawn
  int endItem = 0;   // a menu's last item: the one that leaves it
  bool operator==(const Mark& o) const { return kind == o.kind && menu == o.menu && endItem == o.endItem; }
};

bool IsMenu(const Mark& m) { return m.kind == Mark::kMainMenu || m.kind == Mark::kItemMenu; }

// The line of an item menu whose first character is lines[at]: its characters in order.
std::string ItemMenuLine(const std::vector<std::string>& lines, size_t at) {
  // What every character's text has after its x: the line's y, colour and font.
  const std::string style = kItemLineStart.substr(kItemLineStart.find(" 666 "));
  std::string out;
  for (size_t i = at; i < lines.size() && lines[i].rfind("text ", 0) == 0; ++i) {
    const size_t quote = lines[i].find(style);
    if (quote == std::string::npos) break;
    out += lines[i].substr(quote + style.size() + 1, lines[i].size() - quote - style.size() - 2);
  }
  return out;
}

// The highest circled number in a menu line: its end item ("②～④" offers ③ too).
int HighestCircled(const std::string& utf8) {
  int highest = 0;
  for (size_t i = 0; i + 2 < utf8.size(); ++i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(utf8[i + k]); };
    if (b(0) == 0xE2 && b(1) == 0x91 && b(2) >= 0xA0 && b(2) <= 0xB3) highest = std::max(highest, b(2) - 0xA0 + 1);
  }
  return highest;
}

// The last mark among `lines`, or kNone when they hold none (a typed digit only echoes).
Mark LastMark(const std::vector<std::string>& lines) {
  for (size_t i = lines.size(); i-- > 0;) {
    const std::string& l = lines[i];
    if (l.rfind(kItemLineStart, 0) == 0) {
      Mark m{Mark::kItemMenu, ItemMenuLine(lines, i), 0};
      m.endItem = HighestCircled(m.menu);
      return m;
    }
    if (l.rfind(kMainMenu, 0) == 0) {
      // The items stand one under another at x 44, the end item last.
      Mark m{Mark::kMainMenu, "", 0};
      m.endItem = static_cast<int>(std::count_if(lines.begin() + static_cast<long>(i), lines.end(),
                                                 [](const std::string& t) { return t.rfind("text 44 ", 0) == 0; }));
      return m;
    }
    for (const std::string& box : {kKeyWaitBox, kNextStepBox, kArrowHintBox})
      if (l.rfind(box, 0) == 0) return {Mark::kInItem, "", 0};
  }
  return {};
}

// One wait of a walk: where the walk stood, the mark in force, and whether it was drawn since the
// wait before (a menu shown afresh, not one still standing while a number is typed).
struct Wait {
  Stop stop;
  Mark mark;
  bool fresh;
};

struct Trace {
  WalkResult result;
  std::vector<Wait> waits;
  std::vector<std::string> keys;  // the walk's keys from start-up, one by one
};

// Walks `item`, reading at every wait the lines drawn since the wait before.
Trace Walk(const Item& item, const std::string& time = "12:00:00", const IdlePolls& idle = {}) {
  Trace t;
  t.keys = ScriptKeys(item.choose + item.walk);
  size_t seen = 0;
  Mark current;
  WalkOptions o;
  o.time = time;
  o.idle = idle;
  o.keepLog = true;
  o.hook = [&](pf::Runtime& rt, const Stop& stop) {
    const std::string& log = rt.canvas().CapturedLog();
    const Mark m = LastMark(LogLinesOf(log.substr(seen)));
    seen = log.size();
    if (m.kind != Mark::kNone) current = m;
    t.waits.push_back({stop, current, m.kind != Mark::kNone});
  };
  t.result = WalkItem(item, o);
  return t;
}

std::string Joined(const std::vector<std::string>& keys, size_t count) {
  std::string out;
  for (size_t k = 0; k < count; ++k) out += keys[k];
  return out;
}

// The walk stops at every key and once more at its end; it stands inside the item at every wait
// from the choice to its last key (so that one key fewer leaves it there), and at its end at the
// menu it was chosen from, shown afresh.
void ExpectHandsBack(const Item& item, const Trace& t) {
  SCOPED_TRACE(item.what);
  ASSERT_EQ(t.result.run.end, RunEnd::kWaiting)
      << "not left waiting for a key (on the error screen: " << t.result.run.step << "," << t.result.run.code << ")";
  ASSERT_EQ(t.waits.size(), t.keys.size() + 1);
  for (size_t k = 0; k < t.waits.size(); ++k) ASSERT_EQ(t.waits[k].stop.key, k);
  const size_t chosen = t.waits.front().stop.chooseKeys;
  ASSERT_GT(chosen, 0u);
  const Mark& from = t.waits[chosen - 1].mark;
  ASSERT_TRUE(IsMenu(from)) << "chosen where no menu waits";
  for (size_t k = chosen; k < t.keys.size(); ++k)
    EXPECT_FALSE(t.waits[k].mark == from) << "back at its menu after " << k - chosen << " of " << t.keys.size() - chosen
                                          << " keys";
  EXPECT_TRUE(t.waits.back().fresh && t.waits.back().mark == from) << "not back at " << from.menu;
}

TEST(EveryItem, EachWalkStaysInsideItsItemAndHandsBackToItsMenu) {
  for (const Item& item : AllItems()) ExpectHandsBack(item, Walk(item));
}

// Start-up seeds the random numbers with hours + minutes + seconds; a few other times draw other
// examples, and every walk must fit them as well.
TEST(EveryItem, WalksFitTheExamplesOfOtherStartUpTimes) {
  std::mt19937 rng(2024);
  for (int n = 0; n < 3; ++n) {
    char time[9];
    const unsigned h = rng() % 24, m = rng() % 60, sec = rng() % 60;
    std::snprintf(time, sizeof time, "%02u:%02u:%02u", h, m, sec);
    SCOPED_TRACE(time);
    for (const Item& item : AllItems()) ExpectHandsBack(item, Walk(item, time));
  }
}

// Every menu that a walk shows afresh before its end (main menus, unit menus, an item's own menu),
// by the keys from start-up that lead to it.
struct Menu {
  std::string program;
  std::string keys;
  Mark mark;
};

TEST(EveryItem, TableHoldsEveryItemOfEveryMenuShown) {
  std::map<std::string, Menu> menus;  // by program and keys
  std::set<std::string> rows;         // program and choose keys
  std::set<std::string> programs;
  for (const Item& item : AllItems()) {
    EXPECT_TRUE(rows.insert(item.program + " " + item.choose).second) << item.what << " twice";
    programs.insert(item.program);
    const Trace t = Walk(item);
    for (size_t k = 0; k + 1 < t.waits.size(); ++k)
      if (t.waits[k].fresh && IsMenu(t.waits[k].mark))
        menus[item.program + " " + Joined(t.keys, k)] = {item.program, Joined(t.keys, k), t.waits[k].mark};
  }
  for (const ProgramInfo* p : AllPrograms()) EXPECT_TRUE(programs.count(p->name)) << p->name;

  std::set<std::string> offered;
  for (const auto& [key, menu] : menus) {
    SCOPED_TRACE(key + " " + menu.mark.menu);
    ASSERT_GE(menu.mark.endItem, 2);
    for (int k = 1; k < menu.mark.endItem; ++k) {
      const std::string choose = menu.keys + std::to_string(k) + "{enter}";
      offered.insert(menu.program + " " + choose);
      EXPECT_TRUE(rows.count(menu.program + " " + choose)) << "no item chosen by " << choose;
    }
    // The last item leaves the menu: an item menu for the menu above it, through the walk of the
    // row that chose it; the main menu ends the program.
    const std::string leave = menu.keys + std::to_string(menu.mark.endItem) + "{enter}";
    if (menu.mark.kind == Mark::kMainMenu) {
      EXPECT_EQ(WalkItem({menu.program, leave, "", "end"}).run.end, RunEnd::kEnded);
      continue;
    }
    bool left = false;
    for (const Item& item : AllItems()) left |= item.program == menu.program && item.choose + item.walk == leave;
    EXPECT_TRUE(left) << "no walk leaves by " << leave;
  }
  // And the table offers nothing that no menu shows.
  for (const Item& item : AllItems()) EXPECT_TRUE(offered.count(item.program + " " + item.choose)) << item.what;
}

// The entry's cursor blinks while the pupil idles: the idle polls add its two circles each time
// and nothing else, the hook sees the same waits, and the walks end where they did.
TEST(EveryItem, IdlePollsRedrawOnlyTheCursor) {
  const auto isBlink = [](const std::string& l) {
    return l.rfind("circle ", 0) == 0 &&
           (l.find(" 4 c=5 fill=1 ") != std::string::npos || l.find(" 4 c=15 fill=1 ") != std::string::npos);
  };
  std::mt19937 rng(7);
  int idledAtEntries = 0;
  for (const Item& item : AllItems()) {
    SCOPED_TRACE(item.what);
    std::vector<int> asked;
    const Trace still = Walk(item);
    const Trace idle = Walk(item, "12:00:00", [&](const Stop&) {
      asked.push_back(static_cast<int>(rng() % 4));
      return asked.back();
    });
    ExpectHandsBack(item, idle);
    ASSERT_EQ(idle.waits.size(), still.waits.size());
    ASSERT_EQ(asked.size(), idle.waits.size());
    std::vector<int> idled;
    for (const Wait& w : idle.waits) idled.push_back(w.stop.idlePolls);
    EXPECT_EQ(idled, asked);
    const std::vector<std::string> a = LogLinesOf(still.result.log), b = LogLinesOf(idle.result.log);
    size_t i = 0, j = 0;
    while (j < b.size()) {
      if (i < a.size() && a[i] == b[j]) {
        ++i;
        ++j;
      } else {
        ASSERT_TRUE(isBlink(b[j])) << "line " << j << " of the idle walk: " << b[j];
        ++j;
      }
    }
    EXPECT_EQ(i, a.size());
    if (b.size() > a.size()) ++idledAtEntries;
  }
  EXPECT_GT(idledAtEntries, 0);
}

}  // namespace
