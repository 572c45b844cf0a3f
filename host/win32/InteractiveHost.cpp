#include "win32/InteractiveHost.h"

#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/HostEvents.h"
#include "core/PanelGrid.h"
#include "core/RawImageFile.h"
#include "core/RoiReport.h"
#include "core/ScreenPlacement.h"
#include "core/TextFile.h"
#include "win32/HostCommands.h"
#include "win32/PluginWindows.h"
#include "win32/Utf8.h"

namespace hostwin32 {
namespace {

constexpr int32_t kPanStep = 16;
constexpr int32_t kLevelStep = 10;
constexpr int32_t kWidthStep = 20;
constexpr double kRotateStep = 15;

const char kHelpText[] =
    "TamrivelHost: CT images in panels with the Tamrivel ROI plug-in open on them.\n"
    "\n"
    "ROIs\n"
    "  The settings window beside the viewer picks the tool (ellipse, freehand),\n"
    "  takes typed geometry, deletes ROIs and opens the paste window.\n"
    "  A run starts with the ellipse tool on, so a single click makes a small ROI.\n"
    "  Tools are one-shot: after each ROI no tool is on; pick one for the next ROI.\n"
    "  Ellipse: press and drag; a circle grows from the press point. Its handles\n"
    "    (shown on the selected ROI) make it an ellipse, resize and turn it.\n"
    "  Freehand: strokes (press, drag, release) and clicks add to the outline;\n"
    "    a double-click closes it.\n"
    "  With no tool on, a click on a ROI's outline selects it (Shift adds more,\n"
    "    in any image); drag the body of a selected ROI to move it.\n"
    "  At most four ROIs per image: a fifth replaces the oldest.\n"
    "  \"ﾘｾｯﾄ\" (reset) removes every ROI on every image;\n"
    "    Delete removes the selected ones.\n"
    "  Each ROI's label shows its letter and position (image pixels from the image\n"
    "  centre, x right, y up), mean (MN), SD, pixel count (#P) and area in mm2 (AR).\n"
    "  A ROI replaced, reset or deleted is named in the status line below the\n"
    "  panels; its last row stays in the results table, marked removed, until the\n"
    "  results are exported.\n"
    "\n"
    "On the pictures\n"
    "  left button          the plug-in: draw, select, drag, resize, rotate\n"
    "  double-click         closes a freehand ROI\n"
    "  right button drag    pan the picture\n"
    "  Ctrl + left drag     window level (left-right) and width (up-down)\n"
    "  wheel                zoom\n"
    "  click the caption    select the image for pasting\n"
    "\n"
    "Keys (every key also goes to the plug-in: Delete deletes the selected ROIs)\n"
    "  + -                  zoom in, out          0        fit to the panel\n"
    "  arrows               pan                   R L      turn by 90 degrees\n"
    "  ] [                  rotate by 15 degrees  M        mirror\n"
    "  PgUp PgDn            level up, down        Home End narrower, wider\n"
    "  F5 F6 F7 F8 F9       soft tissue, lung, bone, brain, the image's own window\n"
    "  1 2 3                one, 2 x 2, 3 x 3 panels\n"
    "  Tab                  next panel            . ,      next, previous slice\n"
    "  Space                select the image for pasting\n"
    "  C, Shift+C           ROI outlines in image or display pixels\n"
    "  Ctrl+O, Ctrl+W       open, close the analysis run\n"
    "  Ctrl+F4              close the image of the panel (asks first when its\n"
    "                       results are not exported)\n"
    "\n"
    "Results (menu File and ROIs)\n"
    "  F2                   results table: every ROI of every image, with min and max,\n"
    "                       and the removed ROIs' last rows\n"
    "  F3                   ROI list: select, delete and compare ROIs across images\n"
    "  Ctrl+E               export the results as CSV\n"
    "  Ctrl+C               copy the results (tab-separated, for a spreadsheet)\n"
    "  Ctrl+J               export every ROI outline in image pixels as JSON\n"
    "  Ctrl+Shift+O         open images: converted .hu16 files, or DICOM files and\n"
    "                       folders when started by scripts/run.sh\n"
    "  Leaving with results not yet exported asks first, counting removed ROIs.\n"
    "\n"
    "While a ROI is being drawn the host's zoom, pan, turn, layout, slice and closing\n"
    "of images are disabled, as the plug-in asks.\n";

constexpr int kHelpWidth = 700;
constexpr int kHelpHeight = 860;
constexpr int kResultsWidth = 860;
constexpr int kResultsHeight = 380;

int32_t LayoutFor(int32_t Images) {
  if (Images <= 1) return 1;
  if (Images <= 4) return 4;
  return 9;
}

int32_t LayoutOfCommand(int Id) {
  if (Id == kCmdLayout1) return 1;
  if (Id == kCmdLayout4) return 4;
  return 9;
}

void ReportError(const std::string &Text) {
  MessageBoxW(nullptr, Utf8ToWide(Text).c_str(), L"TamrivelHost", MB_OK | MB_ICONERROR);
}


hostcore::TScreenRect ScreenRectOf(const RECT &Rect) {
  return hostcore::TScreenRect{Rect.left, Rect.top, Rect.right, Rect.bottom};
}

// The work area of the monitor that shows most of Wnd: the screen without the task bar.
hostcore::TScreenRect WorkAreaOf(HWND Wnd) {
  MONITORINFO Info = {};
  Info.cbSize = sizeof(Info);
  if (GetMonitorInfoW(MonitorFromWindow(Wnd, MONITOR_DEFAULTTONEAREST), &Info)) {
    return ScreenRectOf(Info.rcWork);
  }
  RECT Work = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &Work, 0);
  return ScreenRectOf(Work);
}

bool IsConvertedFile(const std::string &Path) {
  return Path.size() >= 5 && _stricmp(Path.c_str() + Path.size() - 5, ".hu16") == 0;
}

// The file chosen in a save dialog, or empty when cancelled.
std::string AskSavePath(HWND Owner, const wchar_t *Filter, const wchar_t *Extension,
                        const wchar_t *Suggested) {
  wchar_t Name[MAX_PATH] = {};
  lstrcpynW(Name, Suggested, MAX_PATH);
  OPENFILENAMEW Dialog = {};
  Dialog.lStructSize = sizeof(Dialog);
  Dialog.hwndOwner = Owner;
  Dialog.lpstrFilter = Filter;
  Dialog.lpstrFile = Name;
  Dialog.nMaxFile = MAX_PATH;
  Dialog.lpstrDefExt = Extension;
  Dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
  if (!GetSaveFileNameW(&Dialog)) return std::string();
  return WideToUtf8(Name);
}

}  // namespace

TInteractiveHost::TInteractiveHost(TWin32Platform &Platform)
    : Platform_(Platform), Session_(Platform), Ops_(Session_) {
  // A viewer keeps no message log: it would only grow.
  Session_.Messages().SetRecording(false);
  Session_.SetWatchingRemovals(true);
}

int TInteractiveHost::Run(const std::vector<std::string> &ImageFiles) {
  for (const std::string &Path : ImageFiles) {
    hostcore::TRawImage Raw;
    std::string Error;
    if (!hostcore::ReadRawImage(Path, Raw, Error)) {
      ReportError(Error);
      return 2;
    }
    Session_.AddRawImage(Raw);
  }
  Session_.AddPhantom();
  for (int32_t ImgNo = 0; ImgNo < Session_.ImageCount(); ++ImgNo) {
    OwnWindows_.push_back(Session_.Image(ImgNo).Window());
  }
  Ops_.SetLayout(LayoutFor(Session_.ImageCount()));
  for (int32_t Panel = 0; Panel < Session_.Display().PanelCount(); ++Panel) Ops_.Fit(Panel);
  // From the first layout on, the panels fill the window the user sizes; it grows only when
  // they would not fit.
  Platform_.SetFillWindow(true);
  Coords_ = std::make_unique<TTextWindow>(Platform_.AppWindow());
  Results_ = std::make_unique<TTextWindow>(Platform_.AppWindow(), kResultsWidth, kResultsHeight);
  Help_ = std::make_unique<TTextWindow>(Platform_.AppWindow(), kHelpWidth, kHelpHeight);
  RoiList_ = std::make_unique<TRoiListWindow>(Platform_.AppWindow(), Session_,
                                              [this] { RefreshToolWindows(); });
  Platform_.SetInput(this);
  Platform_.ShowMainWindow();
  Platform_.MainWindow().SetStatus("F1: help");
  SetActivePanel(0);
  OpenRun();
  MSG Msg;
  while (GetMessageW(&Msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&Msg);
    DispatchMessageW(&Msg);
    // The plug-in also runs on the messages of its own windows (its reset and delete
    // buttons, a paste); the viewer looks at its lists after each of them.
    if (Session_.NoteRoiChanges(RemovalHintOfMessage(Session_.Startup().FormWnd, Msg.hwnd))) {
      RefreshToolWindows();
    }
  }
  Platform_.SetInput(nullptr);
  return 0;
}

void TInteractiveHost::PlaceSettingsWindow() {
  RECT Frame;
  if (!GetWindowRect(Platform_.AppWindow(), &Frame)) return;
  const hostcore::TScreenRect Place =
      hostcore::SettingsWindowPlace(ScreenRectOf(Frame), WorkAreaOf(Platform_.AppWindow()));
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

void TInteractiveHost::CloseRun() {
  if (!Session_.RunOpen()) return;
  Session_.Close(false);
  // UM_ANACLOSED is posted; the loop delivers it and the title follows.
  UpdateMenuAndTitle();
}

void TInteractiveHost::UpdateMenuAndTitle() {
  TMainWindow &Main = Platform_.MainWindow();
  const bool Open = Session_.RunOpen();
  const bool Enabled = Session_.HostOpsEnabled();
  Main.EnableCommand(kCmdOpenRun, !Open);
  Main.EnableCommand(kCmdCloseRun, Open);
  int Count = 0;
  const TMenu *Menus = HostMenus(Count);
  for (int Menu = 0; Menu < Count; ++Menu) {
    for (int Item = 0; Item < Menus[Menu].Count; ++Item) {
      const int Id = Menus[Menu].Items[Item].Id;
      if (IsLockedCommand(Id)) Main.EnableCommand(Id, Enabled);
    }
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
    ResizePending_ = false;
    FillWindow(LayoutFor(Session_.Display().PanelCount()));
  }
}

void TInteractiveHost::Resized(int Width, int Height) {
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
  SetActivePanel(std::min(ActivePanel_, Session_.Display().PanelCount() - 1));
  KeepPluginWindowsOnTop(Session_.Startup().FormWnd);
}

void TInteractiveHost::SetActivePanel(int32_t Panel) {
  if (Panel < 0 || Panel >= Session_.Display().PanelCount()) return;
  ActivePanel_ = Panel;
  Platform_.SetActivePanel(Panel);
}

int32_t TInteractiveHost::ActiveImage() {
  return Session_.Display().PanelImage(ActivePanel_);
}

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

void TInteractiveHost::MouseMove(int32_t Panel, uint8_t Shift, int X, int Y) {
  if (Drag_ == TDrag::None) {
    Session_.MouseMove(Panel, Shift, X, Y);
    return;
  }
  const int DX = X - DragX_;
  const int DY = Y - DragY_;
  DragX_ = X;
  DragY_ = Y;
  if (Drag_ == TDrag::Pan) {
    Ops_.Pan(DragPanel_, DX, DY);
    return;
  }
  const int32_t ImgNo = Session_.Display().PanelImage(DragPanel_);
  if (ImgNo < 0) return;
  const hostcore::TWindowLevel Window = Session_.Image(ImgNo).Window();
  Ops_.SetWindow(DragPanel_, Window.Level + 2 * DX, Window.Width + 4 * DY);
}

void TInteractiveHost::MouseUp(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) {
  const TDrag Was = Drag_;
  Drag_ = TDrag::None;
  if (Was == TDrag::Window) return;
  Session_.MouseUp(Panel, Button, Shift, X, Y);
  KeepPluginWindowsOnTop(Session_.Startup().FormWnd);
  RefreshToolWindows();
}

void TInteractiveHost::DoubleClick(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) {
  Session_.DblClick();
  MouseDown(Panel, Button, Shift, X, Y);
}

void TInteractiveHost::StripClicked(int32_t Panel) {
  SetActivePanel(Panel);
  Ops_.ToggleSelected(Session_.Display().PanelImage(Panel));
}

void TInteractiveHost::KeyDown(uint16_t Key, uint8_t Shift) {
  Session_.KeyDown(Key, static_cast<uint8_t>(Shift & kShiftBit));
  const bool Ctrl = (Shift & kCtrlBit) != 0;
  const bool Shifted = (Shift & kShiftBit) != 0;
  const int Times = Shifted ? 5 : 1;
  if (Ctrl) {
    if (Key == 'O') Command(Shifted ? kCmdOpenFiles : kCmdOpenRun);
    if (Key == 'W') Command(kCmdCloseRun);
    if (Key == VK_F4) Command(kCmdCloseImage);
    if (Key == 'E') Command(kCmdExportCsv);
    if (Key == 'C') Command(kCmdCopyResults);
    if (Key == 'J') Command(kCmdExportCoords);
    return;
  }
  switch (Key) {
    case VK_ADD:
    case VK_OEM_PLUS:
      Command(kCmdZoomIn);
      break;
    case VK_SUBTRACT:
    case VK_OEM_MINUS:
      Command(kCmdZoomOut);
      break;
    case '0':
    case VK_NUMPAD0:
      Command(kCmdFit);
      break;
    case 'R':
      Command(kCmdTurnRight);
      break;
    case 'L':
      Command(kCmdTurnLeft);
      break;
    case VK_OEM_6:  // ]
      Command(kCmdRotatePlus);
      break;
    case VK_OEM_4:  // [
      Command(kCmdRotateMinus);
      break;
    case 'M':
      Command(kCmdMirror);
      break;
    case VK_LEFT:
      Ops_.Pan(ActivePanel_, -kPanStep * Times, 0);
      break;
    case VK_RIGHT:
      Ops_.Pan(ActivePanel_, kPanStep * Times, 0);
      break;
    case VK_UP:
      Ops_.Pan(ActivePanel_, 0, -kPanStep * Times);
      break;
    case VK_DOWN:
      Ops_.Pan(ActivePanel_, 0, kPanStep * Times);
      break;
    case VK_PRIOR:
      ShiftWindow(kLevelStep * Times, 0);
      break;
    case VK_NEXT:
      ShiftWindow(-kLevelStep * Times, 0);
      break;
    case VK_END:
      ShiftWindow(0, kWidthStep * Times);
      break;
    case VK_HOME:
      ShiftWindow(0, -kWidthStep * Times);
      break;
    case VK_F5:
      Command(kCmdPresetSoft);
      break;
    case VK_F6:
      Command(kCmdPresetLung);
      break;
    case VK_F7:
      Command(kCmdPresetBone);
      break;
    case VK_F8:
      Command(kCmdPresetBrain);
      break;
    case VK_F9:
      Command(kCmdPresetImage);
      break;
    case '1':
      Command(kCmdLayout1);
      break;
    case '2':
      Command(kCmdLayout4);
      break;
    case '3':
      Command(kCmdLayout9);
      break;
    case VK_TAB:
      Command(kCmdNextPanel);
      break;
    case VK_SPACE:
      Command(kCmdToggleSelected);
      break;
    case 'C':
      ShowCoords(Shifted);
      break;
    case VK_F1:
      Command(kCmdHelp);
      break;
    case VK_F2:
      Command(kCmdResultsTable);
      break;
    case VK_F3:
      Command(kCmdRoiList);
      break;
    case VK_OEM_PERIOD:
      Ops_.StepImage(ActivePanel_, 1);
      break;
    case VK_OEM_COMMA:
      Ops_.StepImage(ActivePanel_, -1);
      break;
    default:
      break;
  }
  // Delete and the plug-in's other keys change ROIs too.
  RefreshToolWindows();
}

void TInteractiveHost::Wheel(int Delta) {
  TWheelEvent Event = hostcore::MakeWheelEvent();
  Session_.Wheel(Event);
  // Byte 33 comes back 0 when the plug-in leaves the wheel to the host.
  if (Event.PassOn != 0 || Delta == 0) return;
  Ops_.Zoom(ActivePanel_, Delta > 0 ? hostcore::kZoomStep : 1 / hostcore::kZoomStep);
}

void TInteractiveHost::ShiftWindow(int32_t LevelStep, int32_t WidthStep) {
  const int32_t ImgNo = ActiveImage();
  if (ImgNo < 0) return;
  const hostcore::TWindowLevel Window = Session_.Image(ImgNo).Window();
  Ops_.SetWindow(ActivePanel_, Window.Level + LevelStep, Window.Width + WidthStep);
}

void TInteractiveHost::ApplyPreset(int32_t Level, int32_t Width) {
  Ops_.SetWindow(ActivePanel_, Level, Width);
}

void TInteractiveHost::ShowCoords(bool InDisplay) {
  const int32_t ImgNo = ActiveImage();
  if (ImgNo < 0 || Coords_ == nullptr) return;
  CoordsInDisplay_ = InDisplay;
  const std::string Title = std::string("ROI coordinates - ") +
                            (InDisplay ? "display pixels" : "image pixels");
  if (!Coords_->Shown()) PlaceToolWindow(*Coords_, 2);
  Coords_->Show(Title, hostcore::FormatRoiCoords(Session_, ImgNo, InDisplay));
}

void TInteractiveHost::ShowHelp() {
  if (Help_ == nullptr) return;
  if (!Help_->Shown()) PlaceToolWindow(*Help_, 0);
  Help_->Show("TamrivelHost - help", kHelpText);
}

void TInteractiveHost::ShowResults() {
  if (Results_ == nullptr) return;
  if (!Results_->Shown()) PlaceToolWindow(*Results_, 0);
  Results_->Show("Results - every ROI of every image",
                 hostcore::FormatReportText(Session_, hostcore::CollectResults(Session_)));
}

void TInteractiveHost::ShowRoiList() {
  if (RoiList_ == nullptr) return;
  if (!RoiList_->Shown()) PlaceToolWindow(*RoiList_, 1);
  RoiList_->Show();
}

void TInteractiveHost::RefreshToolWindows() {
  KeepPluginWindowsOnTop(Session_.Startup().FormWnd);
  if (Results_ != nullptr && Results_->Shown()) {
    Results_->Update(
        hostcore::FormatReportText(Session_, hostcore::CollectResults(Session_)));
  }
  if (RoiList_ != nullptr && RoiList_->Shown()) RoiList_->Refill();
  const int32_t ImgNo = ActiveImage();
  if (Coords_ != nullptr && Coords_->Shown() && ImgNo >= 0) {
    Coords_->Update(hostcore::FormatRoiCoords(Session_, ImgNo, CoordsInDisplay_));
  }
}

void TInteractiveHost::PlaceToolWindow(const TWin32Window &Window, int Order) {
  RECT Main;
  HWND Wnd = Window.Handle();
  if (Wnd == nullptr || !GetWindowRect(Platform_.AppWindow(), &Main)) return;
  // The plug-in keeps its settings window above every other window: the viewer's windows go
  // where it covers none of them.
  hostcore::TScreenRect Settings;
  const hostcore::TScreenRect *Avoid = nullptr;
  RECT Form;
  HWND FormWnd = Session_.Startup().FormWnd;
  if (FormWnd != nullptr && IsWindow(FormWnd) && IsWindowVisible(FormWnd) &&
      GetWindowRect(FormWnd, &Form)) {
    Settings = ScreenRectOf(Form);
    Avoid = &Settings;
  }
  // The wide ones (help, results) below the viewer; the others right of it, below the
  // settings window, which sits at the viewer's right edge.
  const int Step = (Order - 1) * 3 * hostcore::kWindowGap;
  int Left = Main.left;
  int Top = Main.bottom + hostcore::kWindowGap;
  if (Order > 0) {
    Left = Main.right + hostcore::kWindowGap + Step;
    Top = (Avoid != nullptr ? Settings.Bottom + hostcore::kWindowGap : Main.top) + Step;
  }
  // At the size it was made with each time it opens, whatever room it had the last time.
  const hostcore::TScreenRect Wanted{Left, Top, Left + Window.MadeWidth(),
                                     Top + Window.MadeHeight()};
  // Inside the work area, however the viewer is placed or sized, and no larger than it.
  const hostcore::TScreenRect Place =
      hostcore::ViewerWindowPlace(Wanted, WorkAreaOf(Platform_.AppWindow()), Avoid);
  SetWindowPos(Wnd, HWND_TOP, Place.Left, Place.Top, Place.Width(), Place.Height(),
               SWP_NOACTIVATE);
}

bool TInteractiveHost::ExportCsv() {
  const std::string Path =
      AskSavePath(Platform_.AppWindow(), L"CSV files (*.csv)\0*.csv\0All files\0*.*\0", L"csv",
                  L"results.csv");
  if (Path.empty()) return false;
  const std::string Csv = hostcore::FormatReportCsv(Session_, hostcore::CollectResults(Session_));
  if (!hostcore::WriteTextFile(Path, Csv)) {
    ReportError("cannot write " + Path);
    return false;
  }
  ExportedCsv_ = hostcore::ResultsExported(Session_);
  RefreshToolWindows();
  return true;
}

bool TInteractiveHost::CopyResults() {
  const std::vector<hostcore::TRoiReportRow> Rows = hostcore::CollectResults(Session_);
  if (!Platform_.CopyText(hostcore::FormatReportCsv(Session_, Rows, '\t'))) {
    ReportError("cannot put the results on the clipboard");
    return false;
  }
  ExportedCsv_ = hostcore::ResultsExported(Session_);
  RefreshToolWindows();
  return true;
}

bool TInteractiveHost::ExportCoords() {
  const std::string Path =
      AskSavePath(Platform_.AppWindow(), L"JSON files (*.json)\0*.json\0All files\0*.*\0",
                  L"json", L"roi-outlines.json");
  if (Path.empty()) return false;
  if (!hostcore::WriteTextFile(Path, hostcore::RoiCoordsJson(Session_).Dump() + "\n")) {
    ReportError("cannot write " + Path);
    return false;
  }
  return true;
}

bool TInteractiveHost::AddImageFile(const std::string &Path, std::string &Problems) {
  hostcore::TRawImage Raw;
  std::string Error;
  if (!hostcore::ReadRawImage(Path, Raw, Error)) {
    Problems += Error + "\n";
    return false;
  }
  Session_.AddRawImage(Raw);
  OwnWindows_.push_back(Session_.Image(Session_.ImageCount() - 1).Window());
  return true;
}

void TInteractiveHost::AddImages(const std::vector<std::string> &Paths) {
  if (!Session_.HostOpsEnabled()) {
    ReportError("Finish the ROI being drawn before opening images.");
    return;
  }
  std::vector<std::string> Converted;
  std::vector<std::string> Dicom;
  for (const std::string &Path : Paths) (IsConvertedFile(Path) ? Converted : Dicom).push_back(Path);
  std::string Problems;
  if (!Dicom.empty()) {
    std::vector<std::string> Written;
    std::string Notes;
    if (!Platform_.ConvertDicom(Dicom, Written, Notes)) {
      Problems += Notes.empty() ? std::string(hostcore::kNoConverterNote) + "\n" : Notes;
    } else {
      Problems += Notes;
      Converted.insert(Converted.end(), Written.begin(), Written.end());
    }
  }
  const int32_t Before = Session_.ImageCount();
  for (const std::string &Path : Converted) AddImageFile(Path, Problems);
  if (Session_.ImageCount() > Before) {
    FillWindow(LayoutFor(Session_.ImageCount()));
    for (int32_t Panel = 0; Panel < Session_.Display().PanelCount(); ++Panel) {
      if (Session_.Display().PanelImage(Panel) >= Before) Ops_.Fit(Panel);
    }
    // The settings window looks at the image list anew.
    if (Session_.RunOpen()) Session_.Start();
    SetForegroundWindow(Platform_.AppWindow());
    SetFocus(Platform_.AppWindow());
  }
  if (Session_.ImageCount() == Before && Problems.empty()) Problems = "No image was found.\n";
  if (!Problems.empty()) {
    MessageBoxW(Platform_.AppWindow(), Utf8ToWide(Problems).c_str(), L"TamrivelHost - open",
                MB_OK | (Session_.ImageCount() > Before ? MB_ICONINFORMATION : MB_ICONWARNING));
  }
  RefreshToolWindows();
}

void TInteractiveHost::OpenFiles() {
  std::vector<wchar_t> Names(32768, L'\0');
  OPENFILENAMEW Dialog = {};
  Dialog.lStructSize = sizeof(Dialog);
  Dialog.hwndOwner = Platform_.AppWindow();
  Dialog.lpstrFilter = L"Images (*.hu16, *.dcm)\0*.hu16;*.dcm\0All files\0*.*\0";
  Dialog.lpstrFile = Names.data();
  Dialog.nMaxFile = static_cast<DWORD>(Names.size());
  Dialog.Flags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR;
  if (!GetOpenFileNameW(&Dialog)) return;
  // One name: the path. Several: the folder, then each name, each ending in a zero.
  std::vector<std::string> Parts;
  for (const wchar_t *Part = Names.data(); *Part != 0; Part += wcslen(Part) + 1) {
    Parts.push_back(WideToUtf8(Part));
  }
  std::vector<std::string> Paths;
  if (Parts.size() == 1) {
    Paths = Parts;
  } else {
    for (size_t Index = 1; Index < Parts.size(); ++Index) Paths.push_back(Parts[0] + "\\" + Parts[Index]);
  }
  AddImages(Paths);
}

void TInteractiveHost::OpenFolder() {
  BROWSEINFOW Browse = {};
  Browse.hwndOwner = Platform_.AppWindow();
  Browse.lpszTitle = L"A folder of DICOM images (with its subfolders) or of converted .hu16 files";
  Browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  PIDLIST_ABSOLUTE Chosen = SHBrowseForFolderW(&Browse);
  if (Chosen == nullptr) return;
  wchar_t Folder[MAX_PATH] = {};
  const bool Got = SHGetPathFromIDListW(Chosen, Folder) != FALSE;
  CoTaskMemFree(Chosen);
  if (!Got) return;
  // Converted files in name order; otherwise the converter orders the slices by position.
  std::vector<std::string> Converted;
  std::error_code Error;
  for (const auto &Entry : std::filesystem::directory_iterator(Folder, Error)) {
    const std::string Path = WideToUtf8(Entry.path().wstring());
    if (Entry.is_regular_file(Error) && IsConvertedFile(Path)) Converted.push_back(Path);
  }
  std::sort(Converted.begin(), Converted.end());
  AddImages(Converted.empty() ? std::vector<std::string>{WideToUtf8(Folder)} : Converted);
}

void TInteractiveHost::Command(int Id) {
  const int32_t Panel = ActivePanel_;
  switch (Id) {
    case kCmdOpenRun:
      OpenRun();
      break;
    case kCmdCloseRun:
      CloseRun();
      break;
    case kCmdExit:
      CloseRequested();
      break;
    case kCmdLayout1:
    case kCmdLayout4:
    case kCmdLayout9:
      FillWindow(LayoutOfCommand(Id));
      break;
    case kCmdNextPanel:
      SetActivePanel((ActivePanel_ + 1) % std::max(Session_.Display().PanelCount(), 1));
      break;
    case kCmdCloseImage:
      CloseActiveImage();
      break;
    case kCmdZoomIn:
      Ops_.Zoom(Panel, hostcore::kZoomStep);
      break;
    case kCmdZoomOut:
      Ops_.Zoom(Panel, 1 / hostcore::kZoomStep);
      break;
    case kCmdFit:
      Ops_.Fit(Panel);
      break;
    case kCmdTurnRight:
      Ops_.Turn(Panel, 1);
      break;
    case kCmdTurnLeft:
      Ops_.Turn(Panel, -1);
      break;
    case kCmdRotatePlus:
      Ops_.Rotate(Panel, kRotateStep);
      break;
    case kCmdRotateMinus:
      Ops_.Rotate(Panel, -kRotateStep);
      break;
    case kCmdMirror:
      Ops_.Mirror(Panel);
      break;
    case kCmdPanLeft:
      Ops_.Pan(Panel, -kPanStep, 0);
      break;
    case kCmdPanRight:
      Ops_.Pan(Panel, kPanStep, 0);
      break;
    case kCmdPanUp:
      Ops_.Pan(Panel, 0, -kPanStep);
      break;
    case kCmdPanDown:
      Ops_.Pan(Panel, 0, kPanStep);
      break;
    case kCmdLevelUp:
      ShiftWindow(kLevelStep, 0);
      break;
    case kCmdLevelDown:
      ShiftWindow(-kLevelStep, 0);
      break;
    case kCmdWidthUp:
      ShiftWindow(0, kWidthStep);
      break;
    case kCmdWidthDown:
      ShiftWindow(0, -kWidthStep);
      break;
    case kCmdPresetSoft:
      ApplyPreset(40, 400);
      break;
    case kCmdPresetLung:
      ApplyPreset(-600, 1500);
      break;
    case kCmdPresetBone:
      ApplyPreset(400, 1800);
      break;
    case kCmdPresetBrain:
      ApplyPreset(40, 80);
      break;
    case kCmdPresetImage: {
      const int32_t ImgNo = ActiveImage();
      if (ImgNo < 0 || ImgNo >= static_cast<int32_t>(OwnWindows_.size())) break;
      const hostcore::TWindowLevel &Own = OwnWindows_[static_cast<size_t>(ImgNo)];
      ApplyPreset(Own.Level, Own.Width);
      break;
    }
    case kCmdToggleSelected:
      Ops_.ToggleSelected(ActiveImage());
      break;
    case kCmdCoordsImage:
      ShowCoords(false);
      break;
    case kCmdCoordsDisplay:
      ShowCoords(true);
      break;
    case kCmdHelp:
      ShowHelp();
      break;
    case kCmdResultsTable:
      ShowResults();
      break;
    case kCmdRoiList:
      ShowRoiList();
      break;
    case kCmdExportCsv:
      ExportCsv();
      break;
    case kCmdCopyResults:
      CopyResults();
      break;
    case kCmdExportCoords:
      ExportCoords();
      break;
    case kCmdOpenFiles:
      OpenFiles();
      break;
    case kCmdOpenFolder:
      OpenFolder();
      break;
    default:
      break;
  }
  RefreshToolWindows();
}

void TInteractiveHost::CloseActiveImage() {
  const int32_t ImgNo = ActiveImage();
  if (ImgNo < 0) return;
  // While a ROI is drawn the close is refused anyway: nothing to ask.
  if (Session_.HostOpsEnabled() &&
      !MayLoseResults(hostcore::CloseImagePrompt(Session_, ImgNo, ExportedCsv_))) {
    return;
  }
  if (Ops_.CloseImage(ImgNo) != hostcore::THostOpResult::Done) return;
  OwnWindows_.erase(OwnWindows_.begin() + ImgNo);
  SetActivePanel(std::min(ActivePanel_, Session_.Display().PanelCount() - 1));
}

bool TInteractiveHost::MayLoseResults(const std::string &Question) {
  if (Question.empty()) return true;
  const int Answer = MessageBoxW(Platform_.AppWindow(), Utf8ToWide(Question).c_str(),
                                 L"TamrivelHost", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON1);
  if (Answer == IDCANCEL) return false;
  return Answer != IDYES || ExportCsv();
}

void TInteractiveHost::CloseRequested() {
  if (!MayLoseResults(hostcore::LeavePrompt(Session_, ExportedCsv_))) return;
  if (Session_.RunOpen()) Session_.Close(false);
  PostQuitMessage(0);
}

}  // namespace hostwin32
