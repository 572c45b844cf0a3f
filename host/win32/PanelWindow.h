// One image panel of the main window: shows its display bitmap with a caption strip below it
// (what the panel shows: series and slice, file, window level, zoom, turn, selection) and
// forwards the mouse.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/HostDisplayBitmap.h"
#include "core/HostPlatform.h"
#include "core/WindowLevel.h"
#include "tamrivel/HostRecords.h"
#include "win32/PanelInput.h"
#include "win32/Win32Window.h"

namespace hostwin32 {

class TPanelWindow final : public TWin32Window {
public:
  // Width x Height is the bitmap's area; the window is taller by the caption strip.
  TPanelWindow(HWND Parent, const hostcore::TPanelView &View, int Left, int Top, int Width,
               int Height);

  int32_t Panel() const { return Panel_; }
  void SetInput(TPanelInput *Input) { Input_ = Input; }
  void SetCursorShape(HCURSOR Cursor) { Cursor_ = Cursor; }
  // The panel the host's view commands act on is drawn with a highlighted strip.
  void SetActive(bool Active);
  // Shows the bitmap and the caption as they are now.
  void Refresh();

protected:
  LRESULT HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) override;

private:
  void Paint();
  void PaintStrip(HDC DC, const RECT &Strip);
  void Button(UINT Msg, WPARAM WParam, LPARAM LParam);
  bool InStrip(int Y) const { return Y >= PictureHeight_; }
  // Whether what the caption strip shows changed since it was last painted. The strip's text
  // is built anew only then: a repaint during a drag changes the picture alone and builds no
  // text.
  bool StripChanged();

  // What the strip's text is made of: the active state, the selection, the window level and
  // the display geometry, as bytes.
  using TStripState = std::array<uint8_t, 1 + 1 + sizeof(hostcore::TWindowLevel) +
                                              sizeof(TImageGeom) + sizeof(int16_t)>;

  int32_t Panel_;
  hostcore::THostDisplayBitmap *Bitmap_;
  const hostcore::THostImage *Image_;
  // The image's place in its series; the panel is made anew whenever that changes.
  std::string Series_;
  int PictureHeight_;
  TPanelInput *Input_ = nullptr;
  HCURSOR Cursor_ = nullptr;
  bool Active_ = false;
  bool ButtonHeld_ = false;  // a press on the picture has not been released yet
  bool TrackingLeave_ = false;  // WM_MOUSELEAVE is asked for
  bool StripPainted_ = false;
  TStripState StripState_ = {};
};

}  // namespace hostwin32
