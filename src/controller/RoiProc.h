// The ROI controller of an analysis run. It keeps the host's records, the tool mode, the ROI
// being drawn and the state of a drag, and turns the host's events into ROI edits. It tells
// the run's windows what to show through their view; the ROIs live in the host's object lists.
#pragma once

#include <cstdint>

#include "controller/RunView.h"
#include "geometry/Point.h"
#include "objects/RoiKinds.h"
#include "tamrivel/AnaObjects.h"
#include "tamrivel/HostContract.h"
#include "tamrivel/HostRecords.h"

// What a redraw request tells the host besides "repaint": whether the image's window level
// changed too (the jump to a ROI's mean level) or only the ROIs did.
enum class TLevel { Same, Changed };

// How a run ends: a normal close clears the selection and tells the host; a quiet one leaves
// the ROIs as they are, the one being drawn included.
enum class TCloseKind { Normal, Quiet };

class TRoiProc final {
public:
  TRoiProc(const TStartupRecord &StartRec, THostList *ImgListValue,
           TDisplayRecord *DispInfoValue, TIndexMap *IndexMap);
  TRoiProc(const TRoiProc &) = delete;
  TRoiProc &operator=(const TRoiProc &) = delete;

  // The windows of the run; null until they are made, and again once the run is closed.
  void AttachView(TRunView *View) { View_ = View; }
  bool StartProc();
  void SetToolMode(int32_t Mode);
  // Ends the run: the windows go, and the ROIs stay in the host's lists. Nothing of the
  // controller is used afterwards.
  bool CloseProc(TCloseKind Kind);
  bool Closed() const { return Closed_; }
  // Set while a quiet close is under way: hiding the settings window then ends no drawing.
  bool ClosingQuietly() const { return CloseKind_ == TCloseKind::Quiet; }

  bool MouseDown(int32_t ImgNo, uint8_t Button, uint8_t Shift, int32_t X, int32_t Y);
  bool MouseMove(int32_t ImgNo, uint8_t Shift, int32_t X, int32_t Y);
  bool MouseUp(int32_t ImgNo, uint8_t Button, uint8_t Shift, int32_t X, int32_t Y);
  bool DblClick();
  bool RoiKeyDown(uint16_t Key, uint8_t Shift);

  // With a tool selected: drawing a new ROI.
  bool DrawMouseDown(int32_t ImgNo, int32_t X, int32_t Y);
  bool DrawMouseMove(int32_t ImgNo, int32_t X, int32_t Y);
  bool DrawMouseUp(int32_t ImgNo, int32_t X, int32_t Y);
  // Without a tool: selecting, dragging and re-shaping the ROIs that exist.
  bool EditMouseDown(int32_t ImgNo, uint8_t Shift, int32_t X, int32_t Y);
  bool EditMouseMove(int32_t ImgNo, int32_t X, int32_t Y);
  bool EditMouseUp(int32_t ImgNo, int32_t X, int32_t Y);

  // Asks the host to repaint the panels showing image ImgNo, or all panels for -1.
  void RedrawImage(int32_t ImgNo, TLevel Level);
  void EnableHostOps(bool Enable);
  // Takes the host's operations away for a drawing, and gives them back when they were taken.
  void LockHost();
  void UnlockHost();
  // Asks the host for one of its cursors.
  void SetHostCursor(int32_t Cursor);
  // Removes every ROI of this library from every image, redrawing each image that had one,
  // and forgets the ROI being drawn (where it was in its list stays noted).
  void DeleteAllRois();
  // The paste window opens and closes: while it is open, presses paste and nothing is drawn.
  void BeginPaste() { PasteMode_ = 1; }
  void EndPaste() { PasteMode_ = 0; }

  // Image index shown in panel Panel, or -1 when the panel shows no image.
  int32_t PanelImage(int32_t Panel) const;
  int32_t ImageCount() const { return ImgList_->Count; }
  THostList *ImageList() const { return ImgList_; }
  TDisplayRecord *DisplayRecord() const { return DispInfo_; }
  // The ROI at object index ObjNo of image ImgNo, or null when there is none (the host may
  // have changed the list).
  TRoiInfo *RoiAt(int32_t ImgNo, int32_t ObjNo) const;
  // Roi when it is still an entry of an image's object list, or null. Roi is only compared
  // with the entries, never read, so it may be an object the host has freed meanwhile. ImgNo
  // and ObjNo are where it was last seen; they are looked at first and set to where the ROI is
  // now, since closing or reordering images moves the others to new indexes. They stay as
  // they were when the ROI is in no list.
  TRoiInfo *HeldRoi(int32_t &ImgNo, int32_t &ObjNo, const TRoiInfo *Roi) const;
  // Makes the ROI at object index ObjNo of image ImgNo the one being drawn.
  void HoldDrawn(int32_t ImgNo, int32_t ObjNo);
  // The ROI being drawn, or null when nothing is being drawn.
  TRoiInfo *DrawnRoi() {
    return EditImgNo_ == -1 ? nullptr : HeldRoi(EditImgNo_, EditObjNo_, EditRoi_);
  }
  // The host may have deleted the ROI being drawn or the ROI a drag holds since the last call.
  // A drawing whose ROI is gone ends and the host gets its operations back; a drag whose ROI is
  // gone ends as a lost release does, and the other ROIs it carried drop their snapshots.
  // Answers whether anything ended.
  bool CheckHeldRois();
  // The same at the start of a host event, and the settings window shows nothing of a ROI
  // that is gone.
  void CheckHostChanges();
  // The display point (X, Y) of image ImgNo in image pixels.
  TPoint ToImage(int32_t ImgNo, int32_t X, int32_t Y) const;
  // Clears Selected of every ROI of every image; true when any was selected.
  bool ClearSelection();
  // The record of image ImgNo, or null when the image list has no entry ImgNo: the host may
  // close images while its panels still point at them.
  TImageRecord *ImageAt(int32_t ImgNo) const {
    if (ImgNo < 0 || ImgNo >= ImageCount()) return nullptr;
    return static_cast<TImageRecord *>(ImgList_->Item(ImgNo));
  }

  // What the controller holds, for the windows and for checks.
  int32_t ToolMode() const { return ToolMode_; }
  int32_t PasteMode() const { return PasteMode_; }
  bool Pasting() const { return PasteMode_ == 1; }
  bool HostLocked() const { return HostLocked_; }
  int32_t AnaKind() const { return AnaKind_; }
  int32_t AnaParam() const { return AnaParam_; }
  // The ROI being drawn: its image (-1 when nothing is being drawn), where it was last seen in
  // that image's list, and the object itself.
  int32_t EditImgNo() const { return EditImgNo_; }
  int32_t EditObjNo() const { return EditObjNo_; }
  const TRoiInfo *EditRoi() const { return EditRoi_; }
  bool Drawing() const { return EditImgNo_ != -1; }
  // The drag: 0 none, 1 armed by a press, 2 running; the hit ROI and what of it was hit.
  int32_t DragState() const { return DragState_; }
  int32_t HitCode() const { return HitCode_; }
  int32_t HitImgNo() const { return HitImgNo_; }
  int32_t HitObjNo() const { return HitObjNo_; }
  const TRoiInfo *HitRoi() const { return HitRoi_; }
  bool SkipMouse() const { return SkipMouse_; }

private:
  friend struct TRoiProcAccess;

  struct THit {
    int32_t ObjNo = -1;
    int32_t Code = 0;
    int16_t Cursor = 0;
  };
  THit HitSearch(int32_t ImgNo, int32_t X, int32_t Y) const;
  // The index of Wanted in image ImgNo's object list, looking at Hint first; -1 when the image
  // is not in the list or does not hold it. Only the entries are compared.
  int32_t FindEntry(int32_t ImgNo, int32_t Hint, const void *Wanted) const;
  // Every mouse event first checks what the controller holds; an event on an image the list
  // no longer has is then ignored (false).
  bool CheckEvent(int32_t ImgNo);
  void ShowPosition(int32_t ImgNo, int32_t X, int32_t Y);
  void ShowRoiInfo();
  void FinishDrawing(TRoiInfo &Roi);
  // Nothing is being drawn any more.
  void ForgetDrawn();
  void DragStep(int32_t Op, TPoint Now);
  // Ends a running drag at Now on the hit ROI and on every other selected ROI: their snapshots
  // go and their statistics are recomputed at the next drawing. Sends nothing.
  void EndDragEdits(TPoint Now);
  // A drag still armed or running when its release can no longer come (a tool switch, the end
  // of the run) is ended without a message.
  void DropDrag();
  void ArmDrag(int32_t ImgNo, const THit &Hit);

  TRunView *View_ = nullptr;
  bool Closed_ = false;
  TCloseKind CloseKind_ = TCloseKind::Normal;
  int32_t PressX_ = 0;
  int32_t PressY_ = 0;
  int32_t DragState_ = 0;
  int32_t HitCode_ = 0;
  int32_t HitImgNo_ = 0;
  int32_t HitObjNo_ = 0;
  bool SkipMouse_ = false;
  HWND HostWnd_ = nullptr;
  TDisplayRecord *DispInfo_ = nullptr;
  TIndexMap *ImgIndexMap_ = nullptr;
  THostList *ImgList_ = nullptr;
  int32_t AnaKind_ = 0;
  int32_t AnaParam_ = 0;
  int32_t ToolMode_ = kToolNone;
  int32_t PasteMode_ = 0;
  int32_t EditImgNo_ = -1;
  int32_t EditObjNo_ = -1;
  TRoiInfo *EditRoi_ = nullptr;
  // The ROI the press of a drag hit, identified in the same way as the ROI being drawn.
  TRoiInfo *HitRoi_ = nullptr;
  bool HostLocked_ = false;
};
