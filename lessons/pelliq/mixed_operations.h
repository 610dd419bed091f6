#pragma once
// Pelliq unit 5, computations that mix the four operations: its eight items, the numbers and single
// passes of its two drills (kept apart so that a pass can be drawn from numbers set by hand), and
// the anchored letters and arcs of its two figure pages.
#include "figures/figures.h"
#include "lessons/pelliq/pelliq.h"
#include "shell/lesson.h"

// ---- the items of the unit's menu, in the menu's order; each starts on a page that the menu has
// erased and whose margins it has set, and goes back to the menu after its last text
void MulDivFirstExample(PelliqState& s);         // ①例１: a×b−c÷d drill, then 問1 of P50
void BracketsFirstExample(PelliqState& s);       // ②例2: 60÷(−6+2), then 問2 of P40
void PowersFirstExample(PelliqState& s);         // ③例3: a³−b÷c³ drill, then 問3 of P51
void DistributiveLawRectangles(PelliqState& s);  // ④分配: the flower bed's two rectangles
void TextbookQuestionP51(PelliqState& s);        // ⑤P51Q: the law for signed numbers, in letters
void Question4Answers(PelliqState& s);           // ⑥問4
void DistributiveCalcExample(PelliqState& s);    // ⑦例4 (its page says 例6)
void Question5Answers(PelliqState& s);           // ⑧問5

// ---- item 1: -a×b−c÷d, the product and the quotient first
// T(1) (−6..−2), T(2) (±2..4), T(4) (±2..5), T(3) = ±|T(2)·T(4)|, each sign drawn on its own.
void DrawMulDivFirstNumbers(PelliqState& s);
// From T(1..4): T(5..8) (product, quotient, its opposite, result) and the texts A1$(1..8),
// A1$(22..24, 26) (bracketed when negative) and A1$(27) (with "+" when positive).
void WorkOutMulDivFirst(PelliqState& s);
// One example: the drill area from (GX3(31), GY3(31)) erased, the question, the products, the
// third row (empty for a positive quotient) and the result on it; a key after the first two rows.
void ShowMulDivFirstPass(PelliqState& s);

// ---- item 3: a³−b÷c³, the powers first
// T(11) = a (−5..−2), T(12) = k (±2..7), T(13) = c (±2, ±3); the coins in XW.
void DrawPowersFirstNumbers(PelliqState& s);
// From a, k and c: T(14) = a³, T(15) = c³, T(12) = b = k·c³, T(16) = k, T(17) = −k, T(18) the
// result, and their texts (a, b, c, c³ bracketed with a sign, a³ bare, ±k signed).
void WorkOutPowersFirst(PelliqState& s);
// One example: the drill area erased, four rows with a key after each, the result on the fourth.
void ShowPowersFirstPass(PelliqState& s);

// ---- the figure pages' anchors and arcs
// A text step that first keeps the point 10 right of where the text starts, on its line, as entry
// k of GY5 (x) and t0014 (y): a chord end for an arc drawn on a later step.
PageStep Anchored(PelliqState& s, int k, const PageStep& text);
// A dotted arc over the chord from anchor `from` to anchor `to`, read when the step runs; its
// label is whatever ZX1$ holds (every arc leaves it empty).
PageStep ArcStep(PelliqState& s, int from, int to, const DottedArcStyle& style, Then then = kGoOn);
