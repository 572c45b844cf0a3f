#include "win32/PanelWindow.h"

#include <windowsx.h>

#include "tamrivel/HostRecords.h"

namespace hostwin32 {
namespace {

uint8_t ShiftState(WPARAM WParam) { return (WParam & MK_SHIFT) != 0 ? kShiftBit : 0; }

}  // namespace

TPanelWindow::TPanelWindow(HWND Parent, int32_t Panel, hostcore::THostDisplayBitmap *Bitmap,
                           int Left, int Top, int Width, int Height)
    : Panel_(Panel), Bitmap_(Bitmap), Cursor_(LoadCursorW(nullptr, MAKEINTRESOURCEW(32512))) {
  Create(L"TamrivelHostPanel", CS_DBLCLKS, nullptr, 0, WS_CHILD | WS_VISIBLE, Left, Top, Width,
         Height, Parent, L"");
}

void TPanelWindow::Refresh() {
  if (Handle() == nullptr) return;
  InvalidateRect(Handle(), nullptr, FALSE);
  UpdateWindow(Handle());
}

void TPanelWindow::Paint() {
  PAINTSTRUCT Paint;
  HDC DC = BeginPaint(Handle(), &Paint);
  RECT Client;
  GetClientRect(Handle(), &Client);
  if (Bitmap_ != nullptr) {
    BitBlt(DC, 0, 0, Bitmap_->Width(), Bitmap_->Height(), Bitmap_->CanvasDC(), 0, 0, SRCCOPY);
  } else {
    FillRect(DC, &Client, static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH)));
  }
  EndPaint(Handle(), &Paint);
}

void TPanelWindow::Button(UINT Msg, WPARAM WParam, LPARAM LParam) {
  if (Input_ == nullptr) return;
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
      SetCapture(Handle());
      Input_->MouseDown(Panel_, Which, ShiftState(WParam), X, Y);
      return;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      SetCapture(Handle());
      Input_->DoubleClick(Panel_, Which, ShiftState(WParam), X, Y);
      return;
    default:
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
      return 1;
    case WM_SETCURSOR:
      if (LOWORD(LParam) != HTCLIENT) break;
      SetCursor(Cursor_);
      return TRUE;
    case WM_MOUSEMOVE:
      if (Input_ != nullptr) {
        Input_->MouseMove(Panel_, ShiftState(WParam), GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam));
      }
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
