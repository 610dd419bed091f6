/*
 * Turns a key script into a list of key codes and hands them to the runtime one at a time, only
 * when the program waits for a key. A {close} marker ends the run with WindowClosed as soon as it
 * is the next entry, even while the program is busy. Running out of keys while the program waits
 * ends a headless run with KeysExhausted.
 */
#include "platform/headless.h"

#include "platform/errors.h"

namespace pf {

bool HeadlessBackend::SetScript(const std::string& s, std::string* error) {
  // Clearing both the list and the read position means a new script replaces any keys left from
  // the old one.
  script_.clear();
  next_ = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '{') {
      script_.push_back(static_cast<unsigned char>(s[i]));
      continue;
    }
    if (i + 1 < s.size() && s[i + 1] == '{') {
      script_.push_back('{');
      ++i;
      continue;
    }
    // A name with no closing brace takes the rest of the script, the brace included, so it matches
    // no key name and is reported as unknown.
    size_t end = s.find('}', i);
    std::string name = end == std::string::npos ? s.substr(i) : s.substr(i + 1, end - i - 1);
    int key;
    if (name == "enter") key = kKeyEnter;
    else if (name == "bs") key = kKeyBackspace;
    else if (name == "del") key = kKeyDelete;
    else if (name == "left") key = kKeyLeft;
    else if (name == "right") key = kKeyRight;
    else if (name == "close") key = kClose;
    else {
      if (error) *error = "unknown key {" + name + "} in the key script";
      return false;
    }
    // kClose is -1, which no typed character can equal, because typed characters are stored as
    // unsigned values 0 to 255.
    script_.push_back(key);
    // Resuming at the closing brace lets the loop's ++i step past it.
    i = end;
  }
  return true;
}

void HeadlessBackend::Service(Runtime& rt, bool waiting) {
  // The close check comes before the `waiting` test, so a {close} at the head of the script ends
  // the run on the very next service.
  if (next_ < script_.size() && script_[next_] == kClose) throw WindowClosed{};
  if (!waiting) return;
  if (next_ >= script_.size()) throw KeysExhausted{};
  rt.PushKey(static_cast<char>(script_[next_++]));
}

void HeadlessBackend::IdleUntilClosed(Runtime&, int step, int code) {
  // A {close} still in the script closes the window on the error screen.
  for (size_t i = next_; i < script_.size(); ++i)
    if (script_[i] == kClose) throw WindowClosed{};
  throw ErrorScreenIdle{step, code};
}

}  // namespace pf
