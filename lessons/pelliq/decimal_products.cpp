// Unit 1 item 6, first drill: products of two signed decimals, the sign first, then the product
// with the rule for its decimal point. The fraction drill follows on the right half.
#include <cmath>

#include "lessons/pelliq/pelliq.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"
#include "shell/number_texts.h"

namespace {

// A whole number int(r * span + low) with a fair sign.
float DrawSigned(PelliqState& s, float span, float low) {
  float v = pf::Int(s.rt->Rnd() * span + low);
  s.XW = pf::Int(s.rt->Rnd() * 2);
  return s.XW == 0 ? -v : v;
}

// The first factor has one or two decimal places and never reads 1, 2 or x.x0; the second one.
void DrawFactors(PelliqState& s) {
  do {
    s.T_a(1) = DrawSigned(s, 28, 2);
    s.T_a(2) = DrawSigned(s, 8, 2);
  } while (std::fabs(s.T_a(1)) == 10 || std::fabs(s.T_a(1)) == 20);
  s.F_a(1) = pf::Int(s.rt->Rnd() * 2 + 1);
  s.T_a(1) = s.T_a(1) / (s.F_a(1) == 1 ? 10.0f : 100.0f);
  s.T_a(2) = s.T_a(2) / 10;
  s.T_a(3) = s.T_a(1) * s.T_a(2);
  for (int k = 4; k <= 6; ++k) s.T_a(k) = std::fabs(s.T_a(k - 3));
  s.F_a(2) = s.F_a(1) + 1;
}

void BuildTexts(PelliqState& s) {
  FormatNumberArrays(s);
  // The loops count in the shared counter XI0, which they leave one past their last value.
  for (s.XI0 = 4; s.XI0 <= 6; ++s.XI0)
    if (s.T_a(s.XI0) < 1) s.A1_sa(s.XI0).insert(0, "0");
  for (s.XI0 = 1; s.XI0 <= 2; ++s.XI0)
    s.A1_sa(s.XI0) = (s.T_a(s.XI0) > 0 ? "(+" : "(-") + s.A1_sa(s.XI0 + 3) + ")";
  s.A21_s = s.T_a(3) < 0 ? "-" : "+";
  s.A1_sa(3) = s.T_a(3) < 0 ? "-" + s.A1_sa(6) : s.A1_sa(6);
}

void Pass(PelliqState& s) {
  DrawDecimalProduct(s);
  s.A1 = 40;
  s.B1 = s.A1 + 27;
  s.B2 = 30;
  Erase(s, 0, 0, 1320, 2000);
  PageText(s, At(s.A1, s.B2), 3, "練1 次の計算をしなさい。");
  PageText(s, At(s.B1 + 27, s.B2 + 80), 0, s.A1_sa(1) + "*" + s.A1_sa(2));
  WaitForKey(s);
  PageText(s, At(s.B1, s.B2 + 80), 0, "=" + s.A21_s + Bracketed(s.A1_sa(4) + "*" + s.A1_sa(5)));
  WaitForKey(s);
  PageText(s, At(s.B1, s.B2 + 80), 5, "=" + s.A1_sa(3));
  PageText(s, At(s.B1, s.B2 + 80), 3, "積の小数点は、");
  PageText(s, At(s.B1, s.B2 + 50), 3, s.TITLE_sa(2) + pf::J("だけ右から数えてうつ。"));
}

}  // namespace

void DrawDecimalProduct(PelliqState& s) {
  DrawFactors(s);
  BuildTexts(s);
}

void ShowDecimalAndFractionProducts(PelliqState& s) {
  Erase(s, 0, 0, 1760, 1800);
  s.rt->SetDrawWidth(5);
  RunDrill(s, [&] { Pass(s); });
  s.GX3_a(31) = 640;
  s.GY3_a(31) = 30;
  ShowFractionProductDrill(s);
}
