// A check box or a radio button: the system's BUTTON control in the given style. It does not
// check itself: the form layer decides and the peer copies the state, so that a click does the
// same as in the headless build.
#pragma once

#include "platform/win32/Win32ControlPeer.h"

namespace platform::win32 {

template <typename TBox, DWORD Style>
class TWin32CheckPeer final : public TWin32WinControlPeer {
public:
  explicit TWin32CheckPeer(TBox &Box) : TWin32WinControlPeer(Box), Box_(Box) {}

protected:
  TNativeClass NativeClass() const override {
    return {L"BUTTON", Style, 0, TWindowProcedure::Subclassed};
  }

  void Initialise() override { Update(TControlChange::Checked); }

  void Update(TControlChange What) override {
    if (What != TControlChange::Checked) {
      TWin32WinControlPeer::Update(What);
      return;
    }
    SendMessageW(Handle(), BM_SETCHECK, Box_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
  }

  bool HandleNotification(UINT Msg, WPARAM WParam, LPARAM, LRESULT &Result) override {
    if (Msg != WM_COMMAND || HIWORD(WParam) != BN_CLICKED) return false;
    Result = 0;
    Box_.Click();  // may end in the destruction of this peer: nothing after it
    return true;
  }

private:
  TBox &Box_;
};

}  // namespace platform::win32
