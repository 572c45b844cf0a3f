#include "win32/MainWindow.h"

#include <algorithm>
#include <cwchar>

#include "tamrivel/HostRecords.h"
#include "win32/HostCommandTable.h"
#include "win32/Utf8.h"

namespace hostwin32 {
namespace {

constexpr DWORD kMainStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                             WS_MAXIMIZEBOX | WS_THICKFRAME | WS_CLIPCHILDREN;
constexpr int kMinTrackWidth = 320;
constexpr int kMinTrackHeight = 240;
constexpr int kMainLeft = 20;
constexpr int kMainTop = 20;
// The longest readout of a CT image, which the status line's right part is sized to.
constexpr wchar_t kReadoutSample[] = L"column 0000, row 0000: -0000.000 HU";
constexpr int kStatusGap = 8;

// Type is one of the static control's kinds (SS_LEFTNOWORDWRAP, SS_RIGHT): they are numbers,
// not bits, and two of them or-ed together make another kind (a bitmap).
HWND MakeStatic(HWND Parent, DWORD Type) {
  return CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX | Type, 0, 0,
                         10, 10, Parent, nullptr, ProgramInstance(), nullptr);
}

}  // namespace

TMainWindow::TMainWindow() {
  Create(L"TamrivelHostMain", 0, LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)), 0, kMainStyle,
         kMainLeft, kMainTop, 540, 560, nullptr, Utf8ToWide("TamrivelHost").c_str());
  MakeMenu();
  MakeStatusLine();
}

void TMainWindow::MakeStatusLine() {
  if (Handle() == nullptr) return;
  Status_ = MakeStatic(Handle(), SS_LEFTNOWORDWRAP);
  if (Status_ == nullptr) return;
  HFONT Font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  SendMessageW(Status_, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
  // Its own window, so that a removal said on the left stays there while the pointer moves.
  Readout_ = MakeStatic(Handle(), SS_RIGHT);
  if (Readout_ != nullptr) SendMessageW(Readout_, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
  // One line of the dialog font with a little room above and below.
  HDC DC = GetDC(Status_);
  TEXTMETRICW Metrics = {};
  SIZE Sample = {};
  HGDIOBJ Previous = SelectObject(DC, Font);
  GetTextMetricsW(DC, &Metrics);
  GetTextExtentPoint32W(DC, kReadoutSample, static_cast<int>(wcslen(kReadoutSample)), &Sample);
  SelectObject(DC, Previous);
  ReleaseDC(Status_, DC);
  StatusHeight_ = Metrics.tmHeight + 6;
  ReadoutWidth_ = Sample.cx;
}

// The readout keeps its width at the right; what is left of the line is the status text's.
void TMainWindow::PlaceStatusLine(int Width, int PanelHeight) {
  const int Inner = std::max(0, Width - 8);
  const int Readout = std::min(ReadoutWidth_, Inner / 2);
  const int Status = std::max(0, Inner - Readout - kStatusGap);
  const int Top = PanelHeight + 3;
  const int Height = StatusHeight_ - 3;
  if (Status_ != nullptr) MoveWindow(Status_, 4, Top, Status, Height, TRUE);
  if (Readout_ != nullptr) MoveWindow(Readout_, 4 + Inner - Readout, Top, Readout, Height, TRUE);
}

void TMainWindow::PanelArea(int &Width, int &Height) const {
  Width = 0;
  Height = 0;
  RECT Client;
  if (Handle() == nullptr || !GetClientRect(Handle(), &Client)) return;
  Width = Client.right - Client.left;
  Height = std::max(0, static_cast<int>(Client.bottom - Client.top) - StatusHeight_);
}

void TMainWindow::SetStatus(const std::string &Text) {
  if (Status_ != nullptr) SetWindowTextW(Status_, Utf8ToWide(Text).c_str());
}

void TMainWindow::SetReadout(const std::string &Text) {
  // It follows every mouse move; most moves stay on the pixel they were on.
  if (Readout_ == nullptr || Text == ReadoutText_) return;
  ReadoutText_ = Text;
  SetWindowTextW(Readout_, Utf8ToWide(Text).c_str());
}

void TMainWindow::MakeMenu() {
  if (Handle() == nullptr) return;
  HMENU Bar = CreateMenu();
  if (Bar == nullptr) return;
  int MenuCount = 0;
  const THostMenuTitle *Menus = HostMenuTitles(MenuCount);
  int CommandCount = 0;
  const THostCommandEntry *Commands = HostCommandTable(CommandCount);
  for (int Menu = 0; Menu < MenuCount; ++Menu) {
    HMENU Popup = CreatePopupMenu();
    if (Popup == nullptr) continue;
    for (int Index = 0; Index < CommandCount; ++Index) {
      const THostCommandEntry &Entry = Commands[Index];
      if (Entry.Menu != Menus[Menu].Menu || Entry.MenuText == nullptr) continue;
      if (Entry.SeparatorBefore && GetMenuItemCount(Popup) > 0) {
        AppendMenuW(Popup, MF_SEPARATOR, 0, nullptr);
      }
      AppendMenuW(Popup, MF_STRING, static_cast<UINT_PTR>(Entry.Id),
                  Utf8ToWide(MenuItemText(Entry)).c_str());
    }
    AppendMenuW(Bar, MF_POPUP, reinterpret_cast<UINT_PTR>(Popup),
                Utf8ToWide(Menus[Menu].Title).c_str());
  }
  SetMenu(Handle(), Bar);
}

void TMainWindow::SetClientSize(int Width, int Height) {
  if (Handle() == nullptr) return;
  RECT Frame = {0, 0, Width, Height + StatusHeight_};
  AdjustWindowRectEx(&Frame, kMainStyle, GetMenu(Handle()) != nullptr ? TRUE : FALSE, 0);
  SetWindowPos(Handle(), nullptr, 0, 0, Frame.right - Frame.left, Frame.bottom - Frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TMainWindow::EnableCommand(int Id, bool Enabled) {
  HMENU Bar = Handle() != nullptr ? GetMenu(Handle()) : nullptr;
  if (Bar == nullptr) return;
  // MF_BYCOMMAND searches the popups as well, so the Id alone finds the item.
  EnableMenuItem(Bar, static_cast<UINT>(Id), MF_BYCOMMAND | (Enabled ? MF_ENABLED : MF_GRAYED));
}

void TMainWindow::SetTitle(const std::string &Title) {
  if (Handle() != nullptr) SetWindowTextW(Handle(), Utf8ToWide(Title).c_str());
}

LRESULT TMainWindow::HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
  switch (Msg) {
    case WM_CLOSE:
      if (Input_ != nullptr) Input_->CloseRequested();
      return 0;
    case WM_COMMAND:
      // Menu commands only; the panels are windows of this program, not controls.
      if (Input_ != nullptr && HIWORD(WParam) == 0) Input_->Command(LOWORD(WParam));
      return 0;
    case WM_KEYDOWN:
      if (Input_ != nullptr) {
        uint8_t Shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0 ? kShiftBit : 0;
        if ((GetKeyState(VK_CONTROL) & 0x8000) != 0) Shift = static_cast<uint8_t>(Shift | kCtrlBit);
        Input_->KeyDown(static_cast<uint16_t>(WParam), Shift);
      }
      return 0;
    case WM_MOUSEWHEEL:
      if (Input_ != nullptr) {
        // The keys held as the message says, not as they are when it is handled.
        const WORD Keys = GET_KEYSTATE_WPARAM(WParam);
        const uint8_t Shift = static_cast<uint8_t>(((Keys & MK_CONTROL) != 0 ? kCtrlBit : 0) |
                                                   ((Keys & MK_SHIFT) != 0 ? 1 : 0));
        Input_->Wheel(GET_WHEEL_DELTA_WPARAM(WParam), Shift);
      }
      return 0;
    case WM_SIZE: {
      const int Width = LOWORD(LParam);
      const int Height = std::max(0, HIWORD(LParam) - StatusHeight_);
      PlaceStatusLine(Width, Height);
      // A minimised window keeps its panels as they were.
      if (Input_ != nullptr && WParam != SIZE_MINIMIZED) Input_->Resized(Width, Height);
      return 0;
    }
    case WM_GETMINMAXINFO: {
      auto *Limits = reinterpret_cast<MINMAXINFO *>(LParam);
      Limits->ptMinTrackSize.x = kMinTrackWidth;
      Limits->ptMinTrackSize.y = kMinTrackHeight;
      return 0;
    }
    default:
      return DefaultHandling(Msg, WParam, LParam);
  }
}

}  // namespace hostwin32
