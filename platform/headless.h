#pragma once
// The headless backend: no window; keys come from a script, and the run stops (KeysExhausted)
// when the program waits for a key that the script does not hold.
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace pf {

class HeadlessBackend : public Backend {
 public:
  // A script of keys: every character is one key, except {enter}, {bs}, {del}, {left}, {right}
  // and {close} (the pupil closes the window); "{{" is a literal "{". Returns false and leaves
  // `error` set when the script holds an unknown {name}.
  bool SetScript(const std::string& script, std::string* error);
  void Service(Runtime& rt, bool waiting) override;
  void IdleUntilClosed(Runtime& rt, int step, int code) override;

  // Keys of the script not yet handed to the program.
  size_t KeysLeft() const { return script_.size() - next_; }

 private:
  static constexpr int kClose = -1;
  std::vector<int> script_;
  size_t next_ = 0;
};

}  // namespace pf
