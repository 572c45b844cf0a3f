// Drawing a freehand ROI: its outline (and rubber-band line) on the image's display, its
// letter, its box handles or vertex marks, and its outline in a preview picture.
#include "geometry/HandleMark.h"
#include "objects/CombiBase.h"
#include "objects/MnRoiInfo.h"
#include "objects/RoiDraw.h"
#include "platform/ExtendedPrecision.h"

bool TMnRoiInfo::Draw() {
  const platform::TExtendedPrecision Precision;
  // A ROI without vertices has nothing to show and keeps its request for later.
  if (PointCount == 0) return true;
  ServeRecalcRequest(*this);
  if (Image != nullptr) DrawShape(RoiDisplay(*this));
  return TRoiInfo::Draw();
}

void TMnRoiInfo::DrawShape(const TRoiDisplay &Display) {
  platform::TCanvas Canvas(Display.DC);
  const int32_t Count = LimitTo(PointCount, 1, kFreehandCapacity);
  platform::TCanvasPoint Shown[kFreehandCapacity];
  MapToDisplay(Points, Count, Display.Trans, Shown);
  Canvas.Polyline(Shown, Count);
  // A polyline leaves out its last point; an open outline would otherwise end a pixel short.
  const platform::TCanvasPoint Last = Shown[Count - 1];
  Canvas.SetPixelInPenColor(Last.X, Last.Y);
  if (DrawState == kDrawClicking && HasRubberPoint()) {
    const TPoint Rubber = ImgToDisp(RubberPoint.X, RubberPoint.Y, Display.Trans);
    DrawLine(Canvas, Last, platform::TCanvasPoint{Rubber.X, Rubber.Y});
    Canvas.SetPixelInPenColor(Rubber.X, Rubber.Y);
  }
  // Handles and marks need the box, which an outline still being drawn does not have yet; the
  // letter belongs to a closed outline only.
  if (!HasMasterShape) return;
  UpdateDisplayHandles(Display.Trans);
  if (DrawState == kDrawComplete) {
    DrawRoiLetter(Canvas, Display.Trans, Shown, Count, GetLetter(*this));
  }
  // During a drag the marks would only hide the shape that is being changed.
  if (!Selected || EditSnapshot != nullptr) return;
  if (EditMode() == kVertexOff) {
    for (const TPoint &Handle : DisplayHandles) DrawMark(kMarkSquare, Canvas, Handle.X, Handle.Y);
    return;
  }
  // In the vertex modes every vertex but the closing one is a handle of its own.
  for (int32_t I = 0; I + 1 < Count; ++I) DrawMark(kMarkSquare, Canvas, Shown[I].X, Shown[I].Y);
}

void TMnRoiInfo::UpdateDisplayHandles(TDispTrans Trans) {
  const TRoiBox &B = PointBox;
  TPointF Shown[kFreehandHandleCount];
  Shown[0] = ImgToDispF(B.MinX, B.MinY, Trans);
  Shown[2] = ImgToDispF(B.MaxX, B.MinY, Trans);
  Shown[1] = ImgToDispF(B.MaxX, B.MaxY, Trans);
  Shown[3] = ImgToDispF(B.MinX, B.MaxY, Trans);
  auto Middle = [](TPointF P, TPointF Q) { return TPointF{(P.X + Q.X) / 2, (P.Y + Q.Y) / 2}; };
  Shown[4] = Middle(Shown[0], Shown[2]);
  Shown[7] = Middle(Shown[2], Shown[1]);
  Shown[5] = Middle(Shown[1], Shown[3]);
  Shown[6] = Middle(Shown[3], Shown[0]);
  // A shape of one row or one column keeps its handles on that line.
  SpreadSmallHandles(Shown, THandleSpread{MasterHasWidth(), MasterHasHeight()});
  StoreDisplayHandles(Shown, kFreehandHandleCount, DisplayHandles);
}

void TMnRoiInfo::PaintPreview(TImage &Picture) {
  if (PointCount == 0) return;
  const int32_t Count = LimitTo(PointCount, 1, kFreehandCapacity);
  const bool Rubber = DrawState == kDrawClicking && HasRubberPoint();
  PaintPreviewOutline(Picture, RoiImageSize(*this).Width, Points, Count, Count - 1,
                      Rubber ? &RubberPoint : nullptr);
}
