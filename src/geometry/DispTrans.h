// The display transform: how an image's pixels are laid out on its display bitmap.
//
// A transform is built afresh from the image record for every drawing, hit test and mouse edit
// and lives only as long as that operation. The routines take it by value and never change it.
#pragma once

#include <cstdint>

#include "geometry/Point.h"

struct TDispTrans {
  int32_t ImgWidth = 0;    // image width in pixels
  int32_t ImgHeight = 0;   // image height in pixels
  int32_t DispWidth = 0;   // display bitmap width in pixels
  int32_t DispHeight = 0;  // display bitmap height in pixels
  double Zoom = 1;         // display pixels per image pixel, never 0
  double CenterX = 0;      // image x shown at the display centre
  double CenterY = 0;      // image y shown at the display centre
  double Angle = 0;        // turn of the display against the image, degrees, clockwise on screen
  int32_t Flip = 1;        // +1, or -1 when the display is mirrored left to right
};

// One view of an image as plain values: the fields of the host's geometry record that the
// transform reads, copied out of it.
struct TViewGeom {
  int32_t Width = 0;      // stored view: image columns; current view: display bitmap width
  int32_t Height = 0;     // stored view: image rows; current view: display bitmap height
  int32_t Scale = 0;      // the current view's Scale over the stored view's is the zoom
  double PixelBase = 0;   // base of the pixel edge length
  double PosX = 0;        // horizontal position, in pixel edge lengths
  double PosY = 0;        // vertical position, upwards positive
  int32_t Orient = 0;     // orientation code 0..7; 4..7 are mirrored
  double RotAngle = 0;    // free rotation in degrees, 0 for none
};

// Edge length of one image pixel in the unit of the views' PosX and PosY, from the stored
// view: PixelBase x 1000 x Width / (Scale x 512), in extended precision; the same quantity is the
// pixel size of ROI areas. A view whose Scale, PixelBase or Width makes it zero or not finite
// has no pixel size and gives 0. That is the one answer for "unknown" because only the caller
// knows what unknown means: a ROI's area is then 0 (no area is made up), while the transform
// pans such a view in image pixels, and 0 is the one value that no real size can take.
long double PixelEdgeLength(const TViewGeom &Org);

// Builds the transform from the stored view (Org) and the current view (Cur). A free rotation
// of the stored view is not kept: it counts as no turn, and the current view's free rotation
// then counts as none either, so that both turns come from the orientation codes. (Whoever
// holds the views as records drops both rotations there, so that the next transform agrees.)
TDispTrans DispTransOf(int32_t ImgW, int32_t ImgH, const TViewGeom &Org, int32_t DispW,
                       int32_t DispH, const TViewGeom &Cur);

// Image point to display point, and the exact inverse. The integer variants round halves to
// even. Each call works out the cosine and sine of the turn; TDispMapper does that once for
// many points.
TPointF ImgToDispF(double X, double Y, TDispTrans Trans);
TPoint ImgToDisp(int32_t X, int32_t Y, TDispTrans Trans);
TPointF DispToImgF(int32_t X, int32_t Y, TDispTrans Trans);
TPoint DispToImg(int32_t X, int32_t Y, TDispTrans Trans);

// A transform made ready for mapping many points, as an outline is mapped for every drawing and
// hit test: the cosine and sine of its turn are worked out once, when it is made. It maps every
// point exactly as the functions above do; it is a value of one operation, like the transform,
// and goes stale if the transform is changed afterwards.
class TDispMapper {
public:
  explicit TDispMapper(TDispTrans Trans);

  TPointF ImgToDispF(double X, double Y) const;
  TPoint ImgToDisp(int32_t X, int32_t Y) const;
  TPointF DispToImgF(int32_t X, int32_t Y) const;
  TPoint DispToImg(int32_t X, int32_t Y) const;

private:
  TDispTrans Trans_;
  double Cos_ = 1;
  double Sin_ = 0;
};
