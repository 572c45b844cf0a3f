#include "headless/HeadlessPlatform.h"

#include "core/BmpFile.h"
#include "geometry/PolygonRaster.h"
#include "headless/PluginWindows.h"
#include "headless/SoftBitmap.h"
#include "headless/StaticPlugin.h"
#include "platform/headless/HeadlessWindows.h"

namespace hostheadless {

THeadlessPlatform::THeadlessPlatform() : Plugin_(StaticPluginApi()) {
  // The application window only has to exist: it owns the plug-in's windows.
  AppWnd_ =
      headless::CreateWindowHandle([](uint32_t, uintptr_t, intptr_t) -> intptr_t { return 0; });
}

THeadlessPlatform::~THeadlessPlatform() { headless::DestroyWindowHandle(AppWnd_); }

std::unique_ptr<hostcore::THostDisplayBitmap> THeadlessPlatform::CreateBitmap(
    int Width, int Height, const hostcore::TCanvasStyle &Style) {
  return std::make_unique<TSoftBitmap>(Width, Height, Style);
}

HWND THeadlessPlatform::CreateHostWindow(hostcore::THostMessageHandler Handler) {
  return headless::CreateWindowHandle(std::move(Handler));
}

void THeadlessPlatform::DestroyHostWindow(HWND Wnd) { headless::DestroyWindowHandle(Wnd); }

size_t THeadlessPlatform::PumpMessages() { return headless::PumpMessages(); }

hostcore::TClickResult THeadlessPlatform::ClickPluginControl(
    HWND SettingsWindow, const hostcore::TControlClick &Click) {
  (void)SettingsWindow;
  return hostheadless::ClickPluginControl(Click);
}

bool THeadlessPlatform::SaveScreenshot(const std::string &Path, bool WholeScreen) {
  (void)WholeScreen;
  return hostcore::WriteBmp(Path, hostcore::ComposePanels(Panels_));
}

bool THeadlessPlatform::PolygonMask(const std::vector<TRoiCoord> &Points, int Width, int Height,
                                    std::vector<uint8_t> &Mask) {
  if (Width <= 0 || Height <= 0) return false;
  Mask.assign(static_cast<size_t>(Width) * static_cast<size_t>(Height), 0);
  std::vector<TPoint> Corners;
  Corners.reserve(Points.size());
  for (const TRoiCoord &Point : Points) Corners.push_back(TPoint{Point.X, Point.Y});
  ForEachPolygonSpan(Corners.data(), static_cast<int32_t>(Corners.size()), Width, Height,
                     [&](int32_t Y, int32_t X0, int32_t X1) {
                       const size_t Row = static_cast<size_t>(Y) * static_cast<size_t>(Width);
                       for (int32_t X = X0; X < X1; ++X) Mask[Row + static_cast<size_t>(X)] = 1;
                     });
  return true;
}

}  // namespace hostheadless

namespace hostcore {

std::unique_ptr<THostPlatform> CreateHostPlatform() {
  return std::make_unique<hostheadless::THeadlessPlatform>();
}

}  // namespace hostcore
