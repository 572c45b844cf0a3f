// Batches of tasks: each task runs once, and all have run when the batch returns.
#include "platform/Tasks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

struct TBatchRecord {
  // Each task does some work before it counts itself, so that a batch that returned early
  // would find counts still missing.
  std::atomic<int32_t> Runs[3 * platform::kMaxTasks];
  std::atomic<uint32_t> Work{0};
};

void CountRun(void *Context, int32_t Index) {
  TBatchRecord &Record = *static_cast<TBatchRecord *>(Context);
  uint32_t Value = static_cast<uint32_t>(Index) + 1;
  for (int32_t I = 0; I < 200000; ++I) Value = Value * 1664525u + 1013904223u;
  Record.Work += Value;
  ++Record.Runs[Index];
}

TEST(TasksTest, EveryTaskOfABatchHasRunOnceWhenItReturns) {
  for (const int32_t Count :
       {0, 1, 2, 3, platform::kMaxTasks, platform::kMaxTasks + 1, 3 * platform::kMaxTasks}) {
    SCOPED_TRACE(Count);
    TBatchRecord Record;
    for (std::atomic<int32_t> &Runs : Record.Runs) Runs = 0;
    platform::RunTasks(Count, CountRun, &Record);
    for (int32_t Index = 0; Index < 3 * platform::kMaxTasks; ++Index) {
      EXPECT_EQ(Record.Runs[Index].load(), Index < Count ? 1 : 0) << "task " << Index;
    }
  }
}

TEST(TasksTest, ManyBatchesOneAfterAnother) {
  // The pool's threads are taken again and again, as during a drag of a large ROI.
  for (int32_t Batch = 0; Batch < 50; ++Batch) {
    TBatchRecord Record;
    for (std::atomic<int32_t> &Runs : Record.Runs) Runs = 0;
    platform::RunTasks(4, CountRun, &Record);
    int32_t Total = 0;
    for (std::atomic<int32_t> &Runs : Record.Runs) Total += Runs.load();
    ASSERT_EQ(Total, 4) << "batch " << Batch;
  }
}

}  // namespace
