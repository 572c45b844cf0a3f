// A page control: a raised border around its pages; the tabs are hidden.
#include "platform/PageControl.h"
#include "platform/win32/Win32ControlPeer.h"

namespace platform {
namespace {

class TWin32PageControlPeer final : public win32::TWin32WinControlPeer {
public:
  explicit TWin32PageControlPeer(TPageControl &Control) : TWin32WinControlPeer(Control) {}

protected:
  win32::TNativeClass NativeClass() const override { return win32::kContainer; }

  void Paint(HDC DC, RECT Client) override {
    FillRect(DC, &Client, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(DC, &Client, EDGE_RAISED, BF_RECT);
  }
};

}  // namespace

std::unique_ptr<TControlPeer> CreateControlPeer(TPageControl &Control) {
  return win32::TWin32ControlPeer::Make<TWin32PageControlPeer>(Control);
}

}  // namespace platform
