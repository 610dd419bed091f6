// Unit 2, item 7: the numbers of the multiplication table factorised. Page 1 draws the table and
// marks its headers (1 not prime, the primes 2, 3, 5, 7 yellow, 4, 6, 8, 9 factorised beside it);
// pages 2 to 4 walk the rows of 2, 6 and 9; page 5 concludes. Pages 2 to 5 erase only the column
// right of the table.
#include "lessons/lirrow/prime_factorisation.h"
#include "platform/text.h"
#include "render/rich_text.h"
#include "render/say.h"
#include "shell/dialogue.h"

namespace {

// X(k) is the left edge of column k and Y(k) the top of row k, as DrawFactorisationTable leaves
// them in GY5 and t0014; XR is the x of the text column right of the table.
float X(const LirrowState& s, int k) { return s.GY5_a(k); }
float Y(const LirrowState& s, int k) { return s.t0014_a(k); }
float XR(const LirrowState& s) { return s.GY5_a(11); }

// Every cell of this table is 60 x 50 with border colour 3, and only the fill changes: 11 for
// headers and walked products, 15 for plain products, 13 for primes.
CellStyle TableCell(float fill) { return {60, 50, 3, fill, 0}; }

// The table from x 40 + the width of "2*2*2", so that the labels written from x 40 end at its
// left edge.
void DrawFactorisationTable(LirrowState& s) {
  s.rt->SetDrawWidth(3);
  s.A_s = "2*2*2";
  MeasureRichText(s);
  // The table's left edge moves with the measured width N. For example, with N = 90, column 0
  // starts at x 130, column 1 at 190 and column 10 at 730, while row k's top is 150 + 50k.
  for (int k = 0; k <= 10; ++k) {
    s.GY5_a(k) = 40 + s.N + 60 * static_cast<float>(k);
    s.t0014_a(k) = 150 + 50 * static_cast<float>(k);
  }
  // The text column starts 10 right of the table's right edge, which is 740 in the example above.
  // Every later page writes there.
  s.GY5_a(11) = X(s, 10) + 10;
  for (int k = 1; k <= 9; ++k) Cell(s, X(s, k), Y(s, 0), TableCell(11), NumberText(s, k));
  Cell(s, X(s, 0), Y(s, 0), TableCell(11), "*");
  for (int k = 1; k <= 9; ++k) Cell(s, X(s, 0), Y(s, k), TableCell(11), NumberText(s, k));
  // Row r, column c holds r*c; for example, row 6, column 4 holds 24.
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c) Cell(s, X(s, c), Y(s, r), TableCell(15), NumberText(s, r * c));
}

// The column and row header cells of a prime, redrawn yellow.
PageStep PrimeHeaders(LirrowState& s, int k) {
  // The lambda reads X and Y when the step runs, so the headers land where the table is drawn.
  // Both headers of k are recoloured in one step and then wait for one key.
  return PageStep(
      [&s, k] {
        Cell(s, X(s, k), Y(s, 0), TableCell(13), NumberText(s, k));
        Cell(s, X(s, 0), Y(s, k), TableCell(13), NumberText(s, k));
      },
      kWait);
}

// A header's factorisation left of its row and above its column (`above` units over the table).
PageStep HeaderLabels(LirrowState& s, int k, const char* left, const char* top, float above = 50) {
  // The left label starts at x 40 on row k's line, and two leading blanks pad the shorter labels
  // toward the table's edge. The top label starts 30 left of column k's edge.
  return PageStep(
      [&s, k, left, top, above] {
        Say(s, 40, Y(s, k), 3, left);
        Say(s, X(s, k) - 30, Y(s, 0) - above, 3, top);
      },
      kWait);
}

void ShowTableAndHeaders(LirrowState& s) {
  Erase(s, 0, 0, 1760, 1800);
  Say(s, 40, 30, 7, "九九表の数を素因数分解しよう。");
  DrawFactorisationTable(s);
  WaitForKey(s);
  // Read only after DrawFactorisationTable, since GY5(11) is set there.
  const float xr = XR(s);
  RunPage(s, {
                 {At(xr, 30), 0, "1は", kWait},
                 {On(), 0, "素数ではない。", kWait},
                 {[&s] {
                    Say(s, X(s, 0), Y(s, 1), 5, "*");
                    Say(s, X(s, 1), Y(s, 0), 5, "*");
                  },
                  kWait},
                 PrimeHeaders(s, 2),
                 PrimeHeaders(s, 3),
                 {At(xr, 80), 0, "4=", kWait},
                 {On(), 3, "2*2", kWait},
                 HeaderLabels(s, 4, "  2*2", "2*2"),
                 PrimeHeaders(s, 5),
                 {On(20), 0, "6=", kWait},
                 {On(), 3, "2*3", kWait},
                 HeaderLabels(s, 6, "  2*3", "2*3"),
                 PrimeHeaders(s, 7),
                 {At(xr, 130), 0, "8=", kWait},
                 {On(), 3, "2*2*2", kWait},
                 // Clear of the label above column 9.
                 HeaderLabels(s, 8, "2*2*2", "2*2*2", 90),
                 {On(20), 0, "9=", kWait},
                 {On(), 3, "3*3", kWait},
                 HeaderLabels(s, 9, "  3*3", "3*3"),
             });
}

// factorisations[c - 1] is the factorisation of n*c, written as n's own factors followed by those
// of c; closing holds the two lines shown after the ninth product.
struct RowWalk {
  int n;
  const char* heading;
  const char* factorisations[9];
  const char* closing[2];
};

const RowWalk kRowWalks[] = {
    {2,
     "2の段の数を素因数分解しよう。",
     {"2", "2*2", "2*3", "2*2*2", "2*5", "2*2*3", "2*7", "2*2*2*2", "2*3*3"},
     {"2とかける数を素因数分解", "した数をかける"}},
    {6,
     "6の段の数を素因数分解しよう。",
     {"2*3", "2*3*2", "2*3*3", "2*3*2*2", "2*3*5", "2*3*2*3", "2*3*7", "2*3*2*2*2", "2*3*3*3"},
     {"2*3とかける数を素因数分解", "した数をかける"}},
    {9,
     "9の段の数を素因数分解しよう。",
     {"3*3", "3*3*2", "3*3*3", "3*3*2*2", "3*3*5", "3*3*2*3", "3*3*7", "3*3*2*2*2", "3*3*3*3"},
     {"3*3とかける数を素因数分解", "した数をかける"}},
};

// Only the area from XR rightward is erased, so the table and every header and row already marked
// stay on screen across pages 2 to 5.
void EraseRightOfTable(LirrowState& s) { Erase(s, XR(s), 0, XR(s) + 1760, 1800); }

void WalkRow(LirrowState& s, const RowWalk& w) {
  EraseRightOfTable(s);
  PageText(s, At(XR(s), 30), 7, w.heading);
  WaitForKey(s);
  for (int c = 1; c <= 9; ++c) {
    // All nine texts are prepared before any is shown. X$(c) holds the factorisation and A1$(c)
    // holds the product.
    s.X_sa(c) = pf::J(w.factorisations[c - 1]);
    s.A1_sa(c) = NumberText(s, static_cast<float>(w.n * c));
  }
  for (int c = 1; c <= 9; ++c) {
    const int p = w.n * c;
    // Of the rows walked, only 2 * 1 gives a prime; that cell keeps fill 13, and every other
    // walked product turns to the header fill 11.
    const bool prime = p == 2 || p == 3 || p == 5 || p == 7;
    Cell(s, X(s, c), Y(s, w.n), TableCell(prime ? 13 : 11), s.A1_sa(c));
    // Each product line sits 50 below the one before, from y 80 for c = 1 to 480 for c = 9,
    // leaving 530 and 580 free for the closing lines.
    PageText(s, At(XR(s), 30 + 50 * static_cast<float>(c)), 0, s.A1_sa(c) + "=");
    WaitForKey(s);
    PageText(s, On(), 3, s.X_sa(c));
    WaitForKey(s);
  }
  RunPage(s, {{At(XR(s), 530), 5, w.closing[0]}, {At(XR(s), 580), 5, w.closing[1], kWait}});
  // Only the row of 9 ends with a question, and it leads into the conclusion.
  if (w.n == 9) RunPage(s, {{At(XR(s), 630), 7, "どんな数の積になりますか？", kWait}});
}

void ShowConclusion(LirrowState& s) {
  EraseRightOfTable(s);
  const float xr = XR(s);
  // The step that stores YI1 in GX3(0) lets ",23…" go back onto the line at y 190 after "22" has
  // been written on the line at 290.
  RunPage(s, {
                 {At(xr, 30), 0, "九九表の数を素因数分解すると", kWait},
                 {At(xr, 80), 5, "2,3,5,7の積"},
                 {On(), 0, "になる。", kWait},
                 {At(xr, 140), 7, "九九表にない2けたの整数は？", kWait},
                 {At(xr, 190), 3, "11", kWait},
                 {On(), 3, ",13", kWait},
                 {On(), 3, ",17", kWait},
                 {On(), 3, ",19"},
                 {[&s] { s.GX3_a(0) = s.YI1; }, kWait},  // the first list goes on here
                 {At(xr, 290), 3, "22", kWait},
                 {[&s] { Say(s, s.GX3_a(0), 190, 3, ",23…"); }, kWait},
                 {On(), 3, ",26…", kWait},
                 {At(xr, 240), 5, "2けたの素数", kWait},
                 {At(xr, 340), 5, "2けたの素数の倍数"},
             });
}

}  // namespace

// ShowTableAndHeaders must run first, because it draws the table and sets the geometry that every
// row walk and the conclusion read.
void ShowTableFactorisation(LirrowState& s) {
  ShowTableAndHeaders(s);
  for (const RowWalk& w : kRowWalks) WalkRow(s, w);
  ShowConclusion(s);
}
