// A host display bitmap on real GDI: a 32-bit top-down DIB section in a memory device context
// with a pen, a brush and a font selected, as the host viewer prepares it, whose pixels the
// tests read straight from the section. Also the number of live GDI objects of the process.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>

#include "tamrivel/HostContract.h"

namespace objtest {

class TGdiBitmap final : public THostBitmap {
public:
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  struct TStyle {
    COLORREF Pen = RGB(255, 0, 0);
    COLORREF Brush = RGB(0, 0, 255);
    COLORREF Text = RGB(0, 255, 0);
    COLORREF Background = RGB(255, 255, 0);
    // A 12-pixel font of this face in the Japanese character set, as the host's display
    // uses; null for the stock GUI font.
    const wchar_t *FontFace = nullptr;
  };

  TGdiBitmap(int Width, int Height, TStyle Style) : Width_(Width), Height_(Height) {
    DC_ = CreateCompatibleDC(nullptr);
    BITMAPINFO Info = {};
    Info.bmiHeader.biSize = sizeof(Info.bmiHeader);
    Info.bmiHeader.biWidth = Width;
    Info.bmiHeader.biHeight = -Height;
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    Info.bmiHeader.biCompression = BI_RGB;
    void *Pixels = nullptr;
    Section_ = CreateDIBSection(DC_, &Info, DIB_RGB_COLORS, &Pixels, nullptr, 0);
    Bits_ = static_cast<uint32_t *>(Pixels);
    Pen_ = CreatePen(PS_SOLID, 1, Style.Pen);
    Brush_ = CreateSolidBrush(Style.Brush);
    if (Style.FontFace != nullptr) {
      Font_ = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                          DEFAULT_PITCH | FF_DONTCARE, Style.FontFace);
    }
    OldBitmap_ = SelectObject(DC_, Section_);
    OldPen_ = SelectObject(DC_, Pen_);
    OldBrush_ = SelectObject(DC_, Brush_);
    OldFont_ = SelectObject(DC_, Font_ != nullptr ? Font_ : GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(DC_, Style.Text);
    SetBkColor(DC_, Style.Background);
    SetBkMode(DC_, OPAQUE);
    Clear();
  }
  ~TGdiBitmap() {
    SelectObject(DC_, OldFont_);
    SelectObject(DC_, OldBrush_);
    SelectObject(DC_, OldPen_);
    SelectObject(DC_, OldBitmap_);
    if (Font_ != nullptr) DeleteObject(Font_);
    DeleteObject(Brush_);
    DeleteObject(Pen_);
    DeleteObject(Section_);
    DeleteDC(DC_);
  }
  TGdiBitmap(const TGdiBitmap &) = delete;
  TGdiBitmap &operator=(const TGdiBitmap &) = delete;

  HDC TAMRIVEL_STDCALL CanvasDC() override { return DC_; }
  HDC DC() const { return DC_; }
  bool Ready() const { return DC_ != nullptr && Bits_ != nullptr && Pen_ != nullptr; }
  HPEN Pen() const { return Pen_; }
  HBRUSH Brush() const { return Brush_; }

  // Black everywhere.
  void Clear() {
    GdiFlush();
    for (int I = 0; I < Width_ * Height_; ++I) Bits_[I] = 0;
  }
  // Finishes the drawing calls GDI may still hold back, before the pixels are read.
  static void Sync() { GdiFlush(); }
  // The pixel as a COLORREF (the section holds blue in its low byte); black outside.
  COLORREF At(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= Width_ || Y >= Height_) return 0;
    const uint32_t V = Bits_[Y * Width_ + X];
    return RGB((V >> 16) & 0xFF, (V >> 8) & 0xFF, V & 0xFF);
  }
  int Count(COLORREF Color) const {
    Sync();
    int N = 0;
    for (int Y = 0; Y < Height_; ++Y) {
      for (int X = 0; X < Width_; ++X) N += At(X, Y) == Color ? 1 : 0;
    }
    return N;
  }

private:
  int Width_;
  int Height_;
  HDC DC_ = nullptr;
  HBITMAP Section_ = nullptr;
  uint32_t *Bits_ = nullptr;
  HPEN Pen_ = nullptr;
  HBRUSH Brush_ = nullptr;
  HFONT Font_ = nullptr;
  HGDIOBJ OldBitmap_ = nullptr;
  HGDIOBJ OldPen_ = nullptr;
  HGDIOBJ OldBrush_ = nullptr;
  HGDIOBJ OldFont_ = nullptr;
};

// The GDI objects the process holds. GetGuiResources answers this on Windows; Wine does not
// implement it (it returns 0 with ERROR_CALL_NOT_IMPLEMENTED), so there every index of the
// process's GDI handle table is probed: a handle whose upper word is zero names whatever object
// lives at that index. (The table's address in the process environment block is no way in: a
// 32-bit process in a 64-bit Wine prefix finds none there.)
inline int LiveGdiObjects() {
  const DWORD Reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  if (Reported != 0) return static_cast<int>(Reported);
  constexpr uintptr_t kTableEntries = 0x10000;
  int Live = 0;
  for (uintptr_t Index = 1; Index < kTableEntries; ++Index) {
    if (GetObjectType(reinterpret_cast<HGDIOBJ>(Index)) != 0) ++Live;
  }
  return Live;
}

}  // namespace objtest
