// Win32: GetGuiResources where the system implements it. Wine does not (it answers 0 with
// ERROR_CALL_NOT_IMPLEMENTED), so there the counts come from the handle tables themselves: a
// GDI handle whose upper word is zero names whatever object lives at that index of the
// process's GDI table, and a window handle's lower word is its index in the USER table, so
// probing every index finds every live object. The windows are the USER objects the plug-in
// makes (it makes no menus, cursors or icons). The heap count walks every heap of the process:
// the C runtime's heap, where both modules allocate, is one of them.
#include <windows.h>
#include <psapi.h>

#include "reliability/ProcessResources.h"

namespace reliability {
namespace {

constexpr uintptr_t kHandleIndexes = 0x10000;
// Window handles are 0x20 + 2 * index in their lower word.
constexpr uintptr_t kFirstUserHandle = 0x20;

bool GuiResourcesWork() {
  SetLastError(0);
  const DWORD Count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  return Count != 0 || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED;
}

int64_t ScanGdiObjects() {
  int64_t Count = 0;
  for (uintptr_t Index = 1; Index < kHandleIndexes; ++Index) {
    if (GetObjectType(reinterpret_cast<HGDIOBJ>(Index)) != 0) ++Count;
  }
  return Count;
}

int64_t ScanWindows() {
  const DWORD Self = GetCurrentProcessId();
  int64_t Count = 0;
  for (uintptr_t Index = 0; kFirstUserHandle + 2 * Index < kHandleIndexes; ++Index) {
    HWND Wnd = reinterpret_cast<HWND>(kFirstUserHandle + 2 * Index);
    DWORD Process = 0;
    if (IsWindow(Wnd) && GetWindowThreadProcessId(Wnd, &Process) != 0 && Process == Self) ++Count;
  }
  return Count;
}

int64_t HeapBytesInUse() {
  HANDLE Heaps[256];
  const DWORD HeapCount = GetProcessHeaps(256, Heaps);
  if (HeapCount == 0 || HeapCount > 256) return -1;
  int64_t Bytes = 0;
  for (DWORD I = 0; I < HeapCount; ++I) {
    if (!HeapLock(Heaps[I])) continue;
    PROCESS_HEAP_ENTRY Entry = {};
    Entry.lpData = nullptr;
    while (HeapWalk(Heaps[I], &Entry)) {
      if ((Entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0) Bytes += Entry.cbData;
    }
    HeapUnlock(Heaps[I]);
  }
  return Bytes;
}

}  // namespace

TProcessResources CountProcessResources() {
  TProcessResources Counts;
  if (GuiResourcesWork()) {
    Counts.GdiObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    Counts.UserObjects = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  } else {
    Counts.GdiObjects = ScanGdiObjects();
    Counts.UserObjects = ScanWindows();
  }
  Counts.HeapBytes = HeapBytesInUse();
  // Wine fills PagefileUsage with the process's anonymous resident memory and swap, which is
  // its private memory; Windows with its commit charge.
  PROCESS_MEMORY_COUNTERS Memory = {};
  Memory.cb = sizeof(Memory);
  if (GetProcessMemoryInfo(GetCurrentProcess(), &Memory, sizeof(Memory))) {
    Counts.PrivateBytes = static_cast<int64_t>(Memory.PagefileUsage);
  }
  return Counts;
}

std::string ResourceCountMethod() {
  if (GuiResourcesWork()) return "GetGuiResources, HeapWalk, GetProcessMemoryInfo";
  return "GDI and window handle tables probed index by index (GetGuiResources is not "
         "implemented here), HeapWalk, GetProcessMemoryInfo";
}

}  // namespace reliability
