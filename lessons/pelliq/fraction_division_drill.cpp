// Unit 4 item 4, 例5: the division of two signed fractions worked through the reciprocal. The
// numbers are unit 1's fraction product read as a division: the dividend a/b, the divisor c/d
// whose reciprocal d/c gives the same product a×d over b×c, cancelled twice.
#include "lessons/pelliq/reciprocals.h"
#include "platform/text.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"

using pf::J;

namespace {

// A signed fraction in brackets, its sign shown also when it is "+": (+a/b).
std::string SignedFraction(const std::string& sign, const std::string& numerator, const std::string& denominator) {
  return "(" + sign + J("ﾀ") + numerator + "/" + denominator + J("ﾀ)");
}

}  // namespace

void ShowFractionDivisionPass(PelliqState& s) {
  s.A1 = 40;
  s.B1 = s.A1 + 27;
  s.B2 = 30;
  Erase(s, s.GX3_a(31), s.GY3_a(31), s.GX3_a(31) + 1320, s.GY3_a(31) + 2000);
  const std::string dividend = SignedFraction(s.TITLE_sa(4), s.A1_sa(32), s.A1_sa(31));
  PageText(s, At(s.A1, s.B2), 3, "例5 次の計算をしなさい。");
  PageText(s, At(s.B1 + 27, s.B2 + 80), 0, dividend + "/" + SignedFraction(s.TITLE_sa(5), s.A1_sa(33), s.A1_sa(34)));
  WaitForKey(s);
  PageText(s, At(s.B1, s.B2 + 80), 0, "=" + dividend);
  PageText(s, On(), 3, "*" + SignedFraction(s.TITLE_sa(5), s.A1_sa(34), s.A1_sa(33)));
  WaitForKey(s);
  PageText(s, At(s.B1, s.B2 + 100), 0, "=");
  PageText(s, On(), 5, s.TITLE_sa(6));
  WaitForKey(s);
  ShowCancelledFractionProduct(s);
  // The fraction glyphs of the measurements are still on: the result's "-" is the fraction minus,
  // and the result's own fraction turns them off for the rules.
  PageText(s, At(s.B1, s.B2 + 100), 5, "=" + s.TITLE_sa(1) + s.X_sa(1));
  WaitForKey(s);
  s.A1 = 600;
  s.B2 = 100;
  RunPage(s, {
                 {At(600, 100), 3, "① 逆数をかける。"},
                 {At(600, 150), 3, "② 符号を決める。"},
                 {At(600, 200), 3, "③ 分母どうし，分子どうしをかける。"},
                 {At(600, 250), 3, "④ 約分できれば約分する。"},
             });
}

void StartWorkedPage(PelliqState& s, float bottom) {
  Erase(s, 0, 0, 1760, bottom);
  s.A1 = 40;
  s.B1 = s.A1 + 27;
  s.B2 = 30;
  s.rt->SetDrawWidth(5);
}

void RunFractionDivisionDrill(PelliqState& s) {
  StartWorkedPage(s, 1800);
  s.GX3_a(31) = s.A1;
  s.GY3_a(31) = s.B2;
  RunDrill(s, [&] {
    DrawFractionProduct(s);
    ShowFractionDivisionPass(s);
  });
  WaitForKey(s);
  PageText(s, At(160, 600), 7, "教科書P49 問6　をしなさい。");
}
