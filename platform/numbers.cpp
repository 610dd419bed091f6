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
  // Rounded to six significant digits or to the tenths, whichever is finer, but to seven at most:
  // six hide the rounding noise of single arithmetic on short decimals (5.2 - 4.8 reads .4, not
  // .3999996), and from 100000 on the tenths take a seventh, which a single still holds, so that
  // 123456.7 and every whole number below ten million read exactly.
  const int kept = std::fabs(x) >= 100000.0f ? 7 : 6;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*e", kept - 1, static_cast<double>(std::fabs(x)));
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  int exp = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string t;
  if (exp >= -7 && exp <= 6) {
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
    // Below one ten-millionth or from ten million on: 1.5E-08, 1.234568E+07.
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
