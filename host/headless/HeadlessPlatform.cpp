#include "headless/HeadlessPlatform.h"

#include "core/BmpFile.h"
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

TOwned<hostcore::THostDisplayBitmap> THeadlessPlatform::CreateBitmap(
    int Width, int Height, const hostcore::TCanvasStyle &Style) {
  return TOwned<hostcore::THostDisplayBitmap>(new TSoftBitmap(Width, Height, Style));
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

}  // namespace hostheadless

namespace hostcore {

std::unique_ptr<THostPlatform> CreateHostPlatform() {
  return std::make_unique<hostheadless::THeadlessPlatform>();
}

}  // namespace hostcore
