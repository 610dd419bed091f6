// The sieve of Eratosthenes that closes unit 2's item 3: the numbers 1 to 100 in ten rows of ten,
// all highlighted but 1, then the multiples of each prime redrawn plain, until only the 25 primes
// below 100 stay highlighted.
#include <cmath>

#include "lessons/lirrow/prime_factorisation.h"
#include "render/say.h"
#include "shell/dialogue.h"

namespace {

const CellStyle kHighlighted{120, 50, 0, 8, 13};
const CellStyle kPlain{120, 50, 0, 15, 0};
const float kPrimesBelow100[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41,
                                 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97};

}  // namespace

void DrawSieveGrid(LirrowState& s) {
  s.GY5_a(31) = 40;
  s.t0014_a(31) = 70;
  Say(s, s.GY5_a(31) + 132, 10, 7, " <エラトステネスのふるい>");
  for (int r = 0; r <= 9; ++r) {
    float x = s.GY5_a(31);
    for (int k = 1; k <= 10; ++k) x = Cell(s, x, s.t0014_a(31) + 50 * r, kHighlighted, NumberText(s, 10 * r + k));
  }
  Cell(s, s.GY5_a(31), s.t0014_a(31), kPlain, NumberText(s, 1));
}

void CrossOutMultiples(LirrowState& s) {
  for (int i = 1; i <= 25; ++i) s.F_a(i) = kPrimesBelow100[i - 1];
  for (int i = 1; i <= 25; ++i) {
    const float p = s.F_a(i);
    if (i < 5) WaitForKey(s);
    // The prime itself (and 1) stays out of its own pass.
    for (int r = 0; r <= 9; ++r) {
      float x = s.GY5_a(31);
      for (int k = 1; k <= 10; ++k, x += 120) {
        const float n = static_cast<float>(10 * r + k);
        if (n > p && std::fmod(n, p) == 0) Cell(s, x, s.t0014_a(31) + 50 * r, kPlain, NumberText(s, n));
      }
    }
  }
}
