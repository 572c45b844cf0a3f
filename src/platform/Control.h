// The base of every control of the form layer.
//
// A control is an object that holds its own state (bounds, caption, text, enabled, visible,
// checked, down, tag, hint) and its event handlers. The backend half, the peer, is made once the
// concrete control is complete: on Win32 it creates the native control and keeps it in step
// with every change it is told of; headless there is no native control, and tests drive the
// controls through the same operations the Win32 peer calls for the user's clicks, keys and
// focus changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ControlPeer.h"
#include "platform/ControlTypes.h"
#include "tamrivel/WinTypes.h"

namespace platform {

class TForm;
class TWinControl;

// The controls placed directly on a form or on a container control.
struct TControlChildren {
  std::vector<TControl *> Controls;   // in creation order
  std::vector<TWinControl *> TabList;  // the windowed ones, in tab order
};

class TControl {
public:
  TControl(const TControl &) = delete;
  TControl &operator=(const TControl &) = delete;
  virtual ~TControl();

  TControlKind Kind() const { return Kind_; }
  TForm &Form() const { return Form_; }
  // The container control the control lies on; null when it lies on the form itself.
  TWinControl *Parent() const { return Parent_; }
  // The native window; null headless or when it could not be made.
  HWND Handle() const;

  const TBounds &Bounds() const { return Bounds_; }
  // UTF-8.
  const std::string &Caption() const { return Caption_; }
  void SetCaption(const std::string &Caption);
  const std::string &Hint() const { return Hint_; }
  void SetHint(const std::string &Hint);
  bool ShowHint() const { return ShowHint_; }
  void SetShowHint(bool ShowHint);
  int32_t Tag() const { return Tag_; }
  // On Win32 the tag is also the native control's ID, so that a host or a test can find the
  // tagged controls of a window.
  void SetTag(int32_t Tag);
  bool Enabled() const { return Enabled_; }
  void SetEnabled(bool Enabled);
  bool Visible() const { return Visible_; }
  void SetVisible(bool Visible);

  // Enabled together with every parent and the form: the user can use it.
  bool EnabledInForm() const;
  // Visible together with every parent and the form: it is on the screen.
  bool Showing() const;
  // Whether Other is this control or lies on it, directly or deeper.
  bool Contains(const TControl *Other) const;

  // The user clicked the control (or pressed the key that clicks it).
  virtual void Click() {}
  // The control as a container of other controls, or null; the library is built without type
  // information, so this stands in for a cast.
  virtual TWinControl *AsWinControl() { return nullptr; }

  void Repaint();

protected:
  TControl(TControlKind Kind, TForm &Form, TWinControl *Parent, TBounds Bounds);

  // Takes the backend half. The concrete control calls it at the end of its constructor with
  // CreateControlPeer(*this), so the peer sees the whole initial state; changes made before
  // it are not reported. A native control that could not be made is reported to the form.
  void AttachPeer(std::unique_ptr<TControlPeer> Peer);
  void NotifyPeer(TControlChange What);
  TControlPeer *Peer() const { return Peer_.get(); }

private:
  TControlChildren &Siblings() const;

  TControlKind Kind_;
  TForm &Form_;
  TWinControl *Parent_;
  TBounds Bounds_;
  std::string Caption_;
  std::string Hint_;
  bool ShowHint_ = false;
  int32_t Tag_ = 0;
  bool Enabled_ = true;
  bool Visible_ = true;
  std::unique_ptr<TControlPeer> Peer_;
};

}  // namespace platform
