#pragma once
// Orvane unit 2: adding signed decimals and fractions.
#include <string>

#include "lessons/orvane/orvane.h"

// The items of the unit's menu.
void ShowDecimalAdditionExample(OrvaneState& s);        // 1: the decimal drill, worked in columns
void ShowCommonDenominatorExample(OrvaneState& s);      // 2: (+3/8)+(-5/8), reduced
void ShowDifferentDenominatorExample(OrvaneState& s);   // 3: the fraction drill over the product
void ShowMultipleDenominatorExample(OrvaneState& s);    // 4: the fraction drill over the larger one
void ShowQuestion4Answers(OrvaneState& s);              // 5: answers of page 30, question 4

// ---- the sign cycle of the drills
// Four sign patterns in turn: (+,+), (-,+), (-,-), (+,-). A drill starts at a random place (ZY1 a
// whole number from 1 to 4, one random number) and steps once a pass.
void StartSignCycle(OrvaneState& s);
// Steps ZY1 and gives the pattern's sign factors, +1 or -1, of the first and second operand.
struct SignPattern {
  float first;
  float second;
};
SignPattern NextSignPattern(OrvaneState& s);

// ---- the decimal drill
// One pass's sum: steps TKAI1 and the sign cycle, then leaves the operands, their sum and the
// magnitudes in T(1..3, 11..13), their texts in A1$ (signed, with "0" before a point), the column
// figure's digits in F(11..17) and texts in TITLE$(1, 2, 15..17), and the sign of the sum in A21$.
// Returns the operator between the magnitudes, "+" for equal signs and "-" otherwise.
std::string NextDecimalSum(OrvaneState& s);

// The column figures of a sum or difference of two magnitudes below 10 with one decimal place,
// from x 704, y 92: the rows TITLE$(1) and TITLE$(2) (tenths digits F(12), F(14)), the rule, the
// three notes at x 572, and the result digits TITLE$(15..17) with a key wait between the steps;
// the addition carries, the subtraction borrows. They leave the pen width 2.
void DrawColumnAddition(OrvaneState& s);
void DrawColumnSubtraction(OrvaneState& s);

// ---- the fraction drills
// The texts of one worked example of the fraction drills (CP932 formula mark-up).
struct FractionWorking {
  std::string problem;    // (+ﾀ5/3ﾀ)+(-ﾀ1/4ﾀ)
  std::string rewritten;  // (+ﾀ20/12ﾀ)+(-ﾀ3/12ﾀ)
  std::string sign;       // of the sum: "+" or "-"
  std::string combined;   // (ﾀ20/12ﾀ-ﾀ3/12ﾀ)
  std::string unreduced;  // item 4: "=" sign V$ when the sum reduces, else empty
  std::string result;     // V$, or item 4's reduced sum
};
// Which of the two drills.
enum class FractionDrill { kDifferentDenominators, kMultipleDenominator };
// One example: steps the example number TKAI1 and the sign cycle, chooses the pair, and makes the
// texts with ReduceFraction and AddFractions (item 4 reduces the sum too).
FractionWorking NextFractionSum(OrvaneState& s, FractionDrill drill);
