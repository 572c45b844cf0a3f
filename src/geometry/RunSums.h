// The innermost loop of the ROI statistics: adding up a run of 16-bit pixel values and their
// squares. It is where nearly all the time of a large ROI goes, so it comes in two forms: a
// plain loop for any processor, and an SSE2 loop taken when the processor has SSE2. The 32-bit
// library is built for a plain i686, so there the SSE2 loop is compiled for SSE2 on its own and
// is only ever called after the processor has been asked; every x64 processor has SSE2, so the
// 64-bit library takes it without asking.
#pragma once

#include <cstddef>
#include <cstdint>

// Exact sums of a run of values: every 16-bit value's square is below 2^31, so 2^31 squares
// stay within 64 bits unsigned.
struct TRunSums {
  int64_t Sum = 0;
  uint64_t SumSq = 0;
};

// A run of values to be added up: Count values from Values on.
struct TValueRun {
  const int16_t *Values = nullptr;
  int32_t Count = 0;
};

enum class TSumLoop { Scalar, Sse2 };

// Adds Values[0] .. Values[Count - 1] and their squares to Sums with the loop in use; nothing
// when Count <= 0. Both loops give the same sums, bit for bit.
void AddRunValues(const int16_t *Values, int32_t Count, TRunSums &Sums);

// Adds Runs[0] .. Runs[Count - 1] with the loop in use.
void AddRuns(const TValueRun *Runs, size_t Count, TRunSums &Sums);

// Adds the run with the given loop; the scalar one where that loop is not available.
void AddRunValuesWith(TSumLoop Loop, const int16_t *Values, int32_t Count, TRunSums &Sums);

// Whether this build and this processor have the loop: the scalar one always, the SSE2 one on
// x64 and on x86 processors whose CPUID reports SSE2.
bool SumLoopAvailable(TSumLoop Loop);

// The loop AddRunValues uses: SSE2 where available, chosen once on first use.
TSumLoop CurrentSumLoop();

// Makes AddRunValues use Loop from now on, so that tests and benchmarks can run the scalar
// loop on a processor with SSE2. False, and nothing changes, when Loop is not available.
bool UseSumLoop(TSumLoop Loop);
