// One page of a page control: the plain face its controls lie on.
#include "platform/TabSheet.h"
#include "platform/win32/Win32ControlPeer.h"

namespace platform {
namespace {

class TWin32TabSheetPeer final : public win32::TWin32WinControlPeer {
public:
  explicit TWin32TabSheetPeer(TTabSheet &Page) : TWin32WinControlPeer(Page) {}

protected:
  win32::TNativeClass NativeClass() const override { return win32::kContainer; }

  void Paint(HDC DC, RECT Client) override {
    FillRect(DC, &Client, GetSysColorBrush(COLOR_BTNFACE));
  }
};

}  // namespace

std::unique_ptr<TControlPeer> CreateControlPeer(TTabSheet &Control) {
  return win32::TWin32ControlPeer::Make<TWin32TabSheetPeer>(Control);
}

}  // namespace platform
