#include "win32/MainWindow.h"

#include "tamrivel/HostRecords.h"
#include "win32/Utf8.h"

namespace hostwin32 {
namespace {

constexpr DWORD kMainStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr int kMainLeft = 20;
constexpr int kMainTop = 20;

}  // namespace

TMainWindow::TMainWindow() {
  Create(L"TamrivelHostMain", 0, LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)), 0, kMainStyle,
         kMainLeft, kMainTop, 540, 560, nullptr, Utf8ToWide("TamrivelHost").c_str());
}

void TMainWindow::SetClientSize(int Width, int Height) {
  if (Handle() == nullptr) return;
  RECT Frame = {0, 0, Width, Height};
  AdjustWindowRectEx(&Frame, kMainStyle, FALSE, 0);
  SetWindowPos(Handle(), nullptr, 0, 0, Frame.right - Frame.left, Frame.bottom - Frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT TMainWindow::HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
  switch (Msg) {
    case WM_CLOSE:
      if (Input_ != nullptr) Input_->CloseRequested();
      return 0;
    case WM_KEYDOWN:
      if (Input_ != nullptr) {
        const uint8_t Shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0 ? kShiftBit : 0;
        Input_->KeyDown(static_cast<uint16_t>(WParam), Shift);
      }
      return 0;
    case WM_MOUSEWHEEL:
      if (Input_ != nullptr) Input_->Wheel();
      return 0;
    default:
      return DefaultHandling(Msg, WParam, LParam);
  }
}

}  // namespace hostwin32
