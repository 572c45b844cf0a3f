/*
 * Runs the interactive viewer: it loads the images, opens the analysis run and pumps messages
 * until the user leaves. Input arrives through the handlers that SetInput(this) connects; they
 * pass it to the session, and so to the plug-in, or turn it into operations of Ops_ on the active
 * panel. Keys and menu entries both end in a row of the command table, whose Run calls back into
 * this class. Since nearly any input can change ROIs, most paths finish in RefreshToolWindows.
 * OwnWindows_ runs parallel to the session's image list and has to grow and shrink with it.
 */
#include "win32/InteractiveHost.h"

#include <algorithm>

#include "core/HostEvents.h"
#include "core/ImageMemory.h"
#include "core/PanelGrid.h"
#include "core/PointerReadout.h"
#include "core/RawImageFile.h"
#include "core/RoiReport.h"
#include "win32/ErrorBox.h"
#include "win32/HostCommandTable.h"
#include "win32/HostHelp.h"
#include "win32/PluginWindows.h"
#include "win32/Utf8.h"
#include "win32/WindowPlacement.h"

namespace hostwin32 {
namespace {

// Rounds up to a layout of 1, 4 or 9 panels: 0 gives 1, 3 gives 4, and 12 gives 9, so some series
// then have no panel at first. It is also given a panel count, and 1, 4 and 9 map to themselves.
int32_t LayoutFor(int32_t Images) {
  if (Images <= 1) return 1;
  if (Images <= 4) return 4;
  return 9;
}

}  // namespace

TInteractiveHost::TInteractiveHost(TWin32Platform &Platform)
    : Platform_(Platform),
      Session_(Platform),
      Ops_(Session_),
      Import_(Platform, Session_),
      Export_(Platform, Session_) {
  // A viewer keeps no message log: it would only grow.
  Session_.Messages().SetRecording(false);
  Session_.SetWatchingRemovals(true);
}

// Returns 2 when a file can't be read, before any window is shown, and 0 after the message loop
// has ended.
int TInteractiveHost::Run(const std::vector<std::string> &ImageFiles) {
  // Counts the images opened and, because the loop stops at the first that doesn't fit, is also
  // the index of that one in ImageFiles.
  size_t Opened = 0;
  for (const std::string &Path : ImageFiles) {
    hostcore::TRawImage Raw;
    std::string Error;
    if (!hostcore::ReadRawImage(Path, Raw, Error)) {
      ShowViewerError(Error);
      return 2;
    }
    // The images that fit are opened; the viewer says which did not once it shows.
    if (!hostcore::ImageFitsBudget(Session_, Raw.Width, Raw.Height,
                                   hostcore::kImageMemoryBudget)) {
      // Skipping to a smaller later image instead would break the use of Opened as an index in the
      // message below.
      break;
    }
    Session_.AddRawImage(Raw);
    ++Opened;
  }
  Session_.AddPhantom();
  for (int32_t ImgNo = 0; ImgNo < Session_.ImageCount(); ++ImgNo) {
    // Keeps each image's window level and width as loaded, before the user or the plug-in changes
    // them; ApplyOwnWindow goes back to these.
    OwnWindows_.push_back(Session_.Image(ImgNo).Window());
  }
  // One panel for each series, showing its first slice.
  Session_.SetPanelSlots({});
  Ops_.SetLayout(LayoutFor(Session_.Series().SeriesCount()));
  for (int32_t Panel = 0; Panel < Session_.Display().PanelCount(); ++Panel) Ops_.Fit(Panel);
  // From the first layout on, the panels fill the window the user sizes; it grows only when
  // they would not fit.
  Platform_.SetFillWindow(true);
  Coords_ = std::make_unique<TTextWindow>(Platform_.AppWindow());
  Results_ = std::make_unique<TResultsWindow>(Platform_.AppWindow(), Session_, kResultsWidth,
                                              kResultsHeight);
  Help_ = std::make_unique<TTextWindow>(Platform_.AppWindow(), kHelpWidth, kHelpHeight);
  RoiList_ = std::make_unique<TRoiListWindow>(Platform_.AppWindow(), Session_,
                                              [this] { RefreshToolWindows(); });
  SeriesList_ = std::make_unique<TSeriesListWindow>(
      Platform_.AppWindow(), Session_, [this](int32_t Series) { ShowChosenSeries(Series); });
  // Comes after the tool windows are made, so that the handlers find them from the first input on.
  Platform_.SetInput(this);
  Platform_.ShowMainWindow();
  Platform_.MainWindow().SetStatus("F1: help");
  SetActivePanel(0);
  if (Opened < ImageFiles.size()) {
    ShowViewerError(std::to_string(ImageFiles.size() - Opened) + " of the " +
                    std::to_string(ImageFiles.size()) +
                    " images were not opened: the others fill the viewer's memory. The first "
                    "not opened is " + ImageFiles[Opened] + ".");
  }
  // Comes after ShowMainWindow, since the settings window is placed by the main window's position.
  OpenRun();
  MSG Msg;
  // GetMessageW gives 0 for WM_QUIT and -1 for an error; comparing with > 0 ends the loop on both.
  while (GetMessageW(&Msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&Msg);
    DispatchMessageW(&Msg);
    // The plug-in also runs on the messages of its own windows (its reset and delete
    // buttons, a paste); the viewer looks at its lists after each of them.
    if (Session_.NoteRoiChanges(RemovalHintOfMessage(Session_.Startup().FormWnd, Msg.hwnd))) {
      RefreshToolWindows();
    }
  }
  // Disconnects the handlers, so that input arriving after the loop no longer reaches this object.
  Platform_.SetInput(nullptr);
  return 0;
}

// Has to run before Session_.Open, which brings up the settings window. When no place is found,
// the position stays as it was.
void TInteractiveHost::PlaceSettingsWindow() {
  hostcore::TScreenRect Place;
  if (!SettingsWindowPlace(Platform_.AppWindow(), Place)) return;
  Session_.Display().SetFormPosition(Place.Left, Place.Top);
}

void TInteractiveHost::OpenRun() {
  if (Session_.RunOpen()) return;
  PlaceSettingsWindow();
  Session_.Open();
  Session_.Start();
  UpdateMenuAndTitle();
  // The settings window the run opened takes the keyboard; the viewer's keys belong to the
  // viewer, so it gets it back.
  SetForegroundWindow(Platform_.AppWindow());
  SetFocus(Platform_.AppWindow());
}

// Asks nothing about unexported results, unlike CloseRequested.
void TInteractiveHost::CloseRun() {
  if (!Session_.RunOpen()) return;
  Session_.Close(false);
  // UM_ANACLOSED is posted; the loop delivers it and the title follows.
  UpdateMenuAndTitle();
}

// Two separate states meet here: whether a run is open decides the Open and Close entries, and
// whether the plug-in allows the host's operations decides the locked ones.
void TInteractiveHost::UpdateMenuAndTitle() {
  TMainWindow &Main = Platform_.MainWindow();
  const bool Open = Session_.RunOpen();
  const bool Enabled = Session_.HostOpsEnabled();
  Main.EnableCommand(kCmdOpenRun, !Open);
  Main.EnableCommand(kCmdCloseRun, Open);
  int Count = 0;
  const THostCommandEntry *Commands = HostCommandTable(Count);
  for (int Index = 0; Index < Count; ++Index) {
    const THostCommandEntry &Entry = Commands[Index];
    // Only menu entries are greyed here. A locked command without menu text has nothing to grey,
    // and KeyDown does not look at Locked.
    if (Entry.Locked && Entry.MenuText != nullptr) Main.EnableCommand(Entry.Id, Enabled);
  }
  std::string Title = "TamrivelHost - ";
  Title += Open ? "analysis run open" : "no analysis run (Analysis > Open)";
  if (!Enabled) Title += " - drawing a ROI: zoom, pan, layout and closing images are disabled";
  Main.SetTitle(Title);
}

void TInteractiveHost::HostStateChanged() {
  UpdateMenuAndTitle();
  // A resize while a ROI was drawn waited until the host's operations were back.
  if (ResizePending_ && Session_.HostOpsEnabled()) {
    // Cleared before the layout changes, so that a further call during FillWindow would not start
    // it again.
    ResizePending_ = false;
    FillWindow(LayoutFor(Session_.Display().PanelCount()));
  }
}

void TInteractiveHost::Resized(int Width, int Height) {
  // There are no panels before Run sets the first layout, and a minimized window reports a size of
  // zero.
  if (Session_.Display().PanelCount() == 0 || Width <= 0 || Height <= 0) return;
  const int32_t Count = LayoutFor(Session_.Display().PanelCount());
  const int32_t Image = Session_.Display().PanelImage(0);
  const hostcore::TCellSize Cell = hostcore::FillingCell(Count, Width, Height);
  // The window grown to fit the panels reports a size they already fill.
  if (Image >= 0 && Session_.Image(Image).DisplayWidth() == Cell.Width &&
      Session_.Image(Image).DisplayHeight() == Cell.Height) {
    return;
  }
  if (!Session_.HostOpsEnabled()) {
    // Only the fact is kept, not the size: FillWindow asks for the client size when it runs, so
    // several resizes during one drawing end in a single layout for the last size.
    ResizePending_ = true;
    return;
  }
  FillWindow(Count);
}

void TInteractiveHost::FillWindow(int32_t PanelCount) {
  int Width = 0;
  int Height = 0;
  Platform_.ClientSize(Width, Height);
  const hostcore::TCellSize Cell = hostcore::FillingCell(PanelCount, Width, Height);
  if (Ops_.SetLayout(PanelCount, Cell.Width, Cell.Height) != hostcore::THostOpResult::Done) {
    return;
  }
  // A smaller layout may have lost the active panel: panel 5 becomes panel 3 when four panels
  // remain.
  SetActivePanel(std::min(ActivePanel_, Session_.Display().PanelCount() - 1));
  KeepPluginWindowsOnTop(Session_.Startup().FormWnd);
}

// Ignores a panel outside the layout, so callers may pass -1, as the clamping in FillWindow does
// when there are no panels.
void TInteractiveHost::SetActivePanel(int32_t Panel) {
  if (Panel < 0 || Panel >= Session_.Display().PanelCount()) return;
  ActivePanel_ = Panel;
  Platform_.SetActivePanel(Panel);
}

// Negative when the active panel shows no image; callers check this before using it as an index.
int32_t TInteractiveHost::ActiveImage() {
  return Session_.Display().PanelImage(ActivePanel_);
}

// Starts a drag or hands the press to the plug-in. DragPanel_ stays the panel of the press, so a
// pan or window drag keeps acting on it even when the pointer crosses into another.
void TInteractiveHost::MouseDown(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) {
  KeepPluginWindowsOnTop(Session_.Startup().FormWnd);
  SetActivePanel(Panel);
  // Ctrl with the left button is the host's window level drag; the plug-in never sees it.
  if (Button == kButtonLeft && (Shift & kCtrlBit) != 0) {
    Drag_ = TDrag::Window;
  } else {
    // The right button reaches the plug-in too, which leaves it to the host.
    Session_.MouseDown(Panel, Button, Shift, X, Y);
    if (Button == kButtonRight) Drag_ = TDrag::Pan;
  }
  DragPanel_ = Panel;
  DragX_ = X;
  DragY_ = Y;
}

// While a drag is on, the plug-in gets no moves, and the pointer readout stays as it was.
void TInteractiveHost::MouseMove(int32_t Panel, uint8_t Shift, int X, int Y) {
  if (Drag_ == TDrag::None) {
    Session_.MouseMove(Panel, Shift, X, Y);
    Platform_.MainWindow().SetReadout(hostcore::PanelPointerText(Session_, Panel, X, Y));
    return;
  }
  const int DX = X - DragX_;
  const int DY = Y - DragY_;
  // The start point moves along, so each event applies only the distance since the last one.
  DragX_ = X;
  DragY_ = Y;
  if (Drag_ == TDrag::Pan) {
    Ops_.Pan(DragPanel_, DX, DY);
    return;
  }
  const int32_t ImgNo = Session_.Display().PanelImage(DragPanel_);
  if (ImgNo < 0) return;
  const hostcore::TWindowLevel Window = Session_.Image(ImgNo).Window();
  // Client Y grows downwards, so dragging down widens the window. From level 40 and width 400,
  // moving 10 right and 5 up gives level 60 and width 380.
  Ops_.SetWindow(DragPanel_, Window.Level + 2 * DX, Window.Width + 4 * DY);
}

void TInteractiveHost::MouseUp(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) {
  const TDrag Was = Drag_;
  // Releasing any button ends the drag, whichever one began it.
  Drag_ = TDrag::None;
  // The plug-in never got the press of this drag, so it must not get the release either.
  if (Was == TDrag::Window) return;
  Session_.MouseUp(Panel, Button, Shift, X, Y);
  KeepPluginWindowsOnTop(Session_.Startup().FormWnd);
  RefreshToolWindows();
}

// Windows sends the double-click message in place of the second press, so the press is passed on
// here, after the double-click itself.
void TInteractiveHost::DoubleClick(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) {
  Session_.DblClick();
  MouseDown(Panel, Button, Shift, X, Y);
}

void TInteractiveHost::PointerLeft(int32_t Panel) {
  (void)Panel;
  Platform_.MainWindow().SetReadout(std::string());
}

// Activates the panel first, then switches its image's selection for pasting.
void TInteractiveHost::StripClicked(int32_t Panel) {
  SetActivePanel(Panel);
  Ops_.ToggleSelected(Session_.Display().PanelImage(Panel));
}

// The plug-in is told of Shift only, while the command lookup sees Ctrl as well. Both get the key:
// a key the plug-in uses still runs its command if the table has one.
void TInteractiveHost::KeyDown(uint16_t Key, uint8_t Shift) {
  Session_.KeyDown(Key, static_cast<uint8_t>(Shift & kShiftBit));
  const THostCommandEntry *Entry = FindKeyCommand(Key, Shift);
  if (Entry != nullptr) Entry->Run(*this);
  // Delete and the plug-in's other keys change ROIs too.
  RefreshToolWindows();
}

void TInteractiveHost::Wheel(int Delta, uint8_t Shift) {
  TWheelEvent Event = hostcore::MakeWheelEvent();
  // The plug-in sees the wheel first and answers in Event, which is read right after this call.
  Session_.Wheel(Event);
  // Byte 33 comes back 0 when the plug-in leaves the wheel to the host.
  if (Event.PassOn != 0 || Delta == 0) return;
  // With Ctrl the wheel pages through the series: towards the user is the next slice.
  if ((Shift & kCtrlBit) != 0) {
    Ops_.StepImage(ActivePanel_, Delta < 0 ? 1 : -1);
    return;
  }
  // One step for each event, whatever the size of Delta: 120 and 240 zoom alike. Zooming out uses
  // the reciprocal, so one step in and one out cancel.
  Ops_.Zoom(ActivePanel_, Delta > 0 ? hostcore::kZoomStep : 1 / hostcore::kZoomStep);
}

// The steps are added to the window now in force, while ApplyPreset sets absolute values.
void TInteractiveHost::ShiftWindow(int32_t LevelStep, int32_t WidthStep) {
  const int32_t ImgNo = ActiveImage();
  if (ImgNo < 0) return;
  const hostcore::TWindowLevel Window = Session_.Image(ImgNo).Window();
  Ops_.SetWindow(ActivePanel_, Window.Level + LevelStep, Window.Width + WidthStep);
}

void TInteractiveHost::ApplyPreset(int32_t Level, int32_t Width) {
  Ops_.SetWindow(ActivePanel_, Level, Width);
}

void TInteractiveHost::ApplyOwnWindow() {
  const int32_t ImgNo = ActiveImage();
  if (ImgNo < 0 || ImgNo >= static_cast<int32_t>(OwnWindows_.size())) return;
  const hostcore::TWindowLevel &Own = OwnWindows_[static_cast<size_t>(ImgNo)];
  ApplyPreset(Own.Level, Own.Width);
}

void TInteractiveHost::NextPanel() {
  // Wraps around: after panel 3 of four comes (3 + 1) % 4 = 0. The max keeps the division from
  // being by zero without panels; SetActivePanel then ignores the result.
  SetActivePanel((ActivePanel_ + 1) % std::max(Session_.Display().PanelCount(), 1));
}

void TInteractiveHost::ShowCoords(bool InDisplay) {
  const int32_t ImgNo = ActiveImage();
  if (ImgNo < 0 || Coords_ == nullptr) return;
  // Remembered so that RefreshToolWindows updates the text in the unit last chosen.
  CoordsInDisplay_ = InDisplay;
  const std::string Title = std::string("ROI coordinates - ") +
                            (InDisplay ? "display pixels" : "image pixels");
  // Placed only when it is hidden, so a window the user has moved stays where it is. The other
  // tool windows do the same.
  if (!Coords_->Shown()) PlaceToolWindow(*Coords_, 2);
  Coords_->Show(Title, hostcore::FormatRoiCoords(Session_, ImgNo, InDisplay));
}

void TInteractiveHost::ShowHelp() {
  if (Help_ == nullptr) return;
  if (!Help_->Shown()) PlaceToolWindow(*Help_, 0);
  Help_->Show("TamrivelHost - help", HostHelpText());
}

void TInteractiveHost::ShowResults() {
  if (Results_ == nullptr) return;
  if (!Results_->Shown()) PlaceToolWindow(*Results_, 0);
  Results_->Show();
}

void TInteractiveHost::ShowRoiList() {
  if (RoiList_ == nullptr) return;
  if (!RoiList_->Shown()) PlaceToolWindow(*RoiList_, 1);
  RoiList_->Show();
}

void TInteractiveHost::ShowSeriesList() {
  if (SeriesList_ == nullptr) return;
  if (!SeriesList_->Shown()) PlaceToolWindow(*SeriesList_, 3);
  SeriesList_->Show();
}

// Called by the series list window, which has the keyboard after the choice; the viewer takes it
// back so that its keys work again.
void TInteractiveHost::ShowChosenSeries(int32_t Series) {
  Ops_.ShowSeries(ActivePanel_, Series);
  RefreshToolWindows();
  SetForegroundWindow(Platform_.AppWindow());
  SetFocus(Platform_.AppWindow());
}

// Runs after nearly every input, so it refills only windows that are shown. With no image in the
// active panel, the coordinates window keeps its last text.
void TInteractiveHost::RefreshToolWindows() {
  KeepPluginWindowsOnTop(Session_.Startup().FormWnd);
  if (Results_ != nullptr && Results_->Shown()) Results_->Refill();
  if (RoiList_ != nullptr && RoiList_->Shown()) RoiList_->Refill();
  if (SeriesList_ != nullptr && SeriesList_->Shown()) SeriesList_->Refill();
  const int32_t ImgNo = ActiveImage();
  if (Coords_ != nullptr && Coords_->Shown() && ImgNo >= 0) {
    Coords_->Update(hostcore::FormatRoiCoords(Session_, ImgNo, CoordsInDisplay_));
  }
}

void TInteractiveHost::PlaceToolWindow(const TWin32Window &Window, int Order) {
  // The qualified name is needed: inside the class, plain PlaceToolWindow finds this member, which
  // hides the namespace's function.
  hostwin32::PlaceToolWindow(Platform_.AppWindow(), Session_.Startup().FormWnd, Window, Order);
}

// False means nothing was exported, and MayLoseResults relies on that to stop a close.
bool TInteractiveHost::ExportCsv() {
  if (!Export_.ExportCsv()) return false;
  RefreshToolWindows();
  return true;
}

bool TInteractiveHost::CopyResults() {
  if (!Export_.CopyResults()) return false;
  RefreshToolWindows();
  return true;
}

bool TInteractiveHost::ExportCoords() { return Export_.ExportCoords(); }

void TInteractiveHost::OpenFiles() {
  const std::vector<std::string> Paths = Import_.AskFiles();
  if (!Paths.empty()) AddImages(Paths);
}

void TInteractiveHost::OpenFolder() {
  const std::vector<std::string> Paths = Import_.AskFolder();
  if (!Paths.empty()) AddImages(Paths);
}

// Refuses while a ROI is being drawn; otherwise imports, shows the first new series and reports
// problems last, so that the box appears over the new images.
void TInteractiveHost::AddImages(const std::vector<std::string> &Paths) {
  if (!Session_.HostOpsEnabled()) {
    ShowViewerError("Finish the ROI being drawn before opening images.");
    return;
  }
  // New images go behind the last one, so this is also the number of the first new image, if there
  // is one.
  const int32_t Before = Session_.ImageCount();
  const TImportResult Result = Import_.AddImages(Paths);
  for (int32_t ImgNo = Before; ImgNo < Session_.ImageCount(); ++ImgNo) {
    OwnWindows_.push_back(Session_.Image(ImgNo).Window());
  }
  if (Result.Added > 0) {
    // The layout stays; the active panel shows the first slice of the first new series.
    Ops_.ShowSeries(ActivePanel_, Session_.Series().Place(Before).Series);
    // The settings window looks at the image list anew.
    if (Session_.RunOpen()) Session_.Start();
    SetForegroundWindow(Platform_.AppWindow());
    SetFocus(Platform_.AppWindow());
  }
  Import_.Report(Result);
  RefreshToolWindows();
}

// An id that is not in the table runs nothing.
void TInteractiveHost::Command(int Id) {
  const THostCommandEntry *Entry = FindCommand(Id);
  if (Entry != nullptr) Entry->Run(*this);
  RefreshToolWindows();
}

// Asks about results first, then closes, and touches the viewer's own state only once the close is
// done.
void TInteractiveHost::CloseActiveImage() {
  const int32_t ImgNo = ActiveImage();
  if (ImgNo < 0) return;
  // While a ROI is drawn the close is refused anyway: nothing to ask.
  if (Session_.HostOpsEnabled() &&
      !MayLoseResults(hostcore::CloseImagePrompt(Session_, ImgNo, Export_.Exported()))) {
    return;
  }
  if (Ops_.CloseImage(ImgNo) != hostcore::THostOpResult::Done) return;
  // Keeps OwnWindows_ in step with the renumbered images: when image 1 of four closes, images 2
  // and 3 become 1 and 2, and so do their entries.
  OwnWindows_.erase(OwnWindows_.begin() + ImgNo);
  SetActivePanel(std::min(ActivePanel_, Session_.Display().PanelCount() - 1));
}

// True means go on. An empty question needs no answer; No goes on without exporting; Yes goes on
// only if the export succeeds, so a cancelled save also stops the close; Cancel stops it.
bool TInteractiveHost::MayLoseResults(const std::string &Question) {
  if (Question.empty()) return true;
  const int Answer = MessageBoxW(Platform_.AppWindow(), Utf8ToWide(Question).c_str(),
                                 L"TamrivelHost", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON1);
  if (Answer == IDCANCEL) return false;
  return Answer != IDYES || ExportCsv();
}

void TInteractiveHost::CloseRequested() {
  if (!MayLoseResults(hostcore::LeavePrompt(Session_, Export_.Exported()))) return;
  if (Session_.RunOpen()) Session_.Close(false);
  // WM_QUIT comes only once the posted messages are used up, so what Close has posted is still
  // delivered before Run's loop ends.
  PostQuitMessage(0);
}

}  // namespace hostwin32
