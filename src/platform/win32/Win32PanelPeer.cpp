// A panel: a flat box in its own colour with its caption in the middle.
#include <string>

#include "platform/Panel.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/Win32ControlPeer.h"

namespace platform {
namespace {

class TWin32PanelPeer final : public win32::TWin32WinControlPeer {
public:
  explicit TWin32PanelPeer(TPanel &Panel) : TWin32WinControlPeer(Panel), Panel_(Panel) {}

protected:
  win32::TNativeClass NativeClass() const override { return win32::kContainer; }

  // Takes the same path as a later colour change, so the brush has the panel's colour from the
  // start.
  void Initialise() override { Update(TControlChange::Color); }

  void Update(TControlChange What) override {
    // The brush is changed before the base class handles the change, so a paint started from there
    // would already use the new colour.
    if (What == TControlChange::Color) Brush_.SetColor(Panel_.Color());
    TWin32WinControlPeer::Update(What);
  }

  void Paint(HDC DC, RECT Client) override {
    // Without a brush of its own the panel falls back to the system's button face, which must not
    // be deleted here.
    HBRUSH Face = Brush_.Get() != nullptr ? Brush_.Get() : GetSysColorBrush(COLOR_BTNFACE);
    FillRect(DC, &Client, Face);
    const std::wstring Caption = Utf8ToWide(Panel_.Caption());
    SetBkMode(DC, TRANSPARENT);
    SetTextColor(DC, GetSysColor(COLOR_WINDOWTEXT));
    // DT_VCENTER works only together with DT_SINGLELINE.
    DrawTextW(DC, Caption.c_str(), -1, &Client,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }

private:
  TPanel &Panel_;
  win32::TSolidBrush Brush_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateControlPeer(TPanel &Control) {
  return win32::TWin32ControlPeer::Make<TWin32PanelPeer>(Control);
}

}  // namespace platform
