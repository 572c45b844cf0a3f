// A radio button: the system's BUTTON control in the radio-button style.
#include "platform/RadioButton.h"
#include "platform/win32/Win32CheckPeer.h"

namespace platform {

std::unique_ptr<TControlPeer> CreateControlPeer(TRadioButton &Control) {
  return win32::TWin32ControlPeer::Make<win32::TWin32CheckPeer<TRadioButton, BS_RADIOBUTTON>>(
      Control);
}

}  // namespace platform
