// The viewer's results table: every ROI of the images that have ROIs, and the kept rows of
// removed ones, in a list view grid (sortable by column, Ctrl+C copies the chosen rows). It
// follows the plug-in by itself: after each redraw request of the plug-in (whatever changed a
// ROI: the mouse, a number typed into the settings window, a paste) it posts itself a message
// and shows the rows again once the plug-in's call is over.
#pragma once

#include <string>

#include "core/HostSession.h"
#include "core/LiveResults.h"
#include "win32/ListView.h"
#include "win32/ToolWindow.h"

namespace hostwin32 {

class TResultsWindow final : public TToolWindow {
public:
  // Hidden until Show; owned by Owner.
  TResultsWindow(HWND Owner, hostcore::THostSession &Session, int Width = 900, int Height = 380);

  void Show();
  // Shows the rows again, now (after a change the plug-in was not asked to repaint for: an
  // export, a closed image, the ROI list).
  void Refill();
  // What the grid shows in row Row (from the top) and the column titled Title.
  std::string CellText(size_t Row, const std::string &Title) const {
    return Grid_.CellText(Row, Title);
  }
  TListView &Grid() { return Grid_; }

protected:
  LRESULT HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) override;
  void Layout(int Width, int Height) override;

private:

  hostcore::THostSession &Session_;
  hostcore::TLiveResults Live_;
  TListView Grid_;
  HWND Note_ = nullptr;
};

}  // namespace hostwin32
