#include "core/PluginApi.h"

#include <cstring>

namespace hostcore {
namespace {

struct TNamedCall {
  const char *Name;
  TAnalysisCall TPluginApi::*Field;
};

constexpr TNamedCall kBooleanCalls[] = {
    {"OpenAnalysis", &TPluginApi::OpenAnalysis},
    {"CloseAnalysis", &TPluginApi::CloseAnalysis},
    {"StartAnalysis", &TPluginApi::StartAnalysis},
    {"ChangeImage", &TPluginApi::ChangeImage},
    {"ChangeLevWin", &TPluginApi::ChangeLevWin},
    {"ImageMouseOn", &TPluginApi::ImageMouseOn},
    {"ImageMouseMove", &TPluginApi::ImageMouseMove},
    {"ImageMouseOff", &TPluginApi::ImageMouseOff},
    {"ImageWheel", &TPluginApi::ImageWheel},
    {"ImageClick", &TPluginApi::ImageClick},
    {"ImageDblClick", &TPluginApi::ImageDblClick},
    {"KeyDown", &TPluginApi::KeyDown},
    {"KeyPress", &TPluginApi::KeyPress},
    {"KeyUp", &TPluginApi::KeyUp},
    {"SuspendReq", &TPluginApi::SuspendReq},
    {"ResumeReq", &TPluginApi::ResumeReq},
    {"CallBack01", &TPluginApi::CallBack01},
    {"CallBack02", &TPluginApi::CallBack02},
    {"CallBack03", &TPluginApi::CallBack03},
    {"CallBack04", &TPluginApi::CallBack04},
    {"CallBack05", &TPluginApi::CallBack05},
    {"CallBack06", &TPluginApi::CallBack06},
    {"CallBack07", &TPluginApi::CallBack07},
    {"CallBack08", &TPluginApi::CallBack08},
    {"CallBack09", &TPluginApi::CallBack09},
    {"CallBack10", &TPluginApi::CallBack10},
};

struct TNamedIntCall {
  const char *Name;
  TAnalysisIntCall TPluginApi::*Field;
};

constexpr TNamedIntCall kIntegerCalls[] = {
    {"GetNowImage", &TPluginApi::GetNowImage},
    {"EditOpenAna", &TPluginApi::EditOpenAna},
};

template <typename TField>
bool BindOne(TField &Field, const TProcLookup &Lookup, const char *Name) {
  TAnyProc Proc = Lookup(Name);
  Field = reinterpret_cast<TField>(Proc);
  return Proc != nullptr;
}

}  // namespace

bool TPluginApi::Complete() const {
  for (const TNamedCall &Call : kBooleanCalls) {
    if (this->*Call.Field == nullptr) return false;
  }
  for (const TNamedIntCall &Call : kIntegerCalls) {
    if (this->*Call.Field == nullptr) return false;
  }
  return CreateAnaObj != nullptr && GetRoiDataArrayNum != nullptr &&
         GetRoiDataOrgCoord != nullptr && GetRoiDataCurCoord != nullptr && GetVersionNo != nullptr;
}

TAnalysisCall TPluginApi::BooleanCall(const char *Name) const {
  for (const TNamedCall &Call : kBooleanCalls) {
    if (std::strcmp(Call.Name, Name) == 0) return this->*Call.Field;
  }
  return nullptr;
}

TAnalysisIntCall TPluginApi::IntegerCall(const char *Name) const {
  for (const TNamedIntCall &Call : kIntegerCalls) {
    if (std::strcmp(Call.Name, Name) == 0) return this->*Call.Field;
  }
  return nullptr;
}

bool BindPluginApi(TPluginApi &Api, const TProcLookup &Lookup) {
  bool Found = true;
  for (const TNamedCall &Call : kBooleanCalls) {
    Found = BindOne(Api.*Call.Field, Lookup, Call.Name) && Found;
  }
  for (const TNamedIntCall &Call : kIntegerCalls) {
    Found = BindOne(Api.*Call.Field, Lookup, Call.Name) && Found;
  }
  Found = BindOne(Api.CreateAnaObj, Lookup, "CreateAnaObj") && Found;
  Found = BindOne(Api.GetRoiDataArrayNum, Lookup, "GetRoiDataArrayNum") && Found;
  Found = BindOne(Api.GetRoiDataOrgCoord, Lookup, "GetRoiDataOrgCoord") && Found;
  Found = BindOne(Api.GetRoiDataCurCoord, Lookup, "GetRoiDataCurCoord") && Found;
  Found = BindOne(Api.GetVersionNo, Lookup, "GetVersionNo") && Found;
  return Found;
}

}  // namespace hostcore
