// A group box: an etched frame with its caption on the top edge.
#include <string>

#include "platform/GroupBox.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/Win32ControlPeer.h"

namespace platform {
namespace {

class TWin32GroupBoxPeer final : public win32::TWin32WinControlPeer {
public:
  explicit TWin32GroupBoxPeer(TGroupBox &Box) : TWin32WinControlPeer(Box), Box_(Box) {}

protected:
  win32::TNativeClass NativeClass() const override { return win32::kContainer; }

  // The order matters: face, frame, then the gap and the caption over the frame's top line.
  void Paint(HDC DC, RECT Client) override {
    HBRUSH Face = GetSysColorBrush(COLOR_BTNFACE);
    const std::wstring Caption = Utf8ToWide(Box_.Caption());
    SetBkMode(DC, TRANSPARENT);
    SetTextColor(DC, GetSysColor(Box_.Enabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    FillRect(DC, &Client, Face);
    TEXTMETRICW Metrics = {};
    GetTextMetricsW(DC, &Metrics);
    RECT Frame = Client;
    // The top line runs through the middle of the caption's height: a font 12 pixels high puts it
    // at 6.
    Frame.top += Metrics.tmHeight / 2;
    DrawEdge(DC, &Frame, EDGE_ETCHED, BF_RECT);
    if (Caption.empty()) return;
    SIZE Extent = {};
    GetTextExtentPoint32W(DC, Caption.c_str(), static_cast<int>(Caption.size()), &Extent);
    // The text is drawn transparently, so the etched line behind it is painted over first. A
    // caption 40 pixels wide clears 8 to 50, its own width and 2 pixels more. Without a caption
    // the line stays unbroken.
    RECT Text = {8, 0, 8 + Extent.cx + 2, Metrics.tmHeight};
    FillRect(DC, &Text, Face);
    DrawTextW(DC, Caption.c_str(), -1, &Text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
  }

private:
  TGroupBox &Box_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateControlPeer(TGroupBox &Control) {
  return win32::TWin32ControlPeer::Make<TWin32GroupBoxPeer>(Control);
}

}  // namespace platform
