// The two conversions of a real value to an integer. They are not interchangeable: the display
// mapping and most geometry round halves to even, the ellipse outline and its handles round
// halves away from zero.
//
// Both are built on floor and truncation, which do not depend on the FPU rounding mode: the
// host process may change that mode, and the results must not follow it. Values beyond the
// 32-bit range are limited to it and a NaN gives 0, so no input leads to undefined conversion.
#pragma once

#include <cmath>
#include <cstdint>

namespace rounding_detail {

constexpr long double kInt32Max = 2147483647.0L;
constexpr long double kInt32Min = -2147483648.0L;

// X - floor(X) is exact for every value that reaches here, so the half test compares exactly.
inline int32_t HalfEven(long double X) {
  if (std::isnan(X)) return 0;
  if (X >= kInt32Max) return INT32_MAX;
  if (X <= kInt32Min) return INT32_MIN;
  const long double Floor = std::floor(X);
  const long double Fraction = X - Floor;
  int64_t Result = static_cast<int64_t>(Floor);
  if (Fraction > 0.5L || (Fraction == 0.5L && (Result & 1) != 0)) ++Result;
  return static_cast<int32_t>(Result);
}

}  // namespace rounding_detail

// Nearest integer, halves to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
inline int32_t RoundHalfEven(double X) {
  return rounding_detail::HalfEven(static_cast<long double>(X));
}
inline int32_t RoundHalfEven(long double X) { return rounding_detail::HalfEven(X); }

// Nearest integer, halves away from zero: 2.5 gives 3, -2.5 gives -3, -0.5 gives -1.
// The sum is formed in extended precision, so a value just below a half is not pushed over it.
inline int32_t RoundHalfAway(long double X) {
  if (std::isnan(X)) return 0;
  if (X >= rounding_detail::kInt32Max) return INT32_MAX;
  if (X <= rounding_detail::kInt32Min) return INT32_MIN;
  return static_cast<int32_t>(X >= 0 ? X + 0.5L : X - 0.5L);
}
