// Forms without native windows: the peer registers an in-process window so the form has a
// handle that messages can be posted to, and keeps nothing else.
#include "platform/Forms.h"
#include "platform/headless/HeadlessWindows.h"

namespace platform {
namespace {

constexpr uint32_t kReleaseMessage = 0x8000 + 0x100;  // WM_APP + 0x100

class THeadlessFormPeer final : public TFormPeer {
public:
  explicit THeadlessFormPeer(TForm &Form) {
    Handle_ = headless::CreateWindowHandle([&Form](uint32_t Msg, uintptr_t, intptr_t) -> intptr_t {
      if (Msg == kReleaseMessage) Form.Destroy();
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
  void SetPosition(int, int) override {}
  bool SetVisible(bool) override { return true; }
  void SetEnabled(bool) override {}
  void SetCaption(const std::string &) override {}
  void PostRelease() override { headless::Post(Handle_, kReleaseMessage, 0, 0); }
  void DefaultActivation(bool) override {}
  void FocusForm() override {}

private:
  HWND Handle_ = nullptr;
};

}  // namespace

std::unique_ptr<TFormPeer> CreateFormPeer(TForm &Form, const TFormStyle &) {
  return std::make_unique<THeadlessFormPeer>(Form);
}

}  // namespace platform
