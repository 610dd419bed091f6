// Long random key sequences into every program: none may crash, hang or reach the error screen.
#include <gtest/gtest.h>

#include <random>

#include "tests/harness.h"

namespace {

// Keys weighted towards what moves through the menus: digits and Enter, with signs, points,
// slashes, clearing keys, arrows, letters and, rarely, closing the window.
std::string RandomKeys(unsigned seed, int count) {
  std::mt19937 rng(seed);
  static const char* const pool[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "{enter}", "{enter}",
                                     "{enter}", "-", ".", "/", "{bs}", "{del}", "{left}", "{right}", "a",
                                     "Q", " ", "+", "{{"};
  const int poolSize = sizeof pool / sizeof pool[0];
  std::string keys;
  for (int i = 0; i < count; ++i) {
    if (rng() % 1000 == 0) keys += "{close}";
    keys += pool[rng() % poolSize];
  }
  return keys;
}

}  // namespace

TEST(Soak, RandomKeysNeverCrashHangOrFail) {
  constexpr int kSeeds = 6;
  constexpr int kKeys = 1500;
  // Every key costs a few serviced steps; far more than that means a loop that no longer reads keys.
  constexpr long kStepCap = 200L * kKeys;
  for (const ProgramInfo* program : AllPrograms()) {
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
      // A run that ends or is closed starts the program again on the keys it did not reach.
      std::string keys = RandomKeys(seed * 7919u + program->name[0], kKeys);
      for (int run = 0; !keys.empty(); ++run) {
        RunResult r{};
        std::string rest;
        ASSERT_NO_THROW(r = RunCapped(program->name, keys, kStepCap, "0" + std::to_string(seed) + ":17:42", &rest))
            << program->name << " seed " << seed << " run " << run;
        ASSERT_NE(r.end, RunEnd::kError) << program->name << " seed " << seed << ": error " << r.step << "," << r.code;
        // Closing the window leaves the close in the script; the next run starts after it.
        if (r.end == RunEnd::kClosed && rest.rfind("{close}", 0) == 0) rest.erase(0, 7);
        ASSERT_LT(rest.size(), keys.size());
        keys = rest;
      }
    }
  }
}
