// One image of the host: its record, laid out byte for byte as the plug-in reads it, with the
// pixel buffer, object list and display bitmap the record points to. The setters keep the
// record's fields consistent with each other (sizes, geometry, window, label positions).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/HostDisplayBitmap.h"
#include "core/HostObjectList.h"
#include "core/ImageIdentity.h"
#include "core/WindowLevel.h"
#include "tamrivel/HostRecords.h"

namespace hostcore {

// The scale value of both geometries at zoom 1.
constexpr int16_t kUnitScale = 512;
constexpr double kDefaultPixelSpacing = 0.5;  // millimetres

class THostImage {
public:
  // A zeroed record with a Width x Height image of zeros, pixel spacing 0.5 mm, shown at zoom
  // 1 in a display of the image's own size, single window level 0 width 2000.
  THostImage(int Width, int Height, TOwned<THostDisplayBitmap> Bitmap);
  THostImage(const THostImage &) = delete;
  THostImage &operator=(const THostImage &) = delete;
  ~THostImage();

  TImageRecord &Record() { return *Record_; }
  const TImageRecord &Record() const { return *Record_; }
  THostObjectList &Objects() { return Objects_; }
  THostDisplayBitmap &Bitmap() { return *Bitmap_; }

  int Width() const { return Width_; }
  int Height() const { return Height_; }
  int16_t PixelAt(int X, int Y) const { return Pixels_[Index(X, Y)]; }
  void SetPixel(int X, int Y, int16_t Value) { Pixels_[Index(X, Y)] = Value; }
  void Fill(int16_t Value);
  // Width x Height values, top row first; a vector of another size is ignored.
  void SetPixels(const std::vector<int16_t> &Values);

  // Pixel edge length in millimetres, as the plug-in computes it from OrgGeom.
  double PixelSpacing() const;
  void SetPixelSpacing(double Millimetres);

  // The current display (CurGeom): bitmap size, zoom as a scale value (kUnitScale is 1),
  // pan in the unit of the pixel edge length (PosY upwards), orientation code and free angle.
  void SetDisplaySize(int Width, int Height);
  int DisplayWidth() const { return Record_->CurGeom.Width; }
  int DisplayHeight() const { return Record_->CurGeom.Height; }
  void SetZoomScale(int16_t Scale) { Record_->CurGeom.Scale = Scale; }
  void SetPan(float PosX, float PosY);
  void SetOrient(int16_t Orient) { Record_->CurGeom.Orient = Orient; }
  void SetRotAngle(double Degrees) { Record_->CurGeom.RotAngle = Degrees; }

  // At most 128 characters; a name of exactly 128 has no terminating zero.
  void SetFileName(const std::string &Name);
  std::string FileName() const;

  const TWindowLevel &Window() const { return Window_; }
  void SetWindow(const TWindowLevel &Window);
  // Takes the window values the plug-in wrote (NewWinLevel to NewLowWinWidth) as current.
  void ApplyNewWindow();

  void SetLabelPos(int Index, int X, int Y);
  // The four label blocks apart and on the display, measured in the canvas's font
  // (core/LabelLayout.h).
  void SetDefaultLabelPositions();

  void SetSelected(bool Selected) { Record_->ImgSelected = Selected ? 1 : 0; }

  // What the pixel values measure: a value in Unit is the stored value times Scale. The
  // plug-in sees the stored values only; the host's own tables convert.
  void SetValueUnit(const std::string &Unit, double Scale) {
    Unit_ = Unit;
    ValueScale_ = Scale;
  }
  const std::string &Unit() const { return Unit_; }
  double ValueScale() const { return ValueScale_; }

  // Where the image came from (empty for an image the host made itself).
  void SetIdentity(const TImageIdentity &Identity) { Identity_ = Identity; }
  const TImageIdentity &Identity() const { return Identity_; }

private:
  size_t Index(int X, int Y) const {
    return static_cast<size_t>(Y) * static_cast<size_t>(Width_) + static_cast<size_t>(X);
  }

  int Width_;
  int Height_;
  std::unique_ptr<TImageRecord> Record_;
  std::vector<int16_t> Pixels_;
  THostObjectList Objects_;
  TOwned<THostDisplayBitmap> Bitmap_;
  TWindowLevel Window_;
  std::string Unit_ = "HU";
  double ValueScale_ = 1;
  TImageIdentity Identity_;
};

}  // namespace hostcore
