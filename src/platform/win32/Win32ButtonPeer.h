// The peer of a push button, the system's BUTTON control; the bitmap button builds on it.
#pragma once

#include "platform/Button.h"
#include "platform/win32/Win32ControlPeer.h"

namespace platform::win32 {

class TWin32ButtonPeer : public TWin32WinControlPeer {
public:
  explicit TWin32ButtonPeer(TButton &Button) : TWin32WinControlPeer(Button), Button_(Button) {}

protected:
  TNativeClass NativeClass() const override {
    return {L"BUTTON", BS_PUSHBUTTON, 0, TWindowProcedure::Subclassed};
  }
  bool ClickedByReturn() const override { return true; }
  bool HandleNotification(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT &Result) override;

private:
  TButton &Button_;
};

}  // namespace platform::win32
