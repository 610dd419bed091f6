// Unit 2, item 5: 30 written as a product of primes in two factor trees that grow from left to
// right (30 = 3 x 10 = 3 x 2 x 5, and 30 = 5 x 6 = 5 x 2 x 3), each with its product line whose
// answer boxes fill in once the tree is complete; then the definition, and the factor tree of 12.
#include "lessons/lirrow/prime_factorisation.h"
#include "platform/text.h"
#include "render/say.h"
#include "shell/dialogue.h"

namespace {

// The grid of a tree: column c's left edge X(c) in GX3(c) and right edge in GX3(c + 10), row r's
// top Y(r) in GY3(r) and its cells' middle in GY3(r + 10).
float X(const LirrowState& s, float c) { return s.GX3_a(c); }
float XE(const LirrowState& s, float c) { return s.GX3_a(c + 10); }
float Y(const LirrowState& s, float r) { return s.GY3_a(r); }
float YM(const LirrowState& s, float r) { return s.GY3_a(r + 10); }

// The grid of the tree whose origin is kept in entry `tree` of GY5 and t0014: four columns 130
// apart, seven rows 30 apart (row 7 the product line's y).
void BuildTreeGrid(LirrowState& s, int tree) {
  s.GX3_a(1) = s.GY5_a(tree);
  s.GY3_a(1) = s.t0014_a(tree);
  for (int c = 2; c <= 4; ++c) s.GX3_a(c) = s.GX3_a(c - 1) + 90 + 40;
  for (int c = 1; c <= 4; ++c) s.GX3_a(c + 10) = s.GX3_a(c) + 90;
  for (int r = 2; r <= 7; ++r) s.GY3_a(r) = s.GY3_a(r - 1) + 30;
  for (int r = 1; r <= 7; ++r) s.GY3_a(r + 10) = s.GY3_a(r) + 25;
}

// A tree cell, filled yellow when its text is exactly one of the primes the trees show.
void TreeCell(LirrowState& s, float c, float r, const std::string& text) {
  const bool prime = text == "2" || text == "3" || text == "5";
  Cell(s, X(s, c), Y(s, r), {90, 50, 0, prime ? 13.0f : 15.0f, 3}, text);
}

// The three parts of a branching step (parent in T(1), T(2), children in T(3..6), texts in
// A1$(51..53)): the parent; the line to the first child and the child; the same for the second.
// Each line is drawn after the cell it leaves, so the child's box covers its end.
void TreeStepPart(LirrowState& s, int part) {
  if (part == 1) {
    TreeCell(s, s.T_a(1), s.T_a(2), s.A1_sa(51));
    return;
  }
  const int child = part == 2 ? 3 : 5;
  s.rt->Line(XE(s, s.T_a(1)), YM(s, s.T_a(2)), X(s, s.T_a(child)), YM(s, s.T_a(child + 1)), 0);
  TreeCell(s, s.T_a(child), s.T_a(child + 1), s.A1_sa(50 + part));
}

// Sets a step's parameters: the parent at (pc, pr), its children one column right, one row above
// and one below.
void SetTreeStep(LirrowState& s, float pc, float pr, const char* parent, const char* first, const char* second) {
  s.T_a(1) = pc;
  s.T_a(2) = pr;
  s.T_a(3) = pc + 1;
  s.T_a(4) = pr - 1;
  s.T_a(5) = pc + 1;
  s.T_a(6) = pr + 1;
  s.A1_sa(51) = pf::J(parent);
  s.A1_sa(52) = pf::J(first);
  s.A1_sa(53) = pf::J(second);
}

void DrawFactorTreeStep(LirrowState& s) {
  for (int part = 1; part <= 3; ++part) TreeStepPart(s, part);
}

const CellStyle kAnswerBox{35, 50, 0, 15, 5};

// The product line "30=3*" at (x, Y(7)) with its two empty answer boxes, whose places are kept
// in T(first), F(first) and T(first + 1), F(first + 1).
void ProductLine(LirrowState& s, float x, const char* text, int first) {
  const float y = Y(s, 7);
  float end = Say(s, x, y, 3, text);
  for (int box = first; box <= first + 1; ++box) {
    s.T_a(box) = end + 10;
    s.F_a(box) = y;
    end = InlineCell(s, s.T_a(box), s.F_a(box), kAnswerBox, "");
    if (box == first) end = Say(s, end + 10, y, 3, "*");
  }
}

// A tree's first two steps with empty boxes below the split number, and its product line.
void EmptyTree(LirrowState& s, int tree, const char* firstSplit, float productX, const char* product, int box) {
  BuildTreeGrid(s, tree);
  SetTreeStep(s, 1, 2, "30", firstSplit, "");
  DrawFactorTreeStep(s);
  SetTreeStep(s, 2, 3, "", "", "");
  DrawFactorTreeStep(s);
  ProductLine(s, productX, product, box);
}

// The tree completed: the first split, then the second one part by part, then the answer boxes.
// A key wait after each.
void CompleteTree(LirrowState& s, int tree, const char* firstSplit, const char* middle, const char* a,
                  const char* b, int box) {
  BuildTreeGrid(s, tree);
  SetTreeStep(s, 1, 2, "30", firstSplit, middle);
  DrawFactorTreeStep(s);
  WaitForKey(s);
  SetTreeStep(s, 2, 3, middle, a, b);
  for (int part = 1; part <= 3; ++part) {
    TreeStepPart(s, part);
    WaitForKey(s);
  }
  InlineCell(s, s.T_a(box), s.F_a(box), kAnswerBox, a);
  WaitForKey(s);
  InlineCell(s, s.T_a(box + 1), s.F_a(box + 1), kAnswerBox, b);
  WaitForKey(s);
}

}  // namespace

void ShowFactorTrees(LirrowState& s) {
  s.GY5_a(1) = 80;
  s.t0014_a(1) = 150;
  s.GY5_a(2) = 680;
  s.t0014_a(2) = 150;
  RunPage(s, {
                 {[&s] {
                    s.rt->SetDrawWidth(5);
                    Erase(s, 0, 0, 1760, 1800);
                  }},
                 {At(40, 30), 7, "Q3 "},
                 {On(), 0, "30を素数だけの積で表してみよう。", kWait},
                 {At(94, 80), 7, "<みのりさんの考え>", kWait},
                 {[&s] { EmptyTree(s, 1, "3", 94, "30=3*", 11); }, kWait},
                 {[&s] { s.rt->SetDrawWidth(5); }},
                 {At(681, 80), 7, "<そうまさんの考え>", kWait},
                 {[&s] { EmptyTree(s, 2, "5", 681, "30=5*", 14); }, kWait},
                 {[&s] {
                    CompleteTree(s, 1, "3", "10", "2", "5", 11);
                    CompleteTree(s, 2, "5", "6", "2", "3", 14);
                  }},
                 {At(40, 420), 0, "自然数を素数の積"},
                 {At(40, 470), 0, "として表すことを"},
                 {At(40, 520), 5, "素因数分解"},
                 {On(), 0, "するという。", kWait},
                 {At(40, 580), 0, "どんな順序で行っても同じ結果になる。", kWait},
             });
  // Under the trees and right of the definition: 480 right of the margin, 50 below the product lines.
  s.GY5_a(31) = 40 + 480;
  s.t0014_a(31) = 330 + 50;
  DrawFactorTreeOf12(s);
}

void DrawFactorTreeOf12(LirrowState& s) {
  const float x0 = s.GY5_a(31);
  const float y0 = s.t0014_a(31);
  for (int c = 1; c <= 3; ++c) {
    s.GY5_a(31 + c) = x0 + 132 * static_cast<float>(c);
    s.t0014_a(31 + c) = y0 + 60 * static_cast<float>(c);
  }
  const CellStyle split{88, 50, 0, 15, 3};
  const CellStyle prime{88, 50, 5, 4, 13};
  // The branches of the cell at (x, y), kept in GY5(1..2), t0014(1..2) while they are drawn.
  auto branches = [&s](float x, float y, float firstY, float secondY) {
    s.GY5_a(1) = x + 88;
    s.t0014_a(1) = y + 25;
    s.GY5_a(2) = s.GY5_a(1) + 44;
    s.t0014_a(2) = firstY + 25;
    s.rt->Line(s.GY5_a(1), s.t0014_a(1), s.GY5_a(2), s.t0014_a(2), 0);
    s.t0014_a(2) = secondY + 25;
    s.rt->Line(s.GY5_a(1), s.t0014_a(1), s.GY5_a(2), s.t0014_a(2), 0);
    WaitForKey(s);
  };
  Say(s, x0, y0, 3, "<12の素因数分解>");
  Cell(s, x0, s.t0014_a(32), split, "12");
  branches(x0, s.t0014_a(32), s.t0014_a(32), s.t0014_a(33));
  Cell(s, s.GY5_a(32), s.t0014_a(32), prime, "2");
  Cell(s, s.GY5_a(32), s.t0014_a(33), split, "6");
  WaitForKey(s);
  branches(s.GY5_a(32), s.t0014_a(33), s.t0014_a(33), s.t0014_a(33) + 60);
  Cell(s, s.GY5_a(33), s.t0014_a(33), prime, "2");
  Cell(s, s.GY5_a(33), s.t0014_a(33) + 60, prime, "3");
  WaitForKey(s);
  Say(s, x0 + 400, s.t0014_a(33) + 60, 3, "12=2*2*3");
}
