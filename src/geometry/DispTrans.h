// The display transform: how an image's pixels are laid out on its display bitmap.
//
// A transform is built afresh from the image record for every drawing, hit test and mouse edit
// and lives only as long as that operation. The routines take it by value and never change it.
#pragma once

#include <cstdint>

#include "geometry/Point.h"

struct TImageGeom;
struct TImageRecord;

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

// Edge length of one image pixel in the unit of the views' PosX and PosY; the same quantity is
// the pixel size of ROI areas. A header whose Scale, PixelBase or Width makes it zero or
// undefined gives 1, so that nothing downstream divides by zero.
long double PixelEdgeLength(const TImageGeom &OrgGeom);

// Builds the transform from the stored view (OrgGeom) and the current view (CurGeom). A free
// rotation of the stored view is not kept: it is dropped, both views' RotAngle fields in the
// host's record are set to 0.0, and both turns then come from the orientation codes (the
// stored view's counting as no turn).
TDispTrans MakeDispTrans(int32_t ImgW, int32_t ImgH, TImageGeom &OrgGeom, int32_t DispW,
                         int32_t DispH, TImageGeom &CurGeom);

// The transform of an image record's current display.
TDispTrans GetDispTrans(TImageRecord &ImageRec);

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
