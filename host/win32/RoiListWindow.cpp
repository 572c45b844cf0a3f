#include "win32/RoiListWindow.h"

#include <algorithm>

#include "win32/Utf8.h"

namespace hostwin32 {
namespace {

constexpr int kWidth = 620;
constexpr int kHeight = 360;
constexpr int kButtonWidth = 186;
constexpr int kButtonHeight = 26;
constexpr int kNoteHeight = 64;
constexpr int kGap = 6;
constexpr int kFirstButtonId = 100;
const char *const kButtonCaptions[] = {"Select the chosen", "Delete the chosen",
                                       "Compare the two chosen"};
constexpr char kHint[] =
    "Choose ROIs with the mouse (Ctrl or Shift for several, in any images),\n"
    "then press a button. * marks the ROIs selected in the viewer.";

std::string WithCrLf(const std::string &Text) {
  std::string Out;
  for (char C : Text) {
    if (C == '\n') Out += '\r';
    Out += C;
  }
  return Out;
}

}  // namespace

TRoiListWindow::TRoiListWindow(HWND Owner, hostcore::THostSession &Session,
                               std::function<void()> Changed)
    : List_(Session), Changed_(std::move(Changed)) {
  if (!Create(L"TamrivelHostRoiList", 0, LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)), 0,
              WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, kWidth, kHeight, Owner,
              L"ROI list")) {
    return;
  }
  Font_ = CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                      FIXED_PITCH | FF_MODERN, L"Courier New");
  ListBox_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LBS_EXTENDEDSEL |
                                 LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                             0, 0, 10, 10, Handle(), nullptr, ProgramInstance(), nullptr);
  for (int Index = 0; Index < 3; ++Index) {
    Buttons_[Index] = CreateWindowExW(
        0, L"BUTTON", Utf8ToWide(kButtonCaptions[Index]).c_str(),
        WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, kButtonWidth, kButtonHeight, Handle(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstButtonId + Index)), ProgramInstance(),
        nullptr);
  }
  Note_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", Utf8ToWide(WithCrLf(kHint)).c_str(),
                          WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL,
                          0, 0, 10, 10, Handle(), nullptr, ProgramInstance(), nullptr);
  // The buttons in the dialog font, which their captions are sized for.
  for (HWND Button : Buttons_) {
    if (Button != nullptr) {
      SendMessageW(Button, WM_SETFONT,
                   reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    }
  }
  if (Font_ != nullptr) {
    if (ListBox_ != nullptr) SendMessageW(ListBox_, WM_SETFONT, reinterpret_cast<WPARAM>(Font_), FALSE);
    if (Note_ != nullptr) SendMessageW(Note_, WM_SETFONT, reinterpret_cast<WPARAM>(Font_), FALSE);
  }
  RECT Client;
  if (GetClientRect(Handle(), &Client)) Layout(Client.right, Client.bottom);
}

TRoiListWindow::~TRoiListWindow() {
  // The controls go before their font.
  if (ListBox_ != nullptr) DestroyWindow(ListBox_);
  if (Note_ != nullptr) DestroyWindow(Note_);
  if (Font_ != nullptr) DeleteObject(Font_);
}

void TRoiListWindow::Layout(int Width, int Height) {
  const int ListHeight = std::max(Height - kButtonHeight - kNoteHeight - 4 * kGap, 20);
  if (ListBox_ != nullptr) MoveWindow(ListBox_, kGap, kGap, Width - 2 * kGap, ListHeight, TRUE);
  const int ButtonTop = kGap + ListHeight + kGap;
  for (int Index = 0; Index < 3; ++Index) {
    if (Buttons_[Index] != nullptr) {
      MoveWindow(Buttons_[Index], kGap + Index * (kButtonWidth + kGap), ButtonTop, kButtonWidth,
                 kButtonHeight, TRUE);
    }
  }
  if (Note_ != nullptr) {
    MoveWindow(Note_, kGap, ButtonTop + kButtonHeight + kGap, Width - 2 * kGap, kNoteHeight, TRUE);
  }
}

void TRoiListWindow::Show() {
  if (Handle() == nullptr) return;
  Refill();
  ShowOnTop(Handle());
}

bool TRoiListWindow::Shown() const { return Handle() != nullptr && IsWindowVisible(Handle()); }

void TRoiListWindow::MoveTo(int Left, int Top) {
  if (Handle() != nullptr) {
    SetWindowPos(Handle(), nullptr, Left, Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

std::vector<int32_t> TRoiListWindow::ChosenLines() const {
  std::vector<int32_t> Lines;
  if (ListBox_ == nullptr) return Lines;
  const LRESULT Count = SendMessageW(ListBox_, LB_GETSELCOUNT, 0, 0);
  if (Count <= 0) return Lines;
  std::vector<int> Items(static_cast<size_t>(Count));
  const LRESULT Got = SendMessageW(ListBox_, LB_GETSELITEMS, static_cast<WPARAM>(Count),
                                   reinterpret_cast<LPARAM>(Items.data()));
  for (LRESULT Index = 0; Index < Got; ++Index) Lines.push_back(Items[static_cast<size_t>(Index)]);
  return Lines;
}

void TRoiListWindow::Choose(const std::vector<int32_t> &Lines) {
  if (ListBox_ == nullptr) return;
  SendMessageW(ListBox_, LB_SETSEL, FALSE, -1);
  for (int32_t Line : Lines) SendMessageW(ListBox_, LB_SETSEL, TRUE, Line);
}

void TRoiListWindow::Refill() {
  if (ListBox_ == nullptr) return;
  const std::vector<int32_t> Chosen = ChosenLines();
  List_.Refresh();
  SendMessageW(ListBox_, WM_SETREDRAW, FALSE, 0);
  SendMessageW(ListBox_, LB_RESETCONTENT, 0, 0);
  for (size_t Index = 0; Index < List_.Entries().size(); ++Index) {
    SendMessageW(ListBox_, LB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(Utf8ToWide(List_.EntryText(Index)).c_str()));
  }
  // Wide enough to scroll to the end of the longest line.
  SendMessageW(ListBox_, LB_SETHORIZONTALEXTENT, 800, 0);
  Choose(Chosen);
  SendMessageW(ListBox_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(ListBox_, nullptr, TRUE);
}

void TRoiListWindow::Act(int Button) {
  const std::vector<int32_t> Chosen = ChosenLines();
  std::string Note;
  if (Button == 2) {
    Note = Chosen.size() == 2 ? List_.Compare(Chosen[0], Chosen[1])
                              : std::string("Choose exactly two ROIs to compare.");
  } else if (Chosen.empty() && Button == 1) {
    Note = "Choose the ROIs to delete first.";
  } else {
    const hostcore::TRoiListResult Result =
        Button == 0 ? List_.Select(Chosen) : List_.Delete(Chosen);
    Note = Result == hostcore::TRoiListResult::Done
               ? (Button == 0 ? "Selected." : "Deleted.")
               : std::string(hostcore::RoiListResultText(Result));
    Refill();
    if (Button == 1) Choose({});
    if (Changed_) Changed_();
  }
  if (Note_ != nullptr) SetWindowTextW(Note_, Utf8ToWide(WithCrLf(Note)).c_str());
}

LRESULT TRoiListWindow::HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
  switch (Msg) {
    case WM_SIZE:
      Layout(LOWORD(LParam), HIWORD(LParam));
      return 0;
    case WM_COMMAND: {
      const int Id = LOWORD(WParam);
      if (HIWORD(WParam) == BN_CLICKED && Id >= kFirstButtonId && Id < kFirstButtonId + 3) {
        Act(Id - kFirstButtonId);
      }
      return 0;
    }
    case WM_CLOSE:
      ShowWindow(Handle(), SW_HIDE);
      return 0;
    default:
      return DefaultHandling(Msg, WParam, LParam);
  }
}

}  // namespace hostwin32
