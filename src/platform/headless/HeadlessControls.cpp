// Controls without native windows. The peer has nothing to keep in step: the portable control
// is the whole state. A focus move is reported back to the form at once, as the native focus
// message does on Win32.
#include "platform/headless/HeadlessControls.h"

#include <algorithm>

#include "platform/BitBtn.h"
#include "platform/Bevel.h"
#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/Forms.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PageControl.h"
#include "platform/Panel.h"
#include "platform/PictureSurface.h"
#include "platform/RadioButton.h"
#include "platform/SpeedButton.h"
#include "platform/StaticText.h"
#include "platform/TabSheet.h"
#include "platform/headless/SoftDC.h"

namespace platform {
namespace {

// The peer of a control without a window of its own, which is never given the focus.
class THeadlessControlPeer : public TControlPeer {
public:
  HWND Handle() const override { return nullptr; }
  uint32_t CreationError() const override { return 0; }
  void Changed(TControlChange) override {}
  void SetFocus() override {}
  void Repaint() override {}
};

class THeadlessWinControlPeer final : public THeadlessControlPeer {
public:
  explicit THeadlessWinControlPeer(TWinControl &Control) : Control_(Control) {}

  void SetFocus() override { Control_.Form().FocusChanged(&Control_); }

private:
  TWinControl &Control_;
};

std::unique_ptr<TControlPeer> WindowedPeer(TWinControl &Control) {
  return std::make_unique<THeadlessWinControlPeer>(Control);
}

std::unique_ptr<TControlPeer> WindowlessPeer() { return std::make_unique<THeadlessControlPeer>(); }

class THeadlessPictureSurface final : public TPictureSurface {
public:
  THeadlessPictureSurface(int32_t Width, int32_t Height)
      : DC_(std::max(Width, int32_t{0}), std::max(Height, int32_t{0})) {}

  HDC DC() const override { return headless::ToHandle(&DC_); }
  uint32_t CreationError() const override { return 0; }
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

std::unique_ptr<TControlPeer> CreateControlPeer(TSpeedButton &) { return WindowlessPeer(); }
std::unique_ptr<TControlPeer> CreateControlPeer(TButton &Control) { return WindowedPeer(Control); }
std::unique_ptr<TControlPeer> CreateControlPeer(TBitBtn &Control) { return WindowedPeer(Control); }
std::unique_ptr<TControlPeer> CreateControlPeer(TCheckBox &Control) {
  return WindowedPeer(Control);
}
std::unique_ptr<TControlPeer> CreateControlPeer(TRadioButton &Control) {
  return WindowedPeer(Control);
}
std::unique_ptr<TControlPeer> CreateControlPeer(TEdit &Control) { return WindowedPeer(Control); }
std::unique_ptr<TControlPeer> CreateControlPeer(TLabel &) { return WindowlessPeer(); }
std::unique_ptr<TControlPeer> CreateControlPeer(TStaticText &Control) {
  return WindowedPeer(Control);
}
std::unique_ptr<TControlPeer> CreateControlPeer(TPanel &Control) { return WindowedPeer(Control); }
std::unique_ptr<TControlPeer> CreateControlPeer(TGroupBox &Control) {
  return WindowedPeer(Control);
}
std::unique_ptr<TControlPeer> CreateControlPeer(TPageControl &Control) {
  return WindowedPeer(Control);
}
std::unique_ptr<TControlPeer> CreateControlPeer(TTabSheet &Control) {
  return WindowedPeer(Control);
}
std::unique_ptr<TControlPeer> CreateControlPeer(TBevel &) { return WindowlessPeer(); }
std::unique_ptr<TControlPeer> CreateControlPeer(::TImage &) { return WindowlessPeer(); }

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
