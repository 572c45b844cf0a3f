// Deleting the selected ROIs with the Delete key, and the double-click that closes a freehand
// outline.
#include "controller/RoiProc.h"
#include "objects/CombiBase.h"
#include "objects/MnRoiInfo.h"
#include "objects/RoiInfo.h"

bool TRoiProc::RoiKeyDown(uint16_t Key, uint8_t Shift) {
  (void)Shift;
  CheckHostChanges();
  if (Pasting() || DragState_ != 0 || EditImgNo_ != -1 || Key != kVkDelete) return true;
  for (int32_t ImgNo = 0; ImgNo < ImageCount(); ++ImgNo) {
    TImageRecord *Image = ImageAt(ImgNo);
    const int32_t Before = Image->ObjList->Count;
    // Backwards, so that a removal never shifts an object still to be visited.
    for (int32_t ObjNo = Image->ObjList->Count - 1; ObjNo >= 0; --ObjNo) {
      TRoiInfo *Roi = RoiAt(ImgNo, ObjNo);
      if (Roi != nullptr && Roi->Selected) DeleteFromImage(Image, ObjNo);
    }
    if (Image->ObjList->Count != Before) RedrawImage(ImgNo, TLevel::Same);
  }
  ShowRoiInfo();
  return true;
}

bool TRoiProc::DblClick() {
  CheckHostChanges();
  const TRoiKindInfo *Kind = FindToolKind(ToolMode_);
  if (Kind == nullptr || !Kind->ClosesOnDoubleClick) return true;
  if (Pasting() || EditImgNo_ < 0 || EditObjNo_ < 0) return true;
  auto *Roi = AsMnRoi(DrawnRoi());
  if (Roi == nullptr) return true;
  // Closing is the end of the drawing: the same finish as a released ellipse, and the press
  // and release that follow the double-click are not new clicks.
  Roi->CloseOutline();
  SkipMouse_ = true;
  FinishDrawing(*Roi);
  return true;
}
