#pragma once
// Bounds-checked arrays of the shared state: indices run from 0 to the bound given when the
// array is dimensioned; any other index is a runtime error, never a stray memory access.
#include <cmath>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace pf {

template <typename E>
class Array {
 public:
  Array() = default;
  explicit Array(int bound1, int bound2 = -1) { Dim(bound1, bound2); }

  // Dimensions (or re-dimensions) the array; every element starts at 0 or empty.
  void Dim(int bound1, int bound2 = -1) {
    b1_ = bound1;
    b2_ = bound2;
    v_.assign(static_cast<size_t>(bound1 + 1) * (bound2 < 0 ? 1 : bound2 + 1), E{});
  }
  int Bound1() const { return b1_; }
  int Bound2() const { return b2_; }

  E& operator()(float i) { return v_[Index(i)]; }
  const E& operator()(float i) const { return v_[Index(i)]; }
  E& operator()(float i, float j) { return v_[Index(i, j)]; }
  const E& operator()(float i, float j) const { return v_[Index(i, j)]; }

 private:
  // Indices are whole-valued numbers; a value a hair off a whole number is taken as that number.
  static long Whole(float x) { return std::lround(x); }
  size_t Index(float i) const {
    long a = Whole(i);
    if (b2_ >= 0 || a < 0 || a > b1_) Fail(kErrSubscript);
    return static_cast<size_t>(a);
  }
  size_t Index(float i, float j) const {
    long a = Whole(i), b = Whole(j);
    if (b2_ < 0 || a < 0 || a > b1_ || b < 0 || b > b2_) Fail(kErrSubscript);
    return static_cast<size_t>(a) * (b2_ + 1) + static_cast<size_t>(b);
  }

  int b1_ = -1;
  int b2_ = -1;
  std::vector<E> v_;
};

using NumArray = Array<float>;
using TextArray = Array<std::string>;

}  // namespace pf
