/*
 * Lists the ROIs in a grid and runs the three button actions on the chosen rows. A click arrives
 * as WM_COMMAND and goes to Act, as Press does directly; Act calls the list object, refills the
 * grid, tells the owner through Changed_ and writes the outcome into the note. Redraw requests
 * take another path: the listener posts one message, and its handler refills the grid after the
 * plug-in's call has ended.
 */
#include "win32/RoiListWindow.h"

#include <algorithm>

#include "core/ResultsGrid.h"
#include "win32/Utf8.h"

namespace hostwin32 {
namespace {

constexpr int kWidth = 620;
constexpr int kHeight = 360;
constexpr int kButtonWidth = 186;
constexpr int kButtonHeight = 26;
// Room for the compare text's five lines, with a scroll bar for anything longer.
constexpr int kNoteHeight = 96;
constexpr UINT kRoisStale = WM_APP + 2;
constexpr int kGridId = 99;
constexpr int kGap = 6;
constexpr int kFirstButtonId = 100;
const char *const kButtonCaptions[] = {"Select the chosen", "Delete the chosen",
                                       "Compare the two chosen"};
constexpr char kHint[] =
    "Choose ROIs with the mouse (Ctrl or Shift for several, in any images),\n"
    "then press a button. \"selected\" marks the ROIs selected in the viewer.\n"
    "Click a column to sort; Ctrl+C copies the chosen rows.";

}  // namespace

TRoiListWindow::TRoiListWindow(HWND Owner, hostcore::THostSession &Session,
                               std::function<void()> Changed)
    : Session_(Session), List_(Session), Changed_(std::move(Changed)) {
  // On failure no listener is added and the control handles stay null, which the other methods
  // test for.
  if (!CreateTool(L"TamrivelHostRoiList", kWidth, kHeight, Owner, L"ROI list")) return;
  Font_ = CreateFixedFont(DEFAULT_CHARSET);
  Grid_.Create(Handle(), kGridId, true);
  // The plug-in's redraw request comes inside its call: the list is read after it.
  Listener_ = Session_.AddRedrawListener([this] {
    // Many redraw requests can come before the message is handled; the flag lets one refill serve
    // them all. It is set only when the post succeeded, since otherwise no Refill would come to
    // clear it and the list would stop following.
    if (RefillPosted_ || Handle() == nullptr) return;
    RefillPosted_ = PostMessageW(Handle(), kRoisStale, 0, 0) != FALSE;
  });
  for (int Index = 0; Index < 3; ++Index) {
    Buttons_[Index] = CreateWindowExW(
        0, L"BUTTON", Utf8ToWide(kButtonCaptions[Index]).c_str(),
        WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, kButtonWidth, kButtonHeight, Handle(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstButtonId + Index)), ProgramInstance(),
        nullptr);
  }
  Note_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", EditText(kHint).c_str(),
                          WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                              ES_READONLY | ES_AUTOHSCROLL | ES_AUTOVSCROLL,
                          0, 0, 10, 10, Handle(), nullptr, ProgramInstance(), nullptr);
  // The buttons in the dialog font, which their captions are sized for.
  for (HWND Button : Buttons_) UseFont(Button, GetStockObject(DEFAULT_GUI_FONT));
  UseFont(Note_, Font_);
  LayoutClient();
}

TRoiListWindow::~TRoiListWindow() {
  // The listener captures this, so it has to go before the object does.
  Session_.RemoveRedrawListener(Listener_);
  // The controls go before their font.
  if (Note_ != nullptr) DestroyWindow(Note_);
  if (Font_ != nullptr) DeleteObject(Font_);
}

void TRoiListWindow::Layout(int Width, int Height) {
  // The four gaps lie above the grid, above and below the buttons, and under the note. A client
  // height of 360 gives 360 - 26 - 96 - 24 = 214 for the grid, the buttons at 226 and the note
  // from 258 to 354.
  const int ListHeight = std::max(Height - kButtonHeight - kNoteHeight - 4 * kGap, 20);
  Grid_.Place(kGap, kGap, Width - 2 * kGap, ListHeight);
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

std::vector<int32_t> TRoiListWindow::ChosenLines() const {
  std::vector<int32_t> Lines;
  // Row numbers serve directly as entry numbers of List_, so they must count the rows as Refill
  // passed them to the grid, whatever column it is sorted by.
  for (size_t Row : Grid_.ChosenRows()) {
    Lines.push_back(static_cast<int32_t>(Row));
  }
  return Lines;
}

void TRoiListWindow::Choose(const std::vector<int32_t> &Lines) {
  std::vector<size_t> Rows;
  for (int32_t Line : Lines) {
    // A negative line would turn into a huge row number in the cast, so it is dropped.
    if (Line >= 0) Rows.push_back(static_cast<size_t>(Line));
  }
  Grid_.Choose(Rows);
}

void TRoiListWindow::Refill() {
  // Cleared before the reading, so that a redraw request arriving from here on can post again.
  RefillPosted_ = false;
  List_.Refresh();
  Grid_.Show(hostcore::RoiListGrid(Session_, List_.Entries()));
}

std::string TRoiListWindow::Press(int Button) { return Act(Button); }

std::string TRoiListWindow::Act(int Button) {
  const std::vector<int32_t> Chosen = ChosenLines();
  std::string Note;
  // Comparing changes no ROI, so this branch skips the refill and the Changed_ call.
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
    // Done whatever the result was, so the grid shows the real state even after a refusal.
    Refill();
    if (Button == 1) Choose({});
    // May be empty; a window made only for a picture passes nullptr.
    if (Changed_) Changed_();
  }
  if (Note_ != nullptr) SetWindowTextW(Note_, EditText(Note).c_str());
  return Note;
}

LRESULT TRoiListWindow::HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
  if (GridMessage(Grid_, Msg, LParam)) return 0;
  switch (Msg) {
    case kRoisStale:
      Refill();
      return 0;
    case WM_COMMAND: {
      const int Id = LOWORD(WParam);
      // Ids 100 to 102 become buttons 0 to 2, the numbers Act expects.
      if (HIWORD(WParam) == BN_CLICKED && Id >= kFirstButtonId && Id < kFirstButtonId + 3) {
        Act(Id - kFirstButtonId);
      }
      return 0;
    }
    default:
      return TToolWindow::HandleMessage(Msg, WParam, LParam);
  }
}

}  // namespace hostwin32
