// The 33 functions Tamrivel.dll exports, as C++ hosts of this repository call them.
//
// The one list of names, ordinals, argument counts and prototypes is TAM_EXPORT_LIST in
// Tamrivel.h; kExports below is made from it and the C++ call types are checked against it.
// Every export is undecorated and stdcall with 32-bit arguments. Boolean results are one byte
// in the low byte of the return register. Arguments the plug-in does not read are still pushed:
// the callee removes them.
#pragma once

#include <cstdint>

#include "tamrivel/HostContract.h"
#include "tamrivel/HostRecords.h"
#include "tamrivel/Tamrivel.h"

typedef TamArg TArg;  // an argument the function does not read

// The C++ views of the exports: the seven-argument calls with every argument as an untyped
// pointer (the reference host forwards records it holds as such), the others with the C++
// classes in place of the C header's structs of the same layout.
typedef bool(TAMRIVEL_STDCALL *TAnalysisCall)(void *A1, void *A2, void *A3, void *A4, void *A5,
                                              void *A6, void *A7);
typedef int32_t(TAMRIVEL_STDCALL *TAnalysisIntCall)(void *A1, void *A2, void *A3, void *A4,
                                                    void *A5, void *A6, void *A7);
typedef int32_t(TAMRIVEL_STDCALL *TCreateAnaObjCall)(void *A1, void *A2);
typedef int32_t(TAMRIVEL_STDCALL *TGetRoiDataArrayNumCall)(THostList *ObjList);
typedef void(TAMRIVEL_STDCALL *TGetRoiDataOrgCoordCall)(THostList *ObjList, int32_t *Count,
                                                        TRoiCoord *Items, TArg Reserved);
typedef void(TAMRIVEL_STDCALL *TGetRoiDataCurCoordCall)(THostList *ObjList, int32_t ImgWidth,
                                                        int32_t ImgHeight, TImageGeom *OrgGeom,
                                                        int32_t DispWidth, int32_t DispHeight,
                                                        TImageGeom *CurGeom, int32_t *Count,
                                                        TRoiCoord *Items, TArg Reserved);
typedef void(TAMRIVEL_STDCALL *TGetVersionNoCall)(char *Buffer);

// Name, ordinal and argument count of every export, in ordinal order.
struct TExportInfo {
  const char *Name;
  int Ordinal;
  int ArgCount;
};

#define TAMRIVEL_EXPORT_INFO(Ordinal, Name, ArgCount, Result, Params) {#Name, Ordinal, ArgCount},
constexpr TExportInfo kExports[] = {TAM_EXPORT_LIST(TAMRIVEL_EXPORT_INFO)};
#undef TAMRIVEL_EXPORT_INFO
constexpr int kExportCount = sizeof(kExports) / sizeof(kExports[0]);
static_assert(kExportCount == TAM_EXPORT_COUNT, "one entry per export");

constexpr bool OrdinalsRunFromOne() {
  for (int I = 0; I < kExportCount; ++I) {
    if (kExports[I].Ordinal != I + 1) return false;
  }
  return true;
}
static_assert(OrdinalsRunFromOne(), "the list is in ordinal order, from 1 without a gap");

// The number of arguments of a function type, to check a C++ view against the list.
template <typename TFunction>
struct TArgCount;
template <typename TResult, typename... TArgs>
struct TArgCount<TResult(TAMRIVEL_STDCALL *)(TArgs...)> {
  static constexpr int Value = sizeof...(TArgs);
};

#define TAMRIVEL_CHECK_VIEW(View, Name)                                                  \
  static_assert(TArgCount<View>::Value == TArgCount<TamFn_##Name>::Value,               \
                "the C++ view of " #Name " takes the arguments of its C prototype");
TAMRIVEL_CHECK_VIEW(TAnalysisCall, OpenAnalysis)
TAMRIVEL_CHECK_VIEW(TAnalysisIntCall, GetNowImage)
TAMRIVEL_CHECK_VIEW(TCreateAnaObjCall, CreateAnaObj)
TAMRIVEL_CHECK_VIEW(TGetRoiDataArrayNumCall, GetRoiDataArrayNum)
TAMRIVEL_CHECK_VIEW(TGetRoiDataOrgCoordCall, GetRoiDataOrgCoord)
TAMRIVEL_CHECK_VIEW(TGetRoiDataCurCoordCall, GetRoiDataCurCoord)
TAMRIVEL_CHECK_VIEW(TGetVersionNoCall, GetVersionNo)
#undef TAMRIVEL_CHECK_VIEW

constexpr char kVersionText[] = TAM_VERSION_TEXT;

// The text says the four numbers of the version, each of one digit.
constexpr bool VersionTextMatchesNumbers() {
  const int Numbers[] = {TAM_VERSION_MAJOR, TAM_VERSION_MINOR, TAM_VERSION_PATCH,
                         TAM_VERSION_BUILD};
  for (int I = 0; I < 4; ++I) {
    if (kVersionText[2 * I] != '0' + Numbers[I]) return false;
    if (I < 3 && kVersionText[2 * I + 1] != '.') return false;
  }
  return true;
}
static_assert(VersionTextMatchesNumbers(), "TAM_VERSION_TEXT spells the version's numbers");
