// A closed polygon from the vertex list R1A_a, with its vertices lettered or labelled.
#include "figures/colour.h"
#include "figures/extra/extra.h"
#include "figures/figures.h"
#include "platform/text.h"

namespace {

// The vertex table R1A_a holds ten vertices. A polygon said to have more cannot be drawn true: a
// ten-sided one in its place would close with an edge from vertex 10 to vertex 1 that the figure
// has not got, and letter its last vertices by the wrong neighbours, so none of it is drawn.
bool VerticesInTable(const SharedState& s) { return s.t0006 <= static_cast<float>(s.R1A_a.Bound2()); }

// The vertex after `i` in the list of t0006, wrapped round once.
float Wrapped(const SharedState& s, float i) { return i > s.t0006 ? i - s.t0006 : i; }

// One label for vertex i, on the far side of the turn from the ray towards vertex i+2 to the ray
// towards vertex i+1, B out from the vertex.
void LabelVertex(SharedState& s, float i, const std::string& label) {
  s.GGX = Wrapped(s, i + 1.0f);
  s.GGY = Wrapped(s, i + 2.0f);
  s.FU5_ST_H = s.R1A_a(1, i);
  s.IB8 = s.R1A_a(2, i);
  s.ZY0 = s.R1A_a(1, s.GGX);
  s.F = s.R1A_a(2, s.GGX);
  s.T1 = s.R1A_a(1, s.GGY);
  s.KAKKO1 = s.R1A_a(2, s.GGY);
  s.A41 = -1;
  s.P = s.B;
  s.ZX1_s = label;
  DrawVertexLabel(s);
}

// The character `code` places after the first one: one byte, or the two bytes of a full-width
// character when the letters start with one ("Ａ" gives "Ｂ", "Ｃ", ...).
std::string CharacterOfCode(float code) {
  const int c = static_cast<int>(code);
  if (c < 256) return pf::Chr(c);
  return pf::Chr(c >> 8) + pf::Chr(c & 0xFF);
}

}  // namespace

void DrawPolygon(SharedState& s) {
  const float pen = s.rt->GetDrawWidth();
  s.KAKU = s.t0006;
  if (VerticesInTable(s)) {
    CountedLoop(s.XI0, 1, s.KAKU, [&](float i) {
      s.GGX = i == s.t0006 ? 1.0f : i + 1.0f;
      s.rt->SetDrawWidth(s.NAGASA);
      s.rt->Line(s.R1A_a(1, i), s.R1A_a(2, i), s.R1A_a(1, s.GGX), s.R1A_a(2, s.GGX), FigureColour(s.X13));
    });
  }
  s.B = s.P;
  if (s.ZX1_s == "1") {
    LabelPolygonVerticesFromList(s);
  } else if (!s.ZX1_s.empty()) {
    LabelPolygonVerticesWithLetters(s);
  }
  s.ZX1_s.clear();
  s.rt->SetDrawWidth(pen);
}

void LabelPolygonVerticesWithLetters(SharedState& s) {
  if (!VerticesInTable(s)) return;
  const unsigned char first = static_cast<unsigned char>(s.ZX1_s.empty() ? 0 : s.ZX1_s[0]);
  s.TA3 = first;
  if (pf::IsLeadByte(first) && s.ZX1_s.size() > 1)
    s.TA3 = static_cast<float>(first * 256 + static_cast<unsigned char>(s.ZX1_s[1]));
  s.t0009 = s.t0006;
  CountedLoop(s.XI0, 1, s.t0009, [&](float i) { LabelVertex(s, i, CharacterOfCode(s.TA3 - 1.0f + i)); });
}

void LabelPolygonVerticesFromList(SharedState& s) {
  if (!VerticesInTable(s)) return;
  s.t000A = s.t0006;
  CountedLoop(s.KJ1, 1, s.t000A, [&](float i) { LabelVertex(s, i, s.X_sa(i)); });
}
