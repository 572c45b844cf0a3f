// A speed button: a window class of the library that paints the frame of a push button, sunk
// while it is down or held down with the mouse, and its glyph in the middle. It tracks the
// mouse itself, so that a click counts only when the button is released over it.
#include "platform/SpeedButton.h"
#include "platform/win32/Glyphs.h"
#include "platform/win32/Win32ControlPeer.h"

namespace platform {
namespace {

class TWin32SpeedButtonPeer final : public win32::TWin32ControlPeer {
public:
  explicit TWin32SpeedButtonPeer(TSpeedButton &Button)
      : TWin32ControlPeer(Button), Button_(Button) {}

protected:
  win32::TNativeClass NativeClass() const override {
    return {win32::kSpeedButtonClass, 0, 0, win32::TWindowProcedure::Own};
  }

  LRESULT ControlMessage(UINT Msg, WPARAM WParam, LPARAM LParam) override {
    switch (Msg) {
      case WM_MOUSEMOVE:
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP:
        return Mouse(Msg, LParam);
      case WM_CAPTURECHANGED:
        if (Captured_) {
          Captured_ = false;
          Pressed_ = false;
          InvalidateRect(Handle(), nullptr, TRUE);
        }
        break;
      case BM_CLICK:
        Button_.Click();
        return 0;
      default:
        break;
    }
    return TWin32ControlPeer::ControlMessage(Msg, WParam, LParam);
  }

  void Paint(HDC DC, RECT Client) override {
    const bool Sunk = Button_.Down() || Pressed_;
    DrawFrameControl(DC, &Client, DFC_BUTTON, DFCS_BUTTONPUSH | (Sunk ? DFCS_PUSHED : 0));
    // A button that stays down shows a lighter face, as tool buttons do.
    if (Button_.Down() && !Pressed_) {
      RECT Face = Client;
      InflateRect(&Face, -2, -2);
      FillRect(DC, &Face, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
    }
    const SIZE Glyph = win32::GlyphSize(Button_.Glyph());
    const int Offset = Sunk ? 1 : 0;
    win32::DrawGlyph(DC, Button_.Glyph(), (Client.right - Glyph.cx) / 2 + Offset,
                     (Client.bottom - Glyph.cy) / 2 + Offset, Button_.Enabled());
  }

private:
  LRESULT Mouse(UINT Msg, LPARAM LParam) {
    HWND Wnd = Handle();
    RECT Client;
    GetClientRect(Wnd, &Client);
    const POINT At = {static_cast<short>(LOWORD(LParam)), static_cast<short>(HIWORD(LParam))};
    const bool Inside = PtInRect(&Client, At) != FALSE;
    switch (Msg) {
      case WM_LBUTTONDOWN:
        SetCapture(Wnd);
        Captured_ = true;
        Pressed_ = true;
        InvalidateRect(Wnd, nullptr, TRUE);
        return 0;
      case WM_MOUSEMOVE:
        if (Captured_ && Inside != Pressed_) {
          Pressed_ = Inside;
          InvalidateRect(Wnd, nullptr, TRUE);
        }
        return 0;
      case WM_LBUTTONUP: {
        if (!Captured_) return 0;
        const bool Clicked = Pressed_ && Inside;
        Captured_ = false;
        Pressed_ = false;
        ReleaseCapture();
        InvalidateRect(Wnd, nullptr, TRUE);
        if (Clicked) Button_.Click();  // may end in the destruction of this peer
        return 0;
      }
      default:
        return 0;
    }
  }

  TSpeedButton &Button_;
  bool Pressed_ = false;   // held down with the mouse over it
  bool Captured_ = false;  // has the mouse captured
};

}  // namespace

std::unique_ptr<TControlPeer> CreateControlPeer(TSpeedButton &Control) {
  return win32::TWin32ControlPeer::Make<TWin32SpeedButtonPeer>(Control);
}

}  // namespace platform
