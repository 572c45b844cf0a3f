// In-process windows of the headless backend.
//
// A window is a handle and a message handler. Sent messages call the handler at once; posted
// messages wait in one queue until the message loop (a host or a test) pumps them, as on Win32.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "tamrivel/WinTypes.h"

namespace headless {

using TMessageHandler = std::function<intptr_t(uint32_t Msg, uintptr_t WParam, intptr_t LParam)>;

// Null when the window quota is used up.
HWND CreateWindowHandle(TMessageHandler Handler);
// Forgets the window; messages still queued for it are dropped when they come up.
void DestroyWindowHandle(HWND Wnd);
bool IsWindowHandle(HWND Wnd);

// How many in-process windows may exist at once, as a process's quota of window handles
// limits it on Win32, so that tests can make a window fail to be created. kNoWindowQuota (the
// default) is no limit.
constexpr size_t kNoWindowQuota = SIZE_MAX;
void SetWindowQuota(size_t Count);
size_t WindowCount();
// The error code Win32 gives for a window beyond the quota (ERROR_NOT_ENOUGH_QUOTA).
constexpr uint32_t kErrorNotEnoughQuota = 1816;

intptr_t Send(HWND Wnd, uint32_t Msg, uintptr_t WParam, intptr_t LParam);
bool Post(HWND Wnd, uint32_t Msg, uintptr_t WParam, intptr_t LParam);

// Delivers every posted message in order, including those posted while pumping. Returns the
// number delivered.
size_t PumpMessages();

}  // namespace headless
