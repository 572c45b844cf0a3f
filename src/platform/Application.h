// The library's application object: the window that owns the plug-in's windows.
#pragma once

#include "tamrivel/WinTypes.h"

namespace platform {

class TApplication {
public:
  // The plug-in's windows created while a main handle is set are owned by that window, so
  // they stay above it, minimise with it and belong to the host application.
  void SetMainHandle(HWND Wnd) { MainHandle_ = Wnd; }
  HWND MainHandle() const { return MainHandle_; }

private:
  HWND MainHandle_ = nullptr;
};

extern TApplication Application;

}  // namespace platform
