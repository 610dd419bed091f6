// Unit 5: two problems of the chapter problems B on page 59. Two computations worked line by line
// (braces and brackets; fractions with a square); and a week's visitors given as numbers or as
// differences from a reference, whose reference, missing entries and mean are found.
#include "lessons/quenby/quenby.h"
#include "render/say.h"
#include "shell/dialogue.h"

namespace {

const char* const kTitle = "P59(章の問題B)";

// The table of problem 2: the days, row A (the numbers of people) and row B (the differences
// from the reference); the corners of the day cells of rows A and B kept in slots 1 to 10.
void DrawVisitorTable(QuenbyState& s) {
  constexpr CellStyle kLabel{60, 50, 3, 15, 0};
  constexpr CellStyle kDay{108, 50, 3, 15, 0};
  const char* const rows[3][6] = {{"", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日"},
                                  {"A", "", "153", "112", "150", ""},
                                  {"B", "-7", "+23", "", "", "-23"}};
  for (int row = 0; row < 3; ++row) {
    Cell(s, 600, 200 + 50.0f * static_cast<float>(row), kLabel, rows[row][0]);
    for (int day = 1; day <= 5; ++day) {
      if (row > 0) {
        s.GY5_a(5 * (row - 1) + day) = s.DSM1;
        s.t0014_a(5 * (row - 1) + day) = s.DSM2;
      }
      CellOn(s, kDay, rows[row][day]);
    }
  }
}

// A found value written into its day cell (slot 1 to 5 row A, 6 to 10 row B).
PageStep FoundValue(QuenbyState& s, int slot, const char* value) {
  return PageStep([&s, slot, value] { Cell(s, s.GY5_a(slot), s.t0014_a(slot), {108, 50, 3, 15, 5}, value); }, kWait);
}

}  // namespace

void ShowChapterBProblem1(QuenbyState& s) {
  ProblemPageHeading(s, kTitle, 396);
  s.B1 = 72;
  RunPage(s, {
                 Badge(s, "1", 512, 30),
                 {At(36, 90), 3, "(1)"}, {On(), 0, "4*{-15/(3-8)}"},
                 {At(72, 140), 0, "=4*{-15/(-5)}"},
                 {At(72, 190), 0, "=4*3"}, {On(), 5, "=12"},
                 {[&] {
                   s.B1 = 648;
                   s.B2 = 30;
                 }},
                 {At(612, 30), 3, "(2)"},
                 // The brackets around -1/4 tall, then its square raised 10 above the line.
                 {[&] { s.U = 1; }},
                 {On(), 0, "ﾀ1/6ﾀ-(-ﾀ1/4ﾀ)"},
                 {[&] {
                   s.U = 0;
                   PageText(s, At(s.YI1, s.B2 - 10), 0, "\\2");
                   s.B2 = s.DSM2 + 10;
                 }},
                 {On(), 0, "/ﾀ5/8ﾀ"},
                 {At(648, 110), 0, "=ﾀ1/6ﾀ-ﾀ1/16ﾀ*ﾀ8/5ﾀ"},
                 {At(648, 190), 0, "=ﾀ1/6ﾀ-ﾀ1/10ﾀ"},
                 {At(648, 270), 0, "=ﾀ5/30ﾀ-ﾀ3/30ﾀ=ﾀ2/30ﾀ"}, {On(), 5, "=ﾀ1/15ﾀ"},
             });
}

void ShowChapterBProblem2(QuenbyState& s) {
  ProblemPageHeading(s, kTitle, 396);
  ProblemBadge(s, "2", 512, 30);
  s.rt->SetDrawWidth(5);
  DrawVisitorTable(s);
  WaitForKey(s);
  s.B1 = 40;
  s.B2 = 30;
  RunPage(s, {
                 {At(40, 90), 0, "火曜日から基準の人数は、"}, {On(), 0, "153-23="}, {On(), 3, "130(人)", kWait},
                 {At(40, 150), 0, "月曜日(A)…130-7="}, {On(), 3, "123"}, FoundValue(s, 1, "123"),
                 {At(40, 210), 0, "水曜日(B)…112-130="}, {On(), 3, "-18"}, FoundValue(s, 8, "-18"),
                 {At(40, 270), 0, "木曜日(B)…150-130="}, {On(), 3, "+20"}, FoundValue(s, 9, "+20"),
                 {At(40, 330), 0, "金曜日(A)…130-23="}, {On(), 3, "107"}, FoundValue(s, 5, "107"),
                 {At(40, 390), 0, "Bの合計は、-7+23-18+20-23="}, {On(), 3, "-5"},
                 {At(40, 450), 0, "-5/5="}, {On(), 3, "-1"}, {On(), 0, " だから "}, {On(), 3, "平均は、"},
                 {On(), 0, "130-1="}, {On(), 5, "129(人)"},
             });
}
