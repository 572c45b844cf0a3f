// The plug-in's 33 exports as the host calls them: one function pointer per export, typed as
// the library declares them. The Win32 shell fills it from Tamrivel.dll by name, the headless
// shell from the statically linked library.
#pragma once

#include <functional>

#include "tamrivel/Exports.h"

namespace hostcore {

struct TPluginApi {
  TAnalysisCall OpenAnalysis = nullptr;
  TAnalysisCall CloseAnalysis = nullptr;
  TAnalysisCall StartAnalysis = nullptr;
  TAnalysisCall ChangeImage = nullptr;
  TAnalysisCall ChangeLevWin = nullptr;
  TAnalysisCall ImageMouseOn = nullptr;
  TAnalysisCall ImageMouseMove = nullptr;
  TAnalysisCall ImageMouseOff = nullptr;
  TAnalysisCall ImageWheel = nullptr;
  TAnalysisCall ImageClick = nullptr;
  TAnalysisCall ImageDblClick = nullptr;
  TAnalysisCall KeyDown = nullptr;
  TAnalysisCall KeyPress = nullptr;
  TAnalysisCall KeyUp = nullptr;
  TAnalysisCall SuspendReq = nullptr;
  TAnalysisCall ResumeReq = nullptr;
  TAnalysisIntCall GetNowImage = nullptr;
  TAnalysisIntCall EditOpenAna = nullptr;
  TCreateAnaObjCall CreateAnaObj = nullptr;
  TAnalysisCall CallBack01 = nullptr;
  TAnalysisCall CallBack02 = nullptr;
  TAnalysisCall CallBack03 = nullptr;
  TAnalysisCall CallBack04 = nullptr;
  TAnalysisCall CallBack05 = nullptr;
  TAnalysisCall CallBack06 = nullptr;
  TAnalysisCall CallBack07 = nullptr;
  TAnalysisCall CallBack08 = nullptr;
  TAnalysisCall CallBack09 = nullptr;
  TAnalysisCall CallBack10 = nullptr;
  TGetRoiDataArrayNumCall GetRoiDataArrayNum = nullptr;
  TGetRoiDataOrgCoordCall GetRoiDataOrgCoord = nullptr;
  TGetRoiDataCurCoordCall GetRoiDataCurCoord = nullptr;
  TGetVersionNoCall GetVersionNo = nullptr;

  // One pointer per entry of TAM_EXPORT_LIST, of the same name: checked below.

  // True when every pointer is set.
  bool Complete() const;
  // The seven-argument Boolean export of that name (OpenAnalysis, KeyPress, CallBack01, ...),
  // or null when there is none by that name.
  TAnalysisCall BooleanCall(const char *Name) const;
  // The seven-argument integer export of that name (GetNowImage, EditOpenAna), or null.
  TAnalysisIntCall IntegerCall(const char *Name) const;
};

// Any function, as a lookup by name gives it; converted to the export's own type on binding.
using TAnyProc = void (*)();
using TProcLookup = std::function<TAnyProc(const char *Name)>;

// Sets every pointer of Api from Lookup, asking once for each export name. Returns whether all
// 33 were found; the missing ones stay null.
bool BindPluginApi(TPluginApi &Api, const TProcLookup &Lookup);

// Every export of the list has its pointer here, with the list's argument count.
#define TAMRIVEL_CHECK_API_FIELD(Ordinal, Name, ArgCount, Result, Params)                  \
  static_assert(TArgCount<decltype(TPluginApi::Name)>::Value == ArgCount,                  \
                "TPluginApi::" #Name " takes the arguments of the export");
TAM_EXPORT_LIST(TAMRIVEL_CHECK_API_FIELD)
#undef TAMRIVEL_CHECK_API_FIELD

}  // namespace hostcore
