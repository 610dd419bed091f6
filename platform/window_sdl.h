#pragma once
// The window backend: one maximised, resizable SDL window captioned with the program's name,
// showing the whole drawing area at the window's size with its aspect kept.
#include <memory>
#include <string>

#include "platform/runtime.h"

namespace pf {

class WindowBackend : public Backend {
 public:
  explicit WindowBackend(std::string caption);
  ~WindowBackend() override;
  // Opens the window; false with a message when there is no display.
  bool Open(std::string* error);
  void Service(Runtime& rt, bool waiting) override;
  void IdleUntilClosed(Runtime& rt, int step, int code) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pf
