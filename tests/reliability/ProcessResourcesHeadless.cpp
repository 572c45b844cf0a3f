// Natively: the headless backend's windows stand for the USER objects (its handles are handed
// out in steps from a fixed start, so probing every handle up to a fresh one finds every live
// window); there are no GDI objects. The heap count is the sanitizer allocator's, or the C
// library's when the build has no sanitizer.
#include <malloc.h>

#include <cstddef>

#include "platform/headless/HeadlessWindows.h"
#include "reliability/ProcessResources.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of the bytes the program has allocated and not freed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace reliability {
namespace {

constexpr uintptr_t kFirstWindowHandle = 0x10010;
constexpr uintptr_t kWindowHandleStep = 0x10;

int64_t LiveWindows() {
  HWND Probe = headless::CreateWindowHandle([](uint32_t, uintptr_t, intptr_t) { return 0; });
  const uintptr_t End = reinterpret_cast<uintptr_t>(Probe);
  int64_t Count = 0;
  for (uintptr_t Handle = kFirstWindowHandle; Handle < End; Handle += kWindowHandleStep) {
    if (headless::IsWindowHandle(reinterpret_cast<HWND>(Handle))) ++Count;
  }
  headless::DestroyWindowHandle(Probe);
  return Count;
}

int64_t HeapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<int64_t>(mallinfo2().uordblks);
#endif
}

}  // namespace

TProcessResources CountProcessResources() {
  TProcessResources Counts;
  Counts.UserObjects = LiveWindows();
  Counts.HeapBytes = HeapBytesInUse();
  return Counts;
}

std::string ResourceCountMethod() {
  return "headless windows probed handle by handle, the allocator's bytes in use";
}

}  // namespace reliability
