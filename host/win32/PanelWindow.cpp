/*
 * Shows one image's bitmap with a caption strip under it and turns mouse messages into calls on a
 * TPanelInput. HandleMessage takes each message first, hands painting to Paint and button messages
 * to Button, and deals with pointer moves itself. PictureHeight_ is the border between picture and
 * strip for painting and for the mouse alike. Refresh repaints the strip only when StripChanged
 * finds a difference, and the picture in any case. ButtonHeld_ links a press to its later moves
 * and release, so a drag may run over the strip.
 */
#include "win32/PanelWindow.h"

#include <windowsx.h>

#include <cstring>

#include "core/HostImage.h"
#include "core/HostOperations.h"
#include "core/PanelGrid.h"
#include "tamrivel/HostRecords.h"
#include "win32/Utf8.h"

namespace hostwin32 {
namespace {

constexpr COLORREF kStripColor = RGB(40, 40, 40);
constexpr COLORREF kActiveStripColor = RGB(32, 72, 140);
constexpr COLORREF kStripText = RGB(220, 220, 220);
constexpr COLORREF kSelectedText = RGB(255, 200, 60);

// Taken from the message itself, so it is the key state at the time of the event, not at the time
// of handling. Shift and Ctrl together give 0x05.
uint8_t ShiftState(WPARAM WParam) {
  uint8_t Shift = (WParam & MK_SHIFT) != 0 ? kShiftBit : 0;
  if ((WParam & MK_CONTROL) != 0) Shift = static_cast<uint8_t>(Shift | kCtrlBit);
  return Shift;
}

}  // namespace

TPanelWindow::TPanelWindow(HWND Parent, const hostcore::TPanelView &View, int Left, int Top,
                           int Width, int Height)
    : Panel_(View.Panel),
      Bitmap_(View.Bitmap),
      Image_(View.Image),
      Series_(View.Series),
      PictureHeight_(Height),
      Cursor_(LoadCursorW(nullptr, MAKEINTRESOURCEW(32512))) {
  // Without CS_DBLCLKS the window would get a second ordinary press in place of the double-click
  // messages that Button handles.
  Create(L"TamrivelHostPanel", CS_DBLCLKS, nullptr, 0, WS_CHILD | WS_VISIBLE, Left, Top, Width,
         Height + hostcore::kPanelStripHeight, Parent, L"");
}

void TPanelWindow::SetActive(bool Active) {
  if (Active_ == Active) return;
  Active_ = Active;
  Refresh();
}

void TPanelWindow::Refresh() {
  if (Handle() == nullptr) return;
  RECT Picture;
  GetClientRect(Handle(), &Picture);
  // The bottom edge of a RECT is exclusive, so this covers the picture rows and none of the strip.
  Picture.bottom = PictureHeight_;
  InvalidateRect(Handle(), StripChanged() ? nullptr : &Picture, FALSE);
  // Paints before returning instead of waiting for the message queue to run empty, so the picture
  // keeps up during a drag.
  UpdateWindow(Handle());
}

// Packs the fields into a byte array and compares it with the array of the previous call. It also
// stores the new array, so a second call in a row would report no change: call it once per refresh
// and invalidate the strip when it returns true.
bool TPanelWindow::StripChanged() {
  TStripState State = {};
  size_t At = 0;
  // Put does not check for room. A field added here must be added to TStripState's size too, or
  // the copy runs past the end of the array.
  auto Put = [&State, &At](const void *Bytes, size_t Size) {
    std::memcpy(State.data() + At, Bytes, Size);
    At += Size;
  };
  const uint8_t Active = Active_ ? 1 : 0;
  Put(&Active, 1);
  if (Image_ != nullptr) {
    const TImageRecord &Record = Image_->Record();
    const int16_t OrgScale = Record.OrgGeom.Scale;
    Put(&Record.ImgSelected, 1);
    Put(&Image_->Window(), sizeof(hostcore::TWindowLevel));
    Put(&Record.CurGeom, sizeof(TImageGeom));
    Put(&OrgScale, sizeof(OrgScale));
  }
  // Until Paint has drawn the strip once, the answer is true whatever the bytes say. Without an
  // image only the active byte can differ, as the rest stays zero.
  const bool Changed = !StripPainted_ || State != StripState_;
  StripState_ = State;
  return Changed;
}

void TPanelWindow::PaintStrip(HDC DC, const RECT &Strip) {
  HBRUSH Brush = CreateSolidBrush(Active_ ? kActiveStripColor : kStripColor);
  if (Brush != nullptr) {
    FillRect(DC, &Strip, Brush);
    DeleteObject(Brush);
  }
  if (Image_ == nullptr) return;
  const bool Selected = Image_->Record().ImgSelected != 0;
  const std::wstring Text = Utf8ToWide(hostcore::DescribeView(*Image_, Series_));
  // The caption is also the window's text, for whatever reads the viewer from outside: a
  // screen reader, the tests.
  SetWindowTextW(Handle(), Text.c_str());
  HGDIOBJ OldFont = SelectObject(DC, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(DC, TRANSPARENT);
  SetTextColor(DC, Selected ? kSelectedText : kStripText);
  RECT TextRect = Strip;
  TextRect.left += 4;
  TextRect.right -= 4;
  // DT_NOPREFIX keeps an ampersand in the caption as it is; otherwise it would vanish and
  // underline the next character.
  DrawTextW(DC, Text.c_str(), static_cast<int>(Text.size()), &TextRect,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  // The stock font must not stay selected in the DC when painting ends, so the earlier one goes
  // back.
  SelectObject(DC, OldFont);
}

void TPanelWindow::Paint() {
  PAINTSTRUCT Paint;
  // BeginPaint marks the update region as valid, without which WM_PAINT would come again and
  // again, and clips the drawing to that region.
  HDC DC = BeginPaint(Handle(), &Paint);
  RECT Client;
  GetClientRect(Handle(), &Client);
  RECT Picture = Client;
  Picture.bottom = PictureHeight_;
  if (Bitmap_ != nullptr) {
    BitBlt(DC, 0, 0, Bitmap_->Width(), Bitmap_->Height(), Bitmap_->CanvasDC(), 0, 0, SRCCOPY);
  } else {
    FillRect(DC, &Picture, static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH)));
  }
  RECT Strip = Client;
  Strip.top = PictureHeight_;
  // A repaint of the picture alone leaves the strip as it is.
  if (Paint.rcPaint.bottom > PictureHeight_) {
    // With PictureHeight_ at 512, a picture-only update has rcPaint.bottom at 512 and does not get
    // here; an update of the whole window does.
    PaintStrip(DC, Strip);
    StripPainted_ = true;
  }
  EndPaint(Handle(), &Paint);
}

void TPanelWindow::Button(UINT Msg, WPARAM WParam, LPARAM LParam) {
  if (Input_ == nullptr) return;
  // The signed macros matter: while the mouse is captured, the pointer may be left of or above the
  // window, and -5 must not turn into 65531.
  const int X = GET_X_LPARAM(LParam);
  const int Y = GET_Y_LPARAM(LParam);
  uint8_t Which = kButtonLeft;
  if (Msg == WM_RBUTTONDOWN || Msg == WM_RBUTTONUP || Msg == WM_RBUTTONDBLCLK) Which = kButtonRight;
  if (Msg == WM_MBUTTONDOWN || Msg == WM_MBUTTONUP || Msg == WM_MBUTTONDBLCLK)
    Which = kButtonMiddle;
  switch (Msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      // Keys go to the main window, and a drag keeps the mouse until the release.
      SetFocus(GetParent(Handle()));
      if (InStrip(Y)) {
        Input_->StripClicked(Panel_);
        return;
      }
      // With the capture, moves and the release reach this window even when the pointer is outside
      // it.
      SetCapture(Handle());
      ButtonHeld_ = true;
      Input_->MouseDown(Panel_, Which, ShiftState(WParam), X, Y);
      return;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      if (InStrip(Y)) {
        Input_->StripClicked(Panel_);
        return;
      }
      SetCapture(Handle());
      ButtonHeld_ = true;
      Input_->DoubleClick(Panel_, Which, ShiftState(WParam), X, Y);
      return;
    default:
      // A press on the strip has no release to pass on.
      if (!ButtonHeld_ && InStrip(Y)) return;
      ButtonHeld_ = false;
      // The capture may already have passed to another window, which must keep it.
      if (GetCapture() == Handle()) ReleaseCapture();
      Input_->MouseUp(Panel_, Which, ShiftState(WParam), X, Y);
      return;
  }
}

LRESULT TPanelWindow::HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
  switch (Msg) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      // Reports the background as erased, since Paint covers the area itself; erasing first would
      // flicker.
      return 1;
    case WM_SETCURSOR:
      if (LOWORD(LParam) != HTCLIENT) break;
      SetCursor(Cursor_);
      return TRUE;
    case WM_MOUSEMOVE: {
      const int Y = GET_Y_LPARAM(LParam);
      if (Input_ == nullptr) return 0;
      // Over the strip only a drag that began on the picture goes on.
      if (InStrip(Y) && !ButtonHeld_) {
        Input_->PointerLeft(Panel_);
        return 0;
      }
      // Told when the pointer leaves, so that what the viewer shows of the pixel under it
      // does not outlive it.
      if (!TrackingLeave_) {
        TRACKMOUSEEVENT Track = {};
        Track.cbSize = sizeof(Track);
        Track.dwFlags = TME_LEAVE;
        Track.hwndTrack = Handle();
        // A request serves for one WM_MOUSELEAVE only, which is why that message clears the flag
        // and the next move asks again. A failed request leaves the flag false, so the next move
        // retries.
        TrackingLeave_ = TrackMouseEvent(&Track) != FALSE;
      }
      Input_->MouseMove(Panel_, ShiftState(WParam), GET_X_LPARAM(LParam), Y);
      return 0;
    }
    case WM_MOUSELEAVE:
      TrackingLeave_ = false;
      if (Input_ != nullptr) Input_->PointerLeft(Panel_);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      Button(Msg, WParam, LParam);
      return 0;
    default:
      break;
  }
  return DefaultHandling(Msg, WParam, LParam);
}

}  // namespace hostwin32
