/*
 * Implements the runtime: keys come from a queue that the backend fills during its Service turns,
 * and the runtime also keeps a step counter, gives the clock or a fixed time, and draws numbers
 * from a seeded Mersenne Twister. A thread-local pointer lets Fail find the running runtime's step
 * without the runtime being passed in.
 */
#include "platform/runtime.h"

#include <ctime>

#include "platform/errors.h"

namespace pf {

namespace {
// One pointer per thread, so programs run on separate threads each see their own runtime.
thread_local Runtime* current = nullptr;
}

Runtime* CurrentRuntime() { return current; }
void SetCurrentRuntime(Runtime* rt) { current = rt; }

void Fail(int code) {
  Runtime* rt = CurrentRuntime();
  // With no current runtime the error reports step 0; otherwise only the last five digits are
  // kept, so step 1234567 reports 34567.
  throw RuntimeError{rt ? static_cast<int>(rt->Step() % 100000) : 0, code};
}

Runtime::Runtime(Backend* backend) : backend_(backend) {}

std::string Runtime::Inkey() {
  // The backend is asked to wait only when the queue is empty, so keys already queued are handed
  // out without a backend turn.
  if (keys_.empty()) backend_->Service(*this, true);
  if (keys_.empty()) return "";
  char k = keys_.front();
  keys_.pop_front();
  return std::string(1, k);
}

std::string Runtime::TypedKey() {
  // Service with `waiting` false never takes from a headless script, so only keys already queued
  // can be returned.
  backend_->Service(*this, false);
  if (keys_.empty()) return "";
  char k = keys_.front();
  keys_.pop_front();
  return std::string(1, k);
}

void Runtime::Service() {
  // Counting before the backend's turn means an error thrown during that turn reports this step.
  ++step_;
  backend_->Service(*this, false);
}

void Runtime::IdleUntilClosed(int step, int code) {
  backend_->IdleUntilClosed(*this, step, code);
  // Reached only if the backend returns, so the function still never returns.
  throw WindowClosed{};
}

std::string Runtime::TimeOfDay() const {
  if (!fixedTime_.empty()) return fixedTime_;
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%H:%M:%S", &tm);
  return buf;
}

void Runtime::Randomize(int seed) { rng_.seed(static_cast<std::mt19937::result_type>(seed)); }

// Keeping the top 16 of the 32 bits gives 0 to 65535, so the result is k/65536 with k at most
// 65535: below 1 and exact in a float.
float Runtime::Rnd() { return static_cast<float>(rng_() >> 16) / 65536.0f; }

}  // namespace pf
