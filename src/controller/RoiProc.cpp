#include "controller/RoiProc.h"

#include <algorithm>
#include <cstring>

#include "geometry/DispTrans.h"
#include "objects/CombiBase.h"
#include "objects/ImageView.h"
#include "objects/MnRoiInfo.h"
#include "objects/RoiInfo.h"
#include "platform/Messages.h"
#include "tamrivel/HostMessages.h"

namespace {

void SendCursor(HWND HostWnd, int32_t Cursor) {
  platform::SendMessageTo(HostWnd, UM_SETCURSOR, static_cast<uintptr_t>(Cursor), 0);
}

}  // namespace

TRoiProc::TRoiProc(const TStartupRecord &StartRec, THostList *ImgListValue,
                   TDisplayRecord *DispInfoValue, TIndexMap *IndexMap)
    : HostWnd_(StartRec.HostWnd),
      DispInfo_(DispInfoValue),
      ImgIndexMap_(IndexMap),
      ImgList_(ImgListValue),
      AnaKind_(StartRec.AnaKind),
      AnaParam_(StartRec.AnaParam) {}

bool TRoiProc::StartProc() {
  ShowRoiInfo();
  return true;
}

void TRoiProc::ShowRoiInfo() {
  if (View_ != nullptr) View_->ShowRoiInfo();
}

void TRoiProc::SetToolMode(int32_t Mode) {
  // A tool draws; a drag whose release was lost must not outlive the switch.
  DropDrag();
  ToolMode_ = Mode;
  const TRoiKindInfo *Kind = FindToolKind(Mode);
  SendCursor(HostWnd_, Kind != nullptr ? Kind->DrawCursor : kCursorDefault);
  // The ROI left unfinished goes, unless the host has removed it already.
  if (DrawnRoi() != nullptr) {
    DeleteFromImage(ImageAt(EditImgNo_), EditObjNo_);
    RedrawImage(EditImgNo_, TLevel::Same);
  }
  ForgetDrawn();
  UnlockHost();
}

bool TRoiProc::CloseProc(TCloseKind Kind) {
  CloseKind_ = Kind;
  // The ROIs stay in the host's lists after the run: none may keep a drag's snapshot.
  DropDrag();
  // Closing the paste window ends the paste: the settings window is enabled again and the
  // host gets its cursor back.
  if (View_ != nullptr && Pasting()) View_->ClosePasteWindow();
  PasteMode_ = 0;
  if (View_ != nullptr) {
    View_->CloseSettingsWindow();
    View_ = nullptr;
  }
  Closed_ = true;
  if (Kind == TCloseKind::Quiet) {
    // The outline being drawn stays in its list as it is, open; it is given its box now, so
    // that a later run can move and resize it like any other.
    if (auto *Open = AsMnRoi(DrawnRoi())) Open->KeepOpen();
    // Even a quiet close gives the host its operations back: after the run nobody else would.
    UnlockHost();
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
  UnlockHost();
  platform::PostMessageTo(HostWnd_, UM_ANACLOSED, 0, 0);
  return true;
}

void TRoiProc::LockHost() {
  HostLocked_ = true;
  EnableHostOps(false);
}

void TRoiProc::UnlockHost() {
  if (!HostLocked_) return;
  EnableHostOps(true);
  HostLocked_ = false;
}

void TRoiProc::SetHostCursor(int32_t Cursor) { SendCursor(HostWnd_, Cursor); }

void TRoiProc::ForgetDrawn() {
  EditImgNo_ = -1;
  EditObjNo_ = -1;
  EditRoi_ = nullptr;
}

void TRoiProc::DeleteAllRois() {
  for (int32_t ImgNo = 0; ImgNo < ImageCount(); ++ImgNo) {
    TImageRecord *Image = ImageAt(ImgNo);
    const THostList *Objects = Image->ObjList;
    bool Passed = false;
    // From the last object to the first, so that each deletion leaves the indexes still to be
    // visited in place.
    for (int32_t ObjNo = Objects->Count - 1; ObjNo >= 0; --ObjNo) {
      if (AsRoi(static_cast<TObject *>(Objects->Item(ObjNo))) == nullptr) continue;
      DeleteFromImage(Image, ObjNo);
      Passed = true;
    }
    if (Passed) RedrawImage(ImgNo, TLevel::Same);
  }
  EditImgNo_ = -1;
  EditRoi_ = nullptr;
}

TRoiInfo *TRoiProc::RoiAt(int32_t ImgNo, int32_t ObjNo) const {
  if (ImgNo < 0 || ImgNo >= ImageCount()) return nullptr;
  THostList *Objects = ImageAt(ImgNo)->ObjList;
  if (ObjNo < 0 || ObjNo >= Objects->Count) return nullptr;
  return AsRoi(static_cast<TObject *>(Objects->Item(ObjNo)));
}

int32_t TRoiProc::FindEntry(int32_t ImgNo, int32_t Hint, const void *Wanted) const {
  const TImageRecord *Image = ImageAt(ImgNo);
  if (Image == nullptr) return -1;
  const THostList *Objects = Image->ObjList;
  if (Hint >= 0 && Hint < Objects->Count && Objects->Item(Hint) == Wanted) return Hint;
  for (int32_t Index = 0; Index < Objects->Count; ++Index) {
    if (Objects->Item(Index) == Wanted) return Index;
  }
  return -1;
}

TRoiInfo *TRoiProc::HeldRoi(int32_t &ImgNo, int32_t &ObjNo, const TRoiInfo *Roi) const {
  if (Roi == nullptr) return nullptr;
  // The lists hold the objects as the plug-in added them; the address alone identifies one.
  const void *Wanted = Roi;
  const int32_t Index = FindEntry(ImgNo, ObjNo, Wanted);
  if (Index >= 0) {
    ObjNo = Index;
    return RoiAt(ImgNo, Index);
  }
  // The host closed or reordered images since: the ROI's image may stand anywhere in the list.
  for (int32_t Other = 0; Other < ImageCount(); ++Other) {
    const int32_t Moved = FindEntry(Other, ObjNo, Wanted);
    if (Moved < 0) continue;
    ImgNo = Other;
    ObjNo = Moved;
    return RoiAt(Other, Moved);
  }
  return nullptr;
}

void TRoiProc::HoldDrawn(int32_t ImgNo, int32_t ObjNo) {
  EditImgNo_ = ImgNo;
  EditObjNo_ = ObjNo;
  EditRoi_ = RoiAt(ImgNo, ObjNo);
}

bool TRoiProc::CheckHeldRois() {
  bool Ended = false;
  if (EditImgNo_ != -1 && DrawnRoi() == nullptr) {
    ForgetDrawn();
    UnlockHost();
    Ended = true;
  }
  if (DragState_ != 0 && HeldRoi(HitImgNo_, HitObjNo_, HitRoi_) == nullptr) {
    HitRoi_ = nullptr;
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
  if (View_ == nullptr) return;
  if (Ended) {
    View_->ShowRoiInfo();
  } else {
    View_->CheckShownRoi();
  }
}

int32_t TRoiProc::PanelImage(int32_t Panel) const {
  return ::PanelImage(DispInfo_, ImgIndexMap_, Panel);
}

void TRoiProc::RedrawImage(int32_t ImgNo, TLevel Changed) {
  // The host's panel count is limited to the 25 panels the records have room for.
  const int32_t Panels = std::clamp(DispInfo_->PanelCount, 0, kMaxPanels);
  const uint8_t Level = Changed == TLevel::Changed ? 1 : 0;
  if (ImgNo == -1) {
    TAllPanelsRedrawRecord Record;
    std::memset(&Record, 0, sizeof(Record));
    for (int32_t &Entry : Record.Panels) Entry = -1;
    for (int32_t Panel = 0; Panel < Panels; ++Panel) {
      if (DispInfo_->Panels[Panel].ImgSlot >= 0) Record.Panels[Panel] = Panel;
    }
    Record.Value100 = 1;
    Record.Value102 = 9;
    Record.Value104 = 10;
    Record.Value106 = 10;
    Record.LevelChanged115 = Level;
    Record.LevelChanged117 = Level;
    Record.Byte118 = Record.Byte119 = Record.Byte120 = 1;
    Record.Byte122 = 1;
    platform::SendMessageTo(HostWnd_, UM_REDRAWPANELS, 0, reinterpret_cast<intptr_t>(&Record));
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
    platform::SendMessageTo(HostWnd_, UM_REDRAWPANEL, 0, reinterpret_cast<intptr_t>(&Record));
  }
}

void TRoiProc::EnableHostOps(bool Enable) {
  THostOpsRecord Record;
  std::memset(&Record, 0, sizeof(Record));
  std::memset(Record.Enabled, Enable ? 1 : 0, sizeof(Record.Enabled));
  platform::SendMessageTo(HostWnd_, UM_HOSTOPS, Enable ? 0 : 1,
                          reinterpret_cast<intptr_t>(&Record));
}
