#include "win32/InteractiveHost.h"

#include <algorithm>

#include "core/HostEvents.h"
#include "core/RawImageFile.h"
#include "core/RoiReport.h"
#include "win32/HostCommands.h"
#include "win32/Utf8.h"

namespace hostwin32 {
namespace {

constexpr int32_t kPanStep = 16;
constexpr int32_t kLevelStep = 10;
constexpr int32_t kWidthStep = 20;
constexpr double kRotateStep = 15;
constexpr int kSettingsGap = 8;

const char kHelpText[] =
    "On the pictures\n"
    "  left or middle button: the plug-in (draw, select, drag, resize, rotate)\n"
    "  double-click: closes a freehand ROI\n"
    "  right button drag: pan the picture\n"
    "  Ctrl + left button drag: window level (left-right) and width (up-down)\n"
    "  wheel: zoom\n"
    "  click on the caption below a picture: select the image for pasting\n"
    "\n"
    "Keys (all keys also go to the plug-in: Delete deletes the selected ROIs)\n"
    "  + -  zoom     0  fit     arrows  pan     R L  turn by 90 degrees\n"
    "  ] [  rotate by 15 degrees     M  mirror\n"
    "  PgUp PgDn  level     Home End  width     F5..F9  window presets\n"
    "  1 2 3  one, 2 x 2, 3 x 3 panels     Tab  next panel\n"
    "  Space  select the image for pasting     C / Shift+C  ROI coordinates\n"
    "  Ctrl+O / Ctrl+W  open / close the analysis run     Ctrl+F4  close the image\n"
    "\n"
    "While a ROI is being drawn the host's zoom, pan, turn, layout and closing of images\n"
    "are disabled, as the plug-in asks.";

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

}  // namespace

TInteractiveHost::TInteractiveHost(TWin32Platform &Platform)
    : Platform_(Platform), Session_(Platform), Ops_(Session_) {
  // A viewer keeps no message log: it would only grow.
  Session_.Messages().SetRecording(false);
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
  Coords_ = std::make_unique<TTextWindow>(Platform_.AppWindow());
  Platform_.SetInput(this);
  Platform_.ShowMainWindow();
  SetActivePanel(0);
  OpenRun();
  MSG Msg;
  while (GetMessageW(&Msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&Msg);
    DispatchMessageW(&Msg);
  }
  Platform_.SetInput(nullptr);
  return 0;
}

void TInteractiveHost::PlaceSettingsWindow() {
  RECT Frame;
  if (!GetWindowRect(Platform_.AppWindow(), &Frame)) return;
  Session_.Display().SetFormPosition(Frame.right + kSettingsGap, Frame.top);
}

void TInteractiveHost::OpenRun() {
  if (Session_.RunOpen()) return;
  PlaceSettingsWindow();
  Session_.Open();
  Session_.Start();
  UpdateMenuAndTitle();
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

void TInteractiveHost::HostStateChanged() { UpdateMenuAndTitle(); }

void TInteractiveHost::SetActivePanel(int32_t Panel) {
  if (Panel < 0 || Panel >= Session_.Display().PanelCount()) return;
  ActivePanel_ = Panel;
  Platform_.SetActivePanel(Panel);
}

int32_t TInteractiveHost::ActiveImage() {
  return Session_.Display().PanelImage(ActivePanel_);
}

void TInteractiveHost::MouseDown(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) {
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
    if (Key == 'O') Command(kCmdOpenRun);
    if (Key == 'W') Command(kCmdCloseRun);
    if (Key == VK_F4) Command(kCmdCloseImage);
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
    default:
      break;
  }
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
  const std::string Title = std::string("ROI coordinates - ") +
                            (InDisplay ? "display pixels" : "image pixels");
  Coords_->Show(Title, hostcore::FormatRoiCoords(Session_, ImgNo, InDisplay));
}

void TInteractiveHost::ShowHelp() {
  MessageBoxW(Platform_.AppWindow(), Utf8ToWide(kHelpText).c_str(), L"TamrivelHost",
              MB_OK | MB_ICONINFORMATION);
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
      if (Ops_.SetLayout(LayoutOfCommand(Id)) == hostcore::THostOpResult::Done) {
        SetActivePanel(std::min(ActivePanel_, Session_.Display().PanelCount() - 1));
      }
      break;
    case kCmdNextPanel:
      SetActivePanel((ActivePanel_ + 1) % std::max(Session_.Display().PanelCount(), 1));
      break;
    case kCmdCloseImage: {
      const int32_t ImgNo = ActiveImage();
      if (ImgNo < 0) break;
      if (Ops_.CloseImage(ImgNo) == hostcore::THostOpResult::Done) {
        OwnWindows_.erase(OwnWindows_.begin() + ImgNo);
        SetActivePanel(std::min(ActivePanel_, Session_.Display().PanelCount() - 1));
      }
      break;
    }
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
    default:
      break;
  }
}

void TInteractiveHost::CloseRequested() {
  if (Session_.RunOpen()) Session_.Close(false);
  PostQuitMessage(0);
}

}  // namespace hostwin32
