// The two conversions of a real value to an integer. They are not interchangeable: the display
// mapping and most geometry round halves to even, the ellipse outline and its handles round
// halves away from zero.
#pragma once

#include <cmath>
#include <cstdint>

// Nearest integer, halves to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
inline int32_t RoundHalfEven(double X) { return static_cast<int32_t>(std::nearbyint(X)); }
inline int32_t RoundHalfEven(long double X) { return static_cast<int32_t>(std::nearbyintl(X)); }

// Nearest integer, halves away from zero: 2.5 gives 3, -2.5 gives -3, -0.5 gives -1.
inline int32_t RoundHalfAway(long double X) {
  return static_cast<int32_t>(X >= 0 ? X + 0.5L : X - 0.5L);
}
