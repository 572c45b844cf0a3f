// Mouse dispatch, the pointer-position readout and drawing new ROIs with the two tools.
#include <cmath>
#include <cstring>
#include <string>

#include "controller/ImageFile.h"
#include "controller/RoiProc.h"
#include "geometry/Rounding.h"
#include "objects/CombiBase.h"
#include "objects/MnRoiInfo.h"
#include "objects/OvRoiInfo.h"
#include "objects/RoiInfo.h"
#include "objects/RoiLabel.h"

// Host changes are taken in first, so the image lookup answers for the list as it stands
// afterwards. The handlers below dereference ImageAt(ImgNo) without a test of their own and rely
// on this check having passed.
bool TRoiProc::CheckEvent(int32_t ImgNo) {
  CheckHostChanges();
  return ImageAt(ImgNo) != nullptr;
}

bool TRoiProc::MouseDown(int32_t ImgNo, uint8_t Button, uint8_t Shift, int32_t X, int32_t Y) {
  (void)Button;
  // SkipMouse_ is set by DblClick once it has closed an outline. The press is swallowed but the
  // flag stays up, because the matching release has to be swallowed too and is what clears it.
  if (!CheckEvent(ImgNo) || SkipMouse_) return true;
  if (Pasting()) {
    if (View_ != nullptr) View_->PasteClick(ImgNo);
    return true;
  }
  if (ToolMode_ == kToolNone) return EditMouseDown(ImgNo, Shift, X, Y);
  return DrawMouseDown(ImgNo, X, Y);
}

bool TRoiProc::MouseMove(int32_t ImgNo, uint8_t Shift, int32_t X, int32_t Y) {
  (void)Shift;
  if (!CheckEvent(ImgNo)) return true;
  // Comes before the paste test, so the readout keeps following the pointer during a paste.
  ShowPosition(ImgNo, X, Y);
  if (Pasting()) return true;
  if (ToolMode_ == kToolNone) return EditMouseMove(ImgNo, X, Y);
  return DrawMouseMove(ImgNo, X, Y);
}

bool TRoiProc::MouseUp(int32_t ImgNo, uint8_t Button, uint8_t Shift, int32_t X, int32_t Y) {
  (void)Button, (void)Shift;
  // A release during a paste returns before the flag is looked at, so a pending SkipMouse_
  // survives it.
  if (!CheckEvent(ImgNo) || Pasting()) return true;
  if (SkipMouse_) {
    SkipMouse_ = false;
    return true;
  }
  if (ToolMode_ == kToolNone) return EditMouseUp(ImgNo, X, Y);
  return DrawMouseUp(ImgNo, X, Y);
}

void TRoiProc::ShowPosition(int32_t ImgNo, int32_t X, int32_t Y) {
  if (View_ == nullptr) return;
  const TImageRecord &Image = *ImageAt(ImgNo);
  const TCentredPoint P = CentredOf(ToImage(ImgNo, X, Y), Image.OrgGeom.Width, Image.OrgGeom.Height);
  char Text[64];
  size_t Length = FormatCentredCoord(P.X, Text, sizeof(Text));
  const char Separator[] = " , ";
  // The terminator is left out of the copy: Text is tracked by Length alone, and the second number
  // is written straight after the three separator characters.
  std::memcpy(Text + Length, Separator, sizeof(Separator) - 1);
  Length += sizeof(Separator) - 1;
  Length += FormatCentredCoord(P.Y, Text + Length, sizeof(Text) - Length);
  View_->ShowPosition(std::string(Text, Length));
}

bool TRoiProc::DrawMouseDown(int32_t ImgNo, int32_t X, int32_t Y) {
  TImageRecord *Image = ImageAt(ImgNo);
  if (IsBmpImage(*Image)) return true;
  TPoint P = ToImage(ImgNo, X, Y);
  PressX_ = P.X;
  PressY_ = P.Y;
  if (ToolMode_ == kToolEllipse) {
    LockHost();
    auto *Roi = new TOvRoiInfo(AnaKind_, AnaParam_);
    Roi->Image = Image;
    // The ellipse starts with both radii 0 and the press point as its centre; DrawMouseMove then
    // only changes the radii.
    Roi->SetGeometry(0, 0, P.X, P.Y, 0);
    Roi->DrawState = kDrawDragging;
    HoldDrawn(ImgNo, AddToImage(*Roi, true));
    Roi->RecalcRequest = kRecalcLabel;
  } else if (ToolMode_ == kToolFreehand) {
    // -1 means that no drawing is in progress. The first press creates the outline and locks the
    // host; later presses only add vertices, so one drawing takes one lock, which FinishDrawing
    // releases.
    if (EditImgNo_ == -1) {
      LockHost();
      auto *Roi = new TMnRoiInfo(AnaKind_, AnaParam_);
      Roi->Image = Image;
      Roi->AddVertex(P.X, P.Y, TAddVertex::IfNew);
      Roi->DrawState = kDrawDragging;
      HoldDrawn(ImgNo, AddToImage(*Roi, true));
      Roi->RecalcRequest = kRecalcLabel;
    } else {
      // An outline belongs to the image it was begun on; presses on other images add nothing.
      if (ImgNo != EditImgNo_) return true;
      auto *Roi = AsMnRoi(DrawnRoi());
      if (Roi == nullptr) return true;
      Roi->AddVertex(P.X, P.Y, TAddVertex::IfNew);
      Roi->DrawState = kDrawDragging;
      Roi->RecalcRequest = kRecalcLabel;
    }
  } else {
    return true;
  }
  RedrawImage(ImgNo, TLevel::Same);
  ShowRoiInfo();
  return true;
}

bool TRoiProc::DrawMouseMove(int32_t ImgNo, int32_t X, int32_t Y) {
  if (EditImgNo_ < 0 || EditObjNo_ < 0 || ImgNo != EditImgNo_) return true;
  if (IsBmpImage(*ImageAt(ImgNo))) return true;
  TRoiInfo *Roi = DrawnRoi();
  if (Roi == nullptr) return true;
  TPoint P = ToImage(ImgNo, X, Y);
  if (auto *Ellipse = AsOvRoi(Roi)) {
    // 64-bit squares: a host may report positions far outside the bitmap.
    long long DX = static_cast<long long>(P.X) - PressX_;
    long long DY = static_cast<long long>(P.Y) - PressY_;
    // The radius is the distance from the press, used for both axes, so the tool draws a circle: a
    // press at (10, 10) and a pointer at (13, 14) give sqrt(9 + 16) = 5.
    int32_t R = RoundHalfEven(std::sqrt(static_cast<double>(DX * DX + DY * DY)));
    Ellipse->SetGeometry(R, R, Ellipse->CenterX, Ellipse->CenterY, 0);
  } else if (auto *Freehand = AsMnRoi(Roi)) {
    // With the button down, the pointer's path itself becomes vertices; between clicks only the
    // provisional end point follows the pointer.
    if (Freehand->DrawState == kDrawDragging) {
      Freehand->AddVertex(P.X, P.Y, TAddVertex::IfNew);
    } else {
      Freehand->SetRubberPoint(P.X, P.Y);
    }
  }
  Roi->RecalcRequest = kRecalcLabel;
  RedrawImage(ImgNo, TLevel::Same);
  ShowRoiInfo();
  return true;
}

bool TRoiProc::DrawMouseUp(int32_t ImgNo, int32_t X, int32_t Y) {
  (void)X, (void)Y;
  if (IsBmpImage(*ImageAt(ImgNo)) || EditImgNo_ == -1) return true;
  TRoiInfo *Roi = DrawnRoi();
  if (Roi == nullptr) return true;
  const TRoiKindInfo *Kind = FindToolKind(ToolMode_);
  if (Kind != nullptr && Kind->ClosesOnDoubleClick) {
    // Tested before the image number, so a release over another image still ends the dragging
    // stage. The outline remains in progress and waits for further clicks or the double-click.
    if (Roi->DrawState == kDrawDragging) {
      Roi->DrawState = kDrawClicking;
      ShowRoiInfo();
      return true;
    }
    if (ImgNo != EditImgNo_) return true;
    // Finished without the double-click that closes it, the outline stays open; it gets its
    // box as closing would give it one, so that it moves and resizes with its shape.
    if (auto *Freehand = AsMnRoi(Roi)) Freehand->KeepOpen();
  }
  FinishDrawing(*Roi);
  return true;
}

// The end of every drawing: the new ROI becomes the only selection and the tool is released.
void TRoiProc::FinishDrawing(TRoiInfo &Roi) {
  Roi.DrawState = kDrawComplete;
  Roi.RecalcRequest = kRecalcAll;
  // Must come before the new ROI is selected, or it would be deselected along with the others.
  // Since that can alter ROIs on other images, all images are redrawn.
  ClearSelection();
  Roi.Selected = true;
  if (auto *Freehand = AsMnRoi(&Roi)) Freehand->VertexMode = kVertexOff;
  RedrawImage(-1, TLevel::Same);
  // The held drawing is dropped before the settings are refreshed, so that they are filled from
  // the new selection.
  ForgetDrawn();
  ShowRoiInfo();
  UnlockHost();
  if (View_ != nullptr) View_->ReleaseToolButtons();
  SetToolMode(kToolNone);
}
