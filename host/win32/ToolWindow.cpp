/*
 * Gives the tool windows their common behaviour: creation with a frame, layout on each size
 * change, and hiding instead of closing. A derived constructor calls CreateTool, makes its
 * controls and then calls LayoutClient, because sizes reported earlier found no controls to place.
 * The free functions handle grid messages, fonts and edit texts.
 */
#include "win32/ToolWindow.h"

#include "win32/ListView.h"
#include "win32/Utf8.h"

namespace hostwin32 {

bool TToolWindow::Shown() const { return Handle() != nullptr && IsWindowVisible(Handle()); }

void TToolWindow::MoveTo(int Left, int Top) {
  if (Handle() != nullptr) {
    SetWindowPos(Handle(), nullptr, Left, Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

bool TToolWindow::CreateTool(const wchar_t *ClassName, int Width, int Height, HWND Owner,
                             const wchar_t *Title) {
  return Create(ClassName, 0, LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)), 0,
                WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, Width, Height, Owner, Title);
}

void TToolWindow::LayoutClient() {
  RECT Client;
  // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
  if (Handle() != nullptr && GetClientRect(Handle(), &Client)) Layout(Client.right, Client.bottom);
}

LRESULT TToolWindow::HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
  switch (Msg) {
    case WM_SIZE:
      // Minimizing reports 0 by 0, so Layout has to cope with sizes smaller than its controls.
      Layout(LOWORD(LParam), HIWORD(LParam));
      return 0;
    case WM_CLOSE:
      // Kept for the next time: closing only hides it.
      ShowWindow(Handle(), SW_HIDE);
      return 0;
    default:
      return DefaultHandling(Msg, WParam, LParam);
  }
}

bool GridMessage(TListView &Grid, UINT Msg, LPARAM LParam) {
  if (Msg == WM_COPY) {
    Grid.CopyChosen();
    return true;
  }
  return Msg == WM_NOTIFY && LParam != 0 && Grid.Notify(*reinterpret_cast<const NMHDR *>(LParam));
}

HFONT CreateFixedFont(BYTE Charset) {
  // The negative height asks for characters 13 pixels high, not counting the internal leading. The
  // caller owns the font and deletes it after the controls using it.
  return CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, Charset, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN,
                     L"Courier New");
}

void UseFont(HWND Control, HGDIOBJ Font) {
  if (Control == nullptr || Font == nullptr) return;
  SendMessageW(Control, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
}

std::wstring EditText(const std::string &Text) {
  std::string Lines;
  for (char C : Text) {
    // Turns "a\nb" into "a\r\nb". Working on bytes is fine, as no multi-byte UTF-8 character
    // contains the byte of "\n".
    if (C == '\n') Lines += '\r';
    Lines += C;
  }
  return Utf8ToWide(Lines);
}

}  // namespace hostwin32
