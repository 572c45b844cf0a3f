// Integer division rounded down or up, for numerators of either sign and positive divisors.
//
// The rasteriser divides in every row for every edge. On a 32-bit target a 64-bit division is a
// library call, so operands that fit in 32 bits, as they do for every image-sized polygon, are
// divided in 32 bits.
#pragma once

#include <cstdint>

namespace intdiv_detail {

inline bool Fits32(int64_t Value) { return Value >= INT32_MIN && Value <= INT32_MAX; }

inline int64_t Quotient(int64_t Numerator, int64_t Divisor, int64_t &Remainder) {
  if (Fits32(Numerator) && Fits32(Divisor)) {
    const int32_t N = static_cast<int32_t>(Numerator);
    const int32_t D = static_cast<int32_t>(Divisor);
    Remainder = N % D;
    return N / D;
  }
  Remainder = Numerator % Divisor;
  return Numerator / Divisor;
}

}  // namespace intdiv_detail

inline int64_t FloorDiv(int64_t Numerator, int64_t Divisor) {
  int64_t Remainder = 0;
  const int64_t Quotient = intdiv_detail::Quotient(Numerator, Divisor, Remainder);
  return (Remainder != 0 && Numerator < 0) ? Quotient - 1 : Quotient;
}

inline int64_t CeilDiv(int64_t Numerator, int64_t Divisor) {
  int64_t Remainder = 0;
  const int64_t Quotient = intdiv_detail::Quotient(Numerator, Divisor, Remainder);
  return (Remainder != 0 && Numerator > 0) ? Quotient + 1 : Quotient;
}
