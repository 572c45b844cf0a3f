// The headless host platform: the statically linked plug-in, software bitmaps, in-process
// windows of the headless backend and its queue of posted messages.
#pragma once

#include <vector>

#include "core/HostPlatform.h"

namespace hostheadless {

class THeadlessPlatform final : public hostcore::THostPlatform {
public:
  THeadlessPlatform();
  ~THeadlessPlatform() override;

  const char *Name() const override { return "headless"; }
  const hostcore::TPluginApi &Plugin() const override { return Plugin_; }
  TOwned<hostcore::THostDisplayBitmap> CreateBitmap(
      int Width, int Height, const hostcore::TCanvasStyle &Style) override;
  HWND AppWindow() override { return AppWnd_; }
  HWND CreateHostWindow(hostcore::THostMessageHandler Handler) override;
  void DestroyHostWindow(HWND Wnd) override;
  size_t PumpMessages() override;
  void ShowPanels(const std::vector<hostcore::TPanelView> &Panels) override { Panels_ = Panels; }
  // Among the headless backend's forms, as the Win32 host finds the windows.
  hostcore::TClickResult ClickPluginControl(HWND SettingsWindow,
                                            const hostcore::TControlClick &Click) override;
  std::string DescribePluginControl(HWND SettingsWindow,
                                    const hostcore::TControlClick &Click) override;
  hostcore::TClickResult TypeInPluginEdit(HWND SettingsWindow, int32_t Tag,
                                          const std::string &Text) override;
  // The panels composed as the Win32 main window lays them out, whichever is asked for.
  bool SaveScreenshot(const std::string &Path, bool WholeScreen) override;
  // The converter run by the shell, its notes read back from a file.
  bool ConvertDicom(const std::vector<std::string> &Paths, std::vector<std::string> &Written,
                    std::string &Notes) override;
  // The host's own direct statement of GDI's pixel set stands in for GDI.
  bool PolygonMask(const std::vector<TRoiCoord> &Points, int Width, int Height,
                   std::vector<uint8_t> &Mask) override;

private:
  hostcore::TPluginApi Plugin_;
  HWND AppWnd_ = nullptr;
  std::vector<hostcore::TPanelView> Panels_;
};

}  // namespace hostheadless
