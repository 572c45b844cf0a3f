/*
 * Shows the ROI results in a grid, with a one-line note under it. A redraw request only posts a
 * message; its handler, like Show and Refill, takes the rows from the live results, turns them
 * into a grid and hands that to the list view. When the window cannot be made, the constructor
 * stops early and the null handle keeps Show and the posting quiet.
 */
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
  if (!CreateTool(L"TamrivelHostResults", Width, Height, Owner,
                  L"Results - every ROI of every image")) {
    return;
  }
  Grid_.Create(Handle(), kGridId, true);
  Note_ = CreateWindowExW(0, L"STATIC", kNote, WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP, 0, 0,
                          10, 10, Handle(), nullptr, ProgramInstance(), nullptr);
  UseFont(Note_, GetStockObject(DEFAULT_GUI_FONT));
  LayoutClient();
}

void TResultsWindow::Layout(int Width, int Height) {
  // At a height of 200 the grid gets 180 and the note starts at 183; a very low window still
  // leaves the grid 10 pixels.
  Grid_.Place(0, 0, Width, std::max(Height - kNoteHeight, 10));
  if (Note_ != nullptr) MoveWindow(Note_, 4, Height - kNoteHeight + 3, Width - 8, kNoteHeight - 3, TRUE);
}

void TResultsWindow::Show() {
  if (Handle() == nullptr) return;
  Refill();
  ShowOnTop(Handle());
}

void TResultsWindow::Refill() {
  // No redraw request came for these changes, so the rows have to be marked stale by hand before
  // they are read.
  Live_.Invalidate();
  Grid_.Show(hostcore::ResultsGrid(Session_, Live_.Rows()));
}

LRESULT TResultsWindow::HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
  if (GridMessage(Grid_, Msg, LParam)) return 0;
  if (Msg == kResultsStale) {
    // Read even while hidden, so that the next redraw request posts again.
    Grid_.Show(hostcore::ResultsGrid(Session_, Live_.Rows()));
    return 0;
  }
  return TToolWindow::HandleMessage(Msg, WParam, LParam);
}

}  // namespace hostwin32
