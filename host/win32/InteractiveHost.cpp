#include "win32/InteractiveHost.h"

#include "core/HostEvents.h"

namespace hostwin32 {

TInteractiveHost::TInteractiveHost(TWin32Platform &Platform)
    : Platform_(Platform), Session_(Platform) {
  // A viewer keeps no message log: it would only grow.
  Session_.Messages().SetRecording(false);
}

int TInteractiveHost::Run() {
  Session_.AddPhantom();
  Platform_.SetInput(this);
  Platform_.ShowMainWindow();
  Session_.Open();
  Session_.Start();
  MSG Msg;
  while (GetMessageW(&Msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&Msg);
    DispatchMessageW(&Msg);
  }
  Platform_.SetInput(nullptr);
  return 0;
}

void TInteractiveHost::MouseDown(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) {
  Session_.MouseDown(Panel, Button, Shift, X, Y);
}

void TInteractiveHost::MouseMove(int32_t Panel, uint8_t Shift, int X, int Y) {
  Session_.MouseMove(Panel, Shift, X, Y);
}

void TInteractiveHost::MouseUp(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) {
  Session_.MouseUp(Panel, Button, Shift, X, Y);
}

void TInteractiveHost::DoubleClick(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) {
  Session_.DblClick();
  Session_.MouseDown(Panel, Button, Shift, X, Y);
}

void TInteractiveHost::KeyDown(uint16_t Key, uint8_t Shift) { Session_.KeyDown(Key, Shift); }

void TInteractiveHost::Wheel() {
  TWheelEvent Event = hostcore::MakeWheelEvent();
  Session_.Wheel(Event);
}

void TInteractiveHost::CloseRequested() {
  if (Session_.RunOpen()) Session_.Close(false);
  PostQuitMessage(0);
}

}  // namespace hostwin32
