#include "shell/fractions.h"

#include <cmath>

#include "platform/numbers.h"
#include "platform/text.h"
#include "render/rich_text.h"
#include "shell/plain_text.h"

using pf::J;

namespace {

// The text of a number without blanks, made as the lessons make it: through A_s.
std::string NumberText(SharedState& s, float v) {
  s.A_s = pf::Str(v);
  RemoveSpaces(s);
  return s.A_s;
}

// "ﾀ" numerator "/" denominator "ﾀ".
std::string Fraction(const std::string& num, const std::string& den) { return J("ﾀ") + num + "/" + den + J("ﾀ"); }

std::string WithoutMarkup(SharedState& s, const std::string& text) {
  s.A_s = text;
  StripMarkup(s);
  return s.A_s;
}

}  // namespace

void ComputeGcdLcm(SharedState& s) {
  s.DS1 = s.X;
  s.KASANARIX = s.R1B;
  s.ComputeGcdLcm_product = s.DS1 * s.KASANARIX;
  while (s.KASANARIX != 0) {
    s.DS1 = s.DS1 - s.KASANARIX * pf::Int(s.DS1 / s.KASANARIX);
    std::swap(s.DS1, s.KASANARIX);
  }
  s.TKAI = s.DS1;
  // Two zeros have no gcd to divide by; their lcm is 0 like that of any pair holding a zero.
  s.TBBOYAKY = s.TKAI == 0 ? 0 : s.ComputeGcdLcm_product / s.TKAI;
}

void ReduceFraction(SharedState& s) {
  s.ReduceFraction_givenDen = s.R1B;
  s.KJ2 = s.X;
  s.DB1 = s.X * s.R1B < 0 ? -1.0f : 1.0f;
  if (s.R1B == 0) {
    s.ReduceFraction_num = s.X;
    s.ReduceFraction_den = 0;
    s.DB = 0;
  } else if (s.R1B == 1) {
    s.ReduceFraction_num = s.X;
    s.ReduceFraction_den = 1;
    s.DB = 1;
  } else {
    s.X = std::fabs(s.X);
    s.R1B = std::fabs(s.R1B);
    ComputeGcdLcm(s);
    s.ReduceFraction_num = s.DB1 * s.X / s.TKAI;
    s.ReduceFraction_den = s.R1B / s.TKAI;
    if (s.ReduceFraction_num == 0 || s.ReduceFraction_den == 1) s.DB = 1;
    else if (s.ReduceFraction_den == s.ReduceFraction_givenDen && s.DB1 == 1) s.DB = 3;
    else s.DB = 2;
  }
  s.X = s.ReduceFraction_num;
  s.R1B = s.ReduceFraction_den;

  s.DS1_s = NumberText(s, s.KJ2);
  s.E2_s = NumberText(s, s.ReduceFraction_givenDen);
  s.YAK_s = NumberText(s, s.R1B);
  s.DA1_s = NumberText(s, s.X);
  s.YY_s = Fraction(s.DS1_s, s.E2_s);
  s.N1 = static_cast<float>(pf::KLen(s.DA1_s));
  if (pf::KLeft(s.DA1_s, 1) == "-") s.DA1_s = pf::KRight(s.DA1_s, static_cast<int>(s.N1) - 1);

  const bool negative = s.DB1 == -1;
  if (s.DB == 1) s.T_s = (negative ? "-" : "") + s.DA1_s;
  else if (s.DB == 0) s.T_s = s.YY_s;  // nothing to reduce: the fraction stands as given
  else s.T_s = (negative ? "-" : "") + Fraction(s.DA1_s, s.YAK_s);
  s.F_s = negative ? s.T_s : "+" + s.T_s;

  s.XX_s = negative ? "" : "+";
  if (s.DB == 3) {
    s.U_s = s.T_s;
    s.DB_s = s.F_s;
  } else {
    s.U_s = s.YY_s + "=" + s.T_s;
    s.DB_s = s.XX_s + s.YY_s + "=" + s.F_s;
  }
  s.HYOUJI_s = WithoutMarkup(s, s.T_s);
  s.FFNAME_s = WithoutMarkup(s, s.F_s);
}

void AddFractions(SharedState& s) {
  // Each term's sign, that of its value, goes onto its numerator: a negative denominator turns
  // both signs, so that -1/-2 is 1/2 and the common denominator is positive.
  if (s.A31 < 0) {
    s.DS = -s.DS;
    s.A31 = -s.A31;
  }
  if (s.LB8 < 0) {
    s.YAK1 = -s.YAK1;
    s.LB8 = -s.LB8;
  }
  if (s.A31 == 0 || s.LB8 == 0) {
    // A term over zero has no common denominator: keep the numerators, divide by nothing.
    s.R1B = 0;
    s.KJ2 = s.DS;
    s.X2 = s.YAK1;
  } else if (s.A31 == 1 && s.LB8 == 1) {
    s.R1B = 1;
    s.KJ2 = s.DS;
    s.X2 = s.YAK1;
  } else if (s.A31 == 1) {
    s.R1B = s.LB8;
    s.KJ2 = s.DS * s.LB8;
    s.X2 = s.YAK1;
  } else if (s.LB8 == 1) {
    s.R1B = s.A31;
    s.KJ2 = s.DS;
    s.X2 = s.YAK1 * s.A31;
  } else {
    s.R1B = std::fabs(s.LB8);
    s.X = std::fabs(s.A31);
    ReduceFraction(s);  // for the gcd and lcm of the denominators
    s.R1B = s.TBBOYAKY;
    s.KJ2 = s.DS * s.LB8 / s.TKAI;
    s.X2 = s.YAK1 * s.A31 / s.TKAI;
  }
  s.X4 = s.KJ2 + s.X2;

  s.DS1_s = NumberText(s, std::fabs(s.KJ2));
  s.A2_s = s.DS1_s;
  s.YAK_s = NumberText(s, s.R1B);
  s.AddFractions_secondNum_s = NumberText(s, std::fabs(s.X2));
  s.A3_s = s.AddFractions_secondNum_s;
  s.DS4_s = NumberText(s, std::fabs(s.X4));

  // A term with a zero numerator is written without a minus sign.
  s.YY_s = (s.DS < 0 ? "-" : "") + Fraction(s.A2_s, s.YAK_s);
  s.RABM_s = s.DS < 0 ? s.YY_s : "+" + s.YY_s;
  s.T_s = (s.YAK1 < 0 ? "-" : "") + Fraction(s.A3_s, s.YAK_s);
  s.F_s = s.YAK1 < 0 ? s.T_s : "+" + s.T_s;
  if (s.DS < 0) {
    s.X3_s = s.DS1_s;
    s.DS1_s = "-" + s.DS1_s;
  }
  s.AddFractions_secondNum_s = (s.YAK1 < 0 ? "-" : "+") + s.AddFractions_secondNum_s;
  // A sum of 0 takes no minus; with its sign written it reads "+", as a reduced 0 does.
  s.V_s = (s.X4 < 0 ? "-" : "") + Fraction(s.DS4_s, s.YAK_s);
  s.DBM2_s = s.X4 < 0 ? s.V_s : "+" + s.V_s;
  s.U_s = Fraction(s.DS1_s + s.AddFractions_secondNum_s, s.YAK_s);
  s.E1_s = s.YY_s + s.F_s;
  s.A4_s = Fraction(s.A2_s, s.YAK_s);
  s.A5_s = Fraction(s.A3_s, s.YAK_s);
  s.A_s = s.DS4_s;
}
