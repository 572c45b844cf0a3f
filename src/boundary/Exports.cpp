// The exported functions. Each one converts its arguments, forwards to one call and catches
// everything: no exception may reach the host.
//
// They are defined with the very prototypes of Tamrivel.h, so the compiler checks each one
// against the list every host uses; the C header's structs are the library's C++ records and
// objects byte for byte (checked where those are declared), so an argument is used as its C++
// view.
#include <cstring>

#include "boundary/RoiCoordExport.h"
#include "controller/RoiProc.h"
#include "objects/ImageView.h"
#include "platform/ExtendedPrecision.h"
#include "ui/AnalysisRun.h"
#include "tamrivel/Exports.h"
#include "tamrivel/HostRecords.h"
#include "tamrivel/Tamrivel.h"

// Gives each export an unmangled C name and the calling convention of the header, so that a
// definition agrees with its prototype.
#define TAMRIVEL_EXPORT extern "C" TAM_STDCALL
// Seven ignored parameters. They stay in the signature because under 32-bit stdcall the callee
// removes the arguments, so a shorter list would leave the host's stack unbalanced.
#define TAMRIVEL_UNREAD_7 TamArg, TamArg, TamArg, TamArg, TamArg, TamArg, TamArg

namespace {

// The C++ view of a record or object the host passed in the C header's terms.
template <typename TCpp, typename TC>
TCpp *View(TC *Value) {
  // Only the sizes are compared here; two structs of equal size with different field orders would
  // pass, so the layout itself rests on the checks at the declarations.
  static_assert(sizeof(TCpp) == sizeof(TC), "a view has the layout of its C struct");
  return reinterpret_cast<TCpp *>(Value);
}
// Chosen for records the host passes as const, so that the view cannot drop the const. In both
// overloads a null pointer stays null.
template <typename TCpp, typename TC>
const TCpp *View(const TC *Value) {
  static_assert(sizeof(TCpp) == sizeof(TC), "a view has the layout of its C struct");
  return reinterpret_cast<const TCpp *>(Value);
}

// Runs Call in the library's own precision and answers Fallback instead of letting an
// exception out.
template <typename TResult, typename TCall>
TResult Guarded(TResult Fallback, TCall Call) {
  // Stands outside the try block so that it lives through Call and the handler and is destroyed
  // only when the function returns.
  const platform::TExtendedPrecision Precision;
  try {
    // TResult comes from Fallback alone: true makes it bool, 0 makes it int, and Call's result is
    // converted to that type.
    return Call();
  } catch (...) {
    return Fallback;
  }
}

// The variant for exports without a result. Output that Call wrote before throwing stays as it is.
template <typename TCall>
void GuardedVoid(TCall Call) {
  const platform::TExtendedPrecision Precision;
  try {
    Call();
  } catch (...) {
  }
}

}  // namespace

// The answer is true whether the run opened, did not open or threw, so the host cannot read
// success from it. A TRoiProc holds the image list, display record and index map as pointers, and
// copies only single fields of the start record.
TAMRIVEL_EXPORT TamBool OpenAnalysis(TamStartupRecord *StartRec, TamHostList *ImgList,
                                     TamDisplayRecord *DispInfo, TamArg, TamArg,
                                     TamIndexMap *IndexMap, TamArg) {
  return Guarded(true, [&] {
    // Without its settings window the run does not open: the exports find no controller and
    // only answer, as before a run.
    OpenAnalysisRun(*View<TStartupRecord>(StartRec), View<THostList>(ImgList),
                    View<TDisplayRecord>(DispInfo), View<TIndexMap>(IndexMap));
    return true;
  });
}

TAMRIVEL_EXPORT TamBool CloseAnalysis(const uint8_t *QuietFlag, TamArg, TamArg, TamArg, TamArg,
                                       TamArg, TamArg) {
  return Guarded(true, [&] {
    // The flag is read only when there is a run to close; a run the user closed from its
    // settings window is only freed.
    const bool Quiet = RunController() != nullptr && *QuietFlag != 0;
    // The call is made even without a controller, then with Normal. In TRoiProc::CloseProc, Normal
    // clears the selection and posts UM_ANACLOSED, while Quiet does neither.
    CloseAnalysisRun(Quiet ? TCloseKind::Quiet : TCloseKind::Normal);
    return true;
  });
}

TAMRIVEL_EXPORT TamBool StartAnalysis(TAMRIVEL_UNREAD_7) {
  return Guarded(true, [] {
    TRoiProc *Controller = RunController();
    return Controller == nullptr || Controller->StartProc();
  });
}

// Constant answers need no guard, since nothing here can throw. An image change needs no
// bookkeeping either: each mouse export looks up the panel's image anew.
TAMRIVEL_EXPORT TamBool ChangeImage(TAMRIVEL_UNREAD_7) { return true; }
TAMRIVEL_EXPORT TamBool ChangeLevWin(TAMRIVEL_UNREAD_7) { return true; }

TAMRIVEL_EXPORT TamBool ImageMouseOn(const TamButtonEvent *Event, TamArg,
                                     const TamDisplayRecord *DispInfo, TamArg, TamArg,
                                     const TamIndexMap *IndexMap, TamArg) {
  return Guarded(true, [&] {
    TRoiProc *Controller = RunController();
    // Right presses end here, before the panel is looked up. ImageMouseOff makes the same test, so
    // the controller sees neither half of a right click.
    if (Controller == nullptr || Event->Button == kButtonRight) return true;
    // This is the free function, working on the records passed with this event; the controller's
    // member of the same name uses the records it holds.
    int32_t ImgNo = PanelImage(View<TDisplayRecord>(DispInfo), View<TIndexMap>(IndexMap),
                               Event->Panel);
    // A negative index means that the panel shows no image. An index that passes may still lie
    // beyond the image list when the host has closed images, so the controller has to check it
    // again.
    if (ImgNo < 0) return true;
    return Controller->MouseDown(ImgNo, Event->Button, Event->Shift, Event->X, Event->Y);
  });
}

TAMRIVEL_EXPORT TamBool ImageMouseMove(const TamMoveEvent *Event, TamArg,
                                       const TamDisplayRecord *DispInfo, TamArg, TamArg,
                                       const TamIndexMap *IndexMap, TamArg) {
  return Guarded(true, [&] {
    TRoiProc *Controller = RunController();
    if (Controller == nullptr) return true;
    // No button is tested for a move, so moves reach the controller whichever button is held.
    int32_t ImgNo = PanelImage(View<TDisplayRecord>(DispInfo), View<TIndexMap>(IndexMap),
                               Event->Panel);
    if (ImgNo < 0) return true;
    return Controller->MouseMove(ImgNo, Event->Shift, Event->X, Event->Y);
  });
}

TAMRIVEL_EXPORT TamBool ImageMouseOff(const TamButtonEvent *Event, TamArg,
                                      const TamDisplayRecord *DispInfo, TamArg, TamArg,
                                      const TamIndexMap *IndexMap, TamArg) {
  return Guarded(true, [&] {
    TRoiProc *Controller = RunController();
    if (Controller == nullptr || Event->Button == kButtonRight) return true;
    int32_t ImgNo = PanelImage(View<TDisplayRecord>(DispInfo), View<TIndexMap>(IndexMap),
                               Event->Panel);
    // A release over a panel without an image does not reach MouseUp, so a drag can outlast it;
    // TRoiProc::SetToolMode and CloseProc drop such a drag.
    if (ImgNo < 0) return true;
    return Controller->MouseUp(ImgNo, Event->Button, Event->Shift, Event->X, Event->Y);
  });
}

TAMRIVEL_EXPORT TamBool ImageWheel(TamWheelEvent *Event, TamArg, TamArg, TamArg, TamArg, TamArg,
                                   TamArg) {
  return Guarded(true, [&] {
    // The reply travels back in the event itself, which is why this pointer is not const. It is
    // written with or without a run.
    Event->PassOn = 0;
    return true;
  });
}

TAMRIVEL_EXPORT TamBool ImageClick(TAMRIVEL_UNREAD_7) { return true; }

TAMRIVEL_EXPORT TamBool ImageDblClick(TAMRIVEL_UNREAD_7) {
  return Guarded(true, [] {
    TRoiProc *Controller = RunController();
    // No panel or position is passed on, so the controller can act only on the state it already
    // holds.
    return Controller == nullptr || Controller->DblClick();
  });
}

TAMRIVEL_EXPORT TamBool KeyDown(const TamKeyEvent *Event, TamArg, TamArg, TamArg, TamArg, TamArg,
                                TamArg) {
  return Guarded(true, [&] {
    TRoiProc *Controller = RunController();
    if (Controller == nullptr) return true;
    return Controller->RoiKeyDown(Event->Key, Event->Shift);
  });
}

TAMRIVEL_EXPORT TamBool KeyPress(TAMRIVEL_UNREAD_7) { return true; }
TAMRIVEL_EXPORT TamBool KeyUp(TAMRIVEL_UNREAD_7) { return true; }
TAMRIVEL_EXPORT TamBool SuspendReq(TAMRIVEL_UNREAD_7) { return true; }
TAMRIVEL_EXPORT TamBool ResumeReq(TAMRIVEL_UNREAD_7) { return true; }
// The 0 is a constant and says nothing about which image is in use.
TAMRIVEL_EXPORT int32_t GetNowImage(TAMRIVEL_UNREAD_7) { return 0; }
TAMRIVEL_EXPORT int32_t EditOpenAna(TAMRIVEL_UNREAD_7) { return 0; }
// Takes two parameters, not seven, so the macro does not fit here.
TAMRIVEL_EXPORT int32_t CreateAnaObj(TamArg, TamArg) { return 0; }
TAMRIVEL_EXPORT TamBool CallBack01(TAMRIVEL_UNREAD_7) { return true; }
TAMRIVEL_EXPORT TamBool CallBack02(TAMRIVEL_UNREAD_7) { return true; }
TAMRIVEL_EXPORT TamBool CallBack03(TAMRIVEL_UNREAD_7) { return true; }
TAMRIVEL_EXPORT TamBool CallBack04(TAMRIVEL_UNREAD_7) { return true; }
TAMRIVEL_EXPORT TamBool CallBack05(TAMRIVEL_UNREAD_7) { return true; }
TAMRIVEL_EXPORT TamBool CallBack06(TAMRIVEL_UNREAD_7) { return true; }
TAMRIVEL_EXPORT TamBool CallBack07(TAMRIVEL_UNREAD_7) { return true; }
TAMRIVEL_EXPORT TamBool CallBack08(TAMRIVEL_UNREAD_7) { return true; }
TAMRIVEL_EXPORT TamBool CallBack09(TAMRIVEL_UNREAD_7) { return true; }
TAMRIVEL_EXPORT TamBool CallBack10(TAMRIVEL_UNREAD_7) { return true; }

// Tells the host how many elements to allocate before a fill call. A null list and an exception
// both give 0, the same as a list without ROIs.
TAMRIVEL_EXPORT int32_t GetRoiDataArrayNum(TamHostList *ObjList) {
  return Guarded(0, [&] {
    return ObjList == nullptr ? 0 : RoiDataArrayNum(*View<THostList>(ObjList));
  });
}

TAMRIVEL_EXPORT void GetRoiDataOrgCoord(TamHostList *ObjList, int32_t *Count, TamRoiCoord *Items,
                                        TamArg) {
  GuardedVoid([&] {
    // On a null argument nothing is written, not even Count. Items needs room for
    // GetRoiDataArrayNum elements, as no capacity is passed, and the list must not change between
    // the two calls.
    if (ObjList == nullptr || Count == nullptr || Items == nullptr) return;
    RoiDataOrgCoord(*View<THostList>(ObjList), *Count, View<TRoiCoord>(Items));
  });
}

TAMRIVEL_EXPORT void GetRoiDataCurCoord(TamHostList *ObjList, int32_t ImgWidth,
                                        int32_t ImgHeight, TamImageGeom *OrgGeom,
                                        int32_t DispWidth, int32_t DispHeight,
                                        TamImageGeom *CurGeom, int32_t *Count,
                                        TamRoiCoord *Items, TamArg) {
  GuardedVoid([&] {
    if (ObjList == nullptr || Count == nullptr || Items == nullptr) return;
    // Both geometries are bound to references below, so null has to be ruled out first; Count and
    // Items then stay untouched.
    if (OrgGeom == nullptr || CurGeom == nullptr) return;
    RoiDataCurCoord(*View<THostList>(ObjList), ImgWidth, ImgHeight, *View<TImageGeom>(OrgGeom),
                    DispWidth, DispHeight, *View<TImageGeom>(CurGeom), *Count,
                    View<TRoiCoord>(Items));
  });
}

TAMRIVEL_EXPORT void GetVersionNo(char *Buffer) {
  // Copies the text without its terminating zero: a three-character text would write three bytes.
  // The caller provides a non-null buffer with enough room and terminates the string itself.
  GuardedVoid([&] { std::memcpy(Buffer, kVersionText, sizeof(kVersionText) - 1); });
}
