// A bitmap button: the system's BUTTON control, drawn by its owner.
#include "platform/BitBtn.h"
#include "platform/win32/Glyphs.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/Win32ButtonPeer.h"
#include "platform/win32/Win32Controls.h"

namespace platform {
namespace {

// The window is a system BUTTON, so focus, keys and clicks stay the system's work and only the
// look is made here. Button_ repeats the base's reference in the derived type, which is needed to
// reach the glyph.
class TWin32BitBtnPeer final : public win32::TWin32ButtonPeer {
public:
  explicit TWin32BitBtnPeer(TBitBtn &Button) : TWin32ButtonPeer(Button), Button_(Button) {}

protected:
  // BS_OWNERDRAW makes the control ask for its picture with WM_DRAWITEM, which HandleNotification
  // below answers.
  win32::TNativeClass NativeClass() const override {
    return {L"BUTTON", BS_OWNERDRAW, 0, win32::TWindowProcedure::Subclassed};
  }

  bool HandleNotification(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT &Result) override {
    // Other notifications must go on to the base, which turns BN_CLICKED into the button's click.
    if (Msg != WM_DRAWITEM) {
      return TWin32ButtonPeer::HandleNotification(Msg, WParam, LParam, Result);
    }
    Draw(*reinterpret_cast<const DRAWITEMSTRUCT *>(LParam));
    Result = TRUE;
    return true;
  }

private:
  // The frame of a push button, its glyph left of its caption, the pair centred, and the
  // focus shown by a black frame and a dotted rectangle.
  void Draw(const DRAWITEMSTRUCT &Item) {
    HDC DC = Item.hDC;
    RECT Face = Item.rcItem;
    const bool Down = (Item.itemState & ODS_SELECTED) != 0;
    const bool Focus = (Item.itemState & ODS_FOCUS) != 0;
    const bool Disabled = (Item.itemState & ODS_DISABLED) != 0;
    // The black frame takes the outermost pixel on each side. Face shrinks by the same amount, so
    // all that follows is laid out inside the frame.
    if (Focus) {
      FrameRect(DC, &Face, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      InflateRect(&Face, -1, -1);
    }
    DrawFrameControl(DC, &Face, DFC_BUTTON, DFCS_BUTTONPUSH | (Down ? DFCS_PUSHED : 0));
    HGDIOBJ OldFont = SelectObject(DC, win32::UiFont());
    const std::wstring Caption = Utf8ToWide(Button_.Caption());
    SIZE Text = {};
    GetTextExtentPoint32W(DC, Caption.c_str(), static_cast<int>(Caption.size()), &Text);
    const SIZE Glyph = win32::GlyphSize(Button_.Glyph());
    // The gap counts only when there is both a glyph and a caption; otherwise the one present
    // would sit off centre.
    const int Spacing = Glyph.cx > 0 && !Caption.empty() ? 4 : 0;
    const int Offset = Down ? 1 : 0;
    const int Width = Face.right - Face.left;
    const int Height = Face.bottom - Face.top;
    // For a face 100 wide starting at 0, a glyph of 16 and a text of 40, the pair takes 60 and
    // starts at 20, with the caption at 40. Offset moves both by one pixel while the button is
    // down.
    const int Left = Face.left + (Width - (Glyph.cx + Spacing + Text.cx)) / 2 + Offset;
    win32::DrawGlyph(DC, Button_.Glyph(), Left, Face.top + (Height - Glyph.cy) / 2 + Offset,
                     !Disabled);
    SetBkMode(DC, TRANSPARENT);
    SetTextColor(DC, GetSysColor(Disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    TextOutW(DC, Left + Glyph.cx + Spacing, Face.top + (Height - Text.cy) / 2 + Offset,
             Caption.c_str(), static_cast<int>(Caption.size()));
    // The device context is lent for this message, so its former font goes back before it is
    // returned.
    SelectObject(DC, OldFont);
    if (Focus) {
      RECT Dots = Face;
      InflateRect(&Dots, -3, -3);
      DrawFocusRect(DC, &Dots);
    }
  }

  TBitBtn &Button_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateControlPeer(TBitBtn &Control) {
  return win32::TWin32ControlPeer::Make<TWin32BitBtnPeer>(Control);
}

}  // namespace platform
