#include "geometry/RunSums.h"

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#include <emmintrin.h>
#define TAMRIVEL_HAS_SSE2_LOOP 1
#else
#define TAMRIVEL_HAS_SSE2_LOOP 0
#endif

namespace {

// The values of a block are summed in 32 bits: 32768 of them stay within its range, in one
// accumulator or spread over the lanes of a vector.
constexpr int32_t kSumBlock = 32768;

void AddScalar(const int16_t *Values, int32_t Count, TRunSums &Sums) {
  int64_t RunSum = 0;
  uint64_t RunSumSq = 0;
  int32_t Start = 0;
  while (Start < Count) {
    const int32_t End = Count - Start > kSumBlock ? Start + kSumBlock : Count;
    int32_t BlockSum = 0;
    // A square of a 16-bit value fits in 32 bits unsigned; widening it only for the addition
    // keeps the loop free of 64-bit multiplications.
    for (int32_t X = Start; X < End; ++X) {
      const int32_t Value = Values[X];
      BlockSum += Value;
      RunSumSq += static_cast<uint32_t>(Value * Value);
    }
    RunSum += BlockSum;
    Start = End;
  }
  Sums.Sum += RunSum;
  Sums.SumSq += RunSumSq;
}

#if TAMRIVEL_HAS_SSE2_LOOP

bool ProcessorHasSse2() {
  unsigned Eax = 0;
  unsigned Ebx = 0;
  unsigned Ecx = 0;
  unsigned Edx = 0;
  if (__get_cpuid(1, &Eax, &Ebx, &Ecx, &Edx) == 0) return false;
  return (Edx & bit_SSE2) != 0;
}

// Eight values at a time. pmaddwd with ones adds neighbouring values into 32-bit lanes, and
// with the values themselves adds neighbouring squares: a pair of squares is at most 2^31,
// reached only by the pair (-32768, -32768), which overflows a signed lane to 0x80000000 but
// is exact read as unsigned. So the squares' lanes are taken as unsigned and widened into
// 64-bit lanes before they are added up, and no pair loses anything.
__attribute__((target("sse2"))) void AddSse2(const int16_t *Values, int32_t Count,
                                             TRunSums &Sums) {
  const __m128i Ones = _mm_set1_epi16(1);
  const __m128i Zero = _mm_setzero_si128();
  __m128i SumSq64 = Zero;
  int64_t RunSum = 0;
  int32_t X = 0;
  const int32_t VectorEnd = Count - Count % 8;
  while (X < VectorEnd) {
    const int32_t BlockEnd = VectorEnd - X > kSumBlock ? X + kSumBlock : VectorEnd;
    __m128i Sum32 = Zero;
    for (; X < BlockEnd; X += 8) {
      const __m128i V = _mm_loadu_si128(reinterpret_cast<const __m128i *>(Values + X));
      Sum32 = _mm_add_epi32(Sum32, _mm_madd_epi16(V, Ones));
      const __m128i Squares = _mm_madd_epi16(V, V);
      SumSq64 = _mm_add_epi64(SumSq64, _mm_unpacklo_epi32(Squares, Zero));
      SumSq64 = _mm_add_epi64(SumSq64, _mm_unpackhi_epi32(Squares, Zero));
    }
    int32_t Lanes[4];
    _mm_storeu_si128(reinterpret_cast<__m128i *>(Lanes), Sum32);
    RunSum += static_cast<int64_t>(Lanes[0]) + Lanes[1] + Lanes[2] + Lanes[3];
  }
  uint64_t SquareLanes[2];
  _mm_storeu_si128(reinterpret_cast<__m128i *>(SquareLanes), SumSq64);
  uint64_t RunSumSq = SquareLanes[0] + SquareLanes[1];
  for (; X < Count; ++X) {
    const int32_t Value = Values[X];
    RunSum += Value;
    RunSumSq += static_cast<uint32_t>(Value * Value);
  }
  Sums.Sum += RunSum;
  Sums.SumSq += RunSumSq;
}

#endif

bool Available(TSumLoop Loop) {
  if (Loop == TSumLoop::Scalar) return true;
#if TAMRIVEL_HAS_SSE2_LOOP
  static const bool HasSse2 = ProcessorHasSse2();
  return HasSse2;
#else
  return false;
#endif
}

TSumLoop &ActiveLoop() {
  static TSumLoop Loop = Available(TSumLoop::Sse2) ? TSumLoop::Sse2 : TSumLoop::Scalar;
  return Loop;
}

}  // namespace

void AddRunValuesWith(TSumLoop Loop, const int16_t *Values, int32_t Count, TRunSums &Sums) {
  if (Count <= 0) return;
#if TAMRIVEL_HAS_SSE2_LOOP
  if (Loop == TSumLoop::Sse2 && Available(Loop)) {
    AddSse2(Values, Count, Sums);
    return;
  }
#else
  static_cast<void>(Loop);
#endif
  AddScalar(Values, Count, Sums);
}

void AddRunValues(const int16_t *Values, int32_t Count, TRunSums &Sums) {
  AddRunValuesWith(ActiveLoop(), Values, Count, Sums);
}

bool SumLoopAvailable(TSumLoop Loop) { return Available(Loop); }

TSumLoop CurrentSumLoop() { return ActiveLoop(); }

bool UseSumLoop(TSumLoop Loop) {
  if (!Available(Loop)) return false;
  ActiveLoop() = Loop;
  return true;
}
