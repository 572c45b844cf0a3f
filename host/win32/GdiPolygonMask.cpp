/*
 * Lets GDI draw a polygon into a temporary 8-bit bitmap and turns the result into a mask of 0 and
 * 1. TMaskBitmap sets up the context, section, pen and brush, and its destructor releases them on
 * each way out. The pixels are read only after drawing and flushing, and Mask is first touched
 * then, so a false result leaves the caller's contents alone.
 */
#include "win32/GdiPolygonMask.h"

#include <windows.h>

namespace hostwin32 {
namespace {

// An 8-bit top-down DIB section with a grey palette in its own memory device context.
class TMaskBitmap {
public:
  TMaskBitmap(int Width, int Height) {
    // BITMAPINFO has room for one palette entry only. This type puts the 256 of an 8-bit section
    // right after the header, and the cast below relies on that layout.
    struct TInfo {
      BITMAPINFOHEADER Header;
      RGBQUAD Colors[256];
    } Info = {};
    Info.Header.biSize = sizeof(Info.Header);
    Info.Header.biWidth = Width;
    Info.Header.biHeight = -Height;
    Info.Header.biPlanes = 1;
    Info.Header.biBitCount = 8;
    Info.Header.biCompression = BI_RGB;
    // Entry n is grey n, so white drawing is stored as 255 and black as 0.
    for (int Index = 0; Index < 256; ++Index) {
      const auto Grey = static_cast<BYTE>(Index);
      Info.Colors[Index] = {Grey, Grey, Grey, 0};
    }
    DC_ = CreateCompatibleDC(nullptr);
    if (DC_ == nullptr) return;
    Section_ = CreateDIBSection(DC_, reinterpret_cast<BITMAPINFO *>(&Info), DIB_RGB_COLORS,
                                &Bits_, nullptr, 0);
    Pen_ = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    Brush_ = CreateSolidBrush(RGB(255, 255, 255));
    if (Section_ == nullptr || Bits_ == nullptr || Pen_ == nullptr || Brush_ == nullptr) return;
    OldBitmap_ = SelectObject(DC_, Section_);
    OldPen_ = SelectObject(DC_, Pen_);
    OldBrush_ = SelectObject(DC_, Brush_);
  }
  ~TMaskBitmap() {
    // The null checks let a partly built bitmap be destroyed too.
    if (OldBrush_ != nullptr) SelectObject(DC_, OldBrush_);
    if (OldPen_ != nullptr) SelectObject(DC_, OldPen_);
    if (OldBitmap_ != nullptr) SelectObject(DC_, OldBitmap_);
    if (Brush_ != nullptr) DeleteObject(Brush_);
    if (Pen_ != nullptr) DeleteObject(Pen_);
    if (Section_ != nullptr) DeleteObject(Section_);
    if (DC_ != nullptr) DeleteDC(DC_);
  }
  TMaskBitmap(const TMaskBitmap &) = delete;
  TMaskBitmap &operator=(const TMaskBitmap &) = delete;

  // The old objects are stored only after every creation has succeeded, so these three stand for
  // the whole setup.
  bool Ready() const { return OldBrush_ != nullptr && OldPen_ != nullptr && OldBitmap_ != nullptr; }
  HDC DC() const { return DC_; }
  const uint8_t *Bits() const { return static_cast<const uint8_t *>(Bits_); }

private:
  HDC DC_ = nullptr;
  HBITMAP Section_ = nullptr;
  void *Bits_ = nullptr;
  HPEN Pen_ = nullptr;
  HBRUSH Brush_ = nullptr;
  HGDIOBJ OldBitmap_ = nullptr;
  HGDIOBJ OldPen_ = nullptr;
  HGDIOBJ OldBrush_ = nullptr;
};

}  // namespace

bool GdiPolygonMask(const std::vector<TRoiCoord> &Points, int Width, int Height,
                    std::vector<uint8_t> &Mask) {
  if (Width <= 0 || Height <= 0 || Points.empty()) return false;
  TMaskBitmap Bitmap(Width, Height);
  if (!Bitmap.Ready()) return false;
  if (!PatBlt(Bitmap.DC(), 0, 0, Width, Height, BLACKNESS)) return false;
  if (SetPolyFillMode(Bitmap.DC(), WINDING) == 0) return false;
  std::vector<POINT> Corners;
  Corners.reserve(Points.size());
  for (const TRoiCoord &Point : Points) Corners.push_back({Point.X, Point.Y});
  if (!Polygon(Bitmap.DC(), Corners.data(), static_cast<int>(Corners.size()))) return false;
  // A point outside the bitmap has no pixel to set: SetPixel's -1 there is no failure.
  SetPixel(Bitmap.DC(), Corners.back().x, Corners.back().y, RGB(255, 255, 255));
  // GDI may batch drawing; the section's memory is complete only after the flush.
  GdiFlush();
  Mask.assign(static_cast<size_t>(Width) * static_cast<size_t>(Height), 0);
  // Section rows are padded to a multiple of four bytes, Mask rows are not. Width 5 gives (5 + 3)
  // & ~3 = 8, so row 2 starts at byte 16 in the section but at byte 10 in Mask.
  const size_t Stride = (static_cast<size_t>(Width) + 3) & ~size_t{3};
  for (int Y = 0; Y < Height; ++Y) {
    const uint8_t *Row = Bitmap.Bits() + Stride * static_cast<size_t>(Y);
    uint8_t *Out = Mask.data() + static_cast<size_t>(Y) * static_cast<size_t>(Width);
    for (int X = 0; X < Width; ++X) Out[X] = Row[X] != 0 ? 1 : 0;
  }
  return true;
}

}  // namespace hostwin32
