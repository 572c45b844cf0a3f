/*
 * Shows the session's series in a list box and passes the picked one to a callback. Show refills
 * the list first; a double-click or the button ends in Pick, which calls Chosen_ with the line
 * number. That works because a line's position is its series index, so lines must stay in the
 * order Refill adds them.
 */
#include "win32/SeriesListWindow.h"

#include <algorithm>

#include "win32/Utf8.h"

namespace hostwin32 {
namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 260;
constexpr int kButtonWidth = 200;
constexpr int kButtonHeight = 26;
constexpr int kGap = 6;
constexpr int kButtonId = 100;

}  // namespace

TSeriesListWindow::TSeriesListWindow(HWND Owner, const hostcore::THostSession &Session,
                                     std::function<void(int32_t)> Chosen)
    : Session_(Session), Chosen_(std::move(Chosen)) {
  if (!CreateTool(L"TamrivelHostSeriesList", kWidth, kHeight, Owner, L"Series")) return;
  Font_ = CreateFixedFont(DEFAULT_CHARSET);
  ListBox_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY |
                                 LBS_NOINTEGRALHEIGHT,
                             0, 0, 10, 10, Handle(), nullptr, ProgramInstance(), nullptr);
  Button_ = CreateWindowExW(0, L"BUTTON", L"Show in the active panel",
                            WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, kButtonWidth,
                            kButtonHeight, Handle(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kButtonId)),
                            ProgramInstance(), nullptr);
  // The button in the dialog font, which its caption is sized for.
  UseFont(Button_, GetStockObject(DEFAULT_GUI_FONT));
  UseFont(ListBox_, Font_);
  LayoutClient();
}

TSeriesListWindow::~TSeriesListWindow() {
  // The list goes before its font.
  if (ListBox_ != nullptr) DestroyWindow(ListBox_);
  if (Font_ != nullptr) DeleteObject(Font_);
}

void TSeriesListWindow::Layout(int Width, int Height) {
  // Three gaps: above the list, between list and button, and below. A client height of 260 leaves
  // 260 - 26 - 18 = 216 for the list and puts the button at 228.
  const int ListHeight = std::max(Height - kButtonHeight - 3 * kGap, 20);
  if (ListBox_ != nullptr) MoveWindow(ListBox_, kGap, kGap, Width - 2 * kGap, ListHeight, TRUE);
  if (Button_ != nullptr) {
    MoveWindow(Button_, kGap, kGap + ListHeight + kGap, kButtonWidth, kButtonHeight, TRUE);
  }
}

void TSeriesListWindow::Show() {
  if (Handle() == nullptr) return;
  Refill();
  ShowOnTop(Handle());
}

void TSeriesListWindow::Choose(int32_t Line) {
  // For -1 the message clears the selection. Selecting by message sends no notification to the
  // parent, so nothing is picked here.
  if (ListBox_ != nullptr) SendMessageW(ListBox_, LB_SETCURSEL, static_cast<WPARAM>(Line), 0);
}

void TSeriesListWindow::Refill() {
  if (ListBox_ == nullptr) return;
  // Read before the reset below, which drops the selection; it is -1 when no line is chosen.
  const auto Chosen = static_cast<int32_t>(SendMessageW(ListBox_, LB_GETCURSEL, 0, 0));
  const hostcore::TSeriesIndex &Index = Session_.Series();
  // Drawing stays off while the lines are replaced, to avoid flicker; it must be turned on again
  // before leaving.
  SendMessageW(ListBox_, WM_SETREDRAW, FALSE, 0);
  SendMessageW(ListBox_, LB_RESETCONTENT, 0, 0);
  for (int32_t Series = 0; Series < Index.SeriesCount(); ++Series) {
    // The list box has no LBS_SORT style, so each line is appended and line N stays series N. It
    // copies the text, so the temporary string may end with the call.
    SendMessageW(ListBox_, LB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(Utf8ToWide(Index.ListLine(Series)).c_str()));
  }
  // Wide enough to scroll to the end of a long description.
  SendMessageW(ListBox_, LB_SETHORIZONTALEXTENT, 800, 0);
  Choose(Chosen < Index.SeriesCount() ? Chosen : -1);
  SendMessageW(ListBox_, WM_SETREDRAW, TRUE, 0);
  // Turning drawing back on does not repaint what changed meanwhile.
  InvalidateRect(ListBox_, nullptr, TRUE);
}

void TSeriesListWindow::Pick() {
  if (ListBox_ == nullptr || !Chosen_) return;
  const auto Line = static_cast<int32_t>(SendMessageW(ListBox_, LB_GETCURSEL, 0, 0));
  // Without a selection the line is -1. The upper bound matters when the session has lost series
  // since the last Refill, as the list does not follow it by itself.
  if (Line >= 0 && Line < Session_.Series().SeriesCount()) Chosen_(Line);
}

LRESULT TSeriesListWindow::HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
  switch (Msg) {
    case WM_COMMAND: {
      // Notification codes mean different things for each kind of control, so the double-click
      // code counts only when it comes from the list box.
      const bool FromList = reinterpret_cast<HWND>(LParam) == ListBox_;
      if ((FromList && HIWORD(WParam) == LBN_DBLCLK) ||
          (LOWORD(WParam) == kButtonId && HIWORD(WParam) == BN_CLICKED)) {
        Pick();
      }
      return 0;
    }
    default:
      return TToolWindow::HandleMessage(Msg, WParam, LParam);
  }
}

}  // namespace hostwin32
