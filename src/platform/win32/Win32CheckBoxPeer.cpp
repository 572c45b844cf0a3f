// A check box: the system's BUTTON control in the check-box style.
#include "platform/CheckBox.h"
#include "platform/win32/Win32CheckPeer.h"

namespace platform {

std::unique_ptr<TControlPeer> CreateControlPeer(TCheckBox &Control) {
  return win32::TWin32ControlPeer::Make<win32::TWin32CheckPeer<TCheckBox, BS_CHECKBOX>>(Control);
}

}  // namespace platform
