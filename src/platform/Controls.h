// The controls of the form layer: the base of every control and of the controls that can hold
// the keyboard focus.
//
// A control is an object that holds its own state (bounds, caption, text, enabled, visible,
// checked, down, tag, hint) and its event handlers. The backend half, the peer, is made once the
// concrete control is complete: on Win32 it creates the native control and keeps it in step
// with every change it is told of; headless there is no native control, and tests drive the
// controls through the same operations the Win32 peer calls for the user's clicks, keys and
// focus changes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "tamrivel/WinTypes.h"

namespace platform {

class TForm;
class TControl;
class TWinControl;

// Left, top, width and height in pixels, relative to the parent's client area.
struct TBounds {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};

enum class TControlKind {
  SpeedButton,
  Button,
  BitBtn,
  Edit,
  Label,
  StaticText,
  Panel,
  GroupBox,
  PageControl,
  TabSheet,
  CheckBox,
  RadioButton,
  Bevel,
  Image,
};

enum class TAlignment { Left, Right, Center };

// The pictures the backend draws on buttons. Only their subjects are portable.
enum class TGlyphKind {
  None,
  PointerArrow,    // 20 x 20: the mouse pointer, "no tool"
  EllipseOutline,  // 20 x 20: the ellipse tool
  PolygonOutline,  // 20 x 20: the freehand tool
  JumpToLevel,     // 16 x 16: a red arrow at a column of five bars, the middle one red
  ResetArrow,      // 16 x 16: a blue circular arrow
  CloseCross,      // 16 x 16: a blue X
};

// Colours: an RGB value as GDI's COLORREF, or a system colour with the high byte 0xFF and the
// system colour index in the low byte.
constexpr TColor kClWindowText = 0xFF000008;
constexpr TColor kClBtnFace = 0xFF00000F;
constexpr TColor kClBtnText = 0xFF000012;
constexpr TColor kClBtnHighlight = 0xFF000014;
constexpr bool IsSystemColor(TColor Color) { return (Color & 0xFF000000) == 0xFF000000; }

// The shift state of a key event, as the host's key records carry it.
constexpr uint8_t kShiftDown = 0x01;
constexpr uint8_t kAltDown = 0x02;
constexpr uint8_t kCtrlDown = 0x04;

// Virtual key codes the form layer itself acts on.
constexpr uint16_t kKeyTab = 9;
constexpr uint16_t kKeyReturn = 13;
constexpr uint16_t kKeyDelete = 46;

using TNotifyEvent = std::function<void(TControl &Sender)>;
// Key may be set to 0 by the handler: the key is then swallowed.
using TKeyEvent = std::function<void(TControl &Sender, uint16_t &Key, uint8_t Shift)>;
// Key may be changed by the handler; 0 swallows the character.
using TKeyPressEvent = std::function<void(TControl &Sender, char &Key)>;

// What changed in a control, for its peer to copy.
enum class TControlChange {
  Bounds,
  Caption,
  Text,
  Selection,
  MaxLength,
  Ime,
  Enabled,
  Visible,
  Checked,
  Down,
  Color,
  Alignment,
  Glyph,
  Hint,
  Tag,
};

// The backend half of a control.
class TControlPeer {
public:
  virtual ~TControlPeer() = default;
  // The native window, or null headless.
  virtual HWND Handle() const = 0;
  virtual void Changed(TControlChange What) = 0;
  // Moves the keyboard focus to the control. The move is reported back through
  // TForm::FocusChanged, by the native focus message on Win32 and at once headless.
  virtual void SetFocus() = 0;
  // Paints the control now instead of at the next paint.
  virtual void Repaint() = 0;
};

// Made by the backend for a complete control; the native control is a child of the parent's
// (or the form's) window.
std::unique_ptr<TControlPeer> CreateControlPeer(TControl &Control);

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
  void SetBounds(TBounds Bounds);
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

  // Makes the backend half. The concrete control calls it at the end of its constructor, so
  // the peer sees the whole initial state; changes made before it are not reported.
  void AttachPeer();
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

// A control with a window of its own: it can hold the keyboard focus, takes part in the tab
// order and can hold other controls.
class TWinControl : public TControl {
public:
  ~TWinControl() override;

  TWinControl *AsWinControl() override { return this; }

  TControlChildren &Children() { return Children_; }
  const TControlChildren &Children() const { return Children_; }

  // Place in the parent's tab order, 0 first.
  int32_t TabOrder() const;
  void SetTabOrder(int32_t TabOrder);
  bool TabStop() const { return TabStop_; }
  void SetTabStop(bool TabStop) { TabStop_ = TabStop; }

  bool Focused() const;
  bool CanFocus() const;
  // Does nothing when the control cannot take the focus.
  void SetFocus();

  // The user's keys while the control has the focus, as the Win32 peer passes them on (and
  // tests headless). Key may come back 0: the control then ignores it.
  void KeyDown(uint16_t &Key, uint8_t Shift);
  void KeyPress(char &Key);

  // Called by the form when the focus moves: first Exit on the control that had it, then
  // Enter on the one that got it.
  void DoEnter();
  void DoExit();

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;

protected:
  TWinControl(TControlKind Kind, TForm &Form, TWinControl *Parent, TBounds Bounds);
  // The control's own reaction to getting the focus, before OnEnter.
  virtual void Entered() {}

private:
  TControlChildren &TabSiblings() const;

  TControlChildren Children_;
  bool TabStop_ = false;
};

}  // namespace platform
