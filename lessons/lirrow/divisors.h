#pragma once
// Unit 3, divisors found from the prime factorisation: its items and the random examples they run.
#include "lessons/lirrow/lirrow.h"

// Item 1: 例1-1 until the pupil types 1, a key, then 例1-2 until 1 again, and the pointer to the
// textbook.
void ShowDivisorExamples(LirrowState& s);
// Item 2: the divisors of 70, a key, then those of 63.
void ShowDivisorsOf70And63(LirrowState& s);

// One pass of each example without its next-step prompt: the page erased, N drawn from the prime
// pool (例1-1 a product of two primes, 例1-2 of three different ones) and its divisor work page.
// Leaves N in T(5), the factors shown in T(1..3) and A1$(1..3), the divisors in F(1..) and their
// texts in TITLE$(1..), their partners' in TITLE$(21..).
void ShowExampleOfTwoPrimes(LirrowState& s);
void ShowExampleOfThreePrimes(LirrowState& s);
