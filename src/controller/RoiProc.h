// The ROI controller: the one object of an analysis run. It keeps the host's records, the tool
// mode, the ROI being drawn and the state of a drag, and turns the host's events into ROI
// edits. It owns the settings window for the run; the ROIs live in the host's object lists.
#pragma once

#include <cstdint>

#include "geometry/Point.h"
#include "tamrivel/AnaObjects.h"
#include "tamrivel/HostContract.h"
#include "tamrivel/HostRecords.h"

enum : int32_t { kToolNone = 0, kToolEllipse = 40, kToolFreehand = 50 };

// What a redraw request tells the host besides "repaint": whether the image's window level
// changed too (the jump to a ROI's mean level) or only the ROIs did.
enum class TLevel { Same, Changed };

class TRoiProc final : public TObject {
public:
  TRoiProc(TStartupRecord *StartRec, THostList *ImgListValue, TDisplayRecord *DispInfoValue,
           TIndexMap *IndexMap);
  ~TRoiProc();

  void TAMRIVEL_STDCALL Destroy() override { delete this; }

  const char *TAMRIVEL_STDCALL ClassName() const override { return "TRoiProc"; }

  // False when the settings window could not be made: the run did not open, and the
  // controller has nothing to close; the caller deletes it.
  bool Opened() const { return Opened_; }
  bool StartProc();
  void SetToolMode(int32_t Mode);
  bool CloseProc();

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

  // Image index shown in panel Panel, or -1 when the panel shows no image.
  int32_t PanelImage(int32_t Panel) const;
  int32_t ImageCount() const { return ImgList->Count; }
  // The ROI at object index ObjNo of image ImgNo, or null when there is none (the host may
  // have changed the list).
  TRoiInfo *RoiAt(int32_t ImgNo, int32_t ObjNo) const;
  // Roi when it is still an entry of image ImgNo's object list, or null. Roi is only compared
  // with the entries, never read, so it may be an object the host has freed meanwhile. ObjNo is
  // where it was last seen; it is looked at first and set to where the ROI is now.
  TRoiInfo *HeldRoi(int32_t ImgNo, int32_t &ObjNo, const TRoiInfo *Roi) const;
  // Makes the ROI at object index ObjNo of image ImgNo the one being drawn.
  void HoldDrawn(int32_t ImgNo, int32_t ObjNo);
  // The ROI being drawn, or null when nothing is being drawn.
  TRoiInfo *DrawnRoi() {
    return EditImgNo == -1 ? nullptr : HeldRoi(EditImgNo, EditObjNo, EditRoi);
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
    return static_cast<TImageRecord *>(ImgList->Item(ImgNo));
  }

  int32_t PressX = 0;
  int32_t PressY = 0;
  int32_t DragState = 0;
  int32_t HitCode = 0;
  int32_t HitImgNo = 0;
  int32_t HitObjNo = 0;
  bool SkipMouse = false;
  bool CloseQuiet = false;
  bool FreeOnClose = false;
  HWND AppHandle = nullptr;
  HWND HostWnd = nullptr;
  TDisplayRecord *DispInfo = nullptr;
  TIndexMap *ImgIndexMap = nullptr;
  THostList *ImgList = nullptr;
  int32_t AnaKind = 0;
  int32_t AnaParam = 0;
  int32_t ToolMode = kToolNone;
  int32_t PasteMode = 0;
  // The ROI being drawn: its image, where it was last seen in that image's list, and the
  // object itself, which identifies it there. EditImgNo is -1 when nothing is being drawn.
  int32_t EditImgNo = -1;
  int32_t EditObjNo = -1;
  TRoiInfo *EditRoi = nullptr;
  // The ROI the press of a drag hit, identified in the same way as the ROI being drawn.
  TRoiInfo *HitRoi = nullptr;
  bool HostLocked = false;

private:
  bool Opened_ = false;

  struct THit {
    int32_t ObjNo = -1;
    int32_t Code = 0;
    int16_t Cursor = 0;
  };
  THit HitSearch(int32_t ImgNo, int32_t X, int32_t Y) const;
  // Every mouse event first checks what the controller holds; an event on an image the list
  // no longer has is then ignored (false).
  bool CheckEvent(int32_t ImgNo);
  void ShowPosition(int32_t ImgNo, int32_t X, int32_t Y);
  void FinishDrawing(TRoiInfo &Roi);
  void DragStep(int32_t Op, TPoint Now);
  // Ends a running drag at Now on the hit ROI and on every other selected ROI: their snapshots
  // go and their statistics are recomputed at the next drawing. Sends nothing.
  void EndDragEdits(TPoint Now);
  // A drag still armed or running when its release can no longer come (a tool switch, the end
  // of the run) is ended without a message.
  void DropDrag();
  void ArmDrag(int32_t ImgNo, const THit &Hit);
};

// The controller of the open analysis run, or null.
extern TRoiProc *RoiProc;
