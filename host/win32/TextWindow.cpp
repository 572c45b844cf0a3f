#include "win32/TextWindow.h"

#include "win32/Utf8.h"

namespace hostwin32 {

TTextWindow::TTextWindow(HWND Owner, int Width, int Height) {
  if (!CreateTool(L"TamrivelHostText", Width, Height, Owner, L"")) return;
  Edit_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                          WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                              ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                          0, 0, 10, 10, Handle(), nullptr, ProgramInstance(), nullptr);
  // Fixed pitch for the tables, asked for in the Japanese character set so that file names and
  // the plug-in's captions the help names show: the font mapper then takes a Japanese
  // fixed-pitch font where there is one.
  Font_ = CreateFixedFont(SHIFTJIS_CHARSET);
  UseFont(Edit_, Font_);
  LayoutClient();
}

TTextWindow::~TTextWindow() {
  // The edit goes before its font.
  if (Edit_ != nullptr) DestroyWindow(Edit_);
  if (Font_ != nullptr) DeleteObject(Font_);
}

void TTextWindow::SetText(const std::string &Text) {
  if (Text == Text_) return;
  Text_ = Text;
  if (Edit_ != nullptr) SetWindowTextW(Edit_, EditText(Text).c_str());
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

void TTextWindow::Layout(int Width, int Height) {
  if (Edit_ != nullptr) MoveWindow(Edit_, 0, 0, Width, Height, TRUE);
}

}  // namespace hostwin32
