/*
 * Carries out the host's platform calls with Win32: panel windows inside a main window, message
 * windows, cursor, clipboard and screen pictures. ShowPanels builds the panel windows anew each
 * time, so input, cursor and active panel are kept in members and given to the new windows; the
 * setters update both the member and the present windows. The views are kept too, so that a
 * screenshot can be composed when nothing can be captured from the screen. Many calls are only
 * handed on to helpers.
 */
#include "win32/Win32Platform.h"

#include <algorithm>
#include <cstring>
#include <cstdio>

#include "core/BmpFile.h"
#include "core/HostCursor.h"
#include "core/PanelGrid.h"
#include "core/RoiReport.h"
#include "win32/DibBitmap.h"
#include "win32/DicomConverter.h"
#include "win32/GdiPolygonMask.h"
#include "win32/PluginEdits.h"
#include "win32/PluginWindows.h"
#include "win32/ResultsWindow.h"
#include "win32/RoiListWindow.h"
#include "win32/TextWindow.h"
#include "win32/Utf8.h"
#include "win32/WindowPlacement.h"

namespace hostwin32 {
namespace {

// Keeps the main window usable when the panels are small or there are none.
constexpr int kMinClientSize = 256;

// The screen's pixels under Rect, or an empty picture when they cannot be read.
BOOL CALLBACK PaintNow(HWND Wnd, LPARAM) {
  // RDW_UPDATENOW paints before the call returns, so a capture that follows finds the new content.
  RedrawWindow(Wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  // TRUE lets the enumeration go on to the next window.
  return TRUE;
}

hostcore::TRgbPicture CaptureScreen(const RECT &Rect) {
  hostcore::TRgbPicture Picture;
  const int Width = Rect.right - Rect.left;
  const int Height = Rect.bottom - Rect.top;
  if (Width <= 0 || Height <= 0) return Picture;
  HDC Screen = GetDC(nullptr);
  if (Screen == nullptr) return Picture;
  HDC Memory = CreateCompatibleDC(Screen);
  BITMAPINFO Info = {};
  Info.bmiHeader.biSize = sizeof(Info.bmiHeader);
  Info.bmiHeader.biWidth = Width;
  // A negative height makes the bitmap top-down, so that the first pixel is the top left one, as
  // the copy loop below needs.
  Info.bmiHeader.biHeight = -Height;
  Info.bmiHeader.biPlanes = 1;
  // With 32 bits a pixel the rows need no padding, so the bits can be read as one array of Width *
  // Height values.
  Info.bmiHeader.biBitCount = 32;
  Info.bmiHeader.biCompression = BI_RGB;
  void *Bits = nullptr;
  HBITMAP Section = CreateDIBSection(Screen, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
  if (Memory != nullptr && Section != nullptr && Bits != nullptr) {
    HGDIOBJ Previous = SelectObject(Memory, Section);
    // CAPTUREBLT also takes in layered windows lying over the area.
    if (BitBlt(Memory, 0, 0, Width, Height, Screen, Rect.left, Rect.top, SRCCOPY | CAPTUREBLT)) {
      // GDI may batch its drawing; the bits may be read directly only after a flush.
      GdiFlush();
      const auto *Pixels = static_cast<const uint32_t *>(Bits);
      Picture.Width = Width;
      Picture.Height = Height;
      Picture.Pixels.reserve(static_cast<size_t>(Width) * static_cast<size_t>(Height));
      for (size_t Index = 0; Index < static_cast<size_t>(Width) * static_cast<size_t>(Height);
           ++Index) {
        const uint32_t Pixel = Pixels[Index];
        // Each value is laid out as 0x00RRGGBB, so 0x00FF8000 gives red 255, green 128 and blue 0.
        // MakeColorRef gets them separately because a COLORREF has red in the low byte.
        Picture.Pixels.push_back(hostcore::MakeColorRef(static_cast<uint8_t>((Pixel >> 16) & 0xFF),
                                                        static_cast<uint8_t>((Pixel >> 8) & 0xFF),
                                                        static_cast<uint8_t>(Pixel & 0xFF)));
      }
    }
    // A bitmap cannot be deleted while it is selected into a device context, so the previous one
    // goes back first.
    SelectObject(Memory, Previous);
  }
  // Either of the two may have failed alone, so each is tested and freed by itself.
  if (Section != nullptr) DeleteObject(Section);
  if (Memory != nullptr) DeleteDC(Memory);
  ReleaseDC(nullptr, Screen);
  return Picture;
}

// The window as it is on the screen, brought above everything at the bottom left first.
bool SaveWindowPicture(HWND Wnd, const std::string &Path) {
  RECT Frame;
  if (Wnd == nullptr || !GetWindowRect(Wnd, &Frame)) return false;
  // On a screen 1080 high a window 380 high goes to 700; one taller than the screen goes to 0, so
  // that its title stays visible.
  const int Top = std::max(0, static_cast<int>(GetSystemMetrics(SM_CYSCREEN)) -
                                  static_cast<int>(Frame.bottom - Frame.top));
  SetWindowPos(Wnd, HWND_TOPMOST, 0, Top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  RedrawWindow(Wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  GdiFlush();
  // Read again because the first rectangle holds the place before the move.
  if (!GetWindowRect(Wnd, &Frame)) return false;
  const hostcore::TRgbPicture Picture = CaptureScreen(Frame);
  if (Picture.Pixels.empty()) return false;
  return hostcore::WriteBmp(Path, Picture);
}

}  // namespace

bool TWin32Platform::SaveToolWindowPicture(hostcore::THostSession &Session,
                                           hostcore::TToolWindow Which, const std::string &Path) {
  if (!HasWindows()) return false;
  if (Which == hostcore::TToolWindow::Results) {
    // Lives only for the picture: the capture must finish before the return destroys the window.
    TResultsWindow Window(Main_.Handle(), Session, kResultsWidth, kResultsHeight);
    Window.Show();
    return SaveWindowPicture(Window.Handle(), Path);
  }
  TRoiListWindow Window(Main_.Handle(), Session, nullptr);
  Window.Show();
  // Two lines chosen, as a user comparing them would have them.
  Window.Choose({0, 1});
  return SaveWindowPicture(Window.Handle(), Path);
}

// Cursor_ is made from Cursors_, so the class has to declare Cursors_ first.
TWin32Platform::TWin32Platform() : Cursor_(Cursors_.Cursor(hostcore::TCursorShape::Arrow)) {}

TWin32Platform::~TWin32Platform() {
  // The child windows go here, while the main window, a member destroyed after this body, still
  // exists.
  Panels_.clear();
  HostWindows_.clear();
}

TOwned<hostcore::THostDisplayBitmap> TWin32Platform::CreateBitmap(
    int Width, int Height, const hostcore::TCanvasStyle &Style) {
  return TOwned<hostcore::THostDisplayBitmap>(new TDibBitmap(Width, Height, Style));
}

HWND TWin32Platform::CreateHostWindow(hostcore::THostMessageHandler Handler) {
  auto Window = std::make_unique<THostMessageWindow>(std::move(Handler));
  HWND Wnd = Window->Handle();
  // The map owns the window object until DestroyHostWindow erases it. When no window could be
  // made, the object ends here and the caller gets null.
  if (Wnd != nullptr) HostWindows_[Wnd] = std::move(Window);
  return Wnd;
}

void TWin32Platform::DestroyHostWindow(HWND Wnd) { HostWindows_.erase(Wnd); }

size_t TWin32Platform::PumpMessages() {
  size_t Delivered = 0;
  MSG Msg;
  // Takes messages until the queue is empty and never waits; those posted by a handler meanwhile
  // are delivered in the same call. The count leaves out WM_QUIT.
  while (PeekMessageW(&Msg, nullptr, 0, 0, PM_REMOVE)) {
    if (Msg.message == WM_QUIT) {
      // Left for the caller's own loop, which ends on it.
      PostQuitMessage(static_cast<int>(Msg.wParam));
      break;
    }
    TranslateMessage(&Msg);
    DispatchMessageW(&Msg);
    ++Delivered;
  }
  return Delivered;
}

void TWin32Platform::ShowPanels(const std::vector<hostcore::TPanelView> &Panels) {
  // Kept even without windows, because SaveScreenshot can compose its picture from the views
  // alone.
  Views_ = Panels;
  Panels_.clear();
  if (!HasWindows()) return;
  const hostcore::TPanelGrid Grid = hostcore::LayoutPanels(Panels);
  for (const hostcore::TPanelCell &Cell : Grid.Cells) {
    // A cell without a matching view still gets a window, which then knows only its panel number.
    hostcore::TPanelView Shown;
    Shown.Panel = Cell.Panel;
    for (const hostcore::TPanelView &View : Panels) {
      if (View.Panel == Cell.Panel) Shown = View;
    }
    auto Panel = std::make_unique<TPanelWindow>(Main_.Handle(), Shown, Cell.Left, Cell.Top,
                                                Cell.Width, Cell.Height);
    // The window is new, so it needs the state that earlier calls set on the windows it replaces.
    Panel->SetInput(Input_);
    Panel->SetCursorShape(Cursor_);
    Panel->SetActive(Cell.Panel == ActivePanel_);
    Panels_.push_back(std::move(Panel));
  }
  int Width = std::max(Grid.Width, kMinClientSize);
  int Height = std::max(Grid.Height, kMinClientSize);
  int ClientWidth = 0;
  int ClientHeight = 0;
  ClientSize(ClientWidth, ClientHeight);
  // With FillWindow_ the window never shrinks to fit its panels. In a client area of 800 by 600,
  // panels of 600 by 400 leave it alone, and panels of 1000 by 400 widen it to 1000 by 600; a
  // maximized window keeps its size even when they do not fit. Without FillWindow_ the client area
  // takes the size of the grid, at least 256 each way.
  if (FillWindow_ && (IsZoomed(Main_.Handle()) ||
                      (Width <= ClientWidth && Height <= ClientHeight))) {
    Width = ClientWidth;
    Height = ClientHeight;
  } else if (FillWindow_) {
    Width = std::max(Width, ClientWidth);
    Height = std::max(Height, ClientHeight);
  }
  // Skipped when nothing changes, which spares a needless resize.
  if (Width != ClientWidth || Height != ClientHeight) Main_.SetClientSize(Width, Height);
  InvalidateRect(Main_.Handle(), nullptr, TRUE);
}

void TWin32Platform::ClientSize(int &Width, int &Height) const { Main_.PanelArea(Width, Height); }

void TWin32Platform::ShowStatus(const std::string &Line) { Main_.SetStatus(Line); }

// Null for a panel that is not shown; a handle lasts only until the next ShowPanels.
HWND TWin32Platform::PanelHandle(int32_t Panel) const {
  for (const std::unique_ptr<TPanelWindow> &Window : Panels_) {
    if (Window->Panel() == Panel) return Window->Handle();
  }
  return nullptr;
}

void TWin32Platform::PanelPainted(int32_t Panel) {
  for (const std::unique_ptr<TPanelWindow> &Window : Panels_) {
    if (Window->Panel() == Panel) Window->Refresh();
  }
}

void TWin32Platform::SetActivePanel(int32_t Panel) {
  // Remembered even when the panel has no window yet; ShowPanels marks it once it makes one.
  ActivePanel_ = Panel;
  for (const std::unique_ptr<TPanelWindow> &Window : Panels_) {
    Window->SetActive(Window->Panel() == Panel);
  }
}

void TWin32Platform::HostOpsChanged(bool Enabled) {
  (void)Enabled;
  // Passes on only that something changed, not the new value.
  if (Input_ != nullptr) Input_->HostStateChanged();
}

void TWin32Platform::RunStateChanged(bool Open) {
  (void)Open;
  if (Input_ != nullptr) Input_->HostStateChanged();
}

hostcore::TClickResult TWin32Platform::ClickPluginControl(HWND SettingsWindow,
                                                          const hostcore::TControlClick &Click) {
  // The namespace must be written out: the bare name would find this method and call it without
  // end. The same holds for the two methods below.
  return hostwin32::ClickPluginControl(SettingsWindow, Click);
}

hostcore::TClickResult TWin32Platform::TypeInPluginEdit(HWND SettingsWindow, int32_t Tag,
                                                        const std::string &Text) {
  return hostwin32::TypeInPluginEdit(SettingsWindow, Tag, Text);
}

std::string TWin32Platform::DescribePluginControl(HWND SettingsWindow,
                                                  const hostcore::TControlClick &Click) {
  return hostwin32::DescribePluginControl(SettingsWindow, Click);
}

void TWin32Platform::ShowCursor(int32_t Cursor) {
  Cursor_ = Cursors_.Cursor(hostcore::CursorShapeOf(Cursor));
  for (const std::unique_ptr<TPanelWindow> &Window : Panels_) Window->SetCursorShape(Cursor_);
  // Applied at once when the pointer is over a panel; elsewhere at its next move.
  POINT Pointer;
  if (!GetCursorPos(&Pointer)) return;
  // The shape is set only over a panel, so that other windows under the pointer keep their own
  // cursor.
  HWND Under = WindowFromPoint(Pointer);
  for (const std::unique_ptr<TPanelWindow> &Window : Panels_) {
    if (Window->Handle() == Under) SetCursor(Cursor_);
  }
}

bool TWin32Platform::SaveScreenshot(const std::string &Path, bool WholeScreen) {
  hostcore::TRgbPicture Picture;
  if (HasWindows() && IsWindowVisible(Main_.Handle())) {
    // Every window of this thread, the plug-in's included, is painted before the capture:
    // the screen holds only what has been painted.
    EnumThreadWindows(GetCurrentThreadId(), PaintNow, 0);
    GdiFlush();
    // Starts as the primary screen. For WholeScreen the test below stops before GetWindowRect,
    // which leaves it so; otherwise it becomes the main window's frame.
    RECT Rect = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (WholeScreen || GetWindowRect(Main_.Handle(), &Rect)) Picture = CaptureScreen(Rect);
  }
  // Reached without a visible main window or after a failed capture: the picture then shows the
  // panels alone, without frames or plug-in windows.
  if (Picture.Pixels.empty()) Picture = hostcore::ComposePanels(Views_);
  return hostcore::WriteBmp(Path, Picture);
}

bool TWin32Platform::ConvertDicom(const std::vector<std::string> &Paths,
                                  std::vector<std::string> &Written, std::string &Notes) {
  return RunDicomConverter(Paths, Written, Notes);
}

bool TWin32Platform::CopyText(const std::string &Text) {
  HWND Owner = Main_.Handle();
  std::wstring Wide;
  for (wchar_t C : Utf8ToWide(Text)) {
    // Clipboard text ends its lines with "\r\n", while the host uses "\n".
    if (C == L'\n') Wide += L'\r';
    Wide += C;
  }
  // One more character for the closing null, which CF_UNICODETEXT needs: "a\nb" becomes four
  // characters, so five are copied, 10 bytes.
  const size_t Bytes = (Wide.size() + 1) * sizeof(wchar_t);
  // The clipboard requires movable memory. It is filled before the clipboard is opened, so a
  // failure up to there leaves the old contents in place.
  HGLOBAL Memory = GlobalAlloc(GMEM_MOVEABLE, Bytes);
  if (Memory == nullptr) return false;
  void *Locked = GlobalLock(Memory);
  if (Locked == nullptr) {
    GlobalFree(Memory);
    return false;
  }
  std::memcpy(Locked, Wide.c_str(), Bytes);
  GlobalUnlock(Memory);
  if (!OpenClipboard(Owner)) {
    GlobalFree(Memory);
    return false;
  }
  // Besides clearing the old contents, this makes Owner the clipboard's owner.
  EmptyClipboard();
  // The clipboard owns the memory once it takes it.
  const bool Taken = SetClipboardData(CF_UNICODETEXT, Memory) != nullptr;
  CloseClipboard();
  // A refused block still belongs to this method and would leak otherwise.
  if (!Taken) GlobalFree(Memory);
  return Taken;
}

bool TWin32Platform::PolygonMask(const std::vector<TRoiCoord> &Points, int Width, int Height,
                                 std::vector<uint8_t> &Mask) {
  return GdiPolygonMask(Points, Width, Height, Mask);
}

void TWin32Platform::ShowMainWindow() {
  if (!HasWindows()) return;
  ShowWindow(Main_.Handle(), SW_SHOWNORMAL);
  // Paints at once instead of waiting for the message loop.
  UpdateWindow(Main_.Handle());
}

void TWin32Platform::SetInput(TPanelInput *Input) {
  // Kept as a plain pointer that later calls use, so Input must outlive that use or be replaced by
  // null first. Panels made later get it from here.
  Input_ = Input;
  Main_.SetInput(Input);
  for (const std::unique_ptr<TPanelWindow> &Window : Panels_) Window->SetInput(Input);
}

}  // namespace hostwin32

namespace hostcore {

// The host core gets its platform through this function, so it needs no Win32 type by name.
std::unique_ptr<THostPlatform> CreateHostPlatform() {
  return std::make_unique<hostwin32::TWin32Platform>();
}

}  // namespace hostcore
