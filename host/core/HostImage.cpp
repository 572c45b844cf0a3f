/*
 * Wires one image's record to the pixels, object list and display bitmap the host owns, and writes
 * the record's fields as the image changes. The constructor sets the record's pointers once, so
 * later pixel changes overwrite the same buffer. A new display size passes on to the bitmap and
 * then to the label layout, while window values the plug-in has written come back through
 * ApplyNewWindow.
 */
#include "core/HostImage.h"

#include <algorithm>
#include <cstring>

#include "core/HostViewTransform.h"
#include "core/LabelLayout.h"

namespace hostcore {

THostImage::THostImage(int Width, int Height, TOwned<THostDisplayBitmap> Bitmap)
    : Width_(Width),
      Height_(Height),
      Record_(new TImageRecord()),  // value-initialised: every byte zero
      Pixels_(static_cast<size_t>(Width) * static_cast<size_t>(Height), 0),
      Bitmap_(std::move(Bitmap)) {
  TImageRecord &R = *Record_;
  R.Pixels = Pixels_.data();
  R.DispBitmap = Bitmap_.get();
  R.ObjList = &Objects_;
  R.OrgGeom.Width = static_cast<int16_t>(Width);
  R.OrgGeom.Height = static_cast<int16_t>(Height);
  R.OrgGeom.Scale = kUnitScale;
  R.CurGeom.Scale = kUnitScale;
  // The scales and width must be set by now, because the spacing is derived from them.
  SetPixelSpacing(kDefaultPixelSpacing);
  SetDisplaySize(Width, Height);
  SetWindow(TWindowLevel());
}

// The objects go first: their destructors may still look at the record and the bitmap.
THostImage::~THostImage() { Objects_.Clear(); }

void THostImage::Fill(int16_t Value) { std::fill(Pixels_.begin(), Pixels_.end(), Value); }

// Copies into the existing buffer because the record holds its address; a replaced buffer would
// leave that pointer stale.
void THostImage::SetPixels(const std::vector<int16_t> &Values) {
  if (Values.size() != Pixels_.size()) return;
  std::copy(Values.begin(), Values.end(), Pixels_.begin());
}

double THostImage::PixelSpacing() const {
  return static_cast<double>(PixelEdgeMillimetres(Record_->OrgGeom));
}

void THostImage::SetPixelSpacing(double Millimetres) {
  TImageGeom &Org = Record_->OrgGeom;
  // The edge length solved for the base: 0.5 mm at scale 512 and width 512 gives 0.5 * 512 * 512 /
  // (1000 * 512) = 0.256.
  const double Base = Millimetres * Org.Scale * 512.0 / (1000.0 * Org.Width);
  Org.PixelBase = static_cast<float>(Base);
  Record_->CurGeom.PixelBase = Org.PixelBase;
}

void THostImage::SetDisplaySize(int Width, int Height) {
  // The limits keep both sides within the record's 16-bit fields and above zero, as the zoom
  // calculations divide by them.
  Width = std::clamp(Width, 1, 4096);
  Height = std::clamp(Height, 1, 4096);
  Record_->CurGeom.Width = static_cast<int16_t>(Width);
  Record_->CurGeom.Height = static_cast<int16_t>(Height);
  Bitmap_->Resize(Width, Height);
  // Comes after the resize, since the layout reads the new size and measures text on the bitmap.
  SetDefaultLabelPositions();
}

void THostImage::SetPan(float PosX, float PosY) {
  Record_->CurGeom.PosX = PosX;
  Record_->CurGeom.PosY = PosY;
}

void THostImage::SetFileName(const std::string &Name) {
  char *Field = Record_->ImgFileName;
  // Clears the whole field so that a shorter name leaves no tail of the previous one.
  std::memset(Field, 0, kFileNameLength);
  std::memcpy(Field, Name.data(), std::min(Name.size(), static_cast<size_t>(kFileNameLength)));
}

std::string THostImage::FileName() const {
  const char *Field = Record_->ImgFileName;
  // The search is bounded because a name that fills the field has no terminating zero.
  const void *End = std::memchr(Field, 0, kFileNameLength);
  const size_t Length = End == nullptr
                            ? static_cast<size_t>(kFileNameLength)
                            : static_cast<size_t>(static_cast<const char *>(End) - Field);
  return std::string(Field, Length);
}

void THostImage::SetWindow(const TWindowLevel &Window) {
  Window_ = Window;
  TImageRecord &R = *Record_;
  R.WinMode = Window.Mode;
  R.WinWidth = Window.Width;
  R.UpWinLevel = Window.UpLevel;
  R.UpWinWidth = Window.UpWidth;
  R.LowWinLevel = Window.LowLevel;
  R.LowWinWidth = Window.LowWidth;
}

void THostImage::ApplyNewWindow() {
  const TImageRecord &R = *Record_;
  // Starts from the current window so that the values of the mode not in use are kept.
  TWindowLevel Window = Window_;
  if (R.WinMode == 0) {
    Window.Level = R.NewWinLevel;
    Window.Width = R.NewWinWidth;
  } else {
    Window.UpLevel = R.NewUpWinLevel;
    Window.UpWidth = R.NewUpWinWidth;
    Window.LowLevel = R.NewLowWinLevel;
    Window.LowWidth = R.NewLowWinWidth;
  }
  SetWindow(Window);
}

void THostImage::SetLabelPos(int Index, int X, int Y) {
  if (Index < 0 || Index >= kLabelPosCount) return;
  Record_->LabelPos[Index].X = X;
  Record_->LabelPos[Index].Y = Y;
}

// Measured on the bitmap's own canvas, whose font the objects draw their labels in, so that
// the blocks are kept apart by what they really take on this display.
void THostImage::SetDefaultLabelPositions() {
  const std::vector<TLabelSpot> Spots =
      LayoutLabelBlocks(DisplayWidth(), DisplayHeight(), MeasureLabelBlock(*Bitmap_));
  for (int Index = 0; Index < kLabelPosCount; ++Index) {
    SetLabelPos(Index, Spots[static_cast<size_t>(Index)].X, Spots[static_cast<size_t>(Index)].Y);
  }
}

}  // namespace hostcore
