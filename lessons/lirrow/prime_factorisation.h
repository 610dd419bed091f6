#pragma once
// Unit 2, prime factorisation: the items of the unit's item menu and the figures they draw.
#include "lessons/lirrow/lirrow.h"

// Items 1 to 4: divisors and multiples, the answer to question 1, primes explained (ending in
// the sieve), the answer to question 2.
void ShowDivisorsAndMultiples(LirrowState& s);
void ShowQuestion1Answer(LirrowState& s);
void ShowPrimesExplained(LirrowState& s);
void ShowQuestion2Answer(LirrowState& s);

// The sieve of Eratosthenes: the title and the grid of 1 to 100 from the origin (GY5(31),
// t0014(31)) = (40, 70), every number but 1 highlighted; then one pass per prime below 100 (the
// table of primes in F(1..25)), each redrawing its multiples plain, a key wait before each of the
// first four.
void DrawSieveGrid(LirrowState& s);
void CrossOutMultiples(LirrowState& s);

// Item 5: 30 split into primes in two factor trees, then the factor tree of 12.
void ShowFactorTrees(LirrowState& s);
// The factor tree of 12 growing to the right from its heading at (GY5(31), t0014(31)), with the
// pen width in force.
void DrawFactorTreeOf12(LirrowState& s);

// Item 6: the random factorisation drill on the division ladder.
void ShowRandomFactorisation(LirrowState& s);
// One pass's number: five random draws, the exponents of 2, 3, 5, 7, 11 into F(1, 2, 3, 4, 6),
// N into F(5), its text into TITLE$(5) and its product of primes ("2*3*5") into A1$(4).
void DrawFactorisationNumber(LirrowState& s);

// Item 7: the multiplication table's numbers factorised, over five pages.
void ShowTableFactorisation(LirrowState& s);
