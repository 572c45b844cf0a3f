/*
 * Keeps a table of live windows and one queue of posted messages in a single registry. Sending
 * finds the window's handler and runs it before returning; posting queues the message, and pumping
 * later puts it through the same send path. The platform functions at the end forward to these.
 */
#include "platform/headless/HeadlessWindows.h"

#include <deque>
#include <map>

#include "platform/Cursor.h"
#include "platform/Messages.h"

namespace headless {
namespace {

struct TPosted {
  HWND Wnd;
  uint32_t Msg;
  uintptr_t WParam;
  intptr_t LParam;
};

struct TRegistry {
  std::map<uintptr_t, TMessageHandler> Windows;
  std::deque<TPosted> Queue;
  uintptr_t NextHandle = 0x10010;
  size_t Quota = kNoWindowQuota;
};

TRegistry &Registry() {
  static TRegistry Instance;
  return Instance;
}

uintptr_t Key(HWND Wnd) { return reinterpret_cast<uintptr_t>(Wnd); }

}  // namespace

HWND CreateWindowHandle(TMessageHandler Handler) {
  TRegistry &R = Registry();
  // Counts live windows, so destroying one frees a place. A quota set below the current count
  // closes nothing and just refuses new windows.
  if (R.Windows.size() >= R.Quota) return nullptr;
  uintptr_t Handle = R.NextHandle;
  // Handles are not reused: the first is 0x10010, the next 0x10020. A message still queued for a
  // destroyed window therefore cannot reach a newer one.
  R.NextHandle += 0x10;
  R.Windows.emplace(Handle, std::move(Handler));
  return reinterpret_cast<HWND>(Handle);
}

void DestroyWindowHandle(HWND Wnd) { Registry().Windows.erase(Key(Wnd)); }

bool IsWindowHandle(HWND Wnd) { return Registry().Windows.count(Key(Wnd)) != 0; }

void SetWindowQuota(size_t Count) { Registry().Quota = Count; }

size_t WindowCount() { return Registry().Windows.size(); }

intptr_t Send(HWND Wnd, uint32_t Msg, uintptr_t WParam, intptr_t LParam) {
  auto It = Registry().Windows.find(Key(Wnd));
  if (It == Registry().Windows.end()) return 0;
  // A copy: the handler may destroy its own window.
  TMessageHandler Handler = It->second;
  return Handler(Msg, WParam, LParam);
}

bool Post(HWND Wnd, uint32_t Msg, uintptr_t WParam, intptr_t LParam) {
  if (!IsWindowHandle(Wnd)) return false;
  Registry().Queue.push_back({Wnd, Msg, WParam, LParam});
  return true;
}

size_t PumpMessages() {
  size_t Delivered = 0;
  TRegistry &R = Registry();
  while (!R.Queue.empty()) {
    TPosted Message = R.Queue.front();
    // Removed before delivery because the handler may post more or pump again itself; a nested
    // pump then starts at the next message.
    R.Queue.pop_front();
    if (!IsWindowHandle(Message.Wnd)) continue;
    Send(Message.Wnd, Message.Msg, Message.WParam, Message.LParam);
    ++Delivered;
  }
  return Delivered;
}


}  // namespace headless

namespace platform {

intptr_t SendMessageTo(HWND Wnd, uint32_t Msg, uintptr_t WParam, intptr_t LParam) {
  return headless::Send(Wnd, Msg, WParam, LParam);
}

bool PostMessageTo(HWND Wnd, uint32_t Msg, uintptr_t WParam, intptr_t LParam) {
  return headless::Post(Wnd, Msg, WParam, LParam);
}

// A headless process shows no pointer, so there is none to hide.
void HideSystemCursor() {}

}  // namespace platform
