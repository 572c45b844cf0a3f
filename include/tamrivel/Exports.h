// The 33 functions Tamrivel.dll exports, undecorated, stdcall, every argument 32 bits wide.
//
// A host loads the library and finds each function by name (or ordinal). Boolean results are
// one byte in the low byte of the return register. Arguments the plug-in does not read are
// still pushed: the callee removes them.
#pragma once

#include <cstdint>

#include "tamrivel/HostRecords.h"

class THostList;

#if defined(__i386__) || defined(_M_IX86)
#define TAMRIVEL_STDCALL __attribute__((stdcall))
#else
#error "Tamrivel's exports are 32-bit x86 stdcall functions"
#endif

typedef uint32_t TArg;  // an argument the function does not read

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

constexpr TExportInfo kExports[] = {
    {"GetRoiDataCurCoord", 1, 10}, {"GetRoiDataOrgCoord", 2, 4}, {"GetRoiDataArrayNum", 3, 1},
    {"CallBack10", 4, 7},          {"CallBack09", 5, 7},         {"CallBack08", 6, 7},
    {"CallBack07", 7, 7},          {"CallBack06", 8, 7},         {"CallBack05", 9, 7},
    {"CallBack04", 10, 7},         {"CallBack03", 11, 7},        {"CallBack02", 12, 7},
    {"CallBack01", 13, 7},         {"CreateAnaObj", 14, 2},      {"EditOpenAna", 15, 7},
    {"GetNowImage", 16, 7},        {"ResumeReq", 17, 7},         {"SuspendReq", 18, 7},
    {"KeyUp", 19, 7},              {"KeyPress", 20, 7},          {"KeyDown", 21, 7},
    {"ImageDblClick", 22, 7},      {"ImageClick", 23, 7},        {"ImageWheel", 24, 7},
    {"ImageMouseOff", 25, 7},      {"ImageMouseMove", 26, 7},    {"ImageMouseOn", 27, 7},
    {"ChangeLevWin", 28, 7},       {"ChangeImage", 29, 7},       {"StartAnalysis", 30, 7},
    {"CloseAnalysis", 31, 7},      {"OpenAnalysis", 32, 7},      {"GetVersionNo", 33, 1},
};
constexpr int kExportCount = sizeof(kExports) / sizeof(kExports[0]);
static_assert(kExportCount == 33, "the library exports 33 functions");

constexpr char kVersionText[] = "1.1.1.0";
