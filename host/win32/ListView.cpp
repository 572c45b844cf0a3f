/*
 * Shows a grid of text cells in a report-style list view, sorts and selects its rows, and copies
 * them to the clipboard. A grid row and a shown row are different numbers: the grid keeps its own
 * order, and a separate list of row indices says which grid row stands at each position on screen.
 * New data or a sort reads the selection as grid rows, rebuilds that list, refills the control and
 * then selects the same grid rows again. The control must have been created before a grid is
 * shown; until then showing one does nothing. The parent window passes on its notifications, which
 * start sorting, copying and select-all.
 */
#include "win32/ListView.h"

#include <commctrl.h>

#include <algorithm>

#include "win32/Utf8.h"

namespace hostwin32 {
namespace {

// The list view's class is registered once per process, before the first is made.
void LoadListViewClass() {
  static const bool Loaded = [] {
    INITCOMMONCONTROLSEX Init = {};
    Init.dwSize = sizeof(Init);
    Init.dwICC = ICC_LISTVIEW_CLASSES;
    return InitCommonControlsEx(&Init) != FALSE;
  }();
  (void)Loaded;
}

// True only when the clipboard has taken the text; on each failure path after the allocation the
// block is freed here.
bool PutOnClipboard(HWND Owner, const std::string &Text) {
  std::string Lines;
  for (char C : Text) {
    // Clipboard text ends its lines with CR LF, so "a\nb" goes out as "a\r\nb".
    if (C == '\n') Lines += '\r';
    Lines += C;
  }
  const std::wstring Wide = Utf8ToWide(Lines);
  // The clipboard needs a moveable block. The extra element is the terminating null: three UTF-16
  // units take (3 + 1) * 2 = 8 bytes.
  HGLOBAL Memory = GlobalAlloc(GMEM_MOVEABLE, (Wide.size() + 1) * sizeof(wchar_t));
  if (Memory == nullptr) return false;
  auto *Target = static_cast<wchar_t *>(GlobalLock(Memory));
  std::copy(Wide.c_str(), Wide.c_str() + Wide.size() + 1, Target);
  GlobalUnlock(Memory);
  if (!OpenClipboard(Owner)) {
    GlobalFree(Memory);
    return false;
  }
  EmptyClipboard();
  const bool Set = SetClipboardData(CF_UNICODETEXT, Memory) != nullptr;
  CloseClipboard();
  // After a successful SetClipboardData the system owns the block, and freeing it here would pull
  // it from under the clipboard.
  if (!Set) GlobalFree(Memory);
  return Set;
}

}  // namespace

bool TListView::Create(HWND Parent, int Id, bool MultiSelect) {
  LoadListViewClass();
  // LVS_SHOWSELALWAYS keeps the selection visible while another window has the focus. The 10 by 10
  // size below only lasts until Place is called.
  const DWORD Style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS |
                      (MultiSelect ? 0 : LVS_SINGLESEL);
  Wnd_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"", Style, 0, 0, 10, 10, Parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id)),
                         GetModuleHandleW(nullptr), nullptr);
  if (Wnd_ == nullptr) return false;
  SendMessageW(Wnd_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
               LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP);
  SendMessageW(Wnd_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
               FALSE);
  return true;
}

TListView::~TListView() {
  if (Wnd_ != nullptr) DestroyWindow(Wnd_);
}

void TListView::Place(int Left, int Top, int Width, int Height) {
  if (Wnd_ != nullptr) MoveWindow(Wnd_, Left, Top, Width, Height, TRUE);
}

void TListView::MakeColumns() {
  // Deleting column 0 moves the others down by one, so repeating it removes them all.
  while (ColumnsMade_ > 0) {
    SendMessageW(Wnd_, LVM_DELETECOLUMN, 0, 0);
    --ColumnsMade_;
  }
  for (size_t Column = 0; Column < Grid_.Columns.size(); ++Column) {
    const hostcore::TGridColumn &Spec = Grid_.Columns[Column];
    std::wstring Title = Utf8ToWide(Spec.Title);
    LVCOLUMNW Item = {};
    Item.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
    Item.fmt = Spec.Numeric ? LVCFMT_RIGHT : LVCFMT_LEFT;
    Item.cx = Spec.Width;
    Item.pszText = &Title[0];
    Item.iSubItem = static_cast<int>(Column);
    SendMessageW(Wnd_, LVM_INSERTCOLUMNW, Column, reinterpret_cast<LPARAM>(&Item));
    ++ColumnsMade_;
  }
}

void TListView::Show(const hostcore::TGrid &Grid) {
  if (Wnd_ == nullptr) return;
  // Must come before Grid_ and Order_ change, because ChosenRows translates screen positions
  // through the Order_ that was used for the last fill.
  const std::vector<size_t> Chosen = ChosenRows();
  // Columns are remade only when their number changes, so widths and positions the user dragged
  // survive a refresh.
  const bool SameColumns =
      Grid.Columns.size() == Grid_.Columns.size() && ColumnsMade_ == Grid.Columns.size();
  Grid_ = Grid;
  if (!SameColumns) MakeColumns();
  Order_ = hostcore::SortedRows(Grid_, SortColumn_, Ascending_);
  Fill();
  Choose(Chosen);
}

void TListView::Fill() {
  // Drawing is off while the rows are replaced, which avoids flicker; the end of the function
  // turns it on again and repaints the whole control.
  SendMessageW(Wnd_, WM_SETREDRAW, FALSE, 0);
  SendMessageW(Wnd_, LVM_DELETEALLITEMS, 0, 0);
  // With Order_ = {2, 0, 1}, item 0 shows grid row 2. Column 0 has to come first, since it inserts
  // the item whose other cells are then set.
  for (size_t Shown = 0; Shown < Order_.size(); ++Shown) {
    const size_t Row = Order_[Shown];
    const std::vector<std::string> &Cells = Grid_.Rows[Row];
    for (size_t Column = 0; Column < Cells.size(); ++Column) {
      std::wstring Text = Utf8ToWide(Cells[Column]);
      LVITEMW Item = {};
      Item.iItem = static_cast<int>(Shown);
      Item.iSubItem = static_cast<int>(Column);
      Item.pszText = &Text[0];
      Item.mask = LVIF_TEXT;
      if (Column == 0) {
        // The grid's row rides in the item, so that a choice survives sorting.
        Item.mask |= LVIF_PARAM;
        Item.lParam = static_cast<LPARAM>(Row);
        SendMessageW(Wnd_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&Item));
      } else {
        SendMessageW(Wnd_, LVM_SETITEMTEXTW, Shown, reinterpret_cast<LPARAM>(&Item));
      }
    }
  }
  SendMessageW(Wnd_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(Wnd_, nullptr, TRUE);
}

std::vector<size_t> TListView::ChosenRows() const {
  std::vector<size_t> Rows;
  if (Wnd_ == nullptr) return Rows;
  // Starting at -1 includes item 0 in the search; each later search begins after the item just
  // found, and a result of -1 ends the loop.
  for (LRESULT Item = SendMessageW(Wnd_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
       Item >= 0; Item = SendMessageW(Wnd_, LVM_GETNEXTITEM, static_cast<WPARAM>(Item),
                                      LVNI_SELECTED)) {
    // The grid row is looked up in Order_, not read from the item's lParam, so Order_ must match
    // what the control shows.
    if (static_cast<size_t>(Item) < Order_.size()) Rows.push_back(Order_[static_cast<size_t>(Item)]);
  }
  return Rows;
}

void TListView::Choose(const std::vector<size_t> &Rows) {
  if (Wnd_ == nullptr) return;
  // Rows not listed are deselected too, so an empty list clears the selection. The state mask
  // leaves the focused item alone.
  for (size_t Shown = 0; Shown < Order_.size(); ++Shown) {
    const bool Wanted = std::find(Rows.begin(), Rows.end(), Order_[Shown]) != Rows.end();
    LVITEMW Item = {};
    Item.stateMask = LVIS_SELECTED;
    Item.state = Wanted ? LVIS_SELECTED : 0;
    SendMessageW(Wnd_, LVM_SETITEMSTATE, Shown, reinterpret_cast<LPARAM>(&Item));
  }
}

void TListView::SortBy(size_t Column) {
  if (Column >= Grid_.Columns.size()) return;
  // Clicking column 3, 3, then 1 sorts ascending, descending, then ascending again.
  Ascending_ = Column == SortColumn_ ? !Ascending_ : true;
  SortColumn_ = Column;
  const std::vector<size_t> Chosen = ChosenRows();
  Order_ = hostcore::SortedRows(Grid_, SortColumn_, Ascending_);
  Fill();
  Choose(Chosen);
}

std::string TListView::ChosenText() const {
  std::vector<size_t> Rows = ChosenRows();
  if (Rows.empty()) Rows = Order_;
  return hostcore::GridText(Grid_, Rows);
}

bool TListView::CopyChosen() const {
  return Wnd_ != nullptr && PutOnClipboard(GetParent(Wnd_), ChosenText());
}

std::string TListView::CellText(size_t Row, const std::string &Title) const {
  if (Wnd_ == nullptr) return std::string();
  for (size_t Column = 0; Column < Grid_.Columns.size(); ++Column) {
    if (Grid_.Columns[Column].Title != Title) continue;
    // Holds 255 characters and the null, so longer cell text comes back cut.
    wchar_t Text[256] = {};
    LVITEMW Item = {};
    Item.iSubItem = static_cast<int>(Column);
    Item.pszText = Text;
    Item.cchTextMax = 256;
    SendMessageW(Wnd_, LVM_GETITEMTEXTW, Row, reinterpret_cast<LPARAM>(&Item));
    return WideToUtf8(Text);
  }
  return std::string();
}

bool TListView::Notify(const NMHDR &Header) {
  if (Header.hwndFrom != Wnd_) return false;
  if (Header.code == LVN_COLUMNCLICK) {
    // iSubItem is the column's index, not its place on screen, so it still matches Grid_ after
    // headers are dragged.
    SortBy(static_cast<size_t>(reinterpret_cast<const NMLISTVIEW &>(Header).iSubItem));
    return true;
  }
  if (Header.code == LVN_KEYDOWN) {
    const auto &Key = reinterpret_cast<const NMLVKEYDOWN &>(Header);
    // GetKeyState is negative while the key is held down.
    if (Key.wVKey == 'C' && GetKeyState(VK_CONTROL) < 0) {
      CopyChosen();
      return true;
    }
    if (Key.wVKey == 'A' && GetKeyState(VK_CONTROL) < 0) {
      std::vector<size_t> All(Grid_.Rows.size());
      for (size_t Row = 0; Row < All.size(); ++Row) All[Row] = Row;
      Choose(All);
      return true;
    }
  }
  return false;
}

}  // namespace hostwin32
