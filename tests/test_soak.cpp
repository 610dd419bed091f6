// Long random key sequences into every program: none may crash, hang or reach the error screen.
#include <gtest/gtest.h>

#include "tests/harness.h"

TEST(Soak, RandomKeysNeverCrashHangOrFail) {
  constexpr int kSeeds = 6;
  constexpr int kKeys = 1500;
  // Every key costs a few serviced steps; far more than that means a loop that no longer reads keys.
  constexpr long kStepCap = 200L * kKeys;
  for (const ProgramInfo* program : AllPrograms()) {
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
      ASSERT_NO_FATAL_FAILURE(TypeThrough(program->name, RandomKeys(seed * 7919u + program->name[0], kKeys), kStepCap,
                                          "0" + std::to_string(seed) + ":17:42",
                                          std::string(program->name) + " seed " + std::to_string(seed)));
    }
  }
}
