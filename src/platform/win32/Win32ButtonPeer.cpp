#include "platform/win32/Win32ButtonPeer.h"

namespace platform {
namespace win32 {

bool TWin32ButtonPeer::HandleNotification(UINT Msg, WPARAM WParam, LPARAM, LRESULT &Result) {
  if (Msg != WM_COMMAND || HIWORD(WParam) != BN_CLICKED) return false;
  Result = 0;
  Button_.Click();  // may end in the destruction of this peer: nothing after it
  return true;
}

}  // namespace win32

std::unique_ptr<TControlPeer> CreateControlPeer(TButton &Control) {
  return win32::TWin32ControlPeer::Make<win32::TWin32ButtonPeer>(Control);
}

}  // namespace platform
