// A host in one object, for tests and tools: the shell's platform (CreateHostPlatform: the
// headless one natively, the Win32 one with Tamrivel.dll under Wine) and a session on it,
// holding Images phantom images of Size x Size shown in panels 0, 1, ... Link
// tamrivel_host_platform to get the right platform for the build.
#pragma once

#include <memory>

#include "core/HostPlatform.h"
#include "core/HostSession.h"

namespace hostcore {

class THostHarness {
public:
  explicit THostHarness(int Images = 1, int Size = 512)
      : Platform_(CreateHostPlatform()), Session_(new THostSession(*Platform_)) {
    TPhantomParams Params;
    Params.Width = Size;
    Params.Height = Size;
    for (int Index = 0; Index < Images; ++Index) Session_->AddPhantom(Params);
  }
  THostHarness(const THostHarness &) = delete;
  THostHarness &operator=(const THostHarness &) = delete;

  THostPlatform &Platform() { return *Platform_; }
  THostSession &Session() { return *Session_; }
  THostSession *operator->() { return Session_.get(); }

  // A click on a control of the run's windows, then the message loop runs, as between any
  // two inputs of the user.
  TClickResult Click(const TControlClick &Control) {
    const TClickResult Result = Platform_->ClickPluginControl(Session_->Startup().FormWnd, Control);
    Session_->Pump();
    return Result;
  }

private:
  // The session goes first: it ends the run and frees the plug-in's objects while the
  // platform (and on Win32 the loaded library) still exists.
  std::unique_ptr<THostPlatform> Platform_;
  std::unique_ptr<THostSession> Session_;
};

}  // namespace hostcore
