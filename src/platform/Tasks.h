// Work run at once on several processors, for the few computations large enough to gain by it.
#pragma once

#include <cstdint>

namespace platform {

// One task of a batch: Index is its number in the batch. A task must not throw, and must not
// touch windows: it may run on a thread other than the caller's.
using TTask = void (*)(void *Context, int32_t Index);

// The most tasks of a batch that run at once; those after them run on the calling thread.
constexpr int32_t kMaxTasks = 8;

// Runs Task(Context, 0) .. Task(Context, Count - 1), each once, and returns when all have run.
// Task 0 runs on the calling thread, the others on the system's worker threads where it takes
// them and on the calling thread where it does not, so a batch always runs to its end.
void RunTasks(int32_t Count, TTask Task, void *Context);

// The processors the process may run on, at least 1.
int32_t ProcessorCount();

}  // namespace platform
