#include "platform/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/errors.h"

namespace pf {

float Int(float x) { return std::floor(x); }

float Val(const std::string& s) {
  size_t i = 0;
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
  return std::isfinite(v) ? v : 0.0f;
}

std::string Str(float x) {
  if (std::isnan(x)) return " 0";
  if (x == 0.0f) return " 0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(std::fabs(x)));
  std::string t = buf;
  // Exponent forms keep their digits; plain forms lose the zero before the point.
  if (t.size() > 1 && t[0] == '0' && t[1] == '.') t.erase(0, 1);
  return (x < 0 ? "-" : " ") + t;
}

float Div(float a, float b) {
  if (b == 0.0f) Fail(kErrDivisionByZero);
  return a / b;
}

}  // namespace pf
