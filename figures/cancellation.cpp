#include "figures/cancellation.h"

#include <algorithm>

#include "platform/text.h"
#include "render/rich_text.h"
#include "render/say.h"
#include "shell/dialogue.h"

void KeepFractionPlaces(SharedState& s) {
  s.GX3_a(1) = s.D1;
  s.GY3_a(1) = s.t0005;
  s.GX3_a(2) = s.BSEN;
  s.GY3_a(2) = s.TA5;
}

namespace {

// The places of the later factors, slot by slot, numerator and denominator in turn.
void PlaceLaterFactors(SharedState& s, const FractionFactors& factors) {
  const size_t count = std::max(factors.numerator.size(), factors.denominator.size());
  for (size_t k = 1; k < count; ++k) {
    for (const auto* part : {&factors.numerator, &factors.denominator}) {
      if (k >= part->size()) continue;
      const float slot = static_cast<float>(2 * k + (part == &factors.numerator ? 1 : 2));
      s.RTASKAI1 = 1;
      s.A_s = (*part)[k - 1] + "*";
      MeasureRichText(s);
      s.GX3_a(slot) = s.GX3_a(slot - 2) + s.N;
      s.GY3_a(slot) = s.GY3_a(slot - 2);
    }
  }
}

// Strikes the factor in `slot` from its lower left to its upper right, `rise` up, and writes
// `rest` at (x + dx, y + dy).
void Strike(SharedState& s, float slot, const std::string& struck, float low, float rise,
            const std::string& rest, float dx, float dy) {
  const float x = s.GX3_a(slot);
  const float y = s.GY3_a(slot);
  const float n = static_cast<float>(pf::KLen(struck));
  s.rt->Line(x + 4, y + low, x + 32 * n, y + (low - rise), 3);
  Say(s, x + dx, y + dy, 3, rest);
}

}  // namespace

void StrikeCancelledPairs(SharedState& s, const FractionFactors& factors,
                          std::initializer_list<CancelledPair> pairs) {
  PlaceLaterFactors(s, factors);
  bool struckBelow = false;
  for (const CancelledPair& pair : pairs) {
    Strike(s, static_cast<float>(2 * pair.above - 1), factors.numerator.at(pair.above - 1), 26, 26,
           pair.aboveRest, pair.above == 1 ? 0 : -14, -30);
    Strike(s, static_cast<float>(2 * pair.below), factors.denominator.at(pair.below - 1), 24,
           struckBelow ? 24 : 22, pair.belowRest, 0, 28);
    struckBelow = true;
    WaitForKey(s);
  }
}
