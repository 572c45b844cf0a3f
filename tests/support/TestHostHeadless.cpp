// The native half of the test host: the library is linked in and windows are in-process.
#include "platform/headless/HeadlessWindows.h"
#include "support/TestHost.h"

#define TAMRIVEL_IMPORT extern "C" TAMRIVEL_STDCALL
TAMRIVEL_IMPORT bool OpenAnalysis(void *, void *, void *, void *, void *, void *, void *);
TAMRIVEL_IMPORT bool CloseAnalysis(void *, void *, void *, void *, void *, void *, void *);
TAMRIVEL_IMPORT bool StartAnalysis(void *, void *, void *, void *, void *, void *, void *);
TAMRIVEL_IMPORT bool ImageMouseOn(void *, void *, void *, void *, void *, void *, void *);
TAMRIVEL_IMPORT bool ImageMouseMove(void *, void *, void *, void *, void *, void *, void *);
TAMRIVEL_IMPORT bool ImageMouseOff(void *, void *, void *, void *, void *, void *, void *);
TAMRIVEL_IMPORT bool ImageWheel(void *, void *, void *, void *, void *, void *, void *);
TAMRIVEL_IMPORT bool ImageDblClick(void *, void *, void *, void *, void *, void *, void *);
TAMRIVEL_IMPORT bool KeyDown(void *, void *, void *, void *, void *, void *, void *);
TAMRIVEL_IMPORT void GetVersionNo(char *);

namespace testhost {

TPlugin LoadPlugin() {
  TPlugin P;
  P.OpenAnalysis = &OpenAnalysis;
  P.CloseAnalysis = &CloseAnalysis;
  P.StartAnalysis = &StartAnalysis;
  P.ImageMouseOn = &ImageMouseOn;
  P.ImageMouseMove = &ImageMouseMove;
  P.ImageMouseOff = &ImageMouseOff;
  P.ImageWheel = &ImageWheel;
  P.ImageDblClick = &ImageDblClick;
  P.KeyDown = &KeyDown;
  P.GetVersionNo = &GetVersionNo;
  return P;
}

HWND CreateHostWindow(THost &Host) {
  return headless::CreateWindowHandle(
      [&Host](uint32_t Msg, uintptr_t WParam, intptr_t LParam) {
        return Host.Receive(Msg, WParam, LParam);
      });
}

void DestroyHostWindow(HWND Wnd) { headless::DestroyWindowHandle(Wnd); }

void PumpHostMessages() { headless::PumpMessages(); }

}  // namespace testhost
