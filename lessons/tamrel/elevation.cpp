// Unit 2 items 1 and 2: heights above sea level as positive numbers and depths below it as
// negative numbers, on the cross-section of a road that runs in a tunnel under a bay and on a
// bridge over it (+41m, -57m), then on a profile of the earth's surface (+3776m, -9780m).
#include <vector>

#include "figures/figures.h"
#include "lessons/tamrel/opposite_quantities.h"
#include "platform/text.h"
#include "render/say.h"

namespace {

// ---- the bridge-tunnel cross-section, laid out in grid units (gx right, gy up; sea level gy 4)

struct GridVertex {
  int k;
  float gx, gy;
};
const GridVertex kSection[] = {
    {1, 1, 4},     {2, 1, 0},      {3, 23, 0},     {4, 23, 4},   // the ground block
    {5, 3, 4},     {6, 4, 2},      {7, 14, 2},     {8, 15, 4},   // the first stretch of sea
    {9, 17, 4},    {10, 17, 2},    {11, 18, 2},    {12, 21, 4},  // the second stretch of sea
    {13, 8.2f, 4}, {14, 9.6f, 2},  {15, 8.9f, 4},  {16, 8.5f, 5.2f}, {17, 9, 5.7f}, {18, 9.6f, 4},  // the tower
    {21, 2, 4},    {22, 4, 1.2f},  {23, 14, 1.2f},                                                  // the tunnel
    {24, 18, 6},   {25, 21, 4.5f}, {26, 23, 4.5f},                                                  // the bridge
};
// The height axis: its ticks' left end, right end and the axis's x; the levels 1 to 7 are
// -60m to +60m, 20m a grid unit.
const char* const kHeightLabels[] = {"-60", "-40", "-20", "0", "+20", "+40", "+60"};

pf::Point V(TamrelState& s, int k, float dx = 0) { return {s.GY5_a(k) + dx, s.t0014_a(k)}; }

void FilledShape(TamrelState& s, std::initializer_list<int> ks, int colour) {
  std::vector<pf::Point> points;
  for (int k : ks) points.push_back(V(s, k));
  s.rt->FilledPoly(points, colour, colour);
}

// ---- the elevation profile: sea level at y 216, 0.03 units a metre

constexpr float kSeaLevel = 216;
constexpr float kUnitsPerMetre = 0.03f;

}  // namespace

void DrawBridgeTunnelSection(TamrelState& s) {
  // The grid's frame only (light colour 15): its lower-left corner is the figure's origin.
  s.TA1 = 160;
  s.TA2 = 300;
  s.RR = 20;
  s.X8 = 8;
  s.NAKA = 40;
  s.X13 = 15;
  DrawSquareGrid(s);
  for (const GridVertex& v : kSection) {
    s.GY5_a(v.k) = v.gx;
    s.t0014_a(v.k) = v.gy;
  }
  s.GY5_a(31) = -0.2f;
  s.GY5_a(32) = 0.2f;
  s.GY5_a(33) = 0;
  for (int k = 1; k <= 7; ++k) {
    s.t0014_a(30 + k) = static_cast<float>(k);
    s.TITLE_sa(k) = pf::J(kHeightLabels[k - 1]);
  }
  for (int k = 0; k <= 40; ++k) {
    s.GY5_a(k) = s.HH + s.NAKA * s.GY5_a(k);
    s.t0014_a(k) = s.GX1 - s.NAKA * s.t0014_a(k);
  }
  // Where the tunnel's last stretch, aimed at the top of the bridge, comes up to sea level.
  s.TAKASA = s.GY5_a(23);
  s.BX = s.t0014_a(23);
  s.YA = s.GY5_a(24);
  s.CX = s.t0014_a(24);
  s.CCC0 = s.GY5_a(8);
  s.DX = s.t0014_a(8);
  s.X21 = s.GY5_a(9);
  s.XII1 = s.t0014_a(9);
  IntersectLines(s);
  s.GY5_a(27) = s.AY1;
  s.t0014_a(27) = s.BY1;

  // Ground, sea and tower take the pen in force.
  FilledShape(s, {1, 2, 3, 4}, 12);
  FilledShape(s, {5, 6, 7, 8}, 11);
  FilledShape(s, {9, 10, 11, 12}, 11);
  s.rt->Fill(s.GY5_a(13), s.t0014_a(13), s.GY5_a(14), s.t0014_a(14), 8, 8);
  s.rt->FilledPoly({V(s, 13), V(s, 15), V(s, 16, 10)}, 8, 8);
  FilledShape(s, {17, 15, 18}, 8);
  // The tunnel in the background colour across the ground; the road on from the strip of ground
  // between the two seas.
  s.rt->SetDrawWidth(14);
  s.rt->Poly({V(s, 21), V(s, 22, -15), V(s, 23), V(s, 27)}, 15);
  s.rt->SetDrawWidth(10);
  s.rt->Poly({V(s, 27, 12), V(s, 24), V(s, 25), V(s, 26)}, 0);

  // The piers from the road down towards the sea floor, and the short posts on the right shore.
  const float x24 = s.GY5_a(24), y24 = s.t0014_a(24), floor = s.t0014_a(6);
  s.rt->SetDrawWidth(3);
  s.rt->Line(x24 - 20, y24 + 24, x24 - 20, floor, 0);
  s.rt->Line(x24, y24, x24, floor, 0);
  for (int j = 1; j <= 5; ++j) {
    const float fj = static_cast<float>(j);
    s.rt->Line(x24 + 20 * fj, y24 + 10 * fj, x24 + 20 * fj, floor - 13 * fj, 0);
  }
  for (int j = 0; j <= 4; ++j) {
    const float fj = static_cast<float>(j);
    s.rt->Line(s.GY5_a(25) + 20 * fj, s.t0014_a(25), s.GY5_a(12) + 20 * fj, s.t0014_a(12), 0);
  }

  // The height axis; every label ends at its tick's left end.
  s.rt->SetDrawWidth(5);
  s.rt->Line(s.GY5_a(33), s.t0014_a(31), s.GY5_a(33), s.t0014_a(37), 0);
  for (int k = 1; k <= 7; ++k) {
    const float y = s.t0014_a(30 + k);
    s.rt->Line(s.GY5_a(31), y, s.GY5_a(32), y, 0);
    Say(s, s.GY5_a(31) - (k == 4 ? 27 : 81), y - 25, 0, s.TITLE_sa(k));
  }
  Say(s, s.GY5_a(31) - 81, s.t0014_a(37) - 70, 0, "(m)");
  Say(s, s.GY5_a(15) - 54, s.t0014_a(37) - 10, 0, "風の塔");
  Say(s, s.GY5_a(24) - 72, s.t0014_a(37) - 10, 0, "海ほたる");
  Say(s, s.GY5_a(1), s.t0014_a(35) - 10, 0, "川崎市");
  Say(s, s.GY5_a(25), s.t0014_a(35) - 35, 0, "木更津市");
}

void ShowElevationExample(TamrelState& s) {
  ErasePage(s);
  DrawBridgeTunnelSection(s);
  s.B1 = 40;
  s.B2 = 20;
  // The highest point 2 above the road's top; the deepest 4 above the -60m tick, under the tower.
  const pf::Point highest = {s.GY5_a(24), s.t0014_a(24) - 2};
  const pf::Point deepest = {s.GY5_a(15), s.t0014_a(31) - 4};
  RunPage(s, {
                 {At(s.B1, 20), 3, "例1 "},
                 {On(), 0, "海面の高さを"},
                 {On(), 3, "基準0m"},
                 {On(), 0, "とし、高さが海面より高いことを"},
                 {On(), 3, "正の数、"},
                 {At(s.B1 + 36 + 27, 70), 0, "低いことを"},
                 {On(), 3, "負の数"},
                 {On(), 0, "を使って表すと、", kWait},
                 {On(), 0, "東京湾アクアラインの"},
                 {At(s.B1, 130), 7, "もっとも高い地点の標高 41mは、"},
                 {[&] {
                    s.rt->SetDrawWidth(3);
                    s.rt->Circle(highest.x, highest.y, 6, 5, true);
                  },
                  kWait},
                 {[&] { s.rt->Line(s.GY5_a(32), highest.y, highest.x, highest.y, 5); }, kWait},
                 {On(), 5, "+41m", kWait},
                 {At(s.B1, 190), 7, "もっとも深い地点の海面下 57mは、"},
                 {[&] { s.rt->Circle(deepest.x, deepest.y, 6, 5, true); }, kWait},
                 {[&] { s.rt->Line(s.GY5_a(32), deepest.y, deepest.x, deepest.y, 5); }, kWait},
                 {On(), 5, "-57m"},
                 {On(), 0, " と表される。", kWait},
                 {At(240, 240), 3, "教科書P21 問3をしなさい。"},
             });
}

void DrawElevationProfile(TamrelState& s) {
  const float xs[] = {660, 680, 710, 770, 850, 930, 1050, 1090, 1210};
  for (int k = 0; k < 9; ++k) s.GY5_a(31 + k) = xs[k];
  s.t0014_a(31) = 96;
  s.t0014_a(32) = kSeaLevel;
  s.t0014_a(33) = kSeaLevel - kUnitsPerMetre * 3776;
  s.t0014_a(34) = kSeaLevel + kUnitsPerMetre * 9780;
  s.t0014_a(35) = s.t0014_a(34) - 60;
  s.t0014_a(36) = s.t0014_a(35) - 24;
  s.t0014_a(37) = kSeaLevel + kUnitsPerMetre * 10000;

  // The axis from +4000m down to -10000m, a tick every 1000m.
  s.rt->SetDrawWidth(7);
  s.rt->Line(s.GY5_a(31) + 10, s.t0014_a(31), s.GY5_a(31) + 10, s.t0014_a(37), 0);
  for (int k = 0; k <= 14; ++k) {
    const float y = s.t0014_a(31) + 30 * static_cast<float>(k);
    s.rt->Line(s.GY5_a(31), y, s.GY5_a(32), y, 0);
  }
  s.rt->SetDrawWidth(3);
  const float labelX = s.GY5_a(31) - 44;
  Say(s, labelX, s.t0014_a(32) - 195, 3, "+4000");
  Say(s, labelX, s.t0014_a(32) - 22, 3, "0");
  Say(s, labelX, s.t0014_a(32) + 330, 3, "-10000");

  const pf::Point summit = {s.GY5_a(34), s.t0014_a(33)};
  const pf::Point trench = {s.GY5_a(37), s.t0014_a(34)};
  const pf::Point floor = {s.GY5_a(38), s.t0014_a(35)};
  const pf::Point edge = {s.GY5_a(39), s.t0014_a(36)};
  const float sea = s.t0014_a(32), bottom = s.t0014_a(37);
  s.rt->FilledPoly({{s.GY5_a(36), sea}, trench, floor, edge, {s.GY5_a(39), sea}}, 0, 10);
  s.rt->FilledPoly({{s.GY5_a(32), sea},
                    {s.GY5_a(33), sea},
                    summit,
                    {s.GY5_a(35), sea},
                    {s.GY5_a(36), sea},
                    trench,
                    floor,
                    edge,
                    {s.GY5_a(39), bottom},
                    {s.GY5_a(32), bottom}},
                   0, 12);
  s.rt->Circle(summit.x, summit.y, 10, 5, true);
  Say(s, summit.x + 44, summit.y, 0, "富士山山頂");
  s.rt->Circle(trench.x, trench.y, 10, 5, true);
  Say(s, trench.x - 176, bottom + 16, 0, "伊豆・小笠原海溝");

  // Sea level as the reference: a dotted arc of height 0 lies on its chord.
  s.rt->SetDrawWidth(3);
  DottedArc(s, s.GY5_a(31), sea, s.GY5_a(39), sea, {.height = 0, .side = -1, .step = 2, .colour = 13}, "基準", 3);
  s.rt->SetDrawWidth(3);
}

void ShowElevationProfileAnswer(TamrelState& s) {
  ErasePage(s);
  DrawElevationProfile(s);
  s.B1 = 44;
  s.B2 = 30;
  // The leaders start at the ticks' left end: to the summit at its height, to the trench along
  // the bottom of the profile.
  const float tickX = s.GY5_a(31), summitY = s.t0014_a(33), bottom = s.t0014_a(37);
  RunPage(s, {
                 {At(s.B1, 30), 0, "海面の高さを"},
                 {On(), 3, "基準0m"},
                 {On(), 0, "とし、高さが"},
                 {At(s.B1, 80), 0, "海面より高いことを"},
                 {On(), 3, "正の数、"},
                 {At(s.B1, 130), 0, "低いことを"},
                 {On(), 3, "負の数"},
                 {On(), 0, "を使って表すと、", kWait},
                 {At(s.B1, 195), 3, "富士山山頂の標高は、"},
                 {[&] { s.rt->Line(tickX, summitY, s.GY5_a(34), summitY, 5); }, kWait},
                 {At(s.B1 + 220, 260), 5, "+3776m"},
                 {[&] { s.rt->Line(tickX, summitY, s.YI1, s.B2, 5); }, kWait},
                 {At(s.B1, 325), 3, "小笠原海溝の最深部の水深は、"},
                 {[&] { s.rt->Line(tickX, bottom, s.GY5_a(37), bottom, 5); }, kWait},
                 {At(s.B1 + 176, 390), 5, "-9780m"},
                 {[&] { s.rt->Line(tickX, bottom, s.YI1 + 10, s.B2 + 22, 5); }},
             });
}
