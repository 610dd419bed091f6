// Marks on the parts of a figure: arrowheads that show parallel segments, ticks that show equal
// ones, and arcs or a filled sector in an angle.
#include <cmath>

#include "figures/colour.h"
#include "figures/extra/extra.h"
#include "figures/figures.h"

namespace {

// The segment (TAKASA, BX) to (YA, CX): its extent in CCC0, DX, length in MOTOA and unit
// direction in X21, XII1. A segment of no length has no direction: false.
bool SegmentDirection(SharedState& s) {
  s.CCC0 = s.YA - s.TAKASA;
  s.DX = s.CX - s.BX;
  s.MOTOA = std::sqrt(s.CCC0 * s.CCC0 + s.DX * s.DX);
  if (!(s.MOTOA > 0.0f)) return false;
  s.X21 = s.CCC0 / s.MOTOA;
  s.XII1 = s.DX / s.MOTOA;
  return true;
}

}  // namespace

void DrawParallelMarks(SharedState& s) {
  if (!SegmentDirection(s)) return;
  const float parts = s.ENZAN + s.X17;
  if (parts == 0.0f) return;  // no point divides a segment in a ratio of no parts
  s.Y3 = s.TAKASA + s.CCC0 * s.ENZAN / parts;
  s.Y4 = s.BX + s.DX * s.ENZAN / parts;
  s.DY = s.Y3 - s.P * s.X21;
  s.XII2 = s.Y4 - s.P * s.XII1;
  const float half = s.P / 2.0f;
  s.Y2 = s.DY - half * s.XII1;
  s.BX1 = s.XII2 + half * s.X21;
  s.AY1 = s.DY + half * s.XII1;
  s.BY1 = s.XII2 - half * s.X21;
  if (s.XX <= 0.0f || s.XX > 6.0f) s.XX = 1;
  s.HONSU = s.XX;
  const int c = FigureColour(s.X13);
  CountedLoop(s.XI0, 1, s.HONSU, [&](float) {
    // Each head stands 16 further along than the one before.
    const float mx = 16.0f * s.X21, my = 16.0f * s.XII1;
    s.Y3 += mx, s.Y4 += my;
    s.Y2 += mx, s.BX1 += my;
    s.AY1 += mx, s.BY1 += my;
    s.rt->Line(s.Y2, s.BX1, s.Y3, s.Y4, c);
    s.rt->Line(s.AY1, s.BY1, s.Y3, s.Y4, c);
  });
}

void DrawEqualLengthTicks(SharedState& s) {
  if (s.t0001 == 0.0f || s.t0001 > 30.0f) s.t0001 = 8;
  if (!SegmentDirection(s)) return;
  s.DY = (s.TAKASA + s.YA) / 2.0f + s.A41 * s.X21;
  s.XII2 = (s.BX + s.CX) / 2.0f + s.A41 * s.XII1;
  if (s.XX < 0.0f || s.XX > 6.0f) s.XX = 1;
  s.D = s.t0001;
  s.t0002 = s.XX;
  const int c = FigureColour(s.X13);
  CountedLoop(s.XI0, 1, s.t0002, [&](float) {
    const float t = s.t0001;
    s.Y2 = s.DY + t * s.X21 + s.P * s.XII1;
    s.BX1 = s.XII2 + t * s.XII1 - s.P * s.X21;
    s.AY1 = s.DY + t * s.X21 - s.P * s.XII1;
    s.BY1 = s.XII2 + t * s.XII1 + s.P * s.X21;
    s.rt->Line(s.Y2, s.BX1, s.AY1, s.BY1, c);
    s.t0001 = s.t0001 + s.D;
  });
}

void DrawAngleMarks(SharedState& s) {
  ComputeRayAngles(s);
  if (s.XX > 6.0f) s.XX = 1;
  s.t0003 = s.XX;
  if (s.XX > 0.0f) {
    s.B = s.P;
    CountedLoop(s.XI0, 1, s.t0003, [&](float) {
      s.B = s.B - 8.0f;
      s.rt->Arc(s.FU5_ST_H, s.IB8, s.B, s.AIDA1, s.XX1, FigureColour(s.X14));
    });
  } else {
    s.rt->Sector(s.FU5_ST_H, s.IB8, s.P, s.AIDA1, s.XX1, FigureColour(s.X13), FigureColour(s.X14));
  }
  // The label keeps the caller's A41, so it stands in the angle that was marked.
  DrawVertexLabel(s);
  s.A41 = 0;
  s.ZX1_s.clear();
}
