// A grid of the viewer's results in a list view of the common controls (report style): one
// column per value, a click on a column header sorts by it (again: the other way), numbers
// as numbers; Ctrl+C copies the chosen rows, tab-separated with the header, for a
// spreadsheet. What it shows comes from hostcore::TGrid, which also says how to sort.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/ResultsGrid.h"

namespace hostwin32 {

class TListView {
public:
  TListView() = default;
  // Makes the control, a child of Parent; MultiSelect lets the user choose several rows.
  bool Create(HWND Parent, int Id, bool MultiSelect);
  TListView(const TListView &) = delete;
  TListView &operator=(const TListView &) = delete;
  ~TListView();

  HWND Handle() const { return Wnd_; }
  void Place(int Left, int Top, int Width, int Height);
  // Shows Grid in the order of the column last sorted by; the rows chosen stay chosen by
  // their place in the grid.
  void Show(const hostcore::TGrid &Grid);
  // The grid rows the user chose, in the order shown.
  std::vector<size_t> ChosenRows() const;
  void Choose(const std::vector<size_t> &Rows);
  // Sorts as a click on the header of Column does.
  void SortBy(size_t Column);
  // The header and the chosen rows (every row when none is chosen) as Ctrl+C puts them on
  // the clipboard.
  std::string ChosenText() const;
  // Puts ChosenText on the clipboard, as Ctrl+C does.
  bool CopyChosen() const;
  // The text the control shows in its row Row (from the top) and the column titled Title;
  // empty when there is none.
  std::string CellText(size_t Row, const std::string &Title) const;
  // The parent's WM_NOTIFY for this control. True when handled.
  bool Notify(const NMHDR &Header);

private:
  void MakeColumns();
  void Fill();

  HWND Wnd_ = nullptr;
  hostcore::TGrid Grid_;
  size_t ColumnsMade_ = 0;
  std::vector<size_t> Order_;
  size_t SortColumn_ = static_cast<size_t>(-1);
  bool Ascending_ = true;
};

}  // namespace hostwin32
