#include "geometry/PointBox.h"

#include <algorithm>
#include <cstdint>

#if defined(__i386__) || defined(__x86_64__)
#include <emmintrin.h>
#define TAMRIVEL_HAS_SSE2_BOX 1
#else
#define TAMRIVEL_HAS_SSE2_BOX 0
#endif

namespace {

TPointBox PlainBox(const TPoint *Points, int32_t Count) {
  TPointBox Box{Points[0].X, Points[0].Y, Points[0].X, Points[0].Y};
  for (int32_t I = 1; I < Count; ++I) {
    Box.MinX = std::min(Box.MinX, Points[I].X);
    Box.MaxX = std::max(Box.MaxX, Points[I].X);
    Box.MinY = std::min(Box.MinY, Points[I].Y);
    Box.MaxY = std::max(Box.MaxY, Points[I].Y);
  }
  return Box;
}

#if TAMRIVEL_HAS_SSE2_BOX

// Four points are packed into eight 16-bit lanes, x and y in turn, each coordinate saturated to
// 16 bits, and the lanes' least and greatest kept: SSE2 has those for 16-bit lanes only. A box
// whose ends lie strictly within 16 bits is exact, since no coordinate that reached it was
// saturated; one that reaches either end of 16 bits may hide a larger coordinate and is found
// again the plain way. An image's points lie far within 16 bits.
struct TSse2Box {
  __m128i Min;
  __m128i Max;

  // Points[0] .. Points[3].
  __attribute__((target("sse2"))) void Add(const TPoint *Points) {
    const __m128i Lanes =
        _mm_packs_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(Points)),
                        _mm_loadu_si128(reinterpret_cast<const __m128i *>(Points + 2)));
    Min = _mm_min_epi16(Min, Lanes);
    Max = _mm_max_epi16(Max, Lanes);
  }
};

// The least or the greatest lanes of x and of y over the four points, x in the low 16 bits of
// the answer and y in the high.
__attribute__((target("sse2"))) int32_t LeastPair(__m128i Lanes) {
  Lanes = _mm_min_epi16(Lanes, _mm_shuffle_epi32(Lanes, _MM_SHUFFLE(1, 0, 3, 2)));
  Lanes = _mm_min_epi16(Lanes, _mm_shuffle_epi32(Lanes, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm_cvtsi128_si32(Lanes);
}
__attribute__((target("sse2"))) int32_t GreatestPair(__m128i Lanes) {
  Lanes = _mm_max_epi16(Lanes, _mm_shuffle_epi32(Lanes, _MM_SHUFFLE(1, 0, 3, 2)));
  Lanes = _mm_max_epi16(Lanes, _mm_shuffle_epi32(Lanes, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm_cvtsi128_si32(Lanes);
}

// False when the box reaches either end of 16 bits.
__attribute__((target("sse2"))) bool Sse2Box(const TPoint *Points, int32_t Count,
                                             TPointBox &Box) {
  TSse2Box Lanes{_mm_set1_epi16(INT16_MAX), _mm_set1_epi16(INT16_MIN)};
  int32_t I = 0;
  for (; Count - I >= 8; I += 8) {
    Lanes.Add(Points + I);
    Lanes.Add(Points + I + 4);
  }
  if (Count - I >= 4) {
    Lanes.Add(Points + I);
    I += 4;
  }
  // The last points with some already taken: taking a point twice leaves the box as it is.
  if (I < Count) Lanes.Add(Points + Count - 4);
  const int32_t Min = LeastPair(Lanes.Min);
  const int32_t Max = GreatestPair(Lanes.Max);
  Box.MinX = static_cast<int16_t>(Min & 0xFFFF);
  Box.MinY = static_cast<int16_t>(Min >> 16);
  Box.MaxX = static_cast<int16_t>(Max & 0xFFFF);
  Box.MaxY = static_cast<int16_t>(Max >> 16);
  return Box.MinX > INT16_MIN && Box.MinY > INT16_MIN && Box.MaxX < INT16_MAX &&
         Box.MaxY < INT16_MAX;
}

#endif

}  // namespace

TPointBox PointBoxWith(TSumLoop Loop, const TPoint *Points, int32_t Count) {
#if TAMRIVEL_HAS_SSE2_BOX
  TPointBox Box;
  if (Loop == TSumLoop::Sse2 && Count >= 4 && SumLoopAvailable(Loop) &&
      Sse2Box(Points, Count, Box)) {
    return Box;
  }
#else
  static_cast<void>(Loop);
#endif
  return PlainBox(Points, Count);
}

TPointBox PointBox(const TPoint *Points, int32_t Count) {
  return PointBoxWith(CurrentSumLoop(), Points, Count);
}
