#pragma once
// What Lirrow's suites share: a started Lirrow state, the time of day that gives each seed of the
// random numbers, whole-program replays of Lirrow, and the arithmetic the drills must agree with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/lirrow/lirrow.h"
#include "tests/replay_moments.h"

using Lirrow = Started<LirrowState>;

namespace lirrow_test {

using namespace replay;

// Start-up seeds the random numbers with hours + minutes + seconds: 0 to 141.
inline std::string SeedTime(int seed) {
  const int h = seed < 23 ? seed : 23;
  const int m = seed - h < 59 ? seed - h : 59;
  auto two = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
  return two(h) + ":" + two(m) + ":" + two(seed - h - m);
}

// Lirrow from start-up on a key script, waiting for a key at the end.
inline Replay RunLirrow(const std::string& keys, const std::string& time = "12:00:00") {
  return Waiting("lirrow", keys, time);
}

// n presses of a key that only a key wait takes (the number entry ignores it).
inline std::string Keys(int n) { return Repeat("x", n); }

inline std::vector<int> DivisorsOf(int n) {
  std::vector<int> out;
  for (int d = 1; d <= n; ++d)
    if (n % d == 0) out.push_back(d);
  return out;
}

// The prime factors of n in ascending order, each as often as it divides.
inline std::vector<int> PrimeFactors(int n) {
  std::vector<int> out;
  for (int p = 2; n > 1; ++p)
    while (n % p == 0) {
      out.push_back(p);
      n /= p;
    }
  return out;
}

// "2*3*5": numbers joined by "*".
inline std::string Joined(const std::vector<int>& factors) {
  std::string out;
  for (int f : factors) out += (out.empty() ? "" : "*") + std::to_string(f);
  return out;
}

// A text made at run time (UTF-8): converted afresh, never through the literal cache of pf::J.
inline Moment TU(float x, float y, float c, const std::string& utf8) { return T(x, y, c, pf::ToCp932(utf8)); }
inline float AfterU(float x, const std::string& utf8) { return After(x, pf::ToCp932(utf8)); }

inline std::string Utf8(const std::string& cp932) { return pf::ToUtf8(cp932); }

// The whole drawing area blanked (the main menu's and most pages' erase).
inline const std::string kWholeErase = "fill 0 0 1760 1800 c=15 f=15";

}  // namespace lirrow_test
