#pragma once
// Every item of the five programs as a pupil meets it, and a walker that runs an item headless
// from start-up and stops at every key wait for a test's hook: the keys that choose the item from
// the main menu, then the keys that take it through every page, drill step and number line until
// it hands back to the menu it was chosen from.
#include <functional>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/runtime.h"
#include "shell/program.h"

namespace every_item {

// One item: its program, the keys from start-up that choose it, the keys that walk it back to the
// menu it was chosen from, and what it is in the pupil's words ("pelliq 5.2 brackets first").
struct Item {
  std::string program;
  std::string choose;
  std::string walk;
  std::string what;
};

// Every item of every program, in menu order: each unit's items (and those of an item with a
// menu of its own) with the menu's last item, which goes back to the menu above it.
const std::vector<Item>& AllItems();

// Where a walk stands at a key wait.
struct Stop {
  const Item* item;
  size_t key;          // keys handed over so far from start-up; the next one is the key'th
  size_t chooseKeys;   // keys that choose the item: from here on the walk is inside it
  size_t keys;         // all the walk's keys: at key == keys it is back at its menu, and ends
  int idlePolls;       // times the program was serviced at this wait without a key
};

// Called at every key wait before the next key goes in (and once at the last wait, where the
// walk ends); the runtime's canvas holds the screen as the pupil sees it.
using Hook = std::function<void(pf::Runtime&, const Stop&)>;
// How many times a wait is serviced without a key before the key comes: the pupil idling, as a
// real window polls about ten times a second while the entry's cursor blinks.
using IdlePolls = std::function<int(const Stop&)>;

// A headless backend that hands over a walk's keys, idling at each wait as `idle` says and
// calling `hook` before each key.
class WalkBackend : public pf::HeadlessBackend {
 public:
  WalkBackend(const Item& item, Hook hook, IdlePolls idle);
  void Service(pf::Runtime& rt, bool waiting) override;

 private:
  const Item& item_;
  Hook hook_;
  IdlePolls idle_;
  size_t chooseKeys_;
  size_t keys_;
  int idleLeft_ = -1;  // polls still to idle at this wait; -1 before the wait's first poll
  int idled_ = 0;
};

struct WalkOptions {
  std::string time = "12:00:00";  // the time of day that start-up reads: it fixes the examples
  std::function<void(pf::Runtime&)> start;  // called before the program starts
  Hook hook;
  IdlePolls idle;
  bool keepLog = false;  // the whole draw log in WalkResult::log
};

struct WalkResult {
  RunResult run;
  std::string log;
};

// Runs `item`'s program from start-up on its choose and walk keys.
WalkResult WalkItem(const Item& item, const WalkOptions& options = {});
// Every item of the table in turn, each from start-up.
std::vector<WalkResult> WalkAllItems(const WalkOptions& options = {});

}  // namespace every_item
