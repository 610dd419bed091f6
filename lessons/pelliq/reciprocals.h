#pragma once
// Pelliq unit 4, division and reciprocals: its seven items, and the numbers and single passes of
// its drills, kept apart so that a pass can be drawn from numbers set by hand.
#include "lessons/pelliq/pelliq.h"

// ---- the unit's aims page, and its item menu, which runs the items until ⑧ is chosen
void ShowDivisionReciprocalAims(PelliqState& s);
void ShowDivisionReciprocalMenu(PelliqState& s);

// ---- the items of the unit's menu, each back to the menu after its last text
void ShowReciprocalsPage(PelliqState& s);               // ①逆数
void ShowReciprocalAnswersPage(PelliqState& s);         // ②問５
void ShowDivisionByReciprocalPage(PelliqState& s);      // ③除法と逆数
void RunFractionDivisionDrill(PelliqState& s);          // ④例５
void ShowFractionDivisionAnswersPage(PelliqState& s);   // ⑤問6
void RunMultiplicationOnlyDrills(PelliqState& s);       // ⑥例6: two drills, then the fixed example
void ShowMixedDivisionAnswersPage(PelliqState& s);      // ⑦問7

// The start of the drills' pages and of the fixed example: the page erased from (0,0) down to
// `bottom` (1800 for a drill, 1300 for the example), the margin A1 40, the indent B1 67, the line
// B2 30, and pen width 5 for the strokes and the bars.
void StartWorkedPage(PelliqState& s, float bottom);

// ---- item 4: (±a/b) ÷ (±c/d) worked through the reciprocal
// The numbers are unit 1's fraction product (DrawFractionProduct, WorkOutFractionProduct). One
// pass on them: the erase of the working area from (GX3(31), GY3(31)), the question, the rewriting
// with the reciprocal, the sign, the product fraction with its two cancellations, the result and
// the four rules; no next-step prompt.
void ShowFractionDivisionPass(PelliqState& s);

// ---- item 6: divisions and products rewritten as one product
// Integers, (±T5) ÷ (±T2) × (±T3) with T5 = T1 × T2: DrawIntegerMultiplicationOnly draws T(1) (2
// or 3), T(2) (5 to 17), T(3) (a prime from 5 to 17 other than T(2)) and the signs F(1..3);
// WorkOutIntegerMultiplicationOnly makes T(5), T(6), F(10), X$(1) and the texts from them.
void DrawIntegerMultiplicationOnly(PelliqState& s);
void WorkOutIntegerMultiplicationOnly(PelliqState& s);
void ShowIntegerMultiplicationOnlyPass(PelliqState& s);
// Fractions, (±T1/T3) ÷ (±T6/T7) × (±T3/T5) with T6 = T1 × T4, T7 = T5 × T2: five different
// primes, the first never the one the drill showed last (DrawFractionMultiplicationOnly_F), and
// the signs F(1..3); WorkOutFractionMultiplicationOnly makes T(6), T(7), F(10), X$(1) and the texts.
void DrawFractionMultiplicationOnly(PelliqState& s);
void WorkOutFractionMultiplicationOnly(PelliqState& s);
void ShowFractionMultiplicationOnlyPass(PelliqState& s);
