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

class TRoiProc final : public TObject {
public:
  TRoiProc(TStartupRecord *StartRec, THostList *ImgListValue, TDisplayRecord *DispInfoValue,
           TIndexMap *IndexMap);
  ~TRoiProc();

  void TAMRIVEL_STDCALL Destroy() override { delete this; }

  const char *TAMRIVEL_STDCALL ClassName() const override { return "TRoiProc"; }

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
  void RedrawImage(int32_t ImgNo, bool LevelChanged);
  void EnableHostOps(bool Enable);

  // Image index shown in panel Panel, or -1 when the panel shows no image.
  int32_t PanelImage(int32_t Panel) const;
  int32_t ImageCount() const { return ImgList->Count; }
  // The ROI at object index ObjNo of image ImgNo, or null when there is none (the host may
  // have changed the list).
  TRoiInfo *RoiAt(int32_t ImgNo, int32_t ObjNo) const;
  // The display point (X, Y) of image ImgNo in image pixels.
  TPoint ToImage(int32_t ImgNo, int32_t X, int32_t Y) const;
  // Clears Selected of every ROI of every image; true when any was selected.
  bool ClearSelection();
  TImageRecord *ImageAt(int32_t ImgNo) const {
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
  int32_t EditImgNo = -1;
  int32_t EditObjNo = -1;
  bool HostLocked = false;

private:
  struct THit {
    int32_t ObjNo = -1;
    int32_t Code = 0;
    int16_t Cursor = 0;
  };
  THit HitSearch(int32_t ImgNo, int32_t X, int32_t Y) const;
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
