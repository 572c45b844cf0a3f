#include "controller/RoiProc.h"

#include <algorithm>
#include <cstring>

#include "objects/CombiBase.h"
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
  RoiForm->SetPosition(DispInfo->FormLeft, DispInfo->FormTop);
  StartRec->FormWnd = RoiForm->Handle();
  RoiForm->SetToolButtonDown(kToolEllipse, true);
  SetToolMode(kToolEllipse);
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
  if (EditImgNo != -1) {
    DeleteFromImage(ImageAt(EditImgNo), EditObjNo);
    RedrawImage(EditImgNo, false);
  }
  EditImgNo = -1;
  EditObjNo = -1;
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
    if (auto *Open = AsMnRoi(RoiAt(EditImgNo, EditObjNo))) Open->KeepOpen();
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
    if (Cleared) RedrawImage(ImgNo, false);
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

int32_t TRoiProc::PanelImage(int32_t Panel) const {
  int32_t Slot = DispInfo->Panels[Panel].ImgSlot;
  if (Slot < 0) return -1;
  return ImgIndexMap->SlotToImage[Slot];
}

void TRoiProc::RedrawImage(int32_t ImgNo, bool LevelChanged) {
  // The host's panel count is limited to the 25 panels the records have room for.
  const int32_t Panels = std::clamp(DispInfo->PanelCount, 0, kMaxPanels);
  const uint8_t Level = LevelChanged ? 1 : 0;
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
