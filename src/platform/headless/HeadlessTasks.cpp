// Headless tasks: a thread of its own for each task but the first, joined before the batch
// returns.
#include <exception>
#include <thread>

#include "platform/Tasks.h"

namespace platform {

void RunTasks(int32_t Count, TTask Task, void *Context) {
  if (Count <= 0 || Task == nullptr) return;
  const int32_t Parallel = Count < kMaxTasks ? Count : kMaxTasks;
  std::thread Threads[kMaxTasks];
  for (int32_t Index = 1; Index < Parallel; ++Index) {
    try {
      Threads[Index] = std::thread(Task, Context, Index);
    } catch (const std::exception &) {
      // No thread to be had: the task runs here.
      Task(Context, Index);
    }
  }
  Task(Context, 0);
  for (int32_t Index = Parallel; Index < Count; ++Index) Task(Context, Index);
  for (std::thread &Thread : Threads) {
    if (Thread.joinable()) Thread.join();
  }
}

int32_t ProcessorCount() {
  const unsigned Count = std::thread::hardware_concurrency();
  return Count > 0 ? static_cast<int32_t>(Count) : 1;
}

}  // namespace platform
