#pragma once
// The figure toolkit: arrows, directions and ray angles, vertex labels, dotted arcs, the square
// grid, the crossing of two lines, prime factorisation and divisor lists. Like every shared
// routine each takes its parameters from the shared state and leaves its results there; a
// caller sets the parameters immediately before the call and reads the results right after.
//
// Figure points: point 1 (FU5_ST_H, IB8), point 2 (ZY0, F), point 3 (T1, KAKKO1), and the
// arrow's first point (II, XI1). The routines also use these pairs as working values, so a
// caller sets them afresh before every figure routine.
#include "shell/shared_state.h"

// ---- arrow
// A straight arrow between (II, XI1) and (FU5_ST_H, IB8) in colour X13 with the pen in force.
// The head (two strokes, P back along the shaft and P/2 to either side) goes to (FU5_ST_H, IB8)
// when Y is exactly -1, to (II, XI1) otherwise; in that case the two points come back exchanged.
// HENK1 = 2 exchanges the points and draws once more (with Y = -1 a head at each end), then
// HENK1 is 0. Leaves Y = 0, the shaft vector in CCC0, DX, its length in MOTOA, the unit vector in
// X21, XII1, the head's base in DY, XII2 and its stroke ends in (ZY0, F) and (T1, KAKKO1).
// Two equal points draw nothing (no direction to put a head on).
void DrawArrow(SharedState& s);
// The lessons' arrow in one call: one head of length 16 at (x1, y1), from (x0, y0), in `colour`,
// with the pen width in force; sets the arrow's globals as DrawArrow reads them.
void Arrow(SharedState& s, float x0, float y0, float x1, float y1, float colour);

// ---- directions and ray angles (radians, counter-clockwise as seen, up = AX/2)
// The direction of point 2 seen from point 1 into NAGASA1; AX = 3.14159.
void ComputeDirectionAngle(SharedState& s);
// The directions of the rays from point 1 to point 2 (YY1, XX1) and to point 3 (ZX2, AIDA1),
// exchanged when A41 is exactly -1, and their bisector ZY2; AX = 3.14159; NAGASA1 is left at the
// direction to point 3.
void ComputeRayAngles(SharedState& s);
// ComputeRayAngles, then the counter-clockwise turn from the first ray to the second: in radians
// in ZY2, in degrees in t0004, as text to one decimal in HH2_s (and A_s).
void ComputeAngleDegrees(SharedState& s);
// ComputeRayAngles, then the corner mark of the angle: a parallelogram of side P on the two
// rays, drawn as two strokes in colour X13 with the pen in force.
void DrawAngleCornerMark(SharedState& s);

// ---- vertex label
// Writes ZX1_s in colour YMOTO beside point 1, P out along the bisector of the rays to points 2
// and 3 (other side when A41 = -1), moved by IRO1, Y22; leaves its width in N, the label's
// top-left in (DSM1 before drawing, DSM2) and clears ZX1_s, A41, P, IRO1, Y22. U is kept.
void DrawVertexLabel(SharedState& s);
// The placement step of DrawVertexLabel on its own: from N (the label's width), ZX1_s (the height
// is 80 with a stacked fraction, else 44), ZY2 (the bisector), point 1, P, IRO1 and Y22 sets the
// top-left corner (DSM1, DSM2). Draws nothing, clears nothing.
void PlaceVertexLabel(SharedState& s);

// ---- dotted arc
// A dotted half-ellipse over the chord from point 1 to point 2, height DrawDottedArc_Y (0 < Y <
// 16: that many 16-unit steps; negative: its size; else units; the height in units is written
// back), on the right of the chord's direction when X15 > 0, else on the left; dots of radius
// 0.5 in colour X13 every TANI degrees of the ellipse parameter (EX > 0 limits the sweep); then
// ZX1_s as a vertex label beyond the arc's middle. Leaves the middle in point 1 and (II, XI1),
// point 1 in point 2, point 2 in point 3; clears ZX1_s, EX and the label's parameters.
// Equal ends, or a step that does not move on (TANI 0 or less, or too small to pass the sweep's
// end), draw nothing; a step that rounds the running angle back onto itself ends the dots there.
void DrawDottedArc(SharedState& s);
// The lessons' dotted arc in one call: the chord from (x1, y1) to (x2, y2), the arc's height, side,
// dot step and dot colour, and a label in its colour (none: ZX1_s is left as it is, which every
// arc leaves empty). Sets the arc's globals as DrawDottedArc reads them.
struct DottedArcStyle {
  float height;  // DrawDottedArc_Y
  float side;    // X15: above 0 right of the chord's direction, else left
  float step;    // TANI, degrees
  float colour;  // X13
};
void DottedArc(SharedState& s, float x1, float y1, float x2, float y2, const DottedArcStyle& style,
               const char* label = nullptr, float labelColour = 0);

// ---- square grid
// RR columns by X8 rows of cells of side NAKA from (TA1, TA2), light lines in colour X13 (pen 1),
// every fifth heavy in colour X14 = 14 (pen 3); X13 = 15 draws nothing. Leaves the bottom-left
// corner in (HH, GX1), the right edge in GY1, ZY = GX1, R = TA1, LT1 = TA2, the entry pen width
// in KAI (and in force again), XI0 one past the top line drawn.
void DrawSquareGrid(SharedState& s);

// ---- crossing of two lines
// Line A through (TAKASA, BX) and (YA, CX), line B through (CCC0, DX) and (X21, XII1); the
// crossing into (AY1, BY1). Parallel lines leave no crossing (the results keep their values,
// except the x of a vertical line). Line A's slope and intercept are left in GX2, GY2.
void IntersectLines(SharedState& s);

// ---- prime factorisation and divisors
// Splits TX by the trial primes 2..23 (written to Q_a(1..9)): Y7 distinct primes with
// R1A_a(1,k) the prime and R1A_a(2,k) its exponent, R1A_a(1,10) the part left over; TX is left
// at its magnitude. 0 (or a magnitude below one half) gives no primes and the left-over 0.
void FactorIntoPrimes(SharedState& s);
// The divisors of XII1 ascending into GY5_a(1..XW), their cofactors into t0014_a(1..XW); XII1 is
// left at its magnitude. Stops when the arrays are full.
void ListDivisors(SharedState& s);
