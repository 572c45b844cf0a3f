// Window messages to another window of the process (the host window).
#pragma once

#include <cstdint>

#include "tamrivel/WinTypes.h"

namespace platform {

// Delivers the message synchronously: the receiver has handled it when this returns.
intptr_t SendMessageTo(HWND Wnd, uint32_t Msg, uintptr_t WParam, intptr_t LParam);

// Queues the message; the receiver handles it after the current call has returned to the
// message loop. Returns false when the window does not exist.
bool PostMessageTo(HWND Wnd, uint32_t Msg, uintptr_t WParam, intptr_t LParam);

}  // namespace platform
