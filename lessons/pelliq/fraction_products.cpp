// Unit 1 item 6, second drill: the product of two signed fractions that cancels crosswise. The
// cancelled numbers are struck through where the renderer put them, their rests written beside.
#include "figures/cancellation.h"
#include "lessons/pelliq/pelliq.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"
#include "shell/fractions.h"
#include "shell/number_texts.h"

using pf::J;

namespace {

// A sign, 1 or -1, on a fair coin.
float DrawSign(PelliqState& s) { return pf::Int(s.rt->Rnd() * 2 + 1) == 2 ? -1.0f : 1.0f; }

// Takes a prime from positions 2 to 4 of the list and closes the list up behind it.
float TakePrime(PelliqState& s) {
  float k = pf::Int(s.rt->Rnd() * 3 + 2);
  float prime = s.GY5_a(k);
  for (float j = k; j <= 4; ++j) s.GY5_a(j) = s.GY5_a(j + 1);
  return prime;
}

// A numerator factor below the denominator prime that the other shared prime does not divide.
float OtherFactor(PelliqState& s, float below, float shared) {
  float f = pf::Int(s.rt->Rnd() * (below - 1) + 1);
  if (f / shared == pf::Int(f / shared)) f = f - 1;
  return f;
}

void Reduce(PelliqState& s, float numerator, float denominator) {
  s.X = numerator;
  s.R1B = denominator;
  ReduceFraction(s);
}

}  // namespace

void DrawFractionProduct(PelliqState& s) {
  const float primes[] = {1, 2, 3, 5, 7, 11, 13, 17, 19};
  for (int k = 1; k <= 9; ++k) s.GY5_a(k) = primes[k - 1];
  s.F_a(4) = DrawSign(s);
  s.F_a(5) = DrawSign(s);
  s.t0014_a(1) = TakePrime(s);
  s.t0014_a(2) = TakePrime(s);
  s.T_a(35) = s.GY5_a(pf::Int(s.rt->Rnd() * 3 + 2));
  s.T_a(36) = s.GY5_a(pf::Int(s.rt->Rnd() * 3 + 2));
  s.T_a(38) = OtherFactor(s, s.T_a(36), s.t0014_a(1));
  s.T_a(37) = OtherFactor(s, s.T_a(35), s.t0014_a(2));
  WorkOutFractionProduct(s);
}

void WorkOutFractionProduct(PelliqState& s) {
  s.F_a(6) = s.F_a(4) * s.F_a(5);
  s.T_a(31) = s.T_a(35) * s.t0014_a(2);
  s.T_a(32) = s.T_a(37) * s.t0014_a(1);
  s.T_a(33) = s.T_a(36) * s.t0014_a(1);
  s.T_a(34) = s.T_a(38) * s.t0014_a(2);
  s.T_a(39) = s.T_a(35) * s.T_a(36);
  s.T_a(40) = s.T_a(37) * s.T_a(38);
  Reduce(s, s.T_a(40), s.T_a(39));
  s.X_sa(1) = s.T_s;
  Reduce(s, s.T_a(38), s.T_a(35));
  s.T_a(1) = s.R1B;
  s.T_a(4) = s.X;
  Reduce(s, s.T_a(37), s.T_a(36));
  s.T_a(3) = s.R1B;
  s.T_a(2) = s.X;
  FormatNumberArrays(s);
  for (int k = 4; k <= 6; ++k) s.TITLE_sa(k) = s.F_a(k) == 1 ? "+" : "-";
  s.TITLE_sa(1) = s.F_a(6) == 1 ? "" : "-";
}

void ShowCancelledFractionProduct(PelliqState& s) {
  PageText(s, On(), 0, J("ﾀ") + s.A1_sa(32) + "*" + s.A1_sa(34) + "/" + s.A1_sa(31) + "*" + s.A1_sa(33) + J("ﾀ"));
  KeepFractionPlaces(s);
  WaitForKey(s);
  // p cancels between the first numerator and the second denominator, q between the second
  // numerator and the first denominator.
  StrikeCancelledPairs(s, {{s.A1_sa(32), s.A1_sa(34)}, {s.A1_sa(31), s.A1_sa(33)}},
                       {{1, s.A1_sa(2), 2, s.A1_sa(3)}, {2, s.A1_sa(4), 1, s.A1_sa(1)}});
}

namespace {

void Pass(PelliqState& s) {
  DrawFractionProduct(s);
  s.A1 = 640;
  s.B1 = s.A1 + 27;
  s.B2 = 30;
  Erase(s, s.GX3_a(31), s.GY3_a(31), s.GX3_a(31) + 1320, s.GY3_a(31) + 2000);
  PageText(s, At(s.A1, s.B2), 3, "練2 次の計算をしなさい。");
  PageText(s, At(s.B1 + 27, s.B2 + 80), 0,
     "(" + s.TITLE_sa(4) + J("ﾀ") + s.A1_sa(32) + "/" + s.A1_sa(31) + J("ﾀ)*(") + s.TITLE_sa(5) + J("ﾀ") +
         s.A1_sa(34) + "/" + s.A1_sa(33) + J("ﾀ)"));
  WaitForKey(s);
  PageText(s, At(s.B1, s.B2 + 100), 5, "=" + s.TITLE_sa(6));
  WaitForKey(s);
  ShowCancelledFractionProduct(s);
  PageText(s, At(s.B1, s.B2 + 100), 5, "=" + s.TITLE_sa(1) + s.X_sa(1));
  WaitForKey(s);  // the result stands alone before the rules that sum it up
  PageText(s, At(s.A1, s.B2 + 80), 3, "① 符号を決める。");
  PageText(s, At(s.A1, s.B2 + 50), 3, "② 分母どうし，分子どうしをかける。");
  PageText(s, At(s.A1, s.B2 + 50), 3, "③ 約分できれば約分する。");
}

}  // namespace

void ShowFractionProductDrill(PelliqState& s) {
  s.rt->SetDrawWidth(5);
  s.GX3_a(31) = 640;
  s.GY3_a(31) = 30;
  RunDrill(s, [&] { Pass(s); });
}
