// The backend half of a control, and what each backend makes for each kind of control.
//
// Every concrete control asks for its own peer at the end of its constructor, through the
// overload for its class, so a backend gets the control with its full type and needs no switch
// over the kinds: on Win32 each kind has a peer class of its own that creates, keeps in step
// and paints its native control; headless one peer serves them all.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/ControlTypes.h"
#include "tamrivel/WinTypes.h"

class TImage;

namespace platform {

class TSpeedButton;
class TButton;
class TBitBtn;
class TCheckBox;
class TRadioButton;
class TEdit;
class TLabel;
class TStaticText;
class TPanel;
class TGroupBox;
class TPageControl;
class TTabSheet;
class TBevel;

class TControlPeer {
public:
  virtual ~TControlPeer() = default;
  // The native window, or null headless or when it could not be made.
  virtual HWND Handle() const = 0;
  // The system's error code when the native control could not be made; 0 when it was (and
  // always headless).
  virtual uint32_t CreationError() const = 0;
  virtual void Changed(TControlChange What) = 0;
  // Moves the keyboard focus to the control. The move is reported back through
  // TForm::FocusChanged, by the native focus message on Win32 and at once headless.
  virtual void SetFocus() = 0;
  // Paints the control now instead of at the next paint.
  virtual void Repaint() = 0;
};

// Made by the backend for a complete control; the native control is a child of the parent's
// (or the form's) window.
std::unique_ptr<TControlPeer> CreateControlPeer(TSpeedButton &Control);
std::unique_ptr<TControlPeer> CreateControlPeer(TButton &Control);
std::unique_ptr<TControlPeer> CreateControlPeer(TBitBtn &Control);
std::unique_ptr<TControlPeer> CreateControlPeer(TCheckBox &Control);
std::unique_ptr<TControlPeer> CreateControlPeer(TRadioButton &Control);
std::unique_ptr<TControlPeer> CreateControlPeer(TEdit &Control);
std::unique_ptr<TControlPeer> CreateControlPeer(TLabel &Control);
std::unique_ptr<TControlPeer> CreateControlPeer(TStaticText &Control);
std::unique_ptr<TControlPeer> CreateControlPeer(TPanel &Control);
std::unique_ptr<TControlPeer> CreateControlPeer(TGroupBox &Control);
std::unique_ptr<TControlPeer> CreateControlPeer(TPageControl &Control);
std::unique_ptr<TControlPeer> CreateControlPeer(TTabSheet &Control);
std::unique_ptr<TControlPeer> CreateControlPeer(TBevel &Control);
std::unique_ptr<TControlPeer> CreateControlPeer(::TImage &Control);

}  // namespace platform
