/*
 * Adds up the pixel values of a ROI's runs, on several threads when there are enough of them.
 * AddRuns counts the values, picks a slice count, cuts the runs into slices, has one task sum each
 * slice and then adds the slice sums to the caller's. The slices live on the calling thread's
 * stack, so this relies on RunTasks returning only when its tasks are done.
 */
#include "objects/SpreadSums.h"

#include "platform/Tasks.h"

namespace {

struct TSlices {
  const TValueRun *Runs = nullptr;
  size_t Ends[kMaxSpreadSlices] = {};
  TRunSums Sums[kMaxSpreadSlices];
};

void AddSlice(void *Context, int32_t Index) {
  TSlices &Slices = *static_cast<TSlices *>(Context);
  const size_t Begin = Index > 0 ? Slices.Ends[Index - 1] : 0;
  // Summed apart from the other slices' sums, which other threads write.
  TRunSums Sums;
  AddRuns(Slices.Runs + Begin, Slices.Ends[Index] - Begin, Sums);
  Slices.Sums[Index] = Sums;
}

}  // namespace

// 1,500,000 values fill two slices of 524,288, so eight processors still give 2; a processor count
// of 0 gives 1.
int32_t SpreadSliceCount(int64_t Pixels, int32_t Processors) {
  int64_t Slices = Pixels / kSpreadSlicePixels;
  if (Slices > Processors) Slices = Processors;
  if (Slices > kMaxSpreadSlices) Slices = kMaxSpreadSlices;
  return Slices > 1 ? static_cast<int32_t>(Slices) : 1;
}

void SliceRuns(const TValueRun *Runs, size_t Count, int32_t Slices, size_t *Ends) {
  if (Slices <= 0) return;
  int64_t Total = 0;
  for (size_t I = 0; I < Count; ++I) Total += Runs[I].Count;
  // Slice K ends at the first run that brings the values so far to (K + 1) / Slices of all.
  size_t Run = 0;
  int64_t SoFar = 0;
  for (int32_t K = 0; K + 1 < Slices; ++K) {
    // Runs are not split: counts 10 and 1 in three slices give targets 3 and 7, both reached by
    // the first run, so the second slice is empty.
    const int64_t Target = Total * (K + 1) / Slices;
    while (Run < Count && SoFar < Target) SoFar += Runs[Run++].Count;
    Ends[K] = Run;
  }
  Ends[Slices - 1] = Count;
}

void TTaskRunSpreader::AddRuns(const TValueRun *Runs, size_t Count, TRunSums &Sums) {
  int64_t Pixels = 0;
  for (size_t I = 0; I < Count; ++I) Pixels += Runs[I].Count;
  const int32_t SliceCount = SpreadSliceCount(Pixels, platform::ProcessorCount());
  if (SliceCount <= 1) {
    ::AddRuns(Runs, Count, Sums);
    return;
  }
  TSlices Slices;
  Slices.Runs = Runs;
  SliceRuns(Runs, Count, SliceCount, Slices.Ends);
  platform::RunTasks(SliceCount, AddSlice, &Slices);
  for (int32_t K = 0; K < SliceCount; ++K) {
    Sums.Sum += Slices.Sums[K].Sum;
    Sums.SumSq += Slices.Sums[K].SumSq;
  }
}
