/*
 * Gives GDI drawing and direct pixel access the same memory. The device context's own objects are
 * remembered when first replaced and selected back before anything is deleted, because GDI does
 * not delete a bitmap that is still selected. A resize replaces only the pixel memory; pen, brush
 * and font stay selected.
 */
#include "win32/DibBitmap.h"

#include "win32/Utf8.h"

namespace hostwin32 {
namespace {

constexpr char kCanvasFont[] = "ＭＳ Ｐゴシック";

COLORREF ToColorRef(hostcore::TColorRef Color) { return static_cast<COLORREF>(Color); }

}  // namespace

TDibBitmap::TDibBitmap(int Width, int Height, const hostcore::TCanvasStyle &Style)
    : Width_(Width), Height_(Height) {
  DC_ = CreateCompatibleDC(nullptr);
  CreateSection();
  // A negative height asks for the character height without internal leading: FontHeight 12
  // becomes -12.
  Font_ = CreateFontW(-Style.FontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                      DEFAULT_PITCH | FF_DONTCARE, Utf8ToWide(kCanvasFont).c_str());
  if (DC_ != nullptr && Font_ != nullptr) OriginalFont_ = SelectObject(DC_, Font_);
  SetCanvasStyle(Style);
}

TDibBitmap::~TDibBitmap() {
  if (DC_ != nullptr) {
    if (OriginalPen_ != nullptr) SelectObject(DC_, OriginalPen_);
    if (OriginalBrush_ != nullptr) SelectObject(DC_, OriginalBrush_);
    if (OriginalFont_ != nullptr) SelectObject(DC_, OriginalFont_);
  }
  // Needs the device context to deselect the section, so it must come before DeleteDC.
  DeleteSection();
  if (Pen_ != nullptr) DeleteObject(Pen_);
  if (Brush_ != nullptr) DeleteObject(Brush_);
  if (Font_ != nullptr) DeleteObject(Font_);
  if (DC_ != nullptr) DeleteDC(DC_);
}

void TDibBitmap::CreateSection() {
  BITMAPINFO Info = {};
  Info.bmiHeader.biSize = sizeof(Info.bmiHeader);
  Info.bmiHeader.biWidth = Width_;
  Info.bmiHeader.biHeight = -Height_;  // top-down rows, as the image's
  Info.bmiHeader.biPlanes = 1;
  Info.bmiHeader.biBitCount = 32;
  Info.bmiHeader.biCompression = BI_RGB;
  void *Bits = nullptr;
  Section_ = CreateDIBSection(DC_, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
  // Without a section the pixels live in Fallback_, and GDI drawing does not reach them.
  if (Section_ == nullptr || Bits == nullptr) {
    Section_ = nullptr;
    Fallback_.assign(static_cast<size_t>(Width_) * static_cast<size_t>(Height_), 0);
    return;
  }
  Fallback_.clear();
  SectionBits_ = static_cast<uint32_t *>(Bits);
  HGDIOBJ Previous = DC_ != nullptr ? SelectObject(DC_, Section_) : nullptr;
  // Only the first bitmap replaced is the device context's own.
  if (OriginalBitmap_ == nullptr) OriginalBitmap_ = Previous;
}

void TDibBitmap::DeleteSection() {
  if (Section_ == nullptr) return;
  if (DC_ != nullptr && OriginalBitmap_ != nullptr) SelectObject(DC_, OriginalBitmap_);
  DeleteObject(Section_);
  Section_ = nullptr;
  SectionBits_ = nullptr;
}

// A change of size drops the picture and makes pointers from Bits() invalid; the same size keeps
// both.
void TDibBitmap::Resize(int Width, int Height) {
  if (Width == Width_ && Height == Height_ && (Section_ != nullptr || !Fallback_.empty())) return;
  DeleteSection();
  Width_ = Width;
  Height_ = Height;
  CreateSection();
}

uint32_t *TDibBitmap::Bits() {
  // GDI may still hold drawing for the section in its batch.
  GdiFlush();
  return SectionBits_ != nullptr ? SectionBits_ : Fallback_.data();
}

// X and Y must lie inside the bitmap, as nothing checks them. A pixel of 0x00112233 yields red
// 0x11, green 0x22 and blue 0x33.
hostcore::TColorRef TDibBitmap::ColorAt(int X, int Y) {
  const uint32_t Pixel =
      Bits()[static_cast<size_t>(Y) * static_cast<size_t>(Width_) + static_cast<size_t>(X)];
  // The section stores blue in the low byte; a colour reference has red there.
  return hostcore::MakeColorRef(static_cast<uint8_t>((Pixel >> 16) & 0xFF),
                                static_cast<uint8_t>((Pixel >> 8) & 0xFF),
                                static_cast<uint8_t>(Pixel & 0xFF));
}

void TDibBitmap::SetCanvasStyle(const hostcore::TCanvasStyle &Style) {
  if (DC_ == nullptr) return;
  // The new pen and brush are made before the old ones go, so if one cannot be created the old one
  // stays selected and in use.
  HPEN NewPen = CreatePen(PS_SOLID, 1, ToColorRef(Style.PenColor));
  HBRUSH NewBrush = CreateSolidBrush(ToColorRef(Style.BrushColor));
  if (NewPen != nullptr) {
    HGDIOBJ Previous = SelectObject(DC_, NewPen);
    if (OriginalPen_ == nullptr) OriginalPen_ = Previous;
    // Deleted only now that the new pen has taken its place in the device context.
    if (Pen_ != nullptr) DeleteObject(Pen_);
    Pen_ = NewPen;
  }
  if (NewBrush != nullptr) {
    HGDIOBJ Previous = SelectObject(DC_, NewBrush);
    if (OriginalBrush_ == nullptr) OriginalBrush_ = Previous;
    if (Brush_ != nullptr) DeleteObject(Brush_);
    Brush_ = NewBrush;
  }
  SetTextColor(DC_, ToColorRef(Style.TextColor));
  SetBkColor(DC_, ToColorRef(Style.BrushColor));
  SetBkMode(DC_, OPAQUE);
}

// The ANSI call, as the plug-in's canvas measures its label lines on this device context.
hostcore::TTextSize TDibBitmap::TextSize(const std::string &Text) {
  SIZE Size = {};
  if (DC_ == nullptr ||
      !GetTextExtentPoint32A(DC_, Text.c_str(), static_cast<int>(Text.size()), &Size)) {
    // A failed measurement counts as zero width and height.
    return {};
  }
  return {Size.cx, Size.cy};
}

}  // namespace hostwin32
