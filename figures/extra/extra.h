#pragma once
// The library routines that the lessons carry but no page of theirs calls: marks on segments and
// angles, labelled polygons, constructions, root and sign texts, boxed and stacked texts, the
// keyboard flush, and the coordinate plane with its scales, points, graphs and slope triangles.
// Like the toolkit's, each takes its parameters from the shared state and leaves its results
// there; a caller sets the parameters immediately before the call.
#include "figures/extra/counted_loop.h"
#include "shell/lesson.h"
#include "shell/shared_state.h"

// ---- marks on segments and angles
// A row of XX arrowheads (0 or less, or over 6: one) pointing along the segment (TAKASA, BX) to
// (YA, CX), 16 apart, the first tip 16 beyond the point dividing it ENZAN : X17 from the first
// end; heads of size P in colour X13. A segment of no length, or a ratio of no parts, draws none.
void DrawParallelMarks(SharedState& s);
// A row of XX ticks (below 0 or over 6: one) of length 2 P across the same segment, tick k at
// k times the spacing t0001 (0 or over 30: 8) from the midpoint moved A41 along it; colour X13.
// A segment of no length draws none.
void DrawEqualLengthTicks(SharedState& s);
// The angle at (FU5_ST_H, IB8) from the ray to (ZY0, F) counter-clockwise to the ray to (T1,
// KAKKO1) (A41 = -1: the other angle): XX arcs (over 6: one) of radius P-8, P-16, ... in colour
// X14, or for XX 0 or less one sector of radius P outlined in X13 and filled with X14; then the
// label ZX1_s in YMOTO P out on the bisector. A41 and the label's parameters are 0 afterwards.
void DrawAngleMarks(SharedState& s);

// ---- polygon
// The closed polygon of t0006 vertices R1A_a(1, i), R1A_a(2, i) in colour X13 with pen NAGASA;
// ZX1_s "1" labels vertex i with X_sa(i), any other text with consecutive characters from its
// first one, P out from the vertex in YMOTO. The pen comes back as it was and ZX1_s empty. A
// count beyond the ten vertices R1A_a holds draws nothing, here and in the labelling loops.
void DrawPolygon(SharedState& s);
// Its two labelling loops (distance B): each label on the bisector from the ray towards vertex
// i+2 counter-clockwise to the ray towards vertex i+1.
void LabelPolygonVerticesWithLetters(SharedState& s);
void LabelPolygonVerticesFromList(SharedState& s);

// ---- constructions
// The foot (DY, XII2) of the perpendicular from (CCC0, DX) to the line through (TAKASA, BX) and
// (YA, CX), marked with a disc of radius 2 in the page's colour.
void DrawPerpendicularFoot(SharedState& s);
// The point (II, XI1) at KAKUDO degrees on the half-ellipse of height DrawDottedArc_Y over the
// segment (FU5_ST_H, IB8) to (ZY0, F), as the dotted arc places its dots; the radians in t0004.
// (ZY0, F) hold the point before the turn afterwards. A segment of no length gives its first end.
void ComputeArcPoint(SharedState& s);

// ---- root and sign texts
// The square root of the whole number TBSI1 as HH4 times the root of TBSI1 (left at b), in the
// mark-up: R1A_s, BB1_s, AA_A_s ("!n" "ﾝ=" when simplified), R1B_s. A radicand whose whole part
// is 0 keeps everything under the root; one beyond the 32-bit range is an overflow error.
void SimplifySquareRoot(SharedState& s);
// A_s with its leading sign turned over ("-" <-> "+"; none: "-" put in front).
void NegateSignText(SharedState& s);
// A_s without a leading "+".
void DropLeadingPlus(SharedState& s);
// A_s without a leading "+" or "-".
void DropLeadingSign(SharedState& s);

// ---- boxed and stacked texts, brace
// A cell of width TANI and height X8 at (DSM1, DSM2), border X13, fill X14, with YY_s over T_s
// centred in YMOTO (T_s empty: YY_s alone, 25 lower). Leaves DSM1 at the cell's right edge.
void DrawTwoLineBox(SharedState& s);
// A left brace of height TANI at (DSM1, DSM2) in colour YMOTO, pen 5 (the pen comes back).
void DrawLeftBrace(SharedState& s);
// YY_s over T_s at x + 54, the lower row DrawDottedArc_Y further down behind XG_s and ")", a
// rule in X13 under both. Leaves the lower row in B2, the column in GX5 and in YI1 the x where
// the lower text ended.
void DrawStackedTexts(LessonState& s);

// ---- keyboard
// Reads and drops every key already typed; never waits. Leaves I_s empty.
void FlushKeyboard(SharedState& s);

// ---- coordinate plane
// A grid of cells of side NAKA from (TA1, TA2) (both 0: 640, 180) over the x values TBSI..JYOUK
// and the y values TBSIYAKY..t000C, one cell worth DrawCoordinateGrid_R1B and RTASKAI2; every
// fifth line heavy with its index (R1I = -1: none, for this call), axes and "x", "0", "y".
// X13 = 0 draws the axes and names only. Leaves the origin (HH, GX1), the edges R, LT1, GY1, ZY,
// the ranges as indices and the number size NAGASA.
void DrawCoordinateGrid(SharedState& s);
// The values of every fifth line along both axes, to one decimal, after DrawCoordinateGrid.
void DrawDecimalScaleLabels(SharedState& s);
// A disc of radius AIDA at the values (GX, GY) in colour X14 with the label ZX1_s above left,
// moved by TBBO, TBBOYAKX. The scales are 1 and the shift 0 afterwards.
void DrawLabelledPoint(SharedState& s);
// The graph of kind R1B1 (1: y = a/x, 2: y = a x^2, 3 and others: y = a x + b, 4: a x + b y = c)
// with a, b, c in P2, RABM, BAIX over x from TBSI to JYOUK in 5001 dots of colour X14, kept
// between the rows LT1 and ZY; then the label ZX1_s moved by TBBO, TBBOYAKX. Kind 4 with b = 0
// is the vertical line x = c/a from y TBSIYAKY to t000C; with a = b = 0 it draws nothing. The
// scales are 1 and the shift 0 afterwards.
void DrawFunctionGraph(SharedState& s);
// The dots of the graph; leaves (DSM1, DSM2) on the last dot drawn.
void PlotFunctionDots(SharedState& s);
// The vertical line x = BAIX, pen 5; leaves (DSM1, DSM2) on its label's place.
void DrawVerticalGraphLine(SharedState& s);

// ---- slope triangle, point of a line
// From (LT2, GX4) and (DrawSlopeTriangle_B2, XI3), put left to right: the run arrow in 7 and the
// rise arrow in 3 at pen 4 (left in force), their lengths in cells as texts in t0012_s and
// IROIRO_s (NAKA 0: empty), drawn where CY_s has "y" in byte 1 and byte 2.
void DrawSlopeTriangle(SharedState& s);
void LabelSlopeRun(SharedState& s);
void LabelSlopeRise(SharedState& s);
// The point (DS1, FindPointOnLine_AINP) of the line through (TAKASA, BX) and (YA, CX) at the
// known x CCC0 or the known y DX (a negative one is the one wanted); the slope and intercept of a
// sloping line in ENZAN, X17.
void FindPointOnLine(SharedState& s);
