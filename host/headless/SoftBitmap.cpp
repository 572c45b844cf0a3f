/*
 * Keeps the size, pixels and drawing style in a single software device context, so that drawing
 * through its handle and direct pixel access work on the same data.
 */
#include "headless/SoftBitmap.h"

#include "platform/Canvas.h"

namespace hostheadless {

TSoftBitmap::TSoftBitmap(int Width, int Height, const hostcore::TCanvasStyle &Style)
    : DC_(Width, Height) {
  SetCanvasStyle(Style);
}

void TSoftBitmap::Resize(int Width, int Height) {
  DC_.Width = Width;
  DC_.Height = Height;
  // Every pixel is set to 0, so nothing of the old picture survives, even when the size stays the
  // same.
  DC_.Pixels.assign(static_cast<size_t>(Width) * static_cast<size_t>(Height), 0);
}

void TSoftBitmap::SetCanvasStyle(const hostcore::TCanvasStyle &Style) {
  DC_.PenColor = Style.PenColor;
  DC_.PenWidth = 1;
  DC_.BrushColor = Style.BrushColor;
  DC_.TextColor = Style.TextColor;
  DC_.BkColor = Style.BrushColor;
  DC_.BkMode = headless::TBkMode::Opaque;
  DC_.FontHeight = Style.FontHeight;
}

// Through the platform's canvas, as the plug-in measures its label lines on this bitmap.
hostcore::TTextSize TSoftBitmap::TextSize(const std::string &Text) {
  const platform::TTextExtent Extent = platform::TCanvas(CanvasDC()).TextExtent(Text);
  return {Extent.Width, Extent.Height};
}

}  // namespace hostheadless
