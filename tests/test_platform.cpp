// The platform layer: texts, numbers, arrays, the draw log, the key script and the seed.
#include <gtest/gtest.h>

#include "platform/arrays.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "shell/startup.h"
#include "tests/harness.h"

using pf::J;

TEST(Seed, IsTheSumOfHoursMinutesAndSeconds) {
  struct Case { const char* time; float seed; } cases[] = {
      {"00:00:00", 0}, {"12:34:56", 102}, {"23:59:59", 141}};
  for (const auto& c : cases) {
    Started<> t("", c.time);
    EXPECT_EQ(t.s.ENZAN, c.seed) << c.time;
  }
}

TEST(Replay, EmptyProgramWaitsAndErrorScreenShows) {
  Replay r = RunReplay("orvane", "");
  EXPECT_EQ(r.result.end, RunEnd::kWaiting);
  Replay c = RunReplay("lirrow", "12{close}");
  EXPECT_EQ(c.result.end, RunEnd::kClosed);
}
