// ROIs ready to draw and hit: an image whose display bitmap is larger than the image, the
// displays the drawing must follow (zoomed, turned, mirrored), and finished ellipses and
// freehand outlines added to the image as the controller adds them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <ostream>

#include "geometry/DispTrans.h"
#include "objects/CombiBase.h"
#include "objects/ImageView.h"
#include "objects/MnRoiInfo.h"
#include "objects/ObjectsFixture.h"
#include "objects/OvRoiInfo.h"
#include "support/ShapeBox.h"

namespace objtest {

// A current display of an image: zoom as CurGeom.Scale against the stored 512, an orientation
// code (1 a quarter turn, 2 a half turn, 4 and up mirrored) and a free rotation.
struct TDisplayCase {
  const char *Name = "plain";
  int16_t Scale = 512;
  int16_t Orient = 0;
  double RotAngle = 0;
};

inline std::ostream &operator<<(std::ostream &Out, const TDisplayCase &Case) {
  return Out << Case.Name;
}

inline void ShowOn(TImageRecord &Image, TDisplayCase Case, int16_t DispWidth,
                   int16_t DispHeight) {
  Image.CurGeom.Width = DispWidth;
  Image.CurGeom.Height = DispHeight;
  Image.CurGeom.Scale = Case.Scale;
  Image.CurGeom.Orient = Case.Orient;
  Image.CurGeom.RotAngle = Case.RotAngle;
}

inline TPoint Shown(TImageRecord &Image, TPoint P) {
  return ImgToDisp(P.X, P.Y, GetDispTrans(Image));
}

// Where the image lies on its display: the box of its four corner pixels as shown.
inline TShapeBox ShownImageBox(TImageRecord &Image) {
  const int32_t Right = Image.OrgGeom.Width - 1;
  const int32_t Bottom = Image.OrgGeom.Height - 1;
  TShapeBox Box;
  for (TPoint Corner : {TPoint{0, 0}, TPoint{Right, 0}, TPoint{0, Bottom}, TPoint{Right, Bottom}}) {
    Box.Add(Shown(Image, Corner));
  }
  return Box;
}

// How many of the 24 pixels of a square mark centred on P are drawn, by IsPen(TPoint).
template <typename TIsPen>
int SquareMarkPixels(TPoint P, TIsPen IsPen) {
  int N = 0;
  for (int D = -3; D <= 3; ++D) {
    for (TPoint Q : {TPoint{P.X + D, P.Y - 3}, TPoint{P.X + D, P.Y + 3}}) N += IsPen(Q) ? 1 : 0;
    if (D == -3 || D == 3) continue;
    for (TPoint Q : {TPoint{P.X - 3, P.Y + D}, TPoint{P.X + 3, P.Y + D}}) N += IsPen(Q) ? 1 : 0;
  }
  return N;
}

// A finished ellipse in the image's object list, with its letter.
inline TOvRoiInfo *AddEllipse(TTestImage &Image, int32_t RadiusX, int32_t RadiusY,
                              int32_t CenterX, int32_t CenterY, int32_t Angle = 0) {
  auto *Roi = new TOvRoiInfo(kAnaKindRoi, 0);
  Roi->Image = &*Image;
  Roi->SetGeometry(RadiusX, RadiusY, CenterX, CenterY, Angle);
  Roi->DrawState = kDrawComplete;
  AddToImage(*Roi, true);
  return Roi;
}

enum class TOutline { Closed, Open };

// A freehand ROI through the points, closed and finished, or still open in the drawing state
// given.
inline TMnRoiInfo *AddFreehand(TTestImage &Image, std::initializer_list<TPoint> Points,
                               TOutline Outline = TOutline::Closed,
                               int32_t OpenState = kDrawClicking) {
  auto *Roi = new TMnRoiInfo(kAnaKindRoi, 0);
  Roi->Image = &*Image;
  for (TPoint P : Points) Roi->AddVertex(P.X, P.Y, TAddVertex::IfNew);
  if (Outline == TOutline::Closed) {
    Roi->CloseOutline();
    Roi->DrawState = kDrawComplete;
  } else {
    Roi->DrawState = OpenState;
  }
  AddToImage(*Roi, true);
  return Roi;
}

}  // namespace objtest
