// A picture: a window class of the library that copies the picture's bitmap onto its face.
#include "platform/Image.h"
#include "platform/win32/Win32ControlPeer.h"

namespace platform {
namespace {

class TWin32ImagePeer final : public win32::TWin32ControlPeer {
public:
  explicit TWin32ImagePeer(TImage &Picture) : TWin32ControlPeer(Picture), Picture_(Picture) {}

  // A picture is drawn into its bitmap, off its window: nothing has invalidated the window.
  void Repaint() override {
    if (Handle() == nullptr) return;
    RedrawWindow(Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  }

protected:
  win32::TNativeClass NativeClass() const override {
    return {win32::kImageClass, 0, 0, win32::TWindowProcedure::Own};
  }

  void Paint(HDC DC, RECT) override {
    BitBlt(DC, 0, 0, Picture_.Width(), Picture_.Height(), Picture_.DC(), 0, 0, SRCCOPY);
  }

private:
  TImage &Picture_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateControlPeer(TImage &Control) {
  return win32::TWin32ControlPeer::Make<TWin32ImagePeer>(Control);
}

}  // namespace platform
