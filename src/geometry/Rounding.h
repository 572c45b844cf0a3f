// The two conversions of a real value to an integer. They are not interchangeable: the display
// mapping and most geometry round halves to even, the ellipse outline and its handles round
// halves away from zero.
//
// Neither depends on the FPU rounding mode: the host process may change that mode, and the
// results must not follow it. Values beyond the 32-bit range are limited to it and a NaN gives
// 0, so no input leads to undefined conversion.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace rounding_detail {

constexpr long double kInt32Max = 2147483647.0L;
constexpr long double kInt32Min = -2147483648.0L;

// An integral value within the 32-bit range, converted without the FPU: added to 1.5 * 2^52 it
// is exact as a double whose low 32 bits are the value in two's complement. A plain conversion
// on the x87 switches the FPU's rounding mode to truncation and back, and each switch stalls the
// pipeline: that made a conversion several times dearer than the arithmetic around it.
inline int32_t IntegralToInt32(long double Integral) {
  const double Shifted = static_cast<double>(Integral + 6755399441055744.0L);
  uint64_t Bits = 0;
  std::memcpy(&Bits, &Shifted, sizeof Bits);
  return static_cast<int32_t>(static_cast<uint32_t>(Bits));
}

// X split into an integer near it and the rest. rint rounds in whatever mode the FPU is in,
// which leaves it within one of X; X - rint(X) is then exact, so the rules below compare halves
// exactly and give the same result in every mode. X must lie strictly within the 32-bit range.
struct TSplit {
  int64_t Whole;
  long double Rest;  // in (-1, 1)
};

inline TSplit Split(long double X) {
  const long double Whole = std::rint(X);
  return TSplit{IntegralToInt32(Whole), X - Whole};
}

inline int32_t HalfEven(long double X) {
  if (std::isnan(X)) return 0;
  if (X >= kInt32Max) return INT32_MAX;
  if (X <= kInt32Min) return INT32_MIN;
  const TSplit S = Split(X);
  const bool Odd = (S.Whole & 1) != 0;
  if (S.Rest > 0.5L || (S.Rest == 0.5L && Odd)) return static_cast<int32_t>(S.Whole + 1);
  if (S.Rest < -0.5L || (S.Rest == -0.5L && Odd)) return static_cast<int32_t>(S.Whole - 1);
  return static_cast<int32_t>(S.Whole);
}

inline int32_t HalfAway(long double X) {
  if (std::isnan(X)) return 0;
  if (X >= kInt32Max) return INT32_MAX;
  if (X <= kInt32Min) return INT32_MIN;
  const TSplit S = Split(X);
  // A half between two integers goes to the one farther from zero.
  if (S.Rest > 0.5L || (S.Rest == 0.5L && X > 0)) return static_cast<int32_t>(S.Whole + 1);
  if (S.Rest < -0.5L || (S.Rest == -0.5L && X < 0)) return static_cast<int32_t>(S.Whole - 1);
  return static_cast<int32_t>(S.Whole);
}

}  // namespace rounding_detail

// Nearest integer, halves to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
inline int32_t RoundHalfEven(double X) {
  return rounding_detail::HalfEven(static_cast<long double>(X));
}
inline int32_t RoundHalfEven(long double X) { return rounding_detail::HalfEven(X); }

// Nearest integer, halves away from zero: 2.5 gives 3, -2.5 gives -3, -0.5 gives -1.
inline int32_t RoundHalfAway(long double X) { return rounding_detail::HalfAway(X); }
