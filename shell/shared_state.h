#pragma once
// The globals of the shared routines: the renderer, the shell and the figure toolkit read their
// parameters here and leave their results here. Each program derives its own state from this
// struct for the globals of its lessons; a lesson global that a shared routine also uses is this
// one. Names: a number X! is X, a text X$ is X_s, a number array X!() is X_a, a text array X$()
// is X_sa. Every number starts at 0 and every text empty.
#include <string>

#include "platform/arrays.h"
#include "platform/runtime.h"

struct SharedState {
  explicit SharedState(pf::Runtime& runtime) : rt(&runtime) {}
  virtual ~SharedState() = default;
  SharedState(const SharedState&) = delete;
  SharedState& operator=(const SharedState&) = delete;

  pf::Runtime* rt;  // the platform this program draws on

  // ---- texts and positions handed between the shared routines
  std::string KKAI_s;   // the text to draw (rich text and plain text consume it)
  std::string A_s;      // general text parameter and working text
  std::string LT_s;     // one character; working text
  float DSM1 = 0;       // x of the next text; left after what was drawn
  float DSM2 = 0;       // y of the next text
  float YMOTO = 0;      // colour of the next text
  std::string DS2_s;    // the last number entry: the typed text
  float AINP = 0;       // ... and its value
  std::string I_s;      // the last key read by a wait or the number entry
  float Y5 = 0;         // x of the number-entry field
  float Y6 = 0;         // y of the number-entry field and of the main-menu prompt
  std::string II1_s;    // the program's title
  float ENZAN = 0;      // the random seed; afterwards a working value
  float X17 = 0;        // working value (error screen)

  // ---- arrays dimensioned at start-up
  pf::TextArray TITLE_sa;
  pf::NumArray F_a;
  pf::TextArray A1_sa;
  pf::NumArray T_a;
  pf::TextArray KASANARIY_sa;
  pf::NumArray R1A_a;
  pf::NumArray GY5_a;
  pf::NumArray t0014_a;
  pf::NumArray Q_a;
  pf::NumArray CC_a;
  pf::TextArray X_sa;
  pf::TextArray Y_sa;
  pf::TextArray SAIGO_sa;
  pf::NumArray GX3_a;
  pf::NumArray GY3_a;

  // ---- renderer globals
  // Mark-up state that outlives a text (shared by rich text and plain text).
  float X1 = 0;         // 1: the next character is an exponent (rich text) or unconverted (plain text)
  float U = 0;          // 1: tall brackets; the first tall ")" sets it back to 0
  // Results and working values shared by the drawing routines.
  float N = 0;          // the measured width of a text
  float N1 = 0;         // characters left in the text being drawn
  float KAI = 0;        // the pen width saved on entry, set back on return
  float SOSU1 = 0;      // position of the first fraction mark in a cell text; letter-table position
  float HENK = 0;       // character counter of the glyph loops
  float X18 = 0;        // measuring: the caller's x, kept
  float AAA = 0;        // measuring: the caller's y, kept
  std::string KAKKO_s;  // measuring: the caller's text, kept
  float TA6 = 0;        // pen x of the glyph routines
  float YT = 0;         // pen y of the glyph routines
  // Cells: the box, the border and fill colours, read afresh by every cell.
  float TANI = 0;       // width of a cell
  float X8 = 0;         // height of a cell
  float X13 = 0;        // border colour of a cell
  float X14 = 0;        // fill colour of a cell
  float DS1 = 0;        // cell: the saved x
  float DrawTextCell_y = 0;  // cell: the cell routines' own copy of the y on entry
  float T2 = 0;         // cell: the saved tall-bracket switch
  std::string FKIG_s;   // cell: the saved text
  float YY = 0;         // cell: horizontal offset of the text in its box
  float IRO = 0;        // cell: the text's y (inline cell: the box's top)
  float XIJ = 0;        // cell: the box's bottom
  // Compact text.
  float ZX12 = 0;       // bytes of the character being drawn
  std::string YY_s;     // first line of a two-line compact cell
  std::string T_s;      // second line of a two-line compact cell
  float DrawCompactTwoLineCell_top1 = 0;  // two-line cell: the first line's top
  float DrawCompactTwoLineCell_top2 = 0;  // two-line cell: the second line's top
  float BracketNegativeText_pos = 0;      // where the minus sign stands, 0 when none
  // Rich text and fractions.
  // Markup state: outlives a text and passes to the next one drawn or measured.
  float TBSIYAKX = 0;  // 1 = small raised exponent pending ("\")
  float SIZE1 = 0;     // open root overline: 0 none, 1 small root, 11 small root in a fraction, 22 tall root
  float AY = 0;        // x where the open overline starts; otherwise the x after the last glyph
  float RTASKAI1 = 0;  // 1 = glyphs in fraction metrics; 0 after every fraction
  // Layout of the last fraction drawn, which lessons read to strike out and rewrite its parts.
  float D1 = 0;        // x of the numerator
  float t0005 = 0;     // y of the numerator
  float BSEN = 0;      // x of the denominator
  float TA5 = 0;       // y of the denominator
  float ITI1 = 0;      // bar width
  // Working values of the renderer (some shared with other routines, none read afterwards).
  std::string t0007_s;        // the rest of a line kept while its fraction is drawn
  std::string GY0_s;          // the glyph run being drawn
  float NAG = 0;    // characters in the glyph run
  float ZX5 = 0;              // bytes of the current character
  float AY2 = 0;     // the fraction's x and y (DS4 is also the plain-text glyph result)
  std::string ZX3_s, TII_s;   // the fraction's numerator and denominator

  // ---- shell globals
  // Plain text.
  float DS4 = 0;        // pen x of the plain-text glyphs: the next glyph cell
  float DS3 = 0;        // how far the current plain glyph is raised: 4 or 0
  float X9 = 0;         // characters left after the spaces are removed
  float LE = 0;         // upper limit of the glyph loop
  std::string NAGA_s;   // letter table: the one-byte letters ...
  std::string KOSUU_s;  // ... and their display forms
  std::string BAIY_s;   // digit-and-sign table: the one-byte characters ...
  std::string CCC1_s;   // ... and their display forms
  float SOSU = 0;       // position in the digit-and-sign table (the rich text: a fraction's closing mark)
  std::string R_s;      // space remover: the result as it grows
  std::string FDS1_s;   // space remover: the byte under examination
  float DBM1 = 0;       // space remover: the byte length
  float KB8 = 0;        // space remover: the loop limit
  float A11 = 0;        // space remover: the byte counter
  // Item menus: the item chosen, a copy of the typed value (the unit dispatches on it).
  float A = 0;
  // Number entry: x of the next typed character's cell and of the cursor, and the row's y.
  float TATE = 0;
  float ZX = 0;
  // Waits: the caller's text colour, kept while a boxed prompt runs (the pen width goes to KAI).
  float Y10 = 0;
  // Fractions: ReduceFraction's fraction in and out, its kind and its texts.
  float X = 0;
  float R1B = 0;
  float DB = 0;
  std::string F_s, U_s, DB_s, HYOUJI_s, FFNAME_s;
  // ... its sign (-1 or +1), sign text, and the given numerator / given denominator / reduced
  // denominator / magnitude of the reduced numerator as texts.
  float DB1 = 0;
  std::string XX_s, DS1_s, E2_s, YAK_s, DA1_s;
  float KJ2 = 0;  // ReduceFraction: the given numerator; AddFractions: first numerator over R1B
  // ComputeGcdLcm: gcd and lcm, and its working pair.
  float TKAI = 0;
  float TBBOYAKY = 0;
  float KASANARIX = 0;
  // AddFractions: the two terms DS/A31 and YAK1/LB8, the numerators over the common
  // denominator, the numerator of the sum, and its texts.
  float DS = 0;
  float A31 = 0;
  float YAK1 = 0;
  float LB8 = 0;
  float X2 = 0;
  float X4 = 0;
  std::string RABM_s, V_s, DBM2_s, E1_s, A4_s, A5_s, X3_s, A2_s, A3_s, DS4_s;
  // Working values that the fraction routines keep apart from the globals of the same role.
  float ReduceFraction_givenDen = 0;
  float ReduceFraction_num = 0;
  float ReduceFraction_den = 0;
  float ComputeGcdLcm_product = 0;
  std::string AddFractions_secondNum_s;

  // ---- figure toolkit globals
  // Figure points, set by the caller before each figure routine and used as working values.
  float FU5_ST_H = 0;   // point 1: start of a segment or chord, vertex of two rays; arrow's second point
  float IB8 = 0;
  float ZY0 = 0;        // point 2: end of a segment or chord, point of the first ray
  float F = 0;          // (the single value, not the array F_a)
  float T1 = 0;         // point 3: point of the second ray
  float KAKKO1 = 0;
  float II = 0;         // the arrow's first point; the dotted arc's running point
  float XI1 = 0;
  // Arrow.
  float Y = 0;          // head end: -1 puts the head at point (FU5_ST_H, IB8); reset to 0
  float HENK1 = 0;      // 2: heads at both ends (reset to 0 after use)
  float P = 0;          // head length; also the vertex label's distance (reset to 0 by it)
  float CCC0 = 0;       // shaft vector; also line B's first point of IntersectLines
  float DX = 0;
  float MOTOA = 0;      // shaft length
  float X21 = 0;        // unit vector of the shaft; also line B's second point
  float XII1 = 0;       // ... and the number whose divisors ListDivisors lists
  float DY = 0;         // base of the head
  float XII2 = 0;
  // Directions and ray angles.
  float AX = 0;         // pi as the toolkit takes it, 3.14159
  float NAGASA1 = 0;    // direction of a segment
  float YY1 = 0;        // direction of the first ray
  float ZX2 = 0;        // direction of the second ray
  float XX1 = 0;        // the first ray as a fraction of a clockwise turn
  float AIDA1 = 0;      // the second ray likewise
  float ZY2 = 0;        // the bisector; the size of the angle after ComputeAngleDegrees
  float A41 = 0;        // -1: the two rays exchanged (the label on the other side)
  float t0004 = 0;      // size of the angle in degrees
  std::string HH2_s;    // ... as text to one decimal
  // Vertex label (also reads YMOTO, writes DSM1, DSM2).
  std::string ZX1_s;    // the label
  float IRO1 = 0;       // extra x of the label
  float Y22 = 0;        // extra y of the label
  // Dotted arc.
  float DrawDottedArc_Y = 0;  // the arc's own height (not the arrow's Y); left in units
  float X15 = 0;        // side: > 0 right of the chord's direction, else left
  float EX = 0;         // > 0: sweep limited to that many degrees; reset to 0
  float HH3 = 0;        // half the chord's length
  float ZX4 = 0;        // the chord's direction
  float YI2 = 0;        // first value of the sweep
  float ZX11 = 0;       // last value of the sweep
  float XI0 = 0;        // loop counter shared by the lessons and the toolkit
  // Square grid.
  float TA1 = 0;        // left edge
  float TA2 = 0;        // top edge
  float NAKA = 0;       // side of a cell
  float RR = 0;         // columns
  float HH = 0;         // bottom-left corner: x
  float GX1 = 0;        // ... and y
  float GY1 = 0;        // right edge
  float ZY = 0;         // bottom edge
  float R = 0;          // left edge (working)
  float LT1 = 0;        // top edge (working)
  // Crossing of two lines: line A through (TAKASA, BX) and (YA, CX); line B in CCC0, DX, X21, XII1.
  float TAKASA = 0;
  float BX = 0;
  float YA = 0;
  float CX = 0;
  float AY1 = 0;        // the crossing: x
  float BY1 = 0;        // ... and y
  float GX2 = 0;        // line A's slope (1000: vertical)
  float GY2 = 0;        // line A's intercept
  float IntersectLines_slopeB = 0;      // line B's slope and intercept
  float IntersectLines_interceptB = 0;
  // Prime factorisation and divisors (R1A_a, Q_a, GY5_a, t0014_a above).
  float TX = 0;         // the number to factorise; left at its magnitude
  float Y7 = 0;         // number of distinct primes found
  float EY = 0;         // working column counter
  float TJ = 0;         // the saved magnitude
  float XW = 0;         // position of the trial prime; the number of divisors found
  // Division ladder (also reads TX, Y7 and R1A_a as FactorIntoPrimes leaves them).
  float SENTAKU = 0;    // left x of the ladder, where every divisor starts
  float XI = 0;         // y of the first row; left at the row of the final quotient
  float LLT = 0;        // exactly 1: a key wait after every rule and every quotient; reset to 0

  // ---- library routines that no lesson calls (figures/extra/)
  // Segment and angle marks (also the segment TAKASA, BX - YA, CX; the ratio ENZAN : X17).
  float XX = 0;         // number of marks (arrowheads, ticks, arcs); 0 or less: a filled sector
  float t0001 = 0;      // spacing of the ticks; left at the spacing times (count + 1)
  float t0002 = 0;      // ticks: the count
  float t0003 = 0;      // angle marks: the count
  float HONSU = 0;      // arrowheads: the count
  float D = 0;          // ticks: the spacing
  float B = 0;          // radius of the last arc; the polygon's label distance
  float Y2 = 0;         // one end of the last barb or tick
  float BX1 = 0;
  float Y3 = 0;         // tip of the last arrowhead
  float Y4 = 0;
  // Polygon (vertices in R1A_a(1, i), R1A_a(2, i); labels ZX1_s or X_sa).
  float t0006 = 0;      // number of vertices
  float NAGASA = 0;     // pen of the polygon's edges; the coordinate grid's number size
  float KAKU = 0;       // copy of the count
  float GGX = 0;        // the next vertex
  float GGY = 0;        // the vertex after it
  float TA3 = 0;        // code of the first label character
  float t0009 = 0;      // letters: the count, read once
  float KJ1 = 0;        // list: the index
  float t000A = 0;      // list: the count, read once
  // Perpendicular foot and arc point.
  float TBSI = 0;       // the line's slope; the plane's least x
  float TBSIYAKY = 0;   // the line's intercept; the plane's least y
  float JYOUK = 0;      // the perpendicular's slope; the plane's greatest x
  float t000C = 0;      // the perpendicular's intercept; the plane's greatest y
  float KAKUDO = 0;     // angle on the half-ellipse, degrees
  float DR = 0;         // the arc point's segment as given
  float MU_DO = 0;
  float ZY11 = 0;
  float HAN = 0;
  float HH5 = 0;        // the arc point before the turn
  float ITI = 0;
  float AIDA = 0;       // its distance from the first end; the labelled point's radius
  // Square roots.
  float TBSI1 = 0;      // the radicand; left at the part under the root
  float ZY12 = 0;       // the radicand as given
  float HH4 = 0;        // the factor taken out
  float TY = 0;         // the trial factor
  std::string R1A_s, BB1_s, BB2_s, AA_A_s, R1B_s;
  // Boxed and stacked texts (also YY_s, T_s, and the arc's DrawDottedArc_Y as the row pitch).
  std::string XG_s;     // label in front of the lower stacked text
  float CCC3 = 0;       // y of the box's upper text
  float GX5 = 0;        // x of the stacked texts' column
  // Coordinate plane (also NAKA, TA1, TA2, HH, GX1, R, LT1, GY1, ZY).
  float DrawCoordinateGrid_R1B = 0;  // x value of one cell (not the fraction routines' R1B)
  float RTASKAI2 = 0;   // y value of one cell
  float R1I = 0;        // -1: heavy lines without numbers, for one call
  float HHP = 0;        // scale label: whole part of the value
  float HH1 = 0;        // ... and its tenths digit
  std::string P1_s, P2_s;
  float GX = 0;         // labelled point: x and y values
  float GY = 0;
  float FY = 0;         // ... and its place on the page
  float N2 = 0;
  float TBBO = 0;       // shift of a label in x and y, for one call
  float TBBOYAKX = 0;
  // Function graphs: the kind, a, b, c.
  float R1B1 = 0;
  float P2 = 0;
  float RABM = 0;
  float BAIX = 0;
  // Slope triangle and the point of a line.
  float LT2 = 0;        // first point
  float GX4 = 0;
  float DrawSlopeTriangle_B2 = 0;  // second point (not the lessons' row B2)
  float XI3 = 0;
  std::string CY_s;     // "y" in byte 1: the run's text; in byte 2: the rise's text
  std::string t0012_s;  // the run's text
  std::string IROIRO_s; // the rise's text
  float FindPointOnLine_AINP = 0;  // y of the point (not the number entry's AINP)
};
