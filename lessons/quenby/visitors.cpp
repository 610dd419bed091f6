// Unit 3, item 2: the answer to question 1 of page 57. Ten years of visitors (in ten thousands)
// in two tables; each year's difference from 160 filled in one a key; the mean as 160 plus the
// mean of the differences.
#include "lessons/quenby/quenby.h"
#include "platform/text.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/number_texts.h"

namespace {

const float kVisitors[] = {161, 168, 169, 169, 180, 172, 160, 141, 154, 158};
constexpr float kReference = 160;

// A row of a table: its header cell 270 wide at x 40, then a cell 120 wide per year.
void TableRow(QuenbyState& s, float y, const char* header, int firstYear, int lastYear,
              std::string (*text)(QuenbyState&, int year)) {
  Cell(s, 40, y, {270, 50, 3, 15, 0}, header);
  for (int k = firstYear; k <= lastYear; ++k) CellOn(s, {120, 50, 3, 15, 0}, text(s, k));
}
std::string YearText(QuenbyState& s, int k) { return NumberText(s, 2008.0f + static_cast<float>(k)); }
std::string VisitorsText(QuenbyState& s, int k) { return NumberText(s, s.F_a(k)); }
std::string NoText(QuenbyState&, int) { return ""; }

// Years first to last: their years, visitors and empty differences from y.
void DrawTable(QuenbyState& s, float y, int first, int last) {
  TableRow(s, y, "年", first, last, YearText);
  TableRow(s, y + 50, "観覧者数(万人)", first, last, VisitorsText);
  TableRow(s, y + 100, "差", first, last, NoText);
}

}  // namespace

void ShowVisitorsAnswer(QuenbyState& s) {
  ErasePage(s);
  PageText(s, At(40, 30), 7, "教科書P57　問1の答");
  PageText(s, On(80), 3, "160万人を基準とすると");
  s.rt->SetDrawWidth(5);
  for (int k = 1; k <= 10; ++k) s.F_a(k) = kVisitors[k - 1];
  DrawTable(s, 200, 1, 7);
  DrawTable(s, 400, 8, 10);
  // The differences, their sum, the mean difference and the mean.
  s.T_a(2) = 0;
  for (int k = 1; k <= 10; ++k) {
    s.F_a(10 + k) = s.F_a(k) - kReference;
    s.T_a(2) = s.T_a(2) + s.F_a(10 + k);
  }
  s.T_a(3) = s.T_a(2) / 10;
  s.T_a(4) = kReference + s.T_a(3);
  FormatNumberArrays(s);
  for (int k = 1; k <= 10; ++k) {
    WaitForKey(s);
    const bool first = k <= 7;
    Cell(s, 310 + 120.0f * static_cast<float>(first ? k - 1 : k - 8), first ? 300 : 500, {120, 50, 3, 15, 7},
         NumberText(s, s.F_a(10 + k)));
  }
  // The sum written out: every difference but the first with its sign, +0 included.
  std::string sum = s.TITLE_sa(11);
  for (int k = 2; k <= 10; ++k) sum += (s.F_a(10 + k) >= 0 ? "+" : "") + s.TITLE_sa(10 + k);
  WaitForKey(s);
  PageText(s, At(40, 80), 0, sum + "=");
  WaitForKey(s);
  PageText(s, On(), 3, s.A1_sa(2));
  WaitForKey(s);
  PageText(s, At(40, 130), 0, s.A1_sa(2) + "/10=" + s.A1_sa(3));
  WaitForKey(s);
  PageText(s, On(30), 0, "160+" + s.A1_sa(3) + "=" + s.A1_sa(4) + pf::J(" だから"));
  WaitForKey(s);
  PageText(s, On(), 5, pf::J(" 答 ") + s.A1_sa(4) + pf::J("万人"));
  WaitForKey(s);
  PageText(s, At(40, 600), 7, "教科書P57 問2 をしなさい。");
}
