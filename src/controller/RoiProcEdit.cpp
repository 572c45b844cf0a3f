// Without a tool the mouse works on the ROIs that exist: a press selects and arms a drag, a
// move with the button down drags (a body drag carries every selected ROI of every image), a
// move with the button up only asks the host for the matching cursor.
#include "controller/RoiProc.h"
#include "objects/MnRoiInfo.h"
#include "objects/RoiHitTest.h"
#include "objects/RoiInfo.h"
#include "platform/Cursor.h"
#include "platform/Messages.h"
#include "tamrivel/HostMessages.h"

TRoiProc::THit TRoiProc::HitSearch(int32_t ImgNo, int32_t X, int32_t Y) const {
  THostList *Objects = ImageAt(ImgNo)->ObjList;
  // Handles of selected ROIs first, then outlines; the last object, drawn on top, first.
  for (int32_t Mode : {kHitTestHandles, kHitTestOutline}) {
    for (int32_t ObjNo = Objects->Count - 1; ObjNo >= 0; --ObjNo) {
      TRoiInfo *Roi = RoiAt(ImgNo, ObjNo);
      if (Roi == nullptr) continue;
      THit Hit;
      if (!Roi->HitTest(Mode, X, Y, Hit.Cursor, Hit.Code)) continue;
      Hit.ObjNo = ObjNo;
      return Hit;
    }
  }
  return THit();
}

void TRoiProc::ArmDrag(int32_t ImgNo, const THit &Hit) {
  DragState_ = 1;
  HitCode_ = Hit.Code;
  HitImgNo_ = ImgNo;
  HitObjNo_ = Hit.ObjNo;
  HitRoi_ = RoiAt(ImgNo, Hit.ObjNo);
}

bool TRoiProc::EditMouseDown(int32_t ImgNo, uint8_t Shift, int32_t X, int32_t Y) {
  // The release of the last press never came (the host lost the mouse meanwhile): that drag
  // ends here as the release would have ended it.
  if (DragState_ != 0) EditMouseUp(ImgNo, X, Y);
  TPoint P = ToImage(ImgNo, X, Y);
  PressX_ = P.X;
  PressY_ = P.Y;
  THit Hit = HitSearch(ImgNo, X, Y);
  TRoiInfo *Roi = RoiAt(ImgNo, Hit.ObjNo);
  bool Changed = false;
  if ((Shift & kShiftBit) == 0) {
    if (Roi != nullptr) {
      if (!Roi->Selected) {
        ClearSelection();
        Roi->Selected = true;
        if (auto *Freehand = AsMnRoi(Roi)) Freehand->VertexMode = kVertexOff;
        Changed = true;
      }
      ArmDrag(ImgNo, Hit);
    } else {
      Changed = ClearSelection();
    }
  } else if (Roi != nullptr) {
    if (Roi->Selected) {
      Roi->Selected = false;
    } else {
      Roi->Selected = true;
      // Adding to the selection ends vertex editing everywhere.
      for (int32_t I = 0; I < ImageCount(); ++I) {
        for (int32_t ObjNo = 0; ObjNo < ImageAt(I)->ObjList->Count; ++ObjNo) {
          auto *Freehand = AsMnRoi(RoiAt(I, ObjNo));
          if (Freehand != nullptr && Freehand->Selected) Freehand->VertexMode = kVertexOff;
        }
      }
      ArmDrag(ImgNo, Hit);
    }
    Changed = true;
  }

  auto *Freehand = AsMnRoi(Roi);
  const bool VertexEdit = Freehand != nullptr && (Freehand->VertexMode == kVertexDelete ||
                                                  Freehand->VertexMode == kVertexInsert);
  if (VertexEdit) {
    if (Freehand->VertexMode == kVertexDelete && Hit.Code >= kCodeDeleteVertex &&
        Hit.Code < kCodeInsertVertex) {
      Freehand->DeleteVertex(Hit.Code);
    } else if (Freehand->VertexMode == kVertexInsert && Hit.Code == kCodeInsertVertex) {
      Freehand->InsertVertex(P.X, P.Y);
    }
    Freehand->RecalcRequest = kRecalcAll;
    RedrawImage(ImgNo, TLevel::Same);
    ShowRoiInfo();
  } else if (Changed) {
    RedrawImage(-1, TLevel::Same);
    ShowRoiInfo();
  }
  return true;
}

// One step of a drag on the hit ROI and, for a body drag, on every other selected ROI.
void TRoiProc::DragStep(int32_t Op, TPoint Now) {
  TRoiInfo *Hit = HeldRoi(HitImgNo_, HitObjNo_, HitRoi_);
  if (Hit == nullptr) return;
  auto Edit = [&](TRoiInfo &Roi) {
    if (Op == kEditBegin) Roi.EditShape(kEditBegin, HitCode_, Now.X, PressX_, Now.Y, PressY_);
    Roi.EditShape(kEditDrag, HitCode_, Now.X, PressX_, Now.Y, PressY_);
    Roi.RecalcRequest = kRecalcLabel;
  };
  Edit(*Hit);
  if (HitCode_ != kHitMove) {
    RedrawImage(HitImgNo_, TLevel::Same);
    return;
  }
  for (int32_t ImgNo = 0; ImgNo < ImageCount(); ++ImgNo) {
    bool AnySelected = false;
    for (int32_t ObjNo = 0; ObjNo < ImageAt(ImgNo)->ObjList->Count; ++ObjNo) {
      TRoiInfo *Roi = RoiAt(ImgNo, ObjNo);
      if (Roi == nullptr || !Roi->Selected) continue;
      AnySelected = true;
      if (Roi != Hit) Edit(*Roi);
    }
    if (AnySelected) RedrawImage(ImgNo, TLevel::Same);
  }
}

bool TRoiProc::EditMouseMove(int32_t ImgNo, int32_t X, int32_t Y) {
  TPoint P = ToImage(ImgNo, X, Y);
  if (DragState_ == 1) {
    if (P.X == PressX_ && P.Y == PressY_) return true;
    platform::SendMessageTo(HostWnd_, UM_SETCURSOR, static_cast<uintptr_t>(kCursorNone), 0);
    platform::HideSystemCursor();
    DragStep(kEditBegin, P);
    DragState_ = 2;
    ShowRoiInfo();
    return true;
  }
  if (DragState_ == 2) {
    DragStep(kEditDrag, P);
    ShowRoiInfo();
    return true;
  }
  THit Hit = HitSearch(ImgNo, X, Y);
  int32_t Cursor = Hit.ObjNo >= 0 ? int32_t{Hit.Cursor} : int32_t{kCursorDefault};
  platform::SendMessageTo(HostWnd_, UM_SETCURSOR, static_cast<uintptr_t>(Cursor), 0);
  return true;
}

void TRoiProc::EndDragEdits(TPoint Now) {
  TRoiInfo *Hit = HeldRoi(HitImgNo_, HitObjNo_, HitRoi_);
  if (Hit != nullptr) {
    Hit->EditShape(kEditEnd, HitCode_, Now.X, PressX_, Now.Y, PressY_);
    Hit->RecalcRequest = kRecalcAll;
  }
  for (int32_t I = 0; I < ImageCount(); ++I) {
    for (int32_t ObjNo = 0; ObjNo < ImageAt(I)->ObjList->Count; ++ObjNo) {
      TRoiInfo *Roi = RoiAt(I, ObjNo);
      if (Roi == nullptr || Roi == Hit || !Roi->Selected) continue;
      Roi->EditShape(kEditEnd, HitCode_, Now.X, PressX_, Now.Y, PressY_);
      Roi->RecalcRequest = kRecalcAll;
    }
  }
}

void TRoiProc::DropDrag() {
  // The shape stays as the last drag step left it, so the press point serves as the end.
  if (DragState_ == 2) EndDragEdits(TPoint{PressX_, PressY_});
  DragState_ = 0;
  HitRoi_ = nullptr;
}

bool TRoiProc::EditMouseUp(int32_t ImgNo, int32_t X, int32_t Y) {
  TPoint P = ToImage(ImgNo, X, Y);
  if (DragState_ == 2) {
    EndDragEdits(P);
    RedrawImage(-1, TLevel::Same);
    platform::SendMessageTo(HostWnd_, UM_SETCURSOR, static_cast<uintptr_t>(kCursorDefault), 0);
    ShowRoiInfo();
  }
  DragState_ = 0;
  HitRoi_ = nullptr;
  return true;
}
