// The form layer: top-level windows of the plug-in.
//
// A form holds its own state (position, caption, visibility, enabled state), the controls that
// lie on it, which of them has the keyboard focus, and its event handlers; on Win32 a peer
// creates the native window and keeps both in step, headless the peer only registers an
// in-process window so the form has a handle. Handlers are virtual operations that a form class
// overrides.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Control.h"
#include "tamrivel/WinTypes.h"

namespace platform {

class TForm;

enum class TBorderStyle {
  Dialog,      // fixed single border, caption, no title-bar buttons at all
  ToolWindow,  // small caption whose only button is the close box
};

enum class TPosition {
  Designed,      // at Left, Top
  ScreenCenter,  // centred on the screen when shown
};

struct TFormStyle {
  std::string Caption;  // UTF-8
  TBorderStyle Border = TBorderStyle::Dialog;
  TPosition Position = TPosition::Designed;
  bool StayOnTop = true;
  int Left = 0;
  int Top = 0;
  int ClientWidth = 0;
  int ClientHeight = 0;
};

// The message a form's window is sent by PostRelease, in both backends: the window destroys its
// form when it arrives, after every message queued before it. It lies in the application's own
// range (WM_APP, 0x8000, up to 0xBFFF), which no system window or control sends.
constexpr uint32_t kFormReleaseMessage = 0x8000 + 0x100;

// The backend half of a form.
class TFormPeer {
public:
  virtual ~TFormPeer() = default;
  // The native window; null when it could not be made.
  virtual HWND Handle() const = 0;
  // The system's error code when the window could not be made; 0 when it was.
  virtual uint32_t CreationError() const = 0;
  // The window's size on the screen, frame and caption included.
  virtual int FrameWidth() const = 0;
  virtual int FrameHeight() const = 0;
  virtual void SetPosition(int Left, int Top) = 0;
  // Shows or hides the window; false when the window system left it in the other state.
  // Without a window it only answers true.
  virtual bool SetVisible(bool Visible) = 0;
  virtual void SetEnabled(bool Enabled) = 0;
  virtual void SetCaption(const std::string &Caption) = 0;
  // Asks for Form.Destroy() once the messages already queued for the window are handled.
  virtual void PostRelease() = 0;
  // The window system's own work when the window is activated or deactivated.
  virtual void DefaultActivation(bool Active) = 0;
  // Takes the keyboard focus away from the controls, if one of them has it, onto the form.
  virtual void FocusForm() = 0;
};

// Made by the backend; the window is created hidden, owned by Application.MainHandle().
std::unique_ptr<TFormPeer> CreateFormPeer(TForm &Form, const TFormStyle &Style);

enum class TCloseAction { None, Hide, Free };

class TForm {
public:
  explicit TForm(const TFormStyle &Style);
  TForm(const TForm &) = delete;
  TForm &operator=(const TForm &) = delete;
  virtual ~TForm();

  // Runs FormDestroy and frees the form. Every form ends through here.
  void Destroy();
  // Destroys the form after the current message: its window may be in the middle of
  // handling one (a click on its own close button).
  void Release();

  HWND Handle() const { return Peer_->Handle(); }
  // The system's error code of the first window of the form that could not be made, its own
  // or one of its controls'; 0 when all of them were made. A form that is not complete must
  // not be shown: the caller destroys it.
  uint32_t CreationError() const { return CreationError_; }
  // A control's native window could not be made. Called by the controls.
  void NoteCreationError(uint32_t Error);
  const std::string &Caption() const { return Style_.Caption; }
  const TFormStyle &Style() const { return Style_; }
  int Left() const { return Left_; }
  int Top() const { return Top_; }
  void SetPosition(int Left, int Top);
  // Moves the window to Left, Top, unless not one pixel of it would show on any monitor there:
  // it then goes into the nearest monitor's work area (PlaceOnMonitors), so that the user can
  // still reach it.
  void PlaceOnScreen(int Left, int Top);
  // Whether the form is shown. A show the window system refused leaves the form hidden, so
  // that the next Show tries again.
  bool Visible() const { return Visible_; }
  void Show();
  void Hide();
  bool Enabled() const { return Enabled_; }
  void SetEnabled(bool Enabled);
  // The user or the code asks to close: FormClose chooses the action, hide by default.
  void Close();

  // The controls that lie on the form itself.
  TControlChildren &Children() { return Children_; }
  const TControlChildren &Children() const { return Children_; }

  // The control that has the keyboard focus within the form, or null when the form itself has
  // it. It keeps the focus while another window is active and gets it back on activation.
  TWinControl *ActiveControl() const { return ActiveControl_; }
  // The keyboard focus moved to Control (null: to the form itself). Runs OnExit of the control
  // that had it, then OnEnter of Control. Called by the backends.
  void FocusChanged(TWinControl *Control);
  // Takes the focus from the controls onto the form, before the control that has it, or one
  // of its parents, is hidden or disabled.
  void DefocusControl();
  // The next control after Current (null: from the start) in tab order that is a tab stop and
  // can take the focus, wrapping around; null when there is none.
  TWinControl *FindNextControl(TWinControl *Current, bool Forward) const;
  // The Tab key: moves the focus to the next control in tab order.
  void SelectNext(TWinControl *Current, bool Forward);

  // A key pressed while the form itself has the focus.
  void KeyDown(uint16_t &Key, uint8_t Shift) { FormKeyDown(Key, Shift); }
  // The window is being activated or deactivated. The default lets the window system do its
  // work and gives the focus back to the active control.
  virtual void WMActivate(bool Active);
  // Forgets a control that is being destroyed, without running any handler.
  void ForgetControl(const TWinControl *Control);

protected:
  virtual void FormHide() {}
  virtual void FormClose(TCloseAction &Action) { (void)Action; }
  virtual void FormDestroy() {}
  virtual void FormKeyDown(uint16_t &Key, uint8_t Shift) { (void)Key, (void)Shift; }

private:
  TFormStyle Style_;
  int Left_ = 0;
  int Top_ = 0;
  bool Visible_ = false;
  bool Enabled_ = true;
  bool Releasing_ = false;
  bool Destroying_ = false;
  uint32_t CreationError_ = 0;
  TControlChildren Children_;
  TWinControl *ActiveControl_ = nullptr;
  std::unique_ptr<TFormPeer> Peer_;
};

}  // namespace platform
