#pragma once
// The random expressions of unit 5's drills, built from signed terms (DrawSignedOperand: a size
// from 1 to 9, then its sign coin) and written as the drills show them: a term that follows
// another carries its sign ("+3", "-5"), a term that stands first or right after "=" is bare.
#include "lessons/orvane/orvane.h"

// Three terms T(1) to T(3) (six random numbers), their texts with A1$(2), A1$(3) signed and
// A1$(1) bare, and A1$(11) the first term signed, for its brackets and the lists of terms.
void DrawThreeTerms(OrvaneState& s);

// One "+" and one "-" between the terms, one random number: F(1) = 1 and F(2) = -1, or the
// reverse.
void DrawOperators(OrvaneState& s);
// After FormatNumberArrays: TITLE$(1) and TITLE$(2) become the operators' characters.
void WriteOperators(OrvaneState& s);

// Four terms with brackets around the second and the fourth, as item 4's second drill asks:
// T(1) to T(4) signed terms, the operators F(1), F(2); the sum without brackets T(5) = T(1),
// T(6) = F(1)·T(2), T(7) = T(3), T(8) = F(2)·T(4). Texts A1$(2) to A1$(8) signed, operators
// written.
void DrawBracketedFourTerms(OrvaneState& s);

// Four addends of which two are positive and two negative, for grouping by sign (seven random
// numbers): T(1) a signed term; the operators; T(2) sized 1 to 9 and signed so that the second
// addend T(5) = F(1)·T(2) has the sign opposite to T(1); T(3) a signed term; T(4) signed so that
// T(6) = F(2)·T(4) is opposite to T(3). T(7) is the one of T(3), T(6) that shares T(1)'s sign,
// T(8) the other; T(9) = T(1) + T(7), T(10) = T(5) + T(8), T(11) their sum. Texts: A1$(2) to A1$(8)
// and A1$(10) signed; A1$(1), A1$(9), A1$(11) bare. The operators' characters are not written.
void DrawGroupedFourTerms(OrvaneState& s);
