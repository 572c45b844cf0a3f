// The native half of the test host: the library is linked in and windows are in-process.
#include "platform/headless/HeadlessWindows.h"
#include "support/TestHost.h"

#include "tamrivel/Tamrivel.h"

namespace testhost {
namespace {

// An export of Tamrivel.h in the C++ view the tests call it through.
template <typename TView, typename TFunction>
TView ViewOf(TFunction *Function) {
  return reinterpret_cast<TView>(reinterpret_cast<void (*)()>(Function));
}

}  // namespace

TPlugin LoadPlugin() {
  TPlugin P;
  P.OpenAnalysis = ViewOf<decltype(P.OpenAnalysis)>(&OpenAnalysis);
  P.CloseAnalysis = ViewOf<decltype(P.CloseAnalysis)>(&CloseAnalysis);
  P.StartAnalysis = ViewOf<decltype(P.StartAnalysis)>(&StartAnalysis);
  P.ImageMouseOn = ViewOf<decltype(P.ImageMouseOn)>(&ImageMouseOn);
  P.ImageMouseMove = ViewOf<decltype(P.ImageMouseMove)>(&ImageMouseMove);
  P.ImageMouseOff = ViewOf<decltype(P.ImageMouseOff)>(&ImageMouseOff);
  P.ImageWheel = ViewOf<decltype(P.ImageWheel)>(&ImageWheel);
  P.ImageDblClick = ViewOf<decltype(P.ImageDblClick)>(&ImageDblClick);
  P.KeyDown = ViewOf<decltype(P.KeyDown)>(&KeyDown);
  P.GetVersionNo = ViewOf<decltype(P.GetVersionNo)>(&GetVersionNo);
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
