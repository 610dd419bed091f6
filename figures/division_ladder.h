#pragma once
// The division ladder: the written method of prime factorisation by repeated division, drawn
// from the factorisation that FactorIntoPrimes has just left. Lirrow builds it up with a key wait
// after every rule and every quotient; Quenby draws it whole.
#include "shell/shared_state.h"

// Draws the ladder of TX (a whole number of at least 2) from R1A_a(1..2, 1..Y7) as
// FactorIntoPrimes leaves them. Row after row: the prime and ")" at (SENTAKU, y); the number being
// divided right-aligned in a column of D + 1 cells of 30 units from SENTAKU + 30 (D the digits of
// TX, the value's text with its leading blank counted as a cell); a rule 46 below the row from
// SENTAKU + 30 to SENTAKU + 30 (D + 2); the quotient 18 below the rule, on the y of the next row,
// which draws it again. Each prime divides as often as its exponent, the last prime once less, so
// the last row holds the largest prime alone and a prime TX draws nothing. Texts in colour 0
// through DrawRichText, rules in colour 0 at the pen width in force. LLT exactly 1: a key wait
// after every rule and every quotient; any other value: none.
// Leaves XI at the y of the final quotient (unchanged when nothing is drawn), LLT 0, XI0 at
// Y7 + 1, A_s the text of the last prime looked at (the largest, also when it drew rows);
// TX, Y7 and R1A_a are kept. After a row: YMOTO 0, DSM1, DSM2 and KKAI_s as the last text left them.
void DrawDivisionLadder(SharedState& s);
