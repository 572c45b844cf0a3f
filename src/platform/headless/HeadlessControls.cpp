// Controls without native windows. The peer has nothing to keep in step: the portable control
// is the whole state. A focus move is reported back to the form at once, as the native focus
// message does on Win32.
#include "platform/headless/HeadlessControls.h"

#include <algorithm>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Image.h"
#include "platform/headless/SoftDC.h"

namespace platform {
namespace {

class THeadlessControlPeer final : public TControlPeer {
public:
  explicit THeadlessControlPeer(TControl &Control) : Control_(Control) {}

  HWND Handle() const override { return nullptr; }
  void Changed(TControlChange) override {}
  void SetFocus() override {
    // Only windowed controls are given a focus.
    Control_.Form().FocusChanged(static_cast<TWinControl *>(&Control_));
  }
  void Repaint() override {}

private:
  TControl &Control_;
};

class THeadlessPictureSurface final : public TPictureSurface {
public:
  THeadlessPictureSurface(int32_t Width, int32_t Height)
      : DC_(std::max(Width, int32_t{0}), std::max(Height, int32_t{0})) {}

  HDC DC() const override { return headless::ToHandle(&DC_); }
  void SetPenColor(TColor Color) override { DC_.PenColor = Color; }
  void SetBrushColor(TColor Color) override { DC_.BrushColor = Color; }
  // BrushColor is always the colour of the brush selected, whichever object it is.
  void FillAll() override { std::fill(DC_.Pixels.begin(), DC_.Pixels.end(), DC_.BrushColor); }
  TColor PixelAt(int32_t X, int32_t Y) const override {
    return DC_.Contains(X, Y) ? DC_.PixelAt(X, Y) : 0;
  }

private:
  // Drawing through the handle changes the pixels, not the picture's identity.
  mutable headless::TSoftDC DC_;
};

headless::TMessageBoxHandler &MessageBoxHandler() {
  static headless::TMessageBoxHandler Handler;
  return Handler;
}

}  // namespace

std::unique_ptr<TControlPeer> CreateControlPeer(TControl &Control) {
  return std::make_unique<THeadlessControlPeer>(Control);
}

std::unique_ptr<TPictureSurface> CreatePictureSurface(int32_t Width, int32_t Height) {
  return std::make_unique<THeadlessPictureSurface>(Width, Height);
}

TModalResult ShowInformation(HWND Owner, const std::string &Text) {
  (void)Owner;
  const headless::TMessageBoxHandler &Handler = MessageBoxHandler();
  if (!Handler) return TModalResult::Ok;
  return Handler(Text, kInformationTitle);
}

}  // namespace platform

namespace headless {

void SetMessageBoxHandler(TMessageBoxHandler Handler) {
  platform::MessageBoxHandler() = std::move(Handler);
}

}  // namespace headless
