#include "win32/ResultsWindow.h"

#include <algorithm>

#include "core/ResultsGrid.h"
#include "win32/Utf8.h"

namespace hostwin32 {
namespace {

constexpr UINT kResultsStale = WM_APP + 1;
constexpr int kGridId = 100;
constexpr int kNoteHeight = 20;
constexpr wchar_t kNote[] =
    L"Click a column to sort; Ctrl+C copies the chosen rows (Ctrl+A chooses all). "
    L"Area in mm2, perimeter in mm; removed ROIs stay until exported.";

}  // namespace

TResultsWindow::TResultsWindow(HWND Owner, hostcore::THostSession &Session, int Width, int Height)
    : Session_(Session),
      Live_(Session,
            [this] {
              if (Handle() != nullptr) PostMessageW(Handle(), kResultsStale, 0, 0);
            }) {
  if (!Create(L"TamrivelHostResults", 0, LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)), 0,
              WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, Width, Height, Owner,
              L"Results - every ROI of every image")) {
    return;
  }
  Grid_.Create(Handle(), kGridId, true);
  Note_ = CreateWindowExW(0, L"STATIC", kNote, WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP, 0, 0,
                          10, 10, Handle(), nullptr, ProgramInstance(), nullptr);
  if (Note_ != nullptr) {
    SendMessageW(Note_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
  }
  RECT Client;
  if (GetClientRect(Handle(), &Client)) Layout(Client.right, Client.bottom);
}

void TResultsWindow::Layout(int Width, int Height) {
  Grid_.Place(0, 0, Width, std::max(Height - kNoteHeight, 10));
  if (Note_ != nullptr) MoveWindow(Note_, 4, Height - kNoteHeight + 3, Width - 8, kNoteHeight - 3, TRUE);
}

void TResultsWindow::Show() {
  if (Handle() == nullptr) return;
  Refill();
  ShowOnTop(Handle());
}

bool TResultsWindow::Shown() const { return Handle() != nullptr && IsWindowVisible(Handle()); }

void TResultsWindow::Refill() {
  Live_.Invalidate();
  Grid_.Show(hostcore::ResultsGrid(Session_, Live_.Rows()));
}

LRESULT TResultsWindow::HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
  switch (Msg) {
    case kResultsStale:
      // Read even while hidden, so that the next redraw request posts again.
      Grid_.Show(hostcore::ResultsGrid(Session_, Live_.Rows()));
      return 0;
    case WM_COPY:
      // What Ctrl+C in the grid copies, for a program that asks the window itself.
      Grid_.CopyChosen();
      return 0;
    case WM_NOTIFY:
      if (LParam != 0 && Grid_.Notify(*reinterpret_cast<const NMHDR *>(LParam))) return 0;
      return DefaultHandling(Msg, WParam, LParam);
    case WM_SIZE:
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

}  // namespace hostwin32
