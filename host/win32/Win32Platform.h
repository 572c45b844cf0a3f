// The Win32 host platform: Tamrivel.dll loaded by name, DIB-section bitmaps, the main window
// with a child window per panel, the message-only host window and the thread's message loop.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/HostPlatform.h"
#include "win32/CursorSet.h"
#include "win32/DllPlugin.h"
#include "win32/HostMessageWindow.h"
#include "win32/MainWindow.h"
#include "win32/PanelWindow.h"

namespace hostwin32 {

class TWin32Platform final : public hostcore::THostPlatform {
public:
  // The main window is created hidden; ShowMainWindow shows it.
  TWin32Platform();
  ~TWin32Platform() override;

  const char *Name() const override { return "win32"; }
  const hostcore::TPluginApi &Plugin() const override { return Plugin_.Api(); }
  const TDllPlugin &Dll() const { return Plugin_; }
  TOwned<hostcore::THostDisplayBitmap> CreateBitmap(
      int Width, int Height, const hostcore::TCanvasStyle &Style) override;
  HWND AppWindow() override { return Main_.Handle(); }
  HWND CreateHostWindow(hostcore::THostMessageHandler Handler) override;
  void DestroyHostWindow(HWND Wnd) override;
  size_t PumpMessages() override;
  void ShowPanels(const std::vector<hostcore::TPanelView> &Panels) override;
  void PanelPainted(int32_t Panel) override;
  void ShowCursor(int32_t Cursor) override;
  void HostOpsChanged(bool Enabled) override;
  void RunStateChanged(bool Open) override;
  // In the main window's status line.
  void ShowStatus(const std::string &Line) override;
  hostcore::TClickResult ClickPluginControl(HWND SettingsWindow,
                                            const hostcore::TControlClick &Click) override;
  std::string DescribePluginControl(HWND SettingsWindow,
                                    const hostcore::TControlClick &Click) override;
  hostcore::TClickResult TypeInPluginEdit(HWND SettingsWindow, int32_t Tag,
                                          const std::string &Text) override;
  // The main window (frame included) or the whole screen as it is, or, when the screen
  // cannot be read, the panels composed as the window shows them.
  bool SaveScreenshot(const std::string &Path, bool WholeScreen) override;
  // The results table or the ROI list, shown above everything at the bottom of the screen
  // and captured from it.
  bool SaveToolWindowPicture(hostcore::THostSession &Session, hostcore::TToolWindow Which,
                             const std::string &Path) override;
  bool ConvertDicom(const std::vector<std::string> &Paths, std::vector<std::string> &Written,
                    std::string &Notes) override;
  // As Unicode text, lines ending in CR LF.
  bool CopyText(const std::string &Text) override;
  // GDI's own Polygon on an 8-bit mask.
  bool PolygonMask(const std::vector<TRoiCoord> &Points, int Width, int Height,
                   std::vector<uint8_t> &Mask) override;

  bool HasWindows() const { return Main_.Handle() != nullptr; }
  // With FillWindow the main window keeps the size the user gave it and only grows when the
  // panels would not fit; otherwise (scripts) it is sized to the panels.
  void SetFillWindow(bool FillWindow) { FillWindow_ = FillWindow; }
  // The main window's area for the panels, above its status line.
  void ClientSize(int &Width, int &Height) const;
  TMainWindow &MainWindow() { return Main_; }
  // The panel the view commands act on; its caption strip is highlighted.
  void SetActivePanel(int32_t Panel);
  // The window of a panel in use, or null.
  HWND PanelHandle(int32_t Panel) const;
  void ShowMainWindow();
  void SetInput(TPanelInput *Input);

private:
  TDllPlugin Plugin_;
  TMainWindow Main_;
  std::vector<std::unique_ptr<TPanelWindow>> Panels_;
  std::vector<hostcore::TPanelView> Views_;
  std::map<HWND, std::unique_ptr<THostMessageWindow>> HostWindows_;
  TPanelInput *Input_ = nullptr;
  TCursorSet Cursors_;
  HCURSOR Cursor_ = nullptr;
  int32_t ActivePanel_ = 0;
  bool FillWindow_ = false;
};

}  // namespace hostwin32
