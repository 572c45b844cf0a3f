#include "headless/StaticPlugin.h"

// The exports as the host sees them: every argument a 32-bit value, stdcall, C names. These
// are the same symbols Tamrivel.dll exports, here resolved by the linker.
#define TAMRIVEL_IMPORT extern "C" TAMRIVEL_STDCALL
#define SEVEN_ARGS void *, void *, void *, void *, void *, void *, void *

TAMRIVEL_IMPORT bool OpenAnalysis(SEVEN_ARGS);
TAMRIVEL_IMPORT bool CloseAnalysis(SEVEN_ARGS);
TAMRIVEL_IMPORT bool StartAnalysis(SEVEN_ARGS);
TAMRIVEL_IMPORT bool ChangeImage(SEVEN_ARGS);
TAMRIVEL_IMPORT bool ChangeLevWin(SEVEN_ARGS);
TAMRIVEL_IMPORT bool ImageMouseOn(SEVEN_ARGS);
TAMRIVEL_IMPORT bool ImageMouseMove(SEVEN_ARGS);
TAMRIVEL_IMPORT bool ImageMouseOff(SEVEN_ARGS);
TAMRIVEL_IMPORT bool ImageWheel(SEVEN_ARGS);
TAMRIVEL_IMPORT bool ImageClick(SEVEN_ARGS);
TAMRIVEL_IMPORT bool ImageDblClick(SEVEN_ARGS);
TAMRIVEL_IMPORT bool KeyDown(SEVEN_ARGS);
TAMRIVEL_IMPORT bool KeyPress(SEVEN_ARGS);
TAMRIVEL_IMPORT bool KeyUp(SEVEN_ARGS);
TAMRIVEL_IMPORT bool SuspendReq(SEVEN_ARGS);
TAMRIVEL_IMPORT bool ResumeReq(SEVEN_ARGS);
TAMRIVEL_IMPORT int32_t GetNowImage(SEVEN_ARGS);
TAMRIVEL_IMPORT int32_t EditOpenAna(SEVEN_ARGS);
TAMRIVEL_IMPORT int32_t CreateAnaObj(void *, void *);
TAMRIVEL_IMPORT bool CallBack01(SEVEN_ARGS);
TAMRIVEL_IMPORT bool CallBack02(SEVEN_ARGS);
TAMRIVEL_IMPORT bool CallBack03(SEVEN_ARGS);
TAMRIVEL_IMPORT bool CallBack04(SEVEN_ARGS);
TAMRIVEL_IMPORT bool CallBack05(SEVEN_ARGS);
TAMRIVEL_IMPORT bool CallBack06(SEVEN_ARGS);
TAMRIVEL_IMPORT bool CallBack07(SEVEN_ARGS);
TAMRIVEL_IMPORT bool CallBack08(SEVEN_ARGS);
TAMRIVEL_IMPORT bool CallBack09(SEVEN_ARGS);
TAMRIVEL_IMPORT bool CallBack10(SEVEN_ARGS);
TAMRIVEL_IMPORT int32_t GetRoiDataArrayNum(THostList *ObjList);
TAMRIVEL_IMPORT void GetRoiDataOrgCoord(THostList *ObjList, int32_t *Count, TRoiCoord *Items,
                                        TArg Reserved);
TAMRIVEL_IMPORT void GetRoiDataCurCoord(THostList *ObjList, int32_t ImgWidth, int32_t ImgHeight,
                                        TImageGeom *OrgGeom, int32_t DispWidth, int32_t DispHeight,
                                        TImageGeom *CurGeom, int32_t *Count, TRoiCoord *Items,
                                        TArg Reserved);
TAMRIVEL_IMPORT void GetVersionNo(char *Buffer);

namespace hostheadless {

hostcore::TPluginApi StaticPluginApi() {
  hostcore::TPluginApi Api;
  Api.OpenAnalysis = &OpenAnalysis;
  Api.CloseAnalysis = &CloseAnalysis;
  Api.StartAnalysis = &StartAnalysis;
  Api.ChangeImage = &ChangeImage;
  Api.ChangeLevWin = &ChangeLevWin;
  Api.ImageMouseOn = &ImageMouseOn;
  Api.ImageMouseMove = &ImageMouseMove;
  Api.ImageMouseOff = &ImageMouseOff;
  Api.ImageWheel = &ImageWheel;
  Api.ImageClick = &ImageClick;
  Api.ImageDblClick = &ImageDblClick;
  Api.KeyDown = &KeyDown;
  Api.KeyPress = &KeyPress;
  Api.KeyUp = &KeyUp;
  Api.SuspendReq = &SuspendReq;
  Api.ResumeReq = &ResumeReq;
  Api.GetNowImage = &GetNowImage;
  Api.EditOpenAna = &EditOpenAna;
  Api.CreateAnaObj = &CreateAnaObj;
  Api.CallBack01 = &CallBack01;
  Api.CallBack02 = &CallBack02;
  Api.CallBack03 = &CallBack03;
  Api.CallBack04 = &CallBack04;
  Api.CallBack05 = &CallBack05;
  Api.CallBack06 = &CallBack06;
  Api.CallBack07 = &CallBack07;
  Api.CallBack08 = &CallBack08;
  Api.CallBack09 = &CallBack09;
  Api.CallBack10 = &CallBack10;
  Api.GetRoiDataArrayNum = &GetRoiDataArrayNum;
  Api.GetRoiDataOrgCoord = &GetRoiDataOrgCoord;
  Api.GetRoiDataCurCoord = &GetRoiDataCurCoord;
  Api.GetVersionNo = &GetVersionNo;
  return Api;
}

}  // namespace hostheadless
