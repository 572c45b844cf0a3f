// A static text: the system's STATIC control, in its own colours, which it asks its parent
// for with WM_CTLCOLORSTATIC.
#include "platform/StaticText.h"
#include "platform/win32/Win32ControlPeer.h"
#include "platform/win32/Win32Controls.h"

namespace platform {
namespace {

DWORD AlignStyle(TAlignment Alignment) {
  switch (Alignment) {
    case TAlignment::Right: return SS_RIGHT;
    case TAlignment::Center: return SS_CENTER;
    case TAlignment::Left: break;
  }
  return SS_LEFT;
}

class TWin32StaticTextPeer final : public win32::TWin32WinControlPeer {
public:
  explicit TWin32StaticTextPeer(TStaticText &Text) : TWin32WinControlPeer(Text), Text_(Text) {}

protected:
  win32::TNativeClass NativeClass() const override {
    return {L"STATIC", SS_NOPREFIX | AlignStyle(Text_.Alignment()), 0,
            win32::TWindowProcedure::Subclassed};
  }

  // Builds the brush the same way a later colour change does; while there is none,
  // HandleNotification declines and leaves the colours to the parent.
  void Initialise() override { Update(TControlChange::Color); }

  void Update(TControlChange What) override {
    HWND Wnd = Handle();
    switch (What) {
      case TControlChange::Color:
        Brush_.SetColor(Text_.Color());
        InvalidateRect(Wnd, nullptr, TRUE);
        break;
      case TControlChange::Alignment: {
        LONG_PTR Style = GetWindowLongPtrW(Wnd, GWL_STYLE);
        // The alignment is a number in the low bits, not a set of flags, so the old one is cleared
        // first: SS_CENTER (1) merely added to SS_RIGHT (2) would give 3, which is SS_ICON.
        // SS_NOPREFIX lies outside the mask and stays.
        Style &= ~static_cast<LONG_PTR>(SS_TYPEMASK);
        Style |= static_cast<LONG_PTR>(AlignStyle(Text_.Alignment()));
        SetWindowLongPtrW(Wnd, GWL_STYLE, Style);
        InvalidateRect(Wnd, nullptr, TRUE);
        break;
      }
      default:
        TWin32WinControlPeer::Update(What);
        break;
    }
  }

  bool HandleNotification(UINT Msg, WPARAM WParam, LPARAM, LRESULT &Result) override {
    if (Msg != WM_CTLCOLORSTATIC || Brush_.Get() == nullptr) return false;
    HDC DC = reinterpret_cast<HDC>(WParam);
    SetTextColor(DC, win32::ToColorRef(Text_.FontColor()));
    // Has to be the colour of the brush, or the text would stand on a strip of another colour.
    SetBkColor(DC, win32::ToColorRef(Text_.Color()));
    // The system paints with the brush after this returns and does not free it: Brush_ keeps the
    // ownership.
    Result = reinterpret_cast<LRESULT>(Brush_.Get());
    return true;
  }

private:
  TStaticText &Text_;
  win32::TSolidBrush Brush_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateControlPeer(TStaticText &Control) {
  return win32::TWin32ControlPeer::Make<TWin32StaticTextPeer>(Control);
}

}  // namespace platform
