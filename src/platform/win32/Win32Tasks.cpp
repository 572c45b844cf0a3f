// Win32 tasks: the system's thread pool runs them. Its threads belong to the system, not to this
// library, and the pool itself counts a task done only once its callback has returned, so none
// of its threads is left in the library's code once a batch has returned, and the library can be
// unloaded at any time between calls.
#include <windows.h>

#include "platform/Tasks.h"

namespace platform {
namespace {

struct TBatch {
  TTask Task = nullptr;
  void *Context = nullptr;
  // Released once for each task handed to the pool, by the pool, after the task's callback has
  // returned.
  HANDLE Finished = nullptr;
};

struct TQueued {
  TBatch *Batch = nullptr;
  int32_t Index = 0;
};

void CALLBACK RunQueued(PTP_CALLBACK_INSTANCE Instance, void *Parameter) {
  const TQueued &Queued = *static_cast<const TQueued *>(Parameter);
  TBatch &Batch = *Queued.Batch;
  ReleaseSemaphoreWhenCallbackReturns(Instance, Batch.Finished, 1);
  Batch.Task(Batch.Context, Queued.Index);
}

void RunHere(int32_t From, int32_t To, TTask Task, void *Context) {
  for (int32_t Index = From; Index < To; ++Index) Task(Context, Index);
}

}  // namespace

void RunTasks(int32_t Count, TTask Task, void *Context) {
  if (Count <= 0 || Task == nullptr) return;
  const int32_t Parallel = Count < kMaxTasks ? Count : kMaxTasks;
  TBatch Batch;
  Batch.Task = Task;
  Batch.Context = Context;
  Batch.Finished = Parallel > 1 ? CreateSemaphoreW(nullptr, 0, kMaxTasks, nullptr) : nullptr;
  if (Batch.Finished == nullptr) {
    RunHere(0, Count, Task, Context);
    return;
  }
  // A task the pool does not take is run here.
  TQueued Queued[kMaxTasks];
  int32_t Handed = 0;
  for (int32_t Index = 1; Index < Parallel; ++Index) {
    Queued[Index] = TQueued{&Batch, Index};
    if (TrySubmitThreadpoolCallback(RunQueued, &Queued[Index], nullptr)) {
      ++Handed;
      continue;
    }
    Task(Context, Index);
  }
  Task(Context, 0);
  RunHere(Parallel, Count, Task, Context);
  for (int32_t K = 0; K < Handed; ++K) WaitForSingleObject(Batch.Finished, INFINITE);
  CloseHandle(Batch.Finished);
}

int32_t ProcessorCount() {
  SYSTEM_INFO Info;
  GetSystemInfo(&Info);
  return Info.dwNumberOfProcessors > 0 ? static_cast<int32_t>(Info.dwNumberOfProcessors) : 1;
}

}  // namespace platform
