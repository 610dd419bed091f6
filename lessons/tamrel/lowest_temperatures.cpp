// Unit 1 item 2 (P19Q): the forecast lowest temperatures of fourteen cities and two empty
// thermometers from -15 to +15 degrees; the highest and the lowest forecast are read off the
// table, shown by the mercury of both thermometers, and their difference by a band on the second.
#include "lessons/tamrel/minus_numbers.h"
#include "lessons/tamrel/thermometer.h"
#include "platform/text.h"
#include "render/say.h"

namespace {

const char* const kCities[] = {"釧路 -3",  "札幌 -2", "青森 0", "仙台 1", "新潟 2", "東京 3",   "金沢 3",
                               "名古屋 3", "大阪 5",  "高知 2", "広島 4", "福岡 3", "鹿児島 4", "那覇 14"};
const char* const kScaleLabels[] = {"15℃", "10", "5", "0", "-5", "-10", "-15"};

// The thermometer at origin (x0, y0): the scale from +15 at y0+10 down to -15 at y0+460, 15
// units a degree, a long line every 5 degrees.
ThermometerShape ComparisonShape(float x0, float y0) {
  return {
      .board = {x0, y0 - 30, x0 + 112, y0 + 540},
      .bulbX = x0 + 56,
      .bulbY = y0 + 492,
      .neck = {x0 + 40, y0 + 460, x0 + 72, y0 + 492},
      .scalePen = 5,
      .scale = {{31, y0 + 10, 15, x0 + 24, x0 + 88, 5, x0 + 8, x0 + 104}},
      .tubePen = 0,
      .tube = {x0 + 40, y0 - 20, x0 + 72, y0 + 460},
  };
}

void ThermometerAt(TamrelState& s, float x0, float y0) {
  s.GY5_a(31) = x0;
  s.t0014_a(31) = y0;
  DrawComparisonThermometer(s);
}

}  // namespace

void DrawLowestTemperatureTable(TamrelState& s) {
  s.rt->SetDrawWidth(3);
  const float x = s.GY5_a(0);
  const float y = s.t0014_a(0);
  s.GY5_a(1) = x + 204;
  s.GY5_a(2) = x + 408;
  for (int k = 1; k <= 8; ++k) s.t0014_a(k) = y + 50 * static_cast<float>(k);
  // Border and fill of the background: only the title shows, centred over both columns.
  Cell(s, x, y, {408, 50, 15, 15, 3}, "1月?日の予想最低気温");
  for (int k = 1; k <= 14; ++k) s.A1_sa(k) = pf::J(kCities[k - 1]);
  constexpr CellStyle kCity{204, 50, 3, 13, 0};
  for (int k = 1; k <= 7; ++k) {
    Cell(s, x, s.t0014_a(k), kCity, s.A1_sa(2 * k - 1));
    Cell(s, s.GY5_a(1), s.t0014_a(k), kCity, s.A1_sa(2 * k));
  }
}

void DrawComparisonThermometer(TamrelState& s) {
  const float x0 = s.GY5_a(31);
  const float y0 = s.t0014_a(31);
  const float xs[] = {8, 40, 56, 72, 104, 112};
  for (int k = 0; k < 6; ++k) s.GY5_a(32 + k) = x0 + xs[k];
  s.t0014_a(33) = y0 + 460;
  s.t0014_a(34) = y0 + 540;
  for (int k = 0; k <= 6; ++k) s.TITLE_sa(k) = pf::J(kScaleLabels[k]);
  DrawThermometer(s, ComparisonShape(x0, y0));
}

void LabelComparisonThermometer(TamrelState& s) {
  s.rt->SetDrawWidth(5);
  for (int k = 0; k <= 6; ++k)
    Say(s, s.GY5_a(37) + 10, s.t0014_a(31) + 75 * static_cast<float>(k) - 15, 0, s.TITLE_sa(k));
}

void ShowComparisonMercury(TamrelState& s) {
  s.T_a(10) = 15 + s.T_a(1);
  s.t0014_a(35) = s.t0014_a(33) - 15 * s.T_a(10);
  ShowMercury(s, s.GY5_a(33), s.GY5_a(35), s.t0014_a(31), s.t0014_a(33), s.t0014_a(35));
}

void ShowLowestTemperatures(TamrelState& s) {
  s.A1 = 40;
  s.B1 = s.A1 + 54;
  s.B2 = 15;
  s.rt->SetDrawWidth(5);
  Erase(s, 0, 0, 1760, 1800);
  s.GY5_a(0) = 40;
  s.t0014_a(0) = 250;
  DrawLowestTemperatureTable(s);
  ThermometerAt(s, 760, 130);
  LabelComparisonThermometer(s);
  // B stands 120 right of A's board and has no labels.
  const float bX = s.GY5_a(37) + 120;
  ThermometerAt(s, bX, 130);
  RunPage(s, {
                 {At(s.A1, 15), 3, "Q1 "},
                 {At(s.B1, 15), 0, " 予想最低気温がもっとも高い都市ともっとも低い都市は?", kWait},
                 {At(s.B1, 65), 3, "那覇 14℃", kWait},
                 {On(60), 3, "釧路 -3℃", kWait},
                 {At(s.A1, 135), 3, "Q2"},
                 {At(s.B1, 135), 0, " 2つの都市の予想最低気温の差は?", kWait},
                 // Each reading starts from an empty tube: its thermometer is drawn again first.
                 {[&] {
                    ThermometerAt(s, 760, 130);
                    s.T_a(1) = 14;
                    ShowComparisonMercury(s);
                  },
                  kWait},
                 {[&] {
                    ThermometerAt(s, bX, 130);
                    s.T_a(1) = -3;
                    ShowComparisonMercury(s);
                  },
                  kWait},
                 // The band from the top of -3's column up to the fixed level of 14 degrees.
                 {[&] {
                    s.t0014_a(35) = s.t0014_a(33) - 15 * s.T_a(10);
                    s.t0014_a(36) = s.t0014_a(33) - 435;
                    s.rt->Fill(s.GY5_a(33), s.t0014_a(36), s.GY5_a(35), s.t0014_a(35), 3, 3);
                  },
                  kWait},
                 {At(s.B1, 185), 5, "17℃"},
             });
}
