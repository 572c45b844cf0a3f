#include "win32/TextWindow.h"

#include "win32/Utf8.h"

namespace hostwin32 {

TTextWindow::TTextWindow(HWND Owner, int Width, int Height) {
  if (!Create(L"TamrivelHostText", 0, LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)), 0,
              WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, Width, Height, Owner, L"")) {
    return;
  }
  RECT Client = {0, 0, Width, Height};
  GetClientRect(Handle(), &Client);
  Edit_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                          WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                              ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                          0, 0, Client.right, Client.bottom, Handle(), nullptr, ProgramInstance(),
                          nullptr);
  // Fixed pitch for the tables, asked for in the Japanese character set so that file names and
  // the plug-in's captions the help names show: the font mapper then takes a Japanese
  // fixed-pitch font where there is one.
  Font_ = CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                      FIXED_PITCH | FF_MODERN, L"Courier New");
  if (Edit_ != nullptr && Font_ != nullptr) {
    SendMessageW(Edit_, WM_SETFONT, reinterpret_cast<WPARAM>(Font_), FALSE);
  }
}

TTextWindow::~TTextWindow() {
  // The edit goes before its font.
  if (Edit_ != nullptr) DestroyWindow(Edit_);
  if (Font_ != nullptr) DeleteObject(Font_);
}

void TTextWindow::SetText(const std::string &Text) {
  if (Text == Text_) return;
  Text_ = Text;
  std::string Lines;
  for (char C : Text) {
    if (C == '\n') Lines += '\r';
    Lines += C;
  }
  if (Edit_ != nullptr) SetWindowTextW(Edit_, Utf8ToWide(Lines).c_str());
}

void TTextWindow::Show(const std::string &Title, const std::string &Text) {
  if (Handle() == nullptr) return;
  SetWindowTextW(Handle(), Utf8ToWide(Title).c_str());
  SetText(Text);
  ShowOnTop(Handle());
}

void TTextWindow::Update(const std::string &Text) {
  if (Shown()) SetText(Text);
}

bool TTextWindow::Shown() const { return Handle() != nullptr && IsWindowVisible(Handle()); }

void TTextWindow::MoveTo(int Left, int Top) {
  if (Handle() != nullptr) {
    SetWindowPos(Handle(), nullptr, Left, Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

LRESULT TTextWindow::HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
  switch (Msg) {
    case WM_SIZE:
      if (Edit_ != nullptr) MoveWindow(Edit_, 0, 0, LOWORD(LParam), HIWORD(LParam), TRUE);
      return 0;
    case WM_CLOSE:
      // Kept for the next time: closing only hides it.
      ShowWindow(Handle(), SW_HIDE);
      return 0;
    default:
      return DefaultHandling(Msg, WParam, LParam);
  }
}

}  // namespace hostwin32
