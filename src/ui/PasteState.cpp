#include "ui/PasteState.h"

#include <algorithm>

#include "controller/RoiProc.h"
#include "objects/CombiBase.h"
#include "objects/MnRoiInfo.h"
#include "objects/OvRoiInfo.h"
#include "objects/RoiInfo.h"
#include "tamrivel/HostMessages.h"

namespace {

bool Inside(TPoint P, const TImageSize &Size) {
  return P.X >= 0 && P.Y >= 0 && P.X < Size.Width && P.Y < Size.Height;
}

bool AllInside(const TPoint *Points, int32_t Count, const TImageSize &Size) {
  for (int32_t I = 0; I < Count; ++I) {
    if (!Inside(Points[I], Size)) return false;
  }
  return true;
}

// One side of a box moved inside 0 .. Last as a whole where it fits, and limited to it where
// it does not.
void FitSpan(int32_t &Min, int32_t &Max, int32_t Last) {
  int64_t Move = 0;
  if (Max > Last) Move = int64_t{Last} - Max;
  if (Min + Move < 0) Move = -int64_t{Min};
  Min = static_cast<int32_t>(std::max<int64_t>(Min + Move, 0));
  Max = static_cast<int32_t>(std::min<int64_t>(Max + Move, Last));
}

// A copy pasted into a smaller image may lie partly or wholly beyond it, where no pixel, no
// exported coordinate and no edit can reach it. It is brought inside as the ROI's own edits
// keep it there: an ellipse keeps its radii and angle, its centre is limited to the image and
// its outline rebuilt; a closed freehand outline is moved inside, and its box limited to the
// image where it is larger; the vertices of an outline still being drawn are limited one by
// one. A copy that lies inside its image, as every copy into an image at least as large does,
// stays exactly as the source was.
void FitIntoImage(TRoiInfo &Copy) {
  const TImageSize Size = RoiImageSize(Copy);
  if (Size.Width <= 0 || Size.Height <= 0) return;
  if (auto *Ellipse = AsOvRoi(&Copy)) {
    if (Ellipse->CenterX == kNotSet) return;
    const int32_t Count = std::clamp(Ellipse->OutlineCount, 0, kEllipseOutlineCapacity);
    if (Inside(TPoint{Ellipse->CenterX, Ellipse->CenterY}, Size) &&
        AllInside(Ellipse->Outline, Count, Size)) {
      return;
    }
    // Setting the centre to itself limits the geometry to the image and rebuilds the outline.
    Ellipse->EditShape(kEditSetValue, kEllipseValueCenterX, Ellipse->CenterX, 0, 0, 0);
    return;
  }
  auto *Freehand = AsMnRoi(&Copy);
  if (Freehand == nullptr) return;
  const int32_t Count = std::clamp(Freehand->PointCount, 0, kFreehandCapacity);
  const bool RubberInside = !Freehand->HasRubberPoint() || Inside(Freehand->RubberPoint, Size);
  if (AllInside(Freehand->Points, Count, Size) && RubberInside) return;
  if (Freehand->HasRubberPoint()) {
    // Not closed yet: there is no master shape to stretch.
    for (int32_t I = 0; I < Count; ++I) {
      TPoint &P = Freehand->Points[I];
      P = TPoint{std::clamp(P.X, 0, Size.Width - 1), std::clamp(P.Y, 0, Size.Height - 1)};
    }
    Freehand->SetRubberPoint(Freehand->RubberPoint.X, Freehand->RubberPoint.Y);
    return;
  }
  TRoiBox &Box = Freehand->PointBox;
  FitSpan(Box.MinX, Box.MaxX, Size.Width - 1);
  FitSpan(Box.MinY, Box.MaxY, Size.Height - 1);
  Freehand->ApplyBox();
}

}  // namespace

void TPasteState::RecordPasteStart(int32_t ToolMode, int32_t ImageCount) {
  switch (ToolMode) {
    case kToolEllipse: PasteCursor = kCursorEllipsePaste; break;
    case kToolFreehand: PasteCursor = kCursorFreehandTool; break;
    default: PasteCursor = kCursorDefault; break;
  }
  PastedFlags.assign(static_cast<size_t>(ImageCount), false);
  if (PasteImgNo >= 0 && PasteImgNo < ImageCount) {
    PastedFlags[static_cast<size_t>(PasteImgNo)] = true;
  }
}

void TPasteState::PasteCopy(TRoiProc &Controller, int32_t ImgNo) {
  if (PasteSource == nullptr) return;
  if (ImgNo < 0 || ImgNo >= Controller.ImageCount()) return;
  // Found first: the host may have moved the source's image to another index since the paste
  // window opened, and its own image gets no copy wherever it stands now.
  int32_t SourceObjNo = -1;
  TRoiInfo *Source = Controller.HeldRoi(PasteImgNo, SourceObjNo, PasteSource);
  if (Source == nullptr) {
    // The host deleted the source: nothing is left to copy for the rest of this paste.
    PasteSource = nullptr;
    return;
  }
  if (ImgNo == PasteImgNo) return;
  // The host may have added images while the paste window is open; they hold no copy yet.
  const auto Index = static_cast<size_t>(ImgNo);
  if (Index >= PastedFlags.size()) PastedFlags.resize(Index + 1, false);
  if (PastedFlags[Index]) return;
  TRoiInfo *Copy = Source->CreateRoi(Controller.AnaKind(), Controller.AnaParam());
  if (Copy == nullptr) return;
  PastedFlags[Index] = true;
  Copy->Image = Controller.ImageAt(ImgNo);
  Copy->Assign(Source);
  Copy->Selected = false;
  if (TMnRoiInfo *Freehand = AsMnRoi(Copy)) Freehand->VertexMode = kVertexOff;
  FitIntoImage(*Copy);
  AddToImage(*Copy, true);
  // The copy's statistics come from its own image's pixels.
  Copy->RecalcRequest = kRecalcAll;
}

void TPasteState::ForgetPaste() {
  PasteSource = nullptr;
  PasteImgNo = -1;
}
