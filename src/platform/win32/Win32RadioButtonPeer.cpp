// A radio button: the system's BUTTON control. It does not check itself: the form layer
// decides and the peer copies the state, so that a click does the same as in the headless build.
#include "platform/RadioButton.h"
#include "platform/win32/Win32ControlPeer.h"

namespace platform {
namespace {

class TWin32RadioButtonPeer final : public win32::TWin32WinControlPeer {
public:
  explicit TWin32RadioButtonPeer(TRadioButton &Box) : TWin32WinControlPeer(Box), Box_(Box) {}

protected:
  win32::TNativeClass NativeClass() const override {
    return {L"BUTTON", BS_RADIOBUTTON, 0, win32::TWindowProcedure::Subclassed};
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
  TRadioButton &Box_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateControlPeer(TRadioButton &Control) {
  return win32::TWin32ControlPeer::Make<TWin32RadioButtonPeer>(Control);
}

}  // namespace platform
