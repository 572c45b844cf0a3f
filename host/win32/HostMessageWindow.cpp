/*
 * Hands the traffic of a message-only window to one handler, with a flag that holds the handler
 * back during creation.
 */
#include "win32/HostMessageWindow.h"

#include "core/MessageLog.h"

namespace hostwin32 {

THostMessageWindow::THostMessageWindow(hostcore::THostMessageHandler Handler)
    : Handler_(std::move(Handler)) {
  Create(L"TamrivelHostWindow", 0, nullptr, 0, 0, 0, 0, 0, 0, HWND_MESSAGE, L"TamrivelHost");
  // Set after Create returns, so messages sent during creation skip Handler_.
  Created_ = Handle() != nullptr;
}

LRESULT THostMessageWindow::HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
  if (!Created_) return DefaultHandling(Msg, WParam, LParam);
  const LRESULT Result = Handler_(Msg, WParam, LParam);
  if (hostcore::IsPluginMessage(Msg)) return Result;
  return DefaultHandling(Msg, WParam, LParam);
}

}  // namespace hostwin32
