// The host window the plug-in sends its messages to: a message-only window whose every
// message, once it exists, goes to the handler. The plug-in's messages are answered by the
// handler alone; all others also get the default handling.
#pragma once

#include "core/HostPlatform.h"
#include "win32/Win32Window.h"

namespace hostwin32 {

class THostMessageWindow final : public TWin32Window {
public:
  explicit THostMessageWindow(hostcore::THostMessageHandler Handler);

protected:
  LRESULT HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) override;

private:
  hostcore::THostMessageHandler Handler_;
  bool Created_ = false;  // the creation messages are the window's own business
};

}  // namespace hostwin32
