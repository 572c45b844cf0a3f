// A bevel: the system's etched STATIC frame, which only divides the face.
#include "platform/Bevel.h"
#include "platform/win32/Win32ControlPeer.h"

namespace platform {
namespace {

class TWin32BevelPeer final : public win32::TWin32ControlPeer {
public:
  explicit TWin32BevelPeer(TBevel &Bevel) : TWin32ControlPeer(Bevel) {}

protected:
  win32::TNativeClass NativeClass() const override {
    return {L"STATIC", SS_ETCHEDFRAME, 0, win32::TWindowProcedure::Subclassed};
  }
};

}  // namespace

std::unique_ptr<TControlPeer> CreateControlPeer(TBevel &Control) {
  return win32::TWin32ControlPeer::Make<TWin32BevelPeer>(Control);
}

}  // namespace platform
