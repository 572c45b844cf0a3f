// The base of the Win32 peers of the form layer's controls: one peer class per kind of
// control derives from it, says which native control it makes, copies the changes that are
// its kind's own and, for the library's own window classes, paints the control itself.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Control.h"
#include "platform/WinControl.h"
#include "platform/win32/Win32Tooltips.h"
#include "platform/win32/Win32Window.h"

namespace platform::win32 {

// The library's own control classes.
constexpr wchar_t kSpeedButtonClass[] = L"TamrivelSpeedButton";
constexpr wchar_t kContainerClass[] = L"TamrivelContainer";
constexpr wchar_t kImageClass[] = L"TamrivelImage";
constexpr wchar_t kLabelClass[] = L"TamrivelLabel";

// The native control a peer makes.
struct TNativeClass {
  const wchar_t *Name;
  DWORD Style;
  DWORD ExStyle;
  TWindowProcedure Procedure;
};

// The class of the library's controls that hold other controls: they paint their own face,
// and the Tab key moves among the controls that lie on them.
constexpr TNativeClass kContainer = {kContainerClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
                                     TWindowProcedure::Own};

class TWin32ControlPeer : public TWin32Window, public TControlPeer {
public:
  // Makes the peer and then its native control: the peer must be complete first, so that
  // the operations the creation calls are its own kind's.
  template <typename TPeer, typename TKind>
  static std::unique_ptr<TControlPeer> Make(TKind &Control) {
    auto Peer = std::make_unique<TPeer>(Control);
    Peer->Open();
    return Peer;
  }

  ~TWin32ControlPeer() override;

  HWND Handle() const override { return TWin32Window::Handle(); }
  uint32_t CreationError() const override { return TWin32Window::CreationError(); }
  void Changed(TControlChange What) final;
  void SetFocus() override;
  void Repaint() override;

protected:
  explicit TWin32ControlPeer(TControl &Control) : Control_(Control) {}

  virtual TNativeClass NativeClass() const = 0;
  // The window text the native control starts with: the caption.
  virtual std::wstring InitialText() const;
  // Copies the initial state that is the kind's own, once the native control exists and
  // before it is shown.
  virtual void Initialise() {}
  // Copies one change to the existing native control. The base copies what every control
  // has; a kind handles its own changes and passes the rest on.
  virtual void Update(TControlChange What);
  // The messages of the native control that its kind acts on; the rest get the default
  // handling.
  virtual LRESULT ControlMessage(UINT Msg, WPARAM WParam, LPARAM LParam);
  // Paints the whole control on DC with the user interface font selected; only the library's
  // own classes paint.
  virtual void Paint(HDC DC, RECT Client);

  LRESULT HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) final;
  // Whether the peer still exists after a handler ran: a handler may close the window.
  static bool StillThere(HWND Wnd, const TWin32Window *Peer);

private:
  void Open();
  // Paints the whole control on DC: its window's own, or the one a picture of the window is
  // printed into.
  void PaintOn(HDC DC);

  TControl &Control_;
  bool OwnClass_ = false;
  TTooltipTool Tool_;
};

// Peers of the controls with a window of their own: they take the keyboard focus and get the
// user's keys.
class TWin32WinControlPeer : public TWin32ControlPeer {
protected:
  explicit TWin32WinControlPeer(TWinControl &Control)
      : TWin32ControlPeer(Control), Control_(Control) {}

  LRESULT ControlMessage(UINT Msg, WPARAM WParam, LPARAM LParam) override;
  // A push button is clicked by the Enter key.
  virtual bool ClickedByReturn() const { return false; }

private:
  LRESULT KeyDown(WPARAM WParam, LPARAM LParam);
  LRESULT Char(WPARAM WParam, LPARAM LParam);

  TWinControl &Control_;
};

// A brush of one colour, made anew when the colour changes.
class TSolidBrush {
public:
  TSolidBrush() = default;
  TSolidBrush(const TSolidBrush &) = delete;
  TSolidBrush &operator=(const TSolidBrush &) = delete;
  ~TSolidBrush();

  // Null until a colour was set; keeps the old brush when a new one cannot be made.
  HBRUSH Get() const { return Brush_; }
  void SetColor(TColor Color);

private:
  HBRUSH Brush_ = nullptr;
};

}  // namespace platform::win32
