#include "platform/numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/errors.h"

namespace pf {

float Int(float x) { return std::floor(x); }

float Val(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;  // the blank that Str puts before a number
  std::string num;
  if (i < s.size() && s[i] == '-') num += s[i++];
  bool digits = false, point = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      num += c;
      digits = true;
    } else if (c == '.' && !point) {
      num += c;
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0.0f;
  float v = std::strtof(num.c_str(), nullptr);
  // A number too long for single precision gives the largest one rather than infinity.
  if (std::isinf(v)) return v < 0 ? -FLT_MAX : FLT_MAX;
  return v;
}

std::string Str(float x) {
  if (x == 0.0f) return " 0";  // -0 too
  if (std::isnan(x)) return " NaN";
  const char* sign = x < 0 ? "-" : " ";
  if (std::isinf(x)) return std::string(sign) + "Inf";
  // The nearest value of six significant digits: its digits and decimal exponent.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.5e", static_cast<double>(std::fabs(x)));
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  int exp = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string t;
  if (exp >= -5 && exp <= 5) {
    if (exp < 0) {
      t = "." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;  // no zero before the point
    } else {
      size_t whole = static_cast<size_t>(exp) + 1;
      if (digits.size() <= whole) {
        t = digits + std::string(whole - digits.size(), '0');
      } else {
        t = digits.substr(0, whole) + "." + digits.substr(whole);
      }
    }
  } else {
    // Too small or too large for six digits in plain form: 1.5E-06, 1.23457E+06.
    t = digits.substr(0, 1);
    if (digits.size() > 1) t += "." + digits.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
    t += e;
  }
  return sign + t;
}

float Div(float a, float b) {
  if (b == 0.0f) Fail(kErrDivisionByZero);
  return a / b;
}

}  // namespace pf
