// The exported functions. Each one converts its arguments, forwards to one call and catches
// everything: no exception may reach the host.
#include <cstring>

#include "boundary/RoiCoordExport.h"
#include "controller/RoiProc.h"
#include "tamrivel/Exports.h"
#include "tamrivel/HostRecords.h"

#define TAMRIVEL_EXPORT extern "C" TAMRIVEL_STDCALL

namespace {

// Runs Call and answers Fallback instead of letting an exception out.
template <typename TResult, typename TCall>
TResult Guarded(TResult Fallback, TCall Call) {
  try {
    return Call();
  } catch (...) {
    return Fallback;
  }
}

template <typename TCall>
void GuardedVoid(TCall Call) {
  try {
    Call();
  } catch (...) {
  }
}

// The image index of the event's panel, or -1 when the panel shows no image.
int32_t EventImage(const TDisplayRecord *DispInfo, const TIndexMap *IndexMap, int32_t Panel) {
  int32_t Slot = DispInfo->Panels[Panel].ImgSlot;
  if (Slot < 0) return -1;
  return IndexMap->SlotToImage[Slot];
}

}  // namespace

TAMRIVEL_EXPORT bool OpenAnalysis(TStartupRecord *StartRec, THostList *ImgList,
                                  TDisplayRecord *DispInfo, TArg, TArg, TIndexMap *IndexMap,
                                  TArg) {
  return Guarded(true, [&] {
    auto *Controller = new TRoiProc(StartRec, ImgList, DispInfo, IndexMap);
    if (!Controller->Opened()) {
      // Without its settings window the run does not open: the exports find no controller
      // and only answer, as before a run.
      delete Controller;
      RoiProc = nullptr;
      return true;
    }
    RoiProc = Controller;
    return true;
  });
}

TAMRIVEL_EXPORT bool CloseAnalysis(const uint8_t *QuietFlag, TArg, TArg, TArg, TArg, TArg, TArg) {
  return Guarded(true, [&] {
    if (RoiProc == nullptr) return true;
    TRoiProc *Controller = RoiProc;
    Controller->CloseQuiet = *QuietFlag != 0;
    Controller->CloseProc();
    // A close the user started from the settings window frees the controller itself.
    if (RoiProc == Controller) {
      RoiProc = nullptr;
      delete Controller;
    }
    return true;
  });
}

TAMRIVEL_EXPORT bool StartAnalysis(TArg, TArg, TArg, TArg, TArg, TArg, TArg) {
  return Guarded(true, [] { return RoiProc == nullptr || RoiProc->StartProc(); });
}

TAMRIVEL_EXPORT bool ChangeImage(TArg, TArg, TArg, TArg, TArg, TArg, TArg) { return true; }
TAMRIVEL_EXPORT bool ChangeLevWin(TArg, TArg, TArg, TArg, TArg, TArg, TArg) { return true; }

TAMRIVEL_EXPORT bool ImageMouseOn(const TButtonEvent *Event, TArg, const TDisplayRecord *DispInfo,
                                  TArg, TArg, const TIndexMap *IndexMap, TArg) {
  return Guarded(true, [&] {
    if (RoiProc == nullptr || Event->Button == kButtonRight) return true;
    int32_t ImgNo = EventImage(DispInfo, IndexMap, Event->Panel);
    if (ImgNo < 0) return true;
    return RoiProc->MouseDown(ImgNo, Event->Button, Event->Shift, Event->X, Event->Y);
  });
}

TAMRIVEL_EXPORT bool ImageMouseMove(const TMoveEvent *Event, TArg, const TDisplayRecord *DispInfo,
                                    TArg, TArg, const TIndexMap *IndexMap, TArg) {
  return Guarded(true, [&] {
    if (RoiProc == nullptr) return true;
    int32_t ImgNo = EventImage(DispInfo, IndexMap, Event->Panel);
    if (ImgNo < 0) return true;
    return RoiProc->MouseMove(ImgNo, Event->Shift, Event->X, Event->Y);
  });
}

TAMRIVEL_EXPORT bool ImageMouseOff(const TButtonEvent *Event, TArg, const TDisplayRecord *DispInfo,
                                   TArg, TArg, const TIndexMap *IndexMap, TArg) {
  return Guarded(true, [&] {
    if (RoiProc == nullptr || Event->Button == kButtonRight) return true;
    int32_t ImgNo = EventImage(DispInfo, IndexMap, Event->Panel);
    if (ImgNo < 0) return true;
    return RoiProc->MouseUp(ImgNo, Event->Button, Event->Shift, Event->X, Event->Y);
  });
}

TAMRIVEL_EXPORT bool ImageWheel(TWheelEvent *Event, TArg, TArg, TArg, TArg, TArg, TArg) {
  return Guarded(true, [&] {
    Event->PassOn = 0;
    return true;
  });
}

TAMRIVEL_EXPORT bool ImageClick(TArg, TArg, TArg, TArg, TArg, TArg, TArg) { return true; }

TAMRIVEL_EXPORT bool ImageDblClick(TArg, TArg, TArg, TArg, TArg, TArg, TArg) {
  return Guarded(true, [] { return RoiProc == nullptr || RoiProc->DblClick(); });
}

TAMRIVEL_EXPORT bool KeyDown(const TKeyEvent *Event, TArg, TArg, TArg, TArg, TArg, TArg) {
  return Guarded(true, [&] {
    if (RoiProc == nullptr) return true;
    return RoiProc->RoiKeyDown(Event->Key, Event->Shift);
  });
}

TAMRIVEL_EXPORT bool KeyPress(TArg, TArg, TArg, TArg, TArg, TArg, TArg) { return true; }
TAMRIVEL_EXPORT bool KeyUp(TArg, TArg, TArg, TArg, TArg, TArg, TArg) { return true; }
TAMRIVEL_EXPORT bool SuspendReq(TArg, TArg, TArg, TArg, TArg, TArg, TArg) { return true; }
TAMRIVEL_EXPORT bool ResumeReq(TArg, TArg, TArg, TArg, TArg, TArg, TArg) { return true; }
TAMRIVEL_EXPORT int32_t GetNowImage(TArg, TArg, TArg, TArg, TArg, TArg, TArg) { return 0; }
TAMRIVEL_EXPORT int32_t EditOpenAna(TArg, TArg, TArg, TArg, TArg, TArg, TArg) { return 0; }
TAMRIVEL_EXPORT int32_t CreateAnaObj(TArg, TArg) { return 0; }
TAMRIVEL_EXPORT bool CallBack01(TArg, TArg, TArg, TArg, TArg, TArg, TArg) { return true; }
TAMRIVEL_EXPORT bool CallBack02(TArg, TArg, TArg, TArg, TArg, TArg, TArg) { return true; }
TAMRIVEL_EXPORT bool CallBack03(TArg, TArg, TArg, TArg, TArg, TArg, TArg) { return true; }
TAMRIVEL_EXPORT bool CallBack04(TArg, TArg, TArg, TArg, TArg, TArg, TArg) { return true; }
TAMRIVEL_EXPORT bool CallBack05(TArg, TArg, TArg, TArg, TArg, TArg, TArg) { return true; }
TAMRIVEL_EXPORT bool CallBack06(TArg, TArg, TArg, TArg, TArg, TArg, TArg) { return true; }
TAMRIVEL_EXPORT bool CallBack07(TArg, TArg, TArg, TArg, TArg, TArg, TArg) { return true; }
TAMRIVEL_EXPORT bool CallBack08(TArg, TArg, TArg, TArg, TArg, TArg, TArg) { return true; }
TAMRIVEL_EXPORT bool CallBack09(TArg, TArg, TArg, TArg, TArg, TArg, TArg) { return true; }
TAMRIVEL_EXPORT bool CallBack10(TArg, TArg, TArg, TArg, TArg, TArg, TArg) { return true; }

TAMRIVEL_EXPORT int32_t GetRoiDataArrayNum(THostList *ObjList) {
  return Guarded(0, [&] { return ObjList == nullptr ? 0 : RoiDataArrayNum(*ObjList); });
}

TAMRIVEL_EXPORT void GetRoiDataOrgCoord(THostList *ObjList, int32_t *Count, TRoiCoord *Items,
                                        TArg) {
  GuardedVoid([&] {
    if (ObjList == nullptr || Count == nullptr || Items == nullptr) return;
    RoiDataOrgCoord(*ObjList, *Count, Items);
  });
}

TAMRIVEL_EXPORT void GetRoiDataCurCoord(THostList *ObjList, int32_t ImgWidth, int32_t ImgHeight,
                                        TImageGeom *OrgGeom, int32_t DispWidth,
                                        int32_t DispHeight, TImageGeom *CurGeom, int32_t *Count,
                                        TRoiCoord *Items, TArg) {
  GuardedVoid([&] {
    if (ObjList == nullptr || Count == nullptr || Items == nullptr) return;
    if (OrgGeom == nullptr || CurGeom == nullptr) return;
    RoiDataCurCoord(*ObjList, ImgWidth, ImgHeight, *OrgGeom, DispWidth, DispHeight, *CurGeom,
                    *Count, Items);
  });
}

TAMRIVEL_EXPORT void GetVersionNo(char *Buffer) {
  GuardedVoid([&] { std::memcpy(Buffer, kVersionText, sizeof(kVersionText) - 1); });
}
