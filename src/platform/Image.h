// The picture control: a small bitmap of its own with a device context, shown on a form. The
// settings and paste windows draw ROI outlines into it (TRoiInfo::PaintPreview).
//
// It lives at global scope because the analysis objects' shared declarations name it there.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Canvas.h"
#include "platform/Control.h"
#include "platform/PictureSurface.h"
#include "tamrivel/WinTypes.h"

class TImage final : public platform::TControl {
public:
  // The bitmap has the size of the control.
  TImage(platform::TForm &Form, platform::TWinControl *Parent, platform::TBounds Bounds);

  int32_t Width() const { return Bounds().Width; }
  int32_t Height() const { return Bounds().Height; }

  // The bitmap's device context, with the picture's pen and brush selected.
  HDC DC() const { return Surface_->DC(); }
  platform::TCanvas Canvas() const { return platform::TCanvas(DC()); }

  platform::TColor PenColor() const { return PenColor_; }
  void SetPenColor(platform::TColor Color);
  platform::TColor BrushColor() const { return BrushColor_; }
  void SetBrushColor(platform::TColor Color);
  // Fills the whole picture with the brush.
  void FillAll() { Surface_->FillAll(); }
  platform::TColor PixelAt(int32_t X, int32_t Y) const { return Surface_->PixelAt(X, Y); }

private:
  std::unique_ptr<platform::TPictureSurface> Surface_;
  platform::TColor PenColor_ = 0;
  platform::TColor BrushColor_ = 0xFFFFFF;
};
