#include "controller/RoiProc.h"

#include <algorithm>
#include <cstring>

#include "geometry/DispTrans.h"
#include "objects/CombiBase.h"
#include "objects/ImageView.h"
#include "objects/MnRoiInfo.h"
#include "objects/RoiInfo.h"
#include "platform/Application.h"
#include "platform/Messages.h"
#include "tamrivel/HostMessages.h"
#include "ui/PasteForm.h"
#include "ui/RoiForm.h"

TRoiProc *RoiProc = nullptr;

namespace {

void SendCursor(HWND HostWnd, int32_t Cursor) {
  platform::SendMessageTo(HostWnd, UM_SETCURSOR, static_cast<uintptr_t>(Cursor), 0);
}

}  // namespace

TRoiProc::TRoiProc(TStartupRecord *StartRec, THostList *ImgListValue,
                   TDisplayRecord *DispInfoValue, TIndexMap *IndexMap)
    : AppHandle(StartRec->AppWnd),
      HostWnd(StartRec->HostWnd),
      DispInfo(DispInfoValue),
      ImgIndexMap(IndexMap),
      ImgList(ImgListValue),
      AnaKind(StartRec->AnaKind),
      AnaParam(StartRec->AnaParam) {
  RoiForm = nullptr;
  platform::Application.SetMainHandle(AppHandle);
  RoiForm = new TRoiForm(*this);
  if (RoiForm->CreationError() != 0) {
    // A settings window that is not complete is never shown. Nothing of the run is left: the
    // host gets no window handle and no cursor, and its operations stay as they are.
    RoiForm->Destroy();
    RoiForm = nullptr;
    platform::Application.SetMainHandle(nullptr);
    StartRec->FormWnd = nullptr;
    return;
  }
  RoiForm->SetPosition(DispInfo->FormLeft, DispInfo->FormTop);
  StartRec->FormWnd = RoiForm->Handle();
  RoiForm->SetToolButtonDown(kToolEllipse, true);
  SetToolMode(kToolEllipse);
  Opened_ = true;
}

TRoiProc::~TRoiProc() {
  if (RoiForm != nullptr) {
    RoiForm->Destroy();
    RoiForm = nullptr;
  }
  platform::Application.SetMainHandle(nullptr);
}

bool TRoiProc::StartProc() {
  if (RoiForm != nullptr) RoiForm->DispRoiInfo();
  return true;
}

void TRoiProc::SetToolMode(int32_t Mode) {
  // A tool draws; a drag whose release was lost must not outlive the switch.
  DropDrag();
  ToolMode = Mode;
  int32_t Cursor = kCursorDefault;
  if (Mode == kToolEllipse) Cursor = kCursorEllipseTool;
  if (Mode == kToolFreehand) Cursor = kCursorFreehandTool;
  SendCursor(HostWnd, Cursor);
  // The ROI left unfinished goes, unless the host has removed it already.
  if (DrawnRoi() != nullptr) {
    DeleteFromImage(ImageAt(EditImgNo), EditObjNo);
    RedrawImage(EditImgNo, TLevel::Same);
  }
  EditImgNo = -1;
  EditObjNo = -1;
  EditRoi = nullptr;
  if (HostLocked) {
    EnableHostOps(true);
    HostLocked = false;
  }
}

bool TRoiProc::CloseProc() {
  // The ROIs stay in the host's lists after the run: none may keep a drag's snapshot.
  DropDrag();
  // Destroying the paste window ends the paste: the settings window is enabled again and the
  // host gets its cursor back.
  if (PasteMode == 1 && PasteForm != nullptr) PasteForm->Destroy();
  PasteMode = 0;
  if (RoiForm != nullptr) {
    RoiForm->HideForm();
    RoiForm->Release();
    RoiForm = nullptr;
  }
  if (CloseQuiet) {
    // The outline being drawn stays in its list as it is, open; it is given its box now, so
    // that a later run can move and resize it like any other.
    if (auto *Open = AsMnRoi(DrawnRoi())) Open->KeepOpen();
    // Even a quiet close gives the host its operations back: after the run nobody else would.
    if (HostLocked) {
      EnableHostOps(true);
      HostLocked = false;
    }
    return true;
  }
  for (int32_t ImgNo = 0; ImgNo < ImageCount(); ++ImgNo) {
    THostList *Objects = ImageAt(ImgNo)->ObjList;
    bool Cleared = false;
    for (int32_t Index = 0; Index < Objects->Count; ++Index) {
      TRoiInfo *Roi = AsRoi(static_cast<TObject *>(Objects->Item(Index)));
      if (Roi == nullptr || !Roi->Selected) continue;
      Roi->Selected = false;
      Cleared = true;
    }
    if (Cleared) RedrawImage(ImgNo, TLevel::Same);
  }
  if (HostLocked) {
    EnableHostOps(true);
    HostLocked = false;
  }
  platform::PostMessageTo(HostWnd, UM_ANACLOSED, 0, 0);
  if (FreeOnClose) {
    RoiProc = nullptr;
    delete this;
  }
  return true;
}

TRoiInfo *TRoiProc::RoiAt(int32_t ImgNo, int32_t ObjNo) const {
  if (ImgNo < 0 || ImgNo >= ImageCount()) return nullptr;
  THostList *Objects = ImageAt(ImgNo)->ObjList;
  if (ObjNo < 0 || ObjNo >= Objects->Count) return nullptr;
  return AsRoi(static_cast<TObject *>(Objects->Item(ObjNo)));
}

TRoiInfo *TRoiProc::HeldRoi(int32_t ImgNo, int32_t &ObjNo, const TRoiInfo *Roi) const {
  const TImageRecord *Image = ImageAt(ImgNo);
  if (Roi == nullptr || Image == nullptr) return nullptr;
  const THostList *Objects = Image->ObjList;
  // The list holds the objects as the plug-in added them; the address alone identifies one.
  const void *Wanted = Roi;
  if (ObjNo >= 0 && ObjNo < Objects->Count && Objects->Item(ObjNo) == Wanted) {
    return RoiAt(ImgNo, ObjNo);
  }
  for (int32_t Index = 0; Index < Objects->Count; ++Index) {
    if (Objects->Item(Index) != Wanted) continue;
    ObjNo = Index;
    return RoiAt(ImgNo, Index);
  }
  return nullptr;
}

void TRoiProc::HoldDrawn(int32_t ImgNo, int32_t ObjNo) {
  EditImgNo = ImgNo;
  EditObjNo = ObjNo;
  EditRoi = RoiAt(ImgNo, ObjNo);
}

bool TRoiProc::CheckHeldRois() {
  bool Ended = false;
  if (EditImgNo != -1 && DrawnRoi() == nullptr) {
    EditImgNo = -1;
    EditObjNo = -1;
    EditRoi = nullptr;
    if (HostLocked) {
      EnableHostOps(true);
      HostLocked = false;
    }
    Ended = true;
  }
  if (DragState != 0 && HeldRoi(HitImgNo, HitObjNo, HitRoi) == nullptr) {
    HitRoi = nullptr;
    DropDrag();
    Ended = true;
  }
  return Ended;
}

TPoint TRoiProc::ToImage(int32_t ImgNo, int32_t X, int32_t Y) const {
  TImageRecord *Image = ImageAt(ImgNo);
  if (Image == nullptr) return TPoint{X, Y};
  return DispToImg(X, Y, GetDispTrans(*Image));
}

bool TRoiProc::ClearSelection() {
  bool Cleared = false;
  for (int32_t ImgNo = 0; ImgNo < ImageCount(); ++ImgNo) {
    THostList *Objects = ImageAt(ImgNo)->ObjList;
    for (int32_t ObjNo = 0; ObjNo < Objects->Count; ++ObjNo) {
      TRoiInfo *Roi = AsRoi(static_cast<TObject *>(Objects->Item(ObjNo)));
      if (Roi == nullptr || !Roi->Selected) continue;
      Roi->Selected = false;
      Cleared = true;
    }
  }
  return Cleared;
}

void TRoiProc::CheckHostChanges() {
  const bool Ended = CheckHeldRois();
  if (RoiForm == nullptr) return;
  if (Ended) {
    RoiForm->DispRoiInfo();
  } else {
    RoiForm->CheckShownRoi();
  }
}

int32_t TRoiProc::PanelImage(int32_t Panel) const {
  if (Panel < 0 || Panel >= kMaxPanels) return -1;
  int32_t Slot = DispInfo->Panels[Panel].ImgSlot;
  if (Slot < 0) return -1;
  return ImgIndexMap->SlotToImage[Slot];
}

void TRoiProc::RedrawImage(int32_t ImgNo, TLevel Changed) {
  // The host's panel count is limited to the 25 panels the records have room for.
  const int32_t Panels = std::clamp(DispInfo->PanelCount, 0, kMaxPanels);
  const uint8_t Level = Changed == TLevel::Changed ? 1 : 0;
  if (ImgNo == -1) {
    TAllPanelsRedrawRecord Record;
    std::memset(&Record, 0, sizeof(Record));
    for (int32_t &Entry : Record.Panels) Entry = -1;
    for (int32_t Panel = 0; Panel < Panels; ++Panel) {
      if (DispInfo->Panels[Panel].ImgSlot >= 0) Record.Panels[Panel] = Panel;
    }
    Record.Value100 = 1;
    Record.Value102 = 9;
    Record.Value104 = 10;
    Record.Value106 = 10;
    Record.LevelChanged115 = Level;
    Record.LevelChanged117 = Level;
    Record.Byte118 = Record.Byte119 = Record.Byte120 = 1;
    Record.Byte122 = 1;
    platform::SendMessageTo(HostWnd, UM_REDRAWPANELS, 0, reinterpret_cast<intptr_t>(&Record));
    return;
  }
  for (int32_t Panel = 0; Panel < Panels; ++Panel) {
    if (PanelImage(Panel) != ImgNo) continue;
    TPanelRedrawRecord Record;
    std::memset(&Record, 0, sizeof(Record));
    Record.Panel = Panel;
    Record.Value8 = 1;
    Record.Value12 = 9;
    Record.Value16 = 10;
    Record.Value20 = 10;
    Record.LevelChanged31 = Level;
    Record.LevelChanged33 = Level;
    Record.Byte34 = Record.Byte35 = Record.Byte36 = 1;
    Record.Byte38 = 1;
    platform::SendMessageTo(HostWnd, UM_REDRAWPANEL, 0, reinterpret_cast<intptr_t>(&Record));
  }
}

void TRoiProc::EnableHostOps(bool Enable) {
  THostOpsRecord Record;
  std::memset(&Record, 0, sizeof(Record));
  std::memset(Record.Enabled, Enable ? 1 : 0, sizeof(Record.Enabled));
  platform::SendMessageTo(HostWnd, UM_HOSTOPS, Enable ? 0 : 1,
                          reinterpret_cast<intptr_t>(&Record));
}
