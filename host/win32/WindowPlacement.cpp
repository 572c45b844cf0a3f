#include "win32/WindowPlacement.h"

namespace hostwin32 {

hostcore::TScreenRect ScreenRectOf(const RECT &Rect) {
  return hostcore::TScreenRect{Rect.left, Rect.top, Rect.right, Rect.bottom};
}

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

bool SettingsWindowPlace(HWND Viewer, hostcore::TScreenRect &Place) {
  RECT Frame;
  if (!GetWindowRect(Viewer, &Frame)) return false;
  Place = hostcore::SettingsWindowPlace(ScreenRectOf(Frame), WorkAreaOf(Viewer));
  return true;
}

void PlaceToolWindow(HWND Viewer, HWND Settings, const TWin32Window &Window, int Order) {
  RECT Main;
  HWND Wnd = Window.Handle();
  if (Wnd == nullptr || !GetWindowRect(Viewer, &Main)) return;
  // The plug-in keeps its settings window above every other window: the viewer's windows go
  // where it covers none of them.
  hostcore::TScreenRect SettingsRect;
  const hostcore::TScreenRect *Avoid = nullptr;
  RECT Form;
  if (Settings != nullptr && IsWindow(Settings) && IsWindowVisible(Settings) &&
      GetWindowRect(Settings, &Form)) {
    SettingsRect = ScreenRectOf(Form);
    Avoid = &SettingsRect;
  }
  // The wide ones (help, results) below the viewer; the others right of it, below the
  // settings window, which sits at the viewer's right edge.
  const int Step = (Order - 1) * 3 * hostcore::kWindowGap;
  int Left = Main.left;
  int Top = Main.bottom + hostcore::kWindowGap;
  if (Order > 0) {
    Left = Main.right + hostcore::kWindowGap + Step;
    Top = (Avoid != nullptr ? SettingsRect.Bottom + hostcore::kWindowGap : Main.top) + Step;
  }
  // At the size it was made with each time it opens, whatever room it had the last time.
  const hostcore::TScreenRect Wanted{Left, Top, Left + Window.MadeWidth(),
                                     Top + Window.MadeHeight()};
  // Inside the work area, however the viewer is placed or sized, and no larger than it.
  const hostcore::TScreenRect Place =
      hostcore::ViewerWindowPlace(Wanted, WorkAreaOf(Viewer), Avoid);
  SetWindowPos(Wnd, HWND_TOP, Place.Left, Place.Top, hostcore::WidthOf(Place),
               hostcore::HeightOf(Place), SWP_NOACTIVATE);
}

}  // namespace hostwin32
