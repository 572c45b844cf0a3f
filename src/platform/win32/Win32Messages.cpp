/*
 * Passes messages on through the ANSI calls: a send waits for the window's answer, while a post
 * only tells whether the message was queued.
 */
#include <windows.h>

#include "platform/Cursor.h"
#include "platform/Messages.h"

namespace platform {

intptr_t SendMessageTo(HWND Wnd, uint32_t Msg, uintptr_t WParam, intptr_t LParam) {
  return SendMessageA(Wnd, Msg, WParam, LParam);
}

bool PostMessageTo(HWND Wnd, uint32_t Msg, uintptr_t WParam, intptr_t LParam) {
  return PostMessageA(Wnd, Msg, WParam, LParam) != FALSE;
}

void HideSystemCursor() { SetCursor(nullptr); }

}  // namespace platform
