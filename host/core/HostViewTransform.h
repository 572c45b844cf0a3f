// How the host places an image in its display bitmap: zoom, pan, quarter turns, free rotation
// and mirroring from the image record's two geometries. The plug-in maps mouse positions with
// the same rules, so what the host shows under the pointer is what the plug-in edits.
#pragma once

#include <cstdint>

#include "tamrivel/HostRecords.h"

namespace hostcore {

struct TViewPoint {
  double X = 0;
  double Y = 0;
};

// The edge length of one image pixel in millimetres, from the stored view: PixelBase x 1000 x
// Width / (Scale x 512); 0 for a view whose Scale is 0 or whose edge is not a number, as the
// plug-in has it (its areas are then 0).
long double PixelEdgeMillimetres(const TImageGeom &Org);

// The same as the unit of the views' PosX and PosY. A stored view without an edge length
// counts one unit per pixel, as the plug-in counts it, so that the host shows a pan where the
// plug-in maps the mouse.
long double PanUnit(const TImageGeom &Org);

class THostViewTransform {
public:
  // Built from the record as it is; the record is not changed.
  explicit THostViewTransform(const TImageRecord &Image);

  TViewPoint ImageToDisplay(TViewPoint Image) const;
  TViewPoint DisplayToImage(TViewPoint Display) const;

  double Zoom() const { return Zoom_; }
  double Angle() const { return Angle_; }
  int Flip() const { return Flip_; }
  TViewPoint Center() const { return {CenterX_, CenterY_}; }

private:
  int ImgWidth_ = 0;
  int ImgHeight_ = 0;
  int DispWidth_ = 0;
  int DispHeight_ = 0;
  double Zoom_ = 1;
  double CenterX_ = 0;
  double CenterY_ = 0;
  double Angle_ = 0;  // degrees, clockwise on the screen
  int Flip_ = 1;      // -1 when mirrored left to right
  double Cos_ = 1;
  double Sin_ = 0;
};

}  // namespace hostcore
