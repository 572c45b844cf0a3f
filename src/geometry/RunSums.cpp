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
#if defined(__x86_64__)
  // SSE2 is part of x64 itself: every processor that runs a 64-bit build has it.
  return true;
#else
  unsigned Eax = 0;
  unsigned Ebx = 0;
  unsigned Ecx = 0;
  unsigned Edx = 0;
  if (__get_cpuid(1, &Eax, &Ebx, &Ecx, &Edx) == 0) return false;
  return (Edx & bit_SSE2) != 0;
#endif
}

// Sixteen values at a time, in two vectors of eight. pmaddwd with ones adds neighbouring values
// into 32-bit lanes; a block of at most 32768 values leaves each of the four lanes within 2^28
// and their total within 2^30, so the block is added up in 32 bits. pmaddwd of the values with
// themselves adds neighbouring squares: a pair is at most 2^31, reached only by the pair
// (-32768, -32768), which overflows a signed lane to 0x80000000 but is exact read as unsigned.
// Those pairs are added as they stand into 64-bit lanes, each of which then holds the sum of its
// low pairs plus 2^32 times the sum of its high pairs, and the high pairs are added on their own
// as well: the squares' total is the first sum less 2^32 - 1 times the second, exact modulo 2^64
// and so exact. The last values of a run of eight or more are the run's last eight with those
// already added masked off; only shorter runs are added one by one.
struct TSse2Sums {
  __m128i Sum32;  // the block's values, in four 32-bit lanes
  __m128i Pairs;  // the pairs of squares as they stand, in two 64-bit lanes
  __m128i High;   // the high pair of each 64-bit lane

  __attribute__((target("sse2"))) void Add(__m128i V) {
    Sum32 = _mm_add_epi32(Sum32, _mm_madd_epi16(V, _mm_set1_epi16(1)));
    const __m128i Squares = _mm_madd_epi16(V, V);
    Pairs = _mm_add_epi64(Pairs, Squares);
    High = _mm_add_epi64(High, _mm_srli_epi64(Squares, 32));
  }
  // Two vectors, the second's lanes added to the first's before they go into the sums: that
  // keeps the step within the eight vector registers of plain i686. (Added one after the
  // other, gcc for Windows, which keeps the stack aligned to four bytes only, kept one of the
  // sums on the stack and took up to twice as long as the eight-value loop before it.)
  __attribute__((target("sse2"))) void Add(__m128i V, __m128i W) {
    const __m128i Ones = _mm_set1_epi16(1);
    Sum32 = _mm_add_epi32(Sum32, _mm_add_epi32(_mm_madd_epi16(V, Ones), _mm_madd_epi16(W, Ones)));
    const __m128i SquaresV = _mm_madd_epi16(V, V);
    const __m128i SquaresW = _mm_madd_epi16(W, W);
    Pairs = _mm_add_epi64(Pairs, _mm_add_epi64(SquaresV, SquaresW));
    High = _mm_add_epi64(High,
                         _mm_add_epi64(_mm_srli_epi64(SquaresV, 32), _mm_srli_epi64(SquaresW, 32)));
  }
  // The block's values in 32 bits; the lanes start afresh.
  __attribute__((target("sse2"))) int32_t TakeBlockSum() {
    __m128i Total = _mm_add_epi32(Sum32, _mm_shuffle_epi32(Sum32, _MM_SHUFFLE(1, 0, 3, 2)));
    Total = _mm_add_epi32(Total, _mm_shuffle_epi32(Total, _MM_SHUFFLE(2, 3, 0, 1)));
    Sum32 = _mm_setzero_si128();
    return _mm_cvtsi128_si32(Total);
  }
  __attribute__((target("sse2"))) uint64_t SumSq() const {
    uint64_t PairLanes[2];
    uint64_t HighLanes[2];
    _mm_storeu_si128(reinterpret_cast<__m128i *>(PairLanes), Pairs);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(HighLanes), High);
    const uint64_t HighTotal = HighLanes[0] + HighLanes[1];
    return PairLanes[0] + PairLanes[1] - (HighTotal << 32) + HighTotal;
  }
};

// The eight 16-bit lanes read from kTailMask + N, N = 0 .. 8, have lanes 8 - N .. 7 set.
alignas(16) constexpr int16_t kTailMask[16] = {0,  0,  0,  0,  0,  0,  0,  0,
                                               -1, -1, -1, -1, -1, -1, -1, -1};

__attribute__((target("sse2"))) void AddSse2(const int16_t *Values, int32_t Count,
                                             TRunSums &Sums) {
  if (Count < 8) {
    AddScalar(Values, Count, Sums);
    return;
  }
  const __m128i Zero = _mm_setzero_si128();
  TSse2Sums Lanes{Zero, Zero, Zero};
  int64_t RunSum = 0;
  int32_t X = 0;
  while (Count - X >= 16) {
    const int32_t BlockEnd = Count - X > kSumBlock ? X + kSumBlock : Count - 15;
    for (; X < BlockEnd; X += 16) {
      Lanes.Add(_mm_loadu_si128(reinterpret_cast<const __m128i *>(Values + X)),
                _mm_loadu_si128(reinterpret_cast<const __m128i *>(Values + X + 8)));
    }
    RunSum += Lanes.TakeBlockSum();
  }
  if (Count - X >= 8) {
    Lanes.Add(_mm_loadu_si128(reinterpret_cast<const __m128i *>(Values + X)));
    X += 8;
  }
  if (X < Count) {
    const __m128i Last = _mm_loadu_si128(reinterpret_cast<const __m128i *>(Values + Count - 8));
    const __m128i Mask =
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(kTailMask + (Count - X)));
    Lanes.Add(_mm_and_si128(Last, Mask));
  }
  Sums.Sum += RunSum + Lanes.TakeBlockSum();
  Sums.SumSq += Lanes.SumSq();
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

void AddRuns(const TValueRun *Runs, size_t Count, TRunSums &Sums) {
  const TSumLoop Loop = ActiveLoop();
  for (size_t I = 0; I < Count; ++I) AddRunValuesWith(Loop, Runs[I].Values, Runs[I].Count, Sums);
}

bool SumLoopAvailable(TSumLoop Loop) { return Available(Loop); }

TSumLoop CurrentSumLoop() { return ActiveLoop(); }

bool UseSumLoop(TSumLoop Loop) {
  if (!Available(Loop)) return false;
  ActiveLoop() = Loop;
  return true;
}
