// The bitmap behind a picture control: a 32-bit DIB section selected into a memory device
// context, with one solid pen and one solid brush of the picture's colours.
#include <windows.h>

#include <algorithm>

#include "platform/PictureSurface.h"
#include "platform/win32/Win32Controls.h"

namespace platform {
namespace {

// GDI does not always say why it failed; a failure still counts as one.
DWORD ErrorOrGeneric(DWORD Error) { return Error != 0 ? Error : ERROR_NOT_ENOUGH_MEMORY; }

// GDI does not delete an object properly while it is selected into a device context. The three Old
// handles therefore keep what the context came with, to be selected back before the surface's own
// objects are deleted.
class TWin32PictureSurface final : public TPictureSurface {
public:
  // Sizes below 1 become 1, as a bitmap without area cannot be made. When the context or the
  // bitmap fails, Error_ is set and the later handles stay null; a failed pen or brush is no
  // error, the context just keeps its default one.
  TWin32PictureSurface(int32_t Width, int32_t Height)
      : Width_(std::max(Width, int32_t{1})), Height_(std::max(Height, int32_t{1})) {
    DC_ = CreateCompatibleDC(nullptr);
    if (DC_ == nullptr) {
      Error_ = ErrorOrGeneric(GetLastError());
      return;
    }
    BITMAPINFO Info = {};
    Info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    Info.bmiHeader.biWidth = Width_;
    Info.bmiHeader.biHeight = -Height_;  // rows from the top, as the picture is addressed
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    Info.bmiHeader.biCompression = BI_RGB;
    void *Bits = nullptr;
    Bitmap_ = CreateDIBSection(DC_, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    // The pixels belong to the bitmap and are valid only as long as it exists.
    Bits_ = static_cast<const uint32_t *>(Bits);
    if (Bitmap_ == nullptr) {
      Error_ = ErrorOrGeneric(GetLastError());
      return;
    }
    OldBitmap_ = SelectObject(DC_, Bitmap_);
    Pen_ = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    if (Pen_ != nullptr) OldPen_ = SelectObject(DC_, Pen_);
    Brush_ = CreateSolidBrush(RGB(255, 255, 255));
    if (Brush_ != nullptr) OldBrush_ = SelectObject(DC_, Brush_);
  }

  ~TWin32PictureSurface() override {
    if (DC_ != nullptr) {
      if (OldBrush_ != nullptr) SelectObject(DC_, OldBrush_);
      if (OldPen_ != nullptr) SelectObject(DC_, OldPen_);
      if (OldBitmap_ != nullptr) SelectObject(DC_, OldBitmap_);
      DeleteDC(DC_);
    }
    if (Brush_ != nullptr) DeleteObject(Brush_);
    if (Pen_ != nullptr) DeleteObject(Pen_);
    if (Bitmap_ != nullptr) DeleteObject(Bitmap_);
  }

  HDC DC() const override { return DC_; }
  uint32_t CreationError() const override { return Error_; }

  // The new pen is made before the old one is given up, so a failure leaves the current colour in
  // use.
  void SetPenColor(TColor Color) override {
    HPEN Pen = CreatePen(PS_SOLID, 1, win32::ToColorRef(Color));
    if (Pen == nullptr || DC_ == nullptr) {
      if (Pen != nullptr) DeleteObject(Pen);
      return;
    }
    HGDIOBJ Previous = SelectObject(DC_, Pen);
    // OldPen_ is still null only if no pen of this class was selected before; Previous is then the
    // context's original pen. Otherwise Previous is Pen_, which is deleted next.
    if (OldPen_ == nullptr) OldPen_ = Previous;
    if (Pen_ != nullptr) DeleteObject(Pen_);
    Pen_ = Pen;
  }

  void SetBrushColor(TColor Color) override {
    HBRUSH Brush = CreateSolidBrush(win32::ToColorRef(Color));
    if (Brush == nullptr || DC_ == nullptr) {
      if (Brush != nullptr) DeleteObject(Brush);
      return;
    }
    HGDIOBJ Previous = SelectObject(DC_, Brush);
    // As with the pen, only the context's original brush is kept for the destructor.
    if (OldBrush_ == nullptr) OldBrush_ = Previous;
    if (Brush_ != nullptr) DeleteObject(Brush_);
    Brush_ = Brush;
  }

  void FillAll() override {
    if (DC_ == nullptr) return;
    RECT Whole = {0, 0, Width_, Height_};
    // Fills with the brush selected at the moment, so SetBrushColor has to come first for a new
    // colour to show.
    FillRect(DC_, &Whole, static_cast<HBRUSH>(GetCurrentObject(DC_, OBJ_BRUSH)));
  }

  // A position outside the picture, or a surface without a bitmap, gives 0, the same value as
  // black.
  TColor PixelAt(int32_t X, int32_t Y) const override {
    if (Bits_ == nullptr || X < 0 || Y < 0 || X >= Width_ || Y >= Height_) return 0;
    // GDI may hold drawing calls back in a batch; they must reach the bitmap before its memory is
    // read directly.
    GdiFlush();
    // Rows of 32-bit pixels need no padding, so a row is exactly Width_ entries: with a width of
    // 10, the pixel at (3, 2) is entry 23.
    const uint32_t Pixel = Bits_[static_cast<size_t>(Y) * static_cast<size_t>(Width_) +
                                 static_cast<size_t>(X)];
    // The bitmap keeps red in the high byte and blue in the low one, a GDI colour the reverse:
    // 0x00FF8000 becomes 0x000080FF.
    return RGB((Pixel >> 16) & 0xFF, (Pixel >> 8) & 0xFF, Pixel & 0xFF);
  }

private:
  int32_t Width_;
  int32_t Height_;
  HDC DC_ = nullptr;
  HBITMAP Bitmap_ = nullptr;
  const uint32_t *Bits_ = nullptr;
  HPEN Pen_ = nullptr;
  HBRUSH Brush_ = nullptr;
  HGDIOBJ OldBitmap_ = nullptr;
  HGDIOBJ OldPen_ = nullptr;
  HGDIOBJ OldBrush_ = nullptr;
  DWORD Error_ = 0;
};

}  // namespace

std::unique_ptr<TPictureSurface> CreatePictureSurface(int32_t Width, int32_t Height) {
  return std::make_unique<TWin32PictureSurface>(Width, Height);
}

}  // namespace platform
