// The summing of a large ROI's pixels, spread over the processors. Nearly all of a large ROI's
// time goes into reading its values, and one processor reads them at only a part of the rate
// the memory can give; a few at once read them faster.
#pragma once

#include <cstddef>
#include <cstdint>

#include "geometry/PolygonRaster.h"
#include "geometry/RunSums.h"

// A slice holds at least this many values: fewer are added up sooner on one thread than handed
// to another.
constexpr int64_t kSpreadSlicePixels = int64_t{1} << 19;

// The most slices a ROI is cut into: beyond them the memory, not the processors, sets the rate.
constexpr int32_t kMaxSpreadSlices = 4;

// How many slices Pixels values are cut into on Processors processors: 1 for fewer than two
// slices' worth.
int32_t SpreadSliceCount(int64_t Pixels, int32_t Processors);

// Cuts Runs[0] .. Runs[Count - 1] into Slices slices of about equal numbers of values, in their
// order: slice K holds the runs from Ends[K - 1] (0 for the first) up to Ends[K], and
// Ends[Slices - 1] is Count. A slice may be empty.
void SliceRuns(const TValueRun *Runs, size_t Count, int32_t Slices, size_t *Ends);

// Adds up a ROI's runs in slices, all at once on the system's worker threads and the calling
// thread. The sums are integers, so they are those of one thread, bit for bit.
class TTaskRunSpreader final : public TRunSpreader {
public:
  int64_t MinBoxPixels() const override { return 2 * kSpreadSlicePixels; }
  void AddRuns(const TValueRun *Runs, size_t Count, TRunSums &Sums) override;
};
