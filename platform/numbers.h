#pragma once
// Numbers are single precision throughout, as the lessons compute them.
#include <string>

namespace pf {

// INT: the largest whole number not above x.
float Int(float x);
// The value of the number at the start of a text: an optional minus sign, digits and at most
// one point, read up to the first character that cannot continue it; 0 when there is none.
// Leading blanks are skipped, so that Val(Str(x)) gives x back. Never raises an error.
float Val(const std::string& s);
// The short text of a number: a leading blank when not negative, no zero before the point
// below magnitude 1, the nearest value of 6 significant digits (7 from 100000 on, reaching the
// tenths), no trailing zeros or point; -0 is " 0". Magnitudes below 1E-07 or from 1E+07 on are
// written as 1.5E-08, 1.234568E+07.
std::string Str(float x);
// a / b, raising the division-by-zero runtime error when b is 0.
float Div(float a, float b);

}  // namespace pf
