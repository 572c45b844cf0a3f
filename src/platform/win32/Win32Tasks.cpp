// Win32 tasks: the system's thread pool runs them. Its threads belong to the system, not to this
// library, so none of them is left running the library's code once a batch has returned, and
// the library can be unloaded at any time between calls.
#include <windows.h>

#include "platform/Tasks.h"

namespace platform {
namespace {

struct TBatch {
  TTask Task = nullptr;
  void *Context = nullptr;
  volatile LONG Left = 0;  // tasks handed to the pool and not yet done
  HANDLE Done = nullptr;   // set when the last of them is
};

struct TQueued {
  TBatch *Batch = nullptr;
  int32_t Index = 0;
};

void FinishOne(TBatch &Batch) {
  if (InterlockedDecrement(&Batch.Left) == 0) SetEvent(Batch.Done);
}

DWORD WINAPI RunQueued(void *Parameter) {
  const TQueued &Queued = *static_cast<const TQueued *>(Parameter);
  TBatch &Batch = *Queued.Batch;
  Batch.Task(Batch.Context, Queued.Index);
  FinishOne(Batch);
  return 0;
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
  Batch.Done = Parallel > 1 ? CreateEventW(nullptr, TRUE, FALSE, nullptr) : nullptr;
  if (Batch.Done == nullptr) {
    RunHere(0, Count, Task, Context);
    return;
  }
  // Every task but the first is counted before any is handed over; one the pool does not take
  // is run here and counted off like the others.
  Batch.Left = Parallel - 1;
  TQueued Queued[kMaxTasks];
  for (int32_t Index = 1; Index < Parallel; ++Index) {
    Queued[Index] = TQueued{&Batch, Index};
    if (QueueUserWorkItem(RunQueued, &Queued[Index], WT_EXECUTEDEFAULT)) continue;
    Task(Context, Index);
    FinishOne(Batch);
  }
  Task(Context, 0);
  RunHere(Parallel, Count, Task, Context);
  WaitForSingleObject(Batch.Done, INFINITE);
  CloseHandle(Batch.Done);
}

int32_t ProcessorCount() {
  SYSTEM_INFO Info;
  GetSystemInfo(&Info);
  return Info.dwNumberOfProcessors > 0 ? static_cast<int32_t>(Info.dwNumberOfProcessors) : 1;
}

}  // namespace platform
