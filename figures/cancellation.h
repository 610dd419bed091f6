#pragma once
// Cancellation in a stacked fraction of products, as the fraction drills show it: each factor that
// cancels against one across the bar is struck through and what is left of it (its reduced
// factor) is written beside it. The factors are found where the renderer drew the last stacked
// fraction (D1, t0005 for the numerator, BSEN, TA5 for the denominator), the later ones of each
// part by measuring the texts before them in fraction glyphs.
//
// Factor places: the numerator's k-th factor at (GX3_a(2k - 1), GY3_a(2k - 1)), the
// denominator's at (GX3_a(2k), GY3_a(2k)), each the top-left corner of its first digit's cell.
#include <initializer_list>
#include <string>
#include <vector>

#include "shell/shared_state.h"

// Keeps the first factors' places right after the fraction is drawn: GX3(1), GY3(1) = D1, t0005;
// GX3(2), GY3(2) = BSEN, TA5.
void KeepFractionPlaces(SharedState& s);

// A stacked fraction's factor texts (CP932, digits), in the order the fraction shows them.
struct FractionFactors {
  std::vector<std::string> numerator;
  std::vector<std::string> denominator;
};

// One cancellation: the numerator's factor `above` (1 for the first) against the denominator's
// factor `below`, each with the text of what is left of it.
struct CancelledPair {
  int above;
  std::string aboveRest;
  int below;
  std::string belowRest;
};

// From the first factors' places that KeepFractionPlaces kept, places the later factors: for the
// slots 3, 4, 5, ... in turn, a factor's place is the one before it in its part moved right by the
// width of that factor and "*" (MeasureRichText with RTASKAI1 = 1: a digit 32, the "×" 38), on the
// same y. Then strikes each pair in turn, the numerator's factor first, and waits for a key after
// each pair. A stroke is a line in colour 3 at the pen width in force from (x + 4, y + b) to
// (x + 32n, y + b - r), n the characters of the struck text: b 26, r 26 in the numerator; b 24 in
// the denominator, r 22 for the first denominator factor that the call strikes and 24 for each
// later one. Right after its stroke the rest is drawn by DrawRichText in colour 3 (in fraction
// glyphs, RTASKAI1 being 1): at (x, y - 30) above the numerator's first factor, (x - 14, y - 30)
// above a later one (over the end of the "×"), (x, y + 28) below a denominator factor.
// Leaves the places in GX3_a, GY3_a; RTASKAI1 1; A_s and N from the last measurement; the
// wait's DSM1, DSM2 and KKAI_s.
void StrikeCancelledPairs(SharedState& s, const FractionFactors& factors,
                          std::initializer_list<CancelledPair> pairs);
