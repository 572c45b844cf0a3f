// A label: a window class of the library that draws its text on one line, as the library it
// replaces does: the system's static control would wrap a text that is a little wider than
// the label onto a second line that is not shown.
#include <string>

#include "platform/Label.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/Win32ControlPeer.h"

namespace platform {
namespace {

class TWin32LabelPeer final : public win32::TWin32ControlPeer {
public:
  explicit TWin32LabelPeer(TLabel &Label) : TWin32ControlPeer(Label), Label_(Label) {}

protected:
  win32::TNativeClass NativeClass() const override {
    return {win32::kLabelClass, 0, 0, win32::TWindowProcedure::Own};
  }

  void Paint(HDC DC, RECT Client) override {
    FillRect(DC, &Client, GetSysColorBrush(COLOR_BTNFACE));
    const std::wstring Caption = Utf8ToWide(Label_.Caption());
    UINT Format = DT_SINGLELINE | DT_NOPREFIX | DT_TOP;
    switch (Label_.Alignment()) {
      case TAlignment::Right: Format |= DT_RIGHT; break;
      case TAlignment::Center: Format |= DT_CENTER; break;
      case TAlignment::Left: Format |= DT_LEFT; break;
    }
    SetBkMode(DC, TRANSPARENT);
    SetTextColor(DC, GetSysColor(Label_.Enabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    DrawTextW(DC, Caption.c_str(), -1, &Client, Format);
  }

private:
  TLabel &Label_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateControlPeer(TLabel &Control) {
  return win32::TWin32ControlPeer::Make<TWin32LabelPeer>(Control);
}

}  // namespace platform
