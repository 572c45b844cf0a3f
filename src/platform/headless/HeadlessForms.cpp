// Forms without native windows: the peer registers an in-process window so the form has a
// handle that messages can be posted to, and keeps nothing else. The screen's monitors are the
// ones set for it (HeadlessMonitors.h), as there is no display to ask.
#include <utility>
#include <vector>

#include "platform/Forms.h"
#include "platform/Monitors.h"
#include "platform/headless/HeadlessMonitors.h"
#include "platform/headless/HeadlessWindows.h"

namespace platform {
namespace {

class THeadlessFormPeer final : public TFormPeer {
public:
  THeadlessFormPeer(TForm &Form, const TFormStyle &Style)
      : FrameWidth_(Style.ClientWidth), FrameHeight_(Style.ClientHeight) {
    Handle_ = headless::CreateWindowHandle([&Form](uint32_t Msg, uintptr_t, intptr_t) -> intptr_t {
      if (Msg == kFormReleaseMessage) Form.Destroy();
      return 0;
    });
  }
  ~THeadlessFormPeer() override {
    if (Handle_ != nullptr) headless::DestroyWindowHandle(Handle_);
  }

  HWND Handle() const override { return Handle_; }
  uint32_t CreationError() const override {
    return Handle_ != nullptr ? 0 : headless::kErrorNotEnoughQuota;
  }
  // Nothing draws a frame or a caption here: the window is its client area.
  int FrameWidth() const override { return FrameWidth_; }
  int FrameHeight() const override { return FrameHeight_; }
  void SetPosition(int, int) override {}
  bool SetVisible(bool) override { return true; }
  void SetEnabled(bool) override {}
  void SetCaption(const std::string &) override {}
  void PostRelease() override { headless::Post(Handle_, kFormReleaseMessage, 0, 0); }
  void DefaultActivation(bool) override {}
  void FocusForm() override {}

private:
  const int FrameWidth_;
  const int FrameHeight_;
  HWND Handle_ = nullptr;
};

std::vector<TMonitor> &ScreenMonitors() {
  static std::vector<TMonitor> List{{{0, 0, 1280, 1024}, {0, 0, 1280, 1024}}};
  return List;
}

}  // namespace

std::vector<TMonitor> Monitors() { return ScreenMonitors(); }

std::unique_ptr<TFormPeer> CreateFormPeer(TForm &Form, const TFormStyle &Style) {
  return std::make_unique<THeadlessFormPeer>(Form, Style);
}

}  // namespace platform

namespace headless {

void SetMonitors(std::vector<platform::TMonitor> Monitors) {
  platform::ScreenMonitors() = std::move(Monitors);
}

}  // namespace headless
