#pragma once
// The shell's fraction arithmetic: reduce a signed fraction, gcd and lcm, add two fractions over
// their least common denominator. Results are numbers and texts in the formula mark-up
// ("ﾀ" numerator "/" denominator "ﾀ"); nothing is drawn.
#include "shell/shared_state.h"

// X / R1B in lowest terms, the sign on the numerator; DB the kind (0 over zero, 1 a whole number,
// 2 a changed fraction, 3 a positive fraction already in lowest terms); texts YY_s, T_s, F_s,
// U_s, DB_s, HYOUJI_s, FFNAME_s. A zero denominator reduces nothing and shows the fraction as
// given (never the texts of an earlier call).
void ReduceFraction(SharedState& s);
// Euclid on X and R1B (positive whole numbers): TKAI the gcd, TBBOYAKY the lcm (0 when an input
// is 0; both 0 when both are).
void ComputeGcdLcm(SharedState& s);
// DS/A31 + YAK1/LB8 over the least common denominator R1B: numerators KJ2, X2, their sum X4,
// and the texts of the written computation. Each term's sign goes onto its numerator, its
// denominator made positive (DS, A31, YAK1, LB8 are left so); no text puts a minus before 0.
// A zero denominator gives R1B 0 and the numerators as given, without dividing.
void AddFractions(SharedState& s);
