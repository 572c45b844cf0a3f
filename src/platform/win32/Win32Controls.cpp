// Native controls for the form layer.
//
// Push buttons, check boxes, radio buttons, edits and static texts are the system's own
// controls (BUTTON, EDIT, STATIC), subclassed; speed buttons, the containers and the picture
// are window classes of the library that paint themselves. Either way the window procedure
// finds the peer through a window property and passes on what the form layer cares about: the
// clicks, the typed characters and keys, and the focus moves. Notifications that a control
// sends to its parent window are routed back to that control's peer.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "platform/Controls.h"
#include "platform/ControlsButtons.h"
#include "platform/ControlsContainers.h"
#include "platform/ControlsText.h"
#include "platform/Forms.h"
#include "platform/Image.h"
#include "platform/win32/Glyphs.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/Win32Controls.h"
#include "platform/win32/Win32Module.h"

namespace platform {
namespace {

// Names the window property that leads from a native window to its peer. The peer sets it once the
// window exists and removes it before destroying the window, so a message that arrives outside
// that span finds no peer and gets the default handling.
constexpr wchar_t kPeerProp[] = L"TamrivelControlPeer";
constexpr wchar_t kOldProcProp[] = L"TamrivelOldProc";
// Set on the form's window, not on a control's: the controls of one form find their shared tooltip
// window through it.
constexpr wchar_t kTipsProp[] = L"TamrivelTips";
constexpr wchar_t kSpeedButtonClass[] = L"TamrivelSpeedButton";
constexpr wchar_t kContainerClass[] = L"TamrivelContainer";
constexpr wchar_t kImageClass[] = L"TamrivelImage";
constexpr wchar_t kLabelClass[] = L"TamrivelLabel";

class TWin32ControlPeer;

TWin32ControlPeer *PeerOf(HWND Wnd) {
  if (Wnd == nullptr) return nullptr;
  // A window without the property, such as one that belongs to no peer, gives null here, and the
  // callers take that as "not ours".
  return static_cast<TWin32ControlPeer *>(GetPropW(Wnd, kPeerProp));
}

// Must agree with NativeClassOf. A kind listed here is not subclassed, since its class already has
// OwnClassProc, and it is painted by PaintOn. Were a kind listed here but made from a system
// class, its messages would not reach the peer.
bool IsOwnClass(TControlKind Kind) {
  switch (Kind) {
    case TControlKind::SpeedButton:
    case TControlKind::Label:
    case TControlKind::Panel:
    case TControlKind::GroupBox:
    case TControlKind::PageControl:
    case TControlKind::TabSheet:
    case TControlKind::Image:
      return true;
    default:
      return false;
  }
}

bool IsPushButton(TControlKind Kind) {
  return Kind == TControlKind::Button || Kind == TControlKind::BitBtn;
}

// Guards the casts from TControl to TWinControl in Dispatch: only kinds that pass this test report
// focus moves and get KeyDown and Char. A speed button has a native window too, but counts as not
// windowed here.
bool IsWindowed(TControlKind Kind) {
  switch (Kind) {
    case TControlKind::SpeedButton:
    case TControlKind::Label:
    case TControlKind::Bevel:
    case TControlKind::Image:
      return false;
    default:
      return true;
  }
}

DWORD AlignStyle(TAlignment Alignment) {
  switch (Alignment) {
    case TAlignment::Right: return SS_RIGHT;
    case TAlignment::Center: return SS_CENTER;
    case TAlignment::Left: break;
  }
  return SS_LEFT;
}

// Only labels and static texts carry an alignment; for the other kinds the answer is left, so a
// caller need not check the kind before asking.
TAlignment AlignmentOf(const TControl &Control) {
  if (Control.Kind() == TControlKind::Label) {
    return static_cast<const TLabel &>(Control).Alignment();
  }
  if (Control.Kind() == TControlKind::StaticText) {
    return static_cast<const TStaticText &>(Control).Alignment();
  }
  return TAlignment::Left;
}

struct TNativeClass {
  const wchar_t *Name;
  DWORD Style;
  DWORD ExStyle;
};

TNativeClass NativeClassOf(const TControl &Control) {
  switch (Control.Kind()) {
    case TControlKind::SpeedButton: return {kSpeedButtonClass, 0, 0};
    case TControlKind::Button: return {L"BUTTON", BS_PUSHBUTTON, 0};
    // Owner drawing makes the system send WM_DRAWITEM to the parent, which routes it back to
    // FromParent and so to DrawBitBtn. Clicks still arrive as BN_CLICKED, as with a plain push
    // button.
    case TControlKind::BitBtn: return {L"BUTTON", BS_OWNERDRAW, 0};
    case TControlKind::Edit: return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    // A label draws its text on one line, as the library it replaces does: the system's
    // static control would wrap a text that is a little wider than the label onto a second
    // line that is not shown.
    case TControlKind::Label: return {kLabelClass, 0, 0};
    case TControlKind::StaticText:
      return {L"STATIC", SS_NOPREFIX | AlignStyle(AlignmentOf(Control)), 0};
    case TControlKind::Panel:
    case TControlKind::GroupBox:
    case TControlKind::PageControl:
    case TControlKind::TabSheet:
      return {kContainerClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
    // BS_CHECKBOX, like BS_RADIOBUTTON below, is not an automatic style: a click does not change
    // the mark by itself. The click goes to the control, and the mark moves when Changed(Checked)
    // sends BM_SETCHECK, so the form layer's state decides what is shown.
    case TControlKind::CheckBox: return {L"BUTTON", BS_CHECKBOX, 0};
    case TControlKind::RadioButton: return {L"BUTTON", BS_RADIOBUTTON, 0};
    case TControlKind::Bevel: return {L"STATIC", SS_ETCHEDFRAME, 0};
    case TControlKind::Image: return {kImageClass, 0, 0};
  }
  return {L"STATIC", 0, 0};
}

std::wstring WindowText(HWND Wnd) {
  const int Length = GetWindowTextLengthW(Wnd);
  if (Length <= 0) return std::wstring();
  // One character more than the length leaves room for the terminating null that GetWindowTextW
  // writes. The length may be an overestimate, so the string is then cut to the number of
  // characters really copied, which also drops the null.
  std::wstring Text(static_cast<size_t>(Length) + 1, L'\0');
  const int Copied = GetWindowTextW(Wnd, Text.data(), Length + 1);
  Text.resize(static_cast<size_t>(std::max(Copied, 0)));
  return Text;
}

// The tooltip control lives in comctl32, which is not linked: the library imports only the
// system's core DLLs, and loads it the first time a hint is needed.
bool TooltipsAvailable() {
  // Runs once, and the outcome is kept, a failure included. The module is not freed, because the
  // tooltip class lives in it for as long as tooltips are in use.
  static const bool Available = [] {
    HMODULE Module = LoadLibraryW(L"comctl32.dll");
    if (Module == nullptr) return false;
    using TInit = BOOL(WINAPI *)(const INITCOMMONCONTROLSEX *);
    auto Init = reinterpret_cast<TInit>(
        reinterpret_cast<void *>(GetProcAddress(Module, "InitCommonControlsEx")));
    // A library that loads but lacks this function still counts as available; whether the tooltip
    // class exists then shows when TooltipsOf creates the window.
    if (Init == nullptr) return true;
    INITCOMMONCONTROLSEX Classes = {sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    return Init(&Classes) != FALSE;
  }();
  return Available;
}

// The one tooltip window of a form, made when its first hint is set; it is owned by the form
// and destroyed with it.
HWND TooltipsOf(HWND Form) {
  if (Form == nullptr) return nullptr;
  auto *Tips = static_cast<HWND>(GetPropW(Form, kTipsProp));
  // Returns the form's tooltip window if there is one, and null if comctl32 cannot be used. A
  // failed creation further down is not recorded, so the next hint tries again.
  if (Tips != nullptr || !TooltipsAvailable()) return Tips;
  // The form is passed as the owner of a popup window, which is why the tooltip goes when the form
  // does. TTS_ALWAYSTIP shows hints while the form is inactive, and TTS_NOPREFIX keeps an
  // ampersand in a hint as it is written.
  Tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                         WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, Form, nullptr, ThisModule(), nullptr);
  if (Tips != nullptr) SetPropW(Form, kTipsProp, Tips);
  return Tips;
}

// The input method editor is switched off by taking the edit's input context away, and on
// again by giving it the default one. imm32 is loaded on first use for the same reason as
// comctl32.
void SetImeOff(HWND Wnd, bool Off) {
  using TAssociate = BOOL(WINAPI *)(HWND, HANDLE, DWORD);
  static const TAssociate Associate = [] {
    HMODULE Module = LoadLibraryW(L"imm32.dll");
    if (Module == nullptr) return TAssociate{nullptr};
    return reinterpret_cast<TAssociate>(
        reinterpret_cast<void *>(GetProcAddress(Module, "ImmAssociateContextEx")));
  }();
  constexpr DWORD kDefaultContext = 0x0010;  // IACE_DEFAULT
  // Without imm32 or its function the call is skipped and the edit keeps its input method.
  if (Associate != nullptr) Associate(Wnd, nullptr, Off ? 0 : kDefaultContext);
}

LRESULT CALLBACK OwnClassProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
LRESULT CALLBACK SubclassProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

bool RegisterOwnClasses() {
  // The classes are registered once, by the first peer made. All of them share OwnClassProc: what
  // a window paints and how it reacts follows from its control's kind, not from its class name.
  // After a failure each later peer stays without a window.
  static const bool Registered = [] {
    const wchar_t *Names[] = {kSpeedButtonClass, kContainerClass, kImageClass, kLabelClass};
    for (const wchar_t *Name : Names) {
      WNDCLASSEXW Class = {};
      Class.cbSize = sizeof(Class);
      // Repaints the whole control when its size changes. Frames and centred captions depend on
      // the full size, so painting only the newly uncovered strip would leave pieces of the old
      // picture behind.
      Class.style = CS_HREDRAW | CS_VREDRAW;
      Class.lpfnWndProc = OwnClassProc;
      Class.hInstance = ThisModule();
      Class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
      Class.lpszClassName = Name;
      // A class that is already registered under this name is accepted as it stands; any other
      // error ends the registration.
      if (RegisterClassExW(&Class) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        return false;
      }
    }
    return true;
  }();
  return Registered;
}

// Ties one control to one native window, in both directions. Changed copies the control's state to
// the window; Dispatch and FromParent turn the window's messages into calls on the control. The
// peer owns the window and a brush, but only refers to the control, which must outlive it: the
// destructor still asks it for its form. If no window could be made, Wnd_ stays null, and Changed,
// SetFocus and Repaint do nothing.
class TWin32ControlPeer final : public TControlPeer {
public:
  explicit TWin32ControlPeer(TControl &Control) : Control_(Control) {
    if (!RegisterOwnClasses()) return;
    // The window goes into the parent control's window, or into the form's when the control has no
    // parent. That window must exist already; otherwise this peer stays without one.
    HWND Parent =
        Control.Parent() != nullptr ? Control.Parent()->Handle() : Control.Form().Handle();
    if (Parent == nullptr) return;
    const TNativeClass Class = NativeClassOf(Control);
    const TBounds &B = Control.Bounds();
    // An edit shows its text where the other kinds show their caption, and Changed keeps the same
    // split.
    const std::wstring Text = Utf8ToWide(Control.Kind() == TControlKind::Edit
                                             ? static_cast<TEdit &>(Control).Text()
                                             : Control.Caption());
    Wnd_ = CreateWindowExW(Class.ExStyle, Class.Name, Text.c_str(),
                           WS_CHILD | WS_CLIPSIBLINGS | Class.Style, B.Left, B.Top, B.Width,
                           B.Height, Parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(Control.Tag())),
                           ThisModule(), nullptr);
    if (Wnd_ == nullptr) return;
    // Set only after CreateWindowExW has returned, so the messages sent during creation do not
    // reach a half-built peer. From here on messages of the library's own classes go to Dispatch.
    SetPropW(Wnd_, kPeerProp, this);
    if (!IsOwnClass(Control.Kind())) {
      // OldProc_ must be filled before the next message is sent. With it null, CallOriginal would
      // pass WM_SETFONT below to DefWindowProcW, and the system control would not take the font.
      const LONG_PTR Old = SetWindowLongPtrW(Wnd_, GWLP_WNDPROC,
                                             reinterpret_cast<LONG_PTR>(&SubclassProc));
      SetPropW(Wnd_, kOldProcProp, reinterpret_cast<HANDLE>(Old));
      OldProc_ = reinterpret_cast<WNDPROC>(Old);
    }
    SendMessageW(Wnd_, WM_SETFONT, reinterpret_cast<WPARAM>(win32::UiFont()), FALSE);
    // Later controls lie above earlier ones where they overlap, as the check box that serves
    // as a group box's caption does.
    SetWindowPos(Wnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (Control.Kind() == TControlKind::Edit) {
      // The native control starts with the system's defaults, so state that differs is copied
      // through the same code that handles later changes. Changed ignores what does not fit the
      // kind: Checked, for example, does nothing for a label.
      Changed(TControlChange::MaxLength);
      if (static_cast<TEdit &>(Control).ImeOff()) Changed(TControlChange::Ime);
    }
    Changed(TControlChange::Checked);
    Changed(TControlChange::Color);
    Changed(TControlChange::Hint);
    if (!Control.Enabled()) EnableWindow(Wnd_, FALSE);
    // The window was created without WS_VISIBLE and is shown last, so its font, colour and mark
    // are in place before it is first seen. SW_SHOWNA shows it without activating it.
    if (Control.Visible()) ShowWindow(Wnd_, SW_SHOWNA);
  }

  ~TWin32ControlPeer() override {
    if (Wnd_ != nullptr) {
      // Must come before DestroyWindow, because the tool is identified by this window and its
      // parent, and the parent can no longer be asked for once the window is gone.
      RemoveTool();
      // From here on the window procedure no longer reaches this peer or its control.
      RemovePropW(Wnd_, kPeerProp);
      DestroyWindow(Wnd_);
    }
    if (Brush_ != nullptr) DeleteObject(Brush_);
  }

  HWND Handle() const override { return Wnd_; }

  void Changed(TControlChange What) override {
    if (Wnd_ == nullptr) return;
    const TControlKind Kind = Control_.Kind();
    switch (What) {
      case TControlChange::Bounds: {
        const TBounds &B = Control_.Bounds();
        MoveWindow(Wnd_, B.Left, B.Top, B.Width, B.Height, TRUE);
        break;
      }
      case TControlChange::Caption:
        // An edit's window text is what the user typed; writing the caption there would overwrite
        // it.
        if (Kind == TControlKind::Edit) break;
        SetWindowTextW(Wnd_, Utf8ToWide(Control_.Caption()).c_str());
        InvalidateRect(Wnd_, nullptr, TRUE);
        break;
      case TControlChange::Text:
        if (Kind != TControlKind::Edit) break;
        // A single-line edit reports EN_CHANGE for text set by the program too, so TextEdited can
        // be called while this change is still being copied.
        SetWindowTextW(Wnd_, Utf8ToWide(static_cast<TEdit &>(Control_).Text()).c_str());
        break;
      case TControlChange::Selection:
        // From 0 to -1 means the whole text.
        if (Kind == TControlKind::Edit) SendMessageW(Wnd_, EM_SETSEL, 0, -1);
        break;
      case TControlChange::MaxLength:
        if (Kind != TControlKind::Edit) break;
        // The limit applies to what the user enters, not to text set by SetWindowTextW. Zero does
        // not forbid typing: the system takes it as its own largest limit.
        SendMessageW(Wnd_, EM_LIMITTEXT,
                     static_cast<WPARAM>(static_cast<TEdit &>(Control_).MaxLength()), 0);
        break;
      case TControlChange::Ime:
        if (Kind == TControlKind::Edit) SetImeOff(Wnd_, static_cast<TEdit &>(Control_).ImeOff());
        break;
      case TControlChange::Enabled:
        EnableWindow(Wnd_, Control_.Enabled() ? TRUE : FALSE);
        InvalidateRect(Wnd_, nullptr, TRUE);
        break;
      case TControlChange::Visible:
        ShowWindow(Wnd_, Control_.Visible() ? SW_SHOWNA : SW_HIDE);
        break;
      case TControlChange::Checked:
        if (Kind == TControlKind::CheckBox) {
          SendMessageW(Wnd_, BM_SETCHECK,
                       static_cast<TCheckBox &>(Control_).Checked() ? BST_CHECKED : BST_UNCHECKED,
                       0);
        } else if (Kind == TControlKind::RadioButton) {
          SendMessageW(Wnd_, BM_SETCHECK,
                       static_cast<TRadioButton &>(Control_).Checked() ? BST_CHECKED
                                                                       : BST_UNCHECKED,
                       0);
        }
        break;
      case TControlChange::Color:
        UpdateBrush();
        InvalidateRect(Wnd_, nullptr, TRUE);
        break;
      case TControlChange::Alignment: {
        if (Kind != TControlKind::StaticText) {
          InvalidateRect(Wnd_, nullptr, TRUE);
          break;
        }
        // The alignment sits in the low type bits of a static control's style, so these are
        // cleared before the new one goes in. From right to centre, 0x82 becomes 0x80 and then
        // 0x81; SS_NOPREFIX, 0x80, lies outside the mask and survives.
        LONG_PTR Style = GetWindowLongPtrW(Wnd_, GWL_STYLE);
        Style &= ~static_cast<LONG_PTR>(SS_TYPEMASK);
        Style |= static_cast<LONG_PTR>(AlignStyle(AlignmentOf(Control_)));
        SetWindowLongPtrW(Wnd_, GWL_STYLE, Style);
        InvalidateRect(Wnd_, nullptr, TRUE);
        break;
      }
      case TControlChange::Down:
      case TControlChange::Glyph:
        InvalidateRect(Wnd_, nullptr, TRUE);
        break;
      case TControlChange::Hint:
        UpdateTool();
        break;
      case TControlChange::Tag:
        SetWindowLongPtrW(Wnd_, GWLP_ID, static_cast<LONG_PTR>(Control_.Tag()));
        break;
    }
  }

  void SetFocus() override {
    if (Wnd_ != nullptr) ::SetFocus(Wnd_);
  }

  void Repaint() override {
    if (Wnd_ == nullptr) return;
    // Every change of a control's state invalidates what it changes, so painting now what is
    // invalid, the children included, shows all of it. Painting the unchanged rest again, a
    // whole page of controls on every step of a drag, costs tens of milliseconds under Wine.
    // Only a picture is drawn off its window and is invalidated here.
    UINT Flags = RDW_UPDATENOW | RDW_ALLCHILDREN;
    if (Control_.Kind() == TControlKind::Image) Flags |= RDW_INVALIDATE | RDW_ERASE;
    RedrawWindow(Wnd_, nullptr, nullptr, Flags);
  }

  LRESULT Dispatch(UINT Msg, WPARAM WParam, LPARAM LParam) {
    LRESULT Routed = 0;
    // Comes first because a container is the parent window of the controls on it and gets their
    // WM_COMMAND, WM_DRAWITEM and colour messages. If the child's peer does not take the message,
    // it goes on as one of this control's own.
    if (win32::RouteFromChild(Msg, WParam, LParam, Routed)) return Routed;
    const TControlKind Kind = Control_.Kind();
    switch (Msg) {
      case WM_SETFOCUS: {
        // The native control handles the focus first, so that it is ready, an edit with its caret
        // for example, when the form hears of the move. After FocusChanged only the local result
        // is used.
        const LRESULT Result = CallOriginal(Msg, WParam, LParam);
        if (IsWindowed(Kind)) Control_.Form().FocusChanged(static_cast<TWinControl *>(&Control_));
        return Result;
      }
      case WM_KEYDOWN:
        if (IsWindowed(Kind)) return KeyDown(WParam, LParam);
        break;
      case WM_CHAR:
        if (IsWindowed(Kind)) return Char(WParam, LParam);
        break;
      case WM_MOUSEMOVE:
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP:
        RelayToTooltips(Msg, WParam, LParam);
        if (Kind == TControlKind::SpeedButton) return SpeedButtonMouse(Msg, LParam);
        break;
      case WM_CAPTURECHANGED:
        // Another window took the mouse during a press: the button comes up again without a click.
        // On a normal release SpeedButtonMouse has cleared Captured_ already, so nothing happens
        // here.
        if (Kind == TControlKind::SpeedButton && Captured_) {
          Captured_ = false;
          Pressed_ = false;
          InvalidateRect(Wnd_, nullptr, TRUE);
        }
        break;
      case BM_CLICK:
        if (Kind == TControlKind::SpeedButton) {
          // The click handler may destroy this peer, so no member is touched after it.
          Control_.Click();
          return 0;
        }
        break;
      case WM_PAINT:
        if (!IsOwnClass(Kind)) break;
        Paint();
        return 0;
      case WM_PRINTCLIENT:
        if (!IsOwnClass(Kind)) break;
        // The sender supplies the device context in WParam, so BeginPaint and EndPaint, which
        // belong to WM_PAINT, are not used.
        PaintOn(reinterpret_cast<HDC>(WParam));
        return 0;
      case WM_ERASEBKGND:
        // Nonzero says that the background is dealt with. PaintOn draws the face itself, and
        // erasing beforehand would only make the control flicker.
        if (IsOwnClass(Kind)) return 1;
        break;
      default:
        break;
    }
    return CallOriginal(Msg, WParam, LParam);
  }

  // A notification the control sent to its parent window.
  bool FromParent(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT &Result) {
    // Returns true when the notification was acted on, with Result as the answer to the system.
    // False leaves Result unused and lets the parent's window procedure carry on with the message.
    const TControlKind Kind = Control_.Kind();
    switch (Msg) {
      case WM_COMMAND: {
        const UINT Code = HIWORD(WParam);
        if (Kind == TControlKind::Edit && Code == EN_CHANGE) {
          static_cast<TEdit &>(Control_).TextEdited(WideToUtf8(WindowText(Wnd_)));
          Result = 0;
          return true;
        }
        const bool Clickable = IsPushButton(Kind) || Kind == TControlKind::CheckBox ||
                               Kind == TControlKind::RadioButton;
        if (!Clickable || Code != BN_CLICKED) return false;
        Result = 0;
        Control_.Click();  // may end in the destruction of this peer: nothing after it
        return true;
      }
      case WM_DRAWITEM:
        if (Kind != TControlKind::BitBtn) return false;
        DrawBitBtn(*reinterpret_cast<const DRAWITEMSTRUCT *>(LParam));
        Result = TRUE;
        return true;
      case WM_CTLCOLORSTATIC: {
        // The kind is checked because other controls send this message as well, disabled edits
        // among them. Until a colour brush exists the system's own colours are used.
        if (Kind != TControlKind::StaticText || Brush_ == nullptr) return false;
        const auto &Text = static_cast<const TStaticText &>(Control_);
        HDC DC = reinterpret_cast<HDC>(WParam);
        SetTextColor(DC, win32::ToColorRef(Text.FontColor()));
        SetBkColor(DC, win32::ToColorRef(Text.Color()));
        // The system paints the background with the returned brush but does not take it over: the
        // peer still owns it and must keep it alive while the window may be painted.
        Result = reinterpret_cast<LRESULT>(Brush_);
        return true;
      }
      default:
        return false;
    }
  }

private:
  LRESULT CallOriginal(UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (OldProc_ != nullptr) return CallWindowProcW(OldProc_, Wnd_, Msg, WParam, LParam);
    return DefWindowProcW(Wnd_, Msg, WParam, LParam);
  }

  // Whether the peer still exists after a handler ran: a handler may close the window.
  static bool StillThere(HWND Wnd, const TWin32ControlPeer *Peer) {
    // Static, and given a handle saved before the handler ran, because the peer may be freed by
    // then and its members must not be read. The pointer is only compared: the window must still
    // exist and still belong to this same peer.
    return IsWindow(Wnd) && PeerOf(Wnd) == Peer;
  }

  LRESULT KeyDown(WPARAM WParam, LPARAM LParam) {
    HWND Wnd = Wnd_;
    auto &Windowed = static_cast<TWinControl &>(Control_);
    uint16_t Key = static_cast<uint16_t>(WParam);
    const uint8_t Shift = win32::ShiftState();
    // The control's handler gets the key by reference and may replace it, or set it to 0 to
    // swallow it. The steps below work with the changed key, so a handler can also keep Tab from
    // moving the focus.
    Windowed.KeyDown(Key, Shift);
    if (!StillThere(Wnd, this) || Key == 0) return 0;
    if (Key == VK_TAB) {
      // Tab goes forward, and Shift with Tab goes backward.
      Control_.Form().SelectNext(&Windowed, (Shift & kShiftDown) == 0);
      return 0;
    }
    if (Key == VK_RETURN && IsPushButton(Control_.Kind())) {
      Control_.Click();
      return 0;
    }
    return CallOriginal(WM_KEYDOWN, Key, LParam);
  }

  LRESULT Char(WPARAM WParam, LPARAM LParam) {
    HWND Wnd = Wnd_;
    // The Tab key has moved the focus already, and Enter has clicked a push button.
    if (WParam == '\t') return 0;
    if (WParam == '\r' && IsPushButton(Control_.Kind())) return 0;
    // KeyPress takes a single char, so only the characters 0 to 127 go through it. Others,
    // Japanese text for instance, go straight to the native control without the handler seeing
    // them.
    if (WParam >= 128) return CallOriginal(WM_CHAR, WParam, LParam);
    char Key = static_cast<char>(WParam);
    static_cast<TWinControl &>(Control_).KeyPress(Key);
    if (!StillThere(Wnd, this) || Key == 0) return 0;
    return CallOriginal(WM_CHAR, static_cast<unsigned char>(Key), LParam);
  }

  LRESULT SpeedButtonMouse(UINT Msg, LPARAM LParam) {
    RECT Client;
    GetClientRect(Wnd_, &Client);
    // While the mouse is captured it may be left of or above the button, where coordinates are
    // negative. The casts restore the sign: a low word of 0xFFFB is -5, not 65531, which matters
    // to the test that follows.
    const POINT At = {static_cast<short>(LOWORD(LParam)), static_cast<short>(HIWORD(LParam))};
    const bool Inside = PtInRect(&Client, At) != FALSE;
    switch (Msg) {
      case WM_LBUTTONDOWN:
        // Capture keeps the mouse messages coming after the pointer leaves the button, so the
        // release is seen wherever it happens.
        SetCapture(Wnd_);
        Captured_ = true;
        Pressed_ = true;
        InvalidateRect(Wnd_, nullptr, TRUE);
        return 0;
      case WM_MOUSEMOVE:
        // Repaints only when the pointer crosses the button's edge: dragged off, the button comes
        // up; dragged back, it goes down again.
        if (Captured_ && Inside != Pressed_) {
          Pressed_ = Inside;
          InvalidateRect(Wnd_, nullptr, TRUE);
        }
        return 0;
      case WM_LBUTTONUP: {
        if (!Captured_) return 0;
        const bool Clicked = Pressed_ && Inside;
        // Both flags are cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once;
        // that branch then finds nothing to undo. Clicked was worked out first because it needs
        // the old Pressed_.
        Captured_ = false;
        Pressed_ = false;
        ReleaseCapture();
        InvalidateRect(Wnd_, nullptr, TRUE);
        // Comes last, with the button already up, since the handler may close the form and this
        // peer with it.
        if (Clicked) Control_.Click();
        return 0;
      }
      default:
        return 0;
    }
  }

  void Paint() {
    PAINTSTRUCT Ps;
    HDC DC = BeginPaint(Wnd_, &Ps);
    if (DC == nullptr) return;
    PaintOn(DC);
    EndPaint(Wnd_, &Ps);
  }

  // Paints the whole control on DC: its window's own, or the one a picture of the window is
  // printed into.
  void PaintOn(HDC DC) {
    RECT Client;
    GetClientRect(Wnd_, &Client);
    HGDIOBJ OldFont = SelectObject(DC, win32::UiFont());
    switch (Control_.Kind()) {
      case TControlKind::SpeedButton:
        PaintSpeedButton(DC, Client);
        break;
      case TControlKind::Label:
        PaintLabel(DC, Client);
        break;
      case TControlKind::Image: {
        const auto &Picture = static_cast<const TImage &>(Control_);
        // Copies the picture from its own device context at its own size, without stretching it to
        // the window.
        BitBlt(DC, 0, 0, Picture.Width(), Picture.Height(), Picture.DC(), 0, 0, SRCCOPY);
        break;
      }
      default:
        PaintContainer(DC, Client);
        break;
    }
    SelectObject(DC, OldFont);
  }

  void PaintLabel(HDC DC, RECT Client) {
    FillRect(DC, &Client, GetSysColorBrush(COLOR_BTNFACE));
    const std::wstring Caption = Utf8ToWide(Control_.Caption());
    UINT Format = DT_SINGLELINE | DT_NOPREFIX | DT_TOP;
    switch (AlignmentOf(Control_)) {
      case TAlignment::Right: Format |= DT_RIGHT; break;
      case TAlignment::Center: Format |= DT_CENTER; break;
      case TAlignment::Left: Format |= DT_LEFT; break;
    }
    SetBkMode(DC, TRANSPARENT);
    SetTextColor(DC, GetSysColor(Control_.Enabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    DrawTextW(DC, Caption.c_str(), -1, &Client, Format);
  }

  void PaintSpeedButton(HDC DC, RECT Client) {
    const auto &Button = static_cast<const TSpeedButton &>(Control_);
    const bool Sunk = Button.Down() || Pressed_;
    DrawFrameControl(DC, &Client, DFC_BUTTON, DFCS_BUTTONPUSH | (Sunk ? DFCS_PUSHED : 0));
    // A button that stays down shows a lighter face, as tool buttons do.
    if (Button.Down() && !Pressed_) {
      RECT Face = Client;
      InflateRect(&Face, -2, -2);
      FillRect(DC, &Face, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
    }
    const SIZE Glyph = win32::GlyphSize(Button.Glyph());
    const int Offset = Sunk ? 1 : 0;
    // The client area starts at 0, so right and bottom are its width and height. A glyph 16 wide
    // on a button 24 wide starts at (24 - 16) / 2 = 4, or at 5 while the button is sunk, which
    // makes it move with the face.
    win32::DrawGlyph(DC, Button.Glyph(), (Client.right - Glyph.cx) / 2 + Offset,
                     (Client.bottom - Glyph.cy) / 2 + Offset, Button.Enabled());
  }

  void PaintContainer(HDC DC, RECT Client) {
    HBRUSH Face = GetSysColorBrush(COLOR_BTNFACE);
    const std::wstring Caption = Utf8ToWide(Control_.Caption());
    SetBkMode(DC, TRANSPARENT);
    SetTextColor(DC, GetSysColor(Control_.Enabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    switch (Control_.Kind()) {
      case TControlKind::Panel: {
        FillRect(DC, &Client, Brush_ != nullptr ? Brush_ : Face);
        SetTextColor(DC, GetSysColor(COLOR_WINDOWTEXT));
        DrawTextW(DC, Caption.c_str(), -1, &Client,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        break;
      }
      case TControlKind::GroupBox: {
        FillRect(DC, &Client, Face);
        TEXTMETRICW Metrics = {};
        GetTextMetricsW(DC, &Metrics);
        RECT Frame = Client;
        // The frame starts half a text line down, so that its top edge runs through the middle of
        // the caption. With a text height of 12 the edge lies at 6 and the caption spans 0 to 12.
        Frame.top += Metrics.tmHeight / 2;
        DrawEdge(DC, &Frame, EDGE_ETCHED, BF_RECT);
        if (Caption.empty()) break;
        SIZE Extent = {};
        GetTextExtentPoint32W(DC, Caption.c_str(), static_cast<int>(Caption.size()), &Extent);
        // The caption starts 8 pixels in and gets 2 spare pixels on the right: a caption 40 wide
        // takes 8 to 50. Filling this box first breaks the frame line behind the text; without a
        // caption the line stays whole.
        RECT Text = {8, 0, 8 + Extent.cx + 2, Metrics.tmHeight};
        FillRect(DC, &Text, Face);
        DrawTextW(DC, Caption.c_str(), -1, &Text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        break;
      }
      case TControlKind::PageControl:
        FillRect(DC, &Client, Face);
        DrawEdge(DC, &Client, EDGE_RAISED, BF_RECT);
        break;
      default:
        FillRect(DC, &Client, Face);
        break;
    }
  }

  // A bitmap button: the frame of a push button, its glyph left of its caption, the pair
  // centred, and the focus shown by a black frame and a dotted rectangle.
  void DrawBitBtn(const DRAWITEMSTRUCT &Item) {
    const auto &Button = static_cast<const TBitBtn &>(Control_);
    HDC DC = Item.hDC;
    RECT Face = Item.rcItem;
    const bool Down = (Item.itemState & ODS_SELECTED) != 0;
    const bool Focus = (Item.itemState & ODS_FOCUS) != 0;
    const bool Disabled = (Item.itemState & ODS_DISABLED) != 0;
    if (Focus) {
      FrameRect(DC, &Face, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      // The button's face shrinks by the black frame, and all that follows is placed inside the
      // smaller face.
      InflateRect(&Face, -1, -1);
    }
    DrawFrameControl(DC, &Face, DFC_BUTTON, DFCS_BUTTONPUSH | (Down ? DFCS_PUSHED : 0));
    HGDIOBJ OldFont = SelectObject(DC, win32::UiFont());
    const std::wstring Caption = Utf8ToWide(Button.Caption());
    SIZE Text = {};
    GetTextExtentPoint32W(DC, Caption.c_str(), static_cast<int>(Caption.size()), &Text);
    const SIZE Glyph = win32::GlyphSize(Button.Glyph());
    // The gap counts only between a glyph and a caption; with just one of them, that one is
    // centred alone.
    const int Spacing = Glyph.cx > 0 && !Caption.empty() ? 4 : 0;
    const int Offset = Down ? 1 : 0;
    const int Width = Face.right - Face.left;
    const int Height = Face.bottom - Face.top;
    // Glyph, gap and caption are centred as one block. On a face 75 wide at 0, with a glyph of 16,
    // a gap of 4 and a text of 30, the block is 50 wide and starts at 12, with the text at 32.
    // Pressed, both move right by 1.
    const int Left = Face.left + (Width - (Glyph.cx + Spacing + Text.cx)) / 2 + Offset;
    win32::DrawGlyph(DC, Button.Glyph(), Left, Face.top + (Height - Glyph.cy) / 2 + Offset,
                     !Disabled);
    SetBkMode(DC, TRANSPARENT);
    SetTextColor(DC, GetSysColor(Disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    TextOutW(DC, Left + Glyph.cx + Spacing, Face.top + (Height - Text.cy) / 2 + Offset,
             Caption.c_str(), static_cast<int>(Caption.size()));
    SelectObject(DC, OldFont);
    if (Focus) {
      RECT Dots = Face;
      InflateRect(&Dots, -3, -3);
      DrawFocusRect(DC, &Dots);
    }
  }

  // Panels and static texts paint with a brush of their own colour.
  void UpdateBrush() {
    TColor Color = 0;
    if (Control_.Kind() == TControlKind::Panel) {
      Color = static_cast<const TPanel &>(Control_).Color();
    } else if (Control_.Kind() == TControlKind::StaticText) {
      Color = static_cast<const TStaticText &>(Control_).Color();
    } else {
      // Other kinds keep a null brush, and PaintContainer falls back to the system's face colour
      // only for a panel without one.
      return;
    }
    // The new brush is made before the old one is deleted, so a failure leaves the control with
    // its former colour.
    HBRUSH Brush = CreateSolidBrush(win32::ToColorRef(Color));
    if (Brush == nullptr) return;
    if (Brush_ != nullptr) DeleteObject(Brush_);
    Brush_ = Brush;
  }

  void UpdateTool() {
    // Taking the old tool away first lets one path serve a new hint, a changed one and one that
    // was emptied or switched off.
    RemoveTool();
    if (!Control_.ShowHint() || Control_.Hint().empty()) return;
    HWND Tips = TooltipsOf(Control_.Form().Handle());
    if (Tips == nullptr) return;
    std::wstring Text = Utf8ToWide(Control_.Hint());
    TOOLINFOW Info = {};
    // The structure's first version ends at lpszText, so older versions of comctl32 accept this
    // size too.
    Info.cbSize = TTTOOLINFOW_V1_SIZE;
    Info.uFlags = TTF_IDISHWND;
    Info.hwnd = GetParent(Wnd_);
    // With TTF_IDISHWND the id is the control's window, and the tool covers all of it. RemoveTool
    // must pass the same parent and id, since this pair is how the tooltip finds the tool.
    Info.uId = reinterpret_cast<UINT_PTR>(Wnd_);
    Info.lpszText = Text.data();
    HasTool_ = SendMessageW(Tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&Info)) != 0;
  }

  void RemoveTool() {
    if (!HasTool_) return;
    HasTool_ = false;
    HWND Form = Control_.Form().Handle();
    auto *Tips = Form != nullptr ? static_cast<HWND>(GetPropW(Form, kTipsProp)) : nullptr;
    // The form may have taken its tooltip window down already, and then there is no tool left to
    // remove.
    if (Tips == nullptr || !IsWindow(Tips)) return;
    TOOLINFOW Info = {};
    Info.cbSize = TTTOOLINFOW_V1_SIZE;
    Info.hwnd = GetParent(Wnd_);
    Info.uId = reinterpret_cast<UINT_PTR>(Wnd_);
    SendMessageW(Tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&Info));
  }

  // The tooltip learns where the mouse is from the messages of the controls it explains.
  void RelayToTooltips(UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (!HasTool_) return;
    auto *Tips = static_cast<HWND>(GetPropW(Control_.Form().Handle(), kTipsProp));
    if (Tips == nullptr) return;
    // The tool was added without TTF_SUBCLASS, so the tooltip does not see the control's mouse
    // messages by itself; they are handed to it as a rebuilt MSG.
    MSG Message = {};
    Message.hwnd = Wnd_;
    Message.message = Msg;
    Message.wParam = WParam;
    Message.lParam = LParam;
    Message.time = static_cast<DWORD>(GetMessageTime());
    SendMessageW(Tips, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&Message));
  }

  TControl &Control_;
  HWND Wnd_ = nullptr;
  WNDPROC OldProc_ = nullptr;  // the system control's own procedure; null for own classes
  // Owned by the peer; made only for panels and static texts.
  HBRUSH Brush_ = nullptr;
  bool Pressed_ = false;   // a speed button is held down with the mouse over it
  bool Captured_ = false;  // a speed button has the mouse captured
  // True only after the tooltip accepted the tool, so RemoveTool and the relaying of mouse
  // messages cost nothing for controls without a hint.
  bool HasTool_ = false;
};

LRESULT CALLBACK OwnClassProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  TWin32ControlPeer *Peer = PeerOf(Wnd);
  // Met during creation, before the property is set, and during destruction, after the peer has
  // removed it.
  if (Peer == nullptr) return DefWindowProcW(Wnd, Msg, WParam, LParam);
  return Peer->Dispatch(Msg, WParam, LParam);
}

// The system control's own procedure is kept in a property as well, so that the messages of
// its last moments, after the peer is gone, still reach it.
LRESULT CALLBACK SubclassProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  TWin32ControlPeer *Peer = PeerOf(Wnd);
  if (Peer != nullptr) return Peer->Dispatch(Msg, WParam, LParam);
  const auto Old =
      reinterpret_cast<WNDPROC>(reinterpret_cast<LONG_PTR>(GetPropW(Wnd, kOldProcProp)));
  // WM_NCDESTROY is the last message of a window, and properties must be removed by then. The
  // procedure was read just above, so this message still reaches it.
  if (Msg == WM_NCDESTROY) RemovePropW(Wnd, kOldProcProp);
  if (Old == nullptr) return DefWindowProcW(Wnd, Msg, WParam, LParam);
  return CallWindowProcW(Old, Wnd, Msg, WParam, LParam);
}

// An off-screen picture: GDI draws through the device context into a 32-bit bitmap whose pixels
// can also be read directly from memory. The surface owns the context, the bitmap, and the current
// pen and brush. It remembers the objects the context came with, because they must be selected
// again before its own can be deleted.
class TWin32PictureSurface final : public TPictureSurface {
public:
  TWin32PictureSurface(int32_t Width, int32_t Height)
      : Width_(std::max(Width, int32_t{1})), Height_(std::max(Height, int32_t{1})) {
    DC_ = CreateCompatibleDC(nullptr);
    if (DC_ == nullptr) return;
    BITMAPINFO Info = {};
    Info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    Info.bmiHeader.biWidth = Width_;
    Info.bmiHeader.biHeight = -Height_;  // rows from the top, as the picture is addressed
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    Info.bmiHeader.biCompression = BI_RGB;
    void *Bits = nullptr;
    Bitmap_ = CreateDIBSection(DC_, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    // The pixel memory belongs to the bitmap and goes with it, so it is not freed separately. It
    // stays null when the bitmap could not be made, and PixelAt then answers 0.
    Bits_ = static_cast<const uint32_t *>(Bits);
    if (Bitmap_ != nullptr) OldBitmap_ = SelectObject(DC_, Bitmap_);
    Pen_ = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    if (Pen_ != nullptr) OldPen_ = SelectObject(DC_, Pen_);
    Brush_ = CreateSolidBrush(RGB(255, 255, 255));
    if (Brush_ != nullptr) OldBrush_ = SelectObject(DC_, Brush_);
  }

  ~TWin32PictureSurface() override {
    if (DC_ != nullptr) {
      // GDI does not delete an object while it is selected into a device context, so the original
      // objects go back in before the context and then the surface's own objects are deleted.
      if (OldBrush_ != nullptr) SelectObject(DC_, OldBrush_);
      if (OldPen_ != nullptr) SelectObject(DC_, OldPen_);
      if (OldBitmap_ != nullptr) SelectObject(DC_, OldBitmap_);
      DeleteDC(DC_);
    }
    if (Brush_ != nullptr) DeleteObject(Brush_);
    if (Pen_ != nullptr) DeleteObject(Pen_);
    if (Bitmap_ != nullptr) DeleteObject(Bitmap_);
  }

  HDC DC() const override { return DC_; }

  void SetPenColor(TColor Color) override {
    HPEN Pen = CreatePen(PS_SOLID, 1, win32::ToColorRef(Color));
    if (Pen == nullptr || DC_ == nullptr) {
      if (Pen != nullptr) DeleteObject(Pen);
      return;
    }
    // Selecting the new pen releases the old one, which can then be deleted. OldPen_ is filled
    // here only if the constructor had no pen to select; otherwise it already holds the context's
    // original and must not be replaced. SetBrushColor follows the same order.
    HGDIOBJ Previous = SelectObject(DC_, Pen);
    if (OldPen_ == nullptr) OldPen_ = Previous;
    if (Pen_ != nullptr) DeleteObject(Pen_);
    Pen_ = Pen;
  }

  void SetBrushColor(TColor Color) override {
    HBRUSH Brush = CreateSolidBrush(win32::ToColorRef(Color));
    if (Brush == nullptr || DC_ == nullptr) {
      if (Brush != nullptr) DeleteObject(Brush);
      return;
    }
    HGDIOBJ Previous = SelectObject(DC_, Brush);
    if (OldBrush_ == nullptr) OldBrush_ = Previous;
    if (Brush_ != nullptr) DeleteObject(Brush_);
    Brush_ = Brush;
  }

  void FillAll() override {
    if (DC_ == nullptr) return;
    RECT Whole = {0, 0, Width_, Height_};
    // Uses whichever brush is selected, thus the last colour given to SetBrushColor, or white at
    // the start. FillRect leaves out the right and bottom edges, so the rectangle covers exactly
    // the bitmap.
    FillRect(DC_, &Whole, static_cast<HBRUSH>(GetCurrentObject(DC_, OBJ_BRUSH)));
  }

  TColor PixelAt(int32_t X, int32_t Y) const override {
    // A point outside the picture gives 0, the same value as a black pixel.
    if (Bits_ == nullptr || X < 0 || Y < 0 || X >= Width_ || Y >= Height_) return 0;
    // GDI may hold drawing calls back in a batch; without the flush the memory could still show
    // the picture before them.
    GdiFlush();
    // Rows of 32-bit pixels have no padding, so a row is exactly Width_ entries long. In a picture
    // 100 wide, the point (3, 2) is entry 2 * 100 + 3 = 203.
    const uint32_t Pixel = Bits_[static_cast<size_t>(Y) * static_cast<size_t>(Width_) +
                                 static_cast<size_t>(X)];
    // The bitmap keeps red in the high byte and blue in the low one, while a COLORREF has them the
    // other way round: the pixel 0x00FF8000 becomes 0x000080FF.
    return RGB((Pixel >> 16) & 0xFF, (Pixel >> 8) & 0xFF, Pixel & 0xFF);
  }

private:
  int32_t Width_;
  int32_t Height_;
  HDC DC_ = nullptr;
  HBITMAP Bitmap_ = nullptr;
  const uint32_t *Bits_ = nullptr;
  HPEN Pen_ = nullptr;
  HBRUSH Brush_ = nullptr;
  HGDIOBJ OldBitmap_ = nullptr;
  HGDIOBJ OldPen_ = nullptr;
  HGDIOBJ OldBrush_ = nullptr;
};

}  // namespace

namespace win32 {

HFONT UiFont() {
  // Made on first use and shared by everything that draws text here, so no caller may delete it.
  // The negative height asks for characters 12 units high, without the internal leading. The stock
  // font steps in only if CreateFontW fails.
  static const HFONT Font = [] {
    HFONT Made = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, L"ＭＳ Ｐゴシック");
    return Made != nullptr ? Made : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  }();
  return Font;
}

bool RouteFromChild(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT &Result) {
  HWND Child = nullptr;
  switch (Msg) {
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
      // These messages carry the child's window in LParam. A WM_COMMAND from a menu has 0 there,
      // for which PeerOf gives null, and the message is left to the caller.
      Child = reinterpret_cast<HWND>(LParam);
      break;
    case WM_DRAWITEM:
      if (LParam == 0) return false;
      Child = reinterpret_cast<const DRAWITEMSTRUCT *>(LParam)->hwndItem;
      break;
    default:
      return false;
  }
  TWin32ControlPeer *Peer = PeerOf(Child);
  if (Peer == nullptr) return false;
  return Peer->FromParent(Msg, WParam, LParam, Result);
}

uint8_t ShiftState() {
  uint8_t State = 0;
  // GetKeyState sets the high bit of its short result while a key is down, which makes it
  // negative. It reports the keys as they were at the message being handled, not at this very
  // moment.
  if (GetKeyState(VK_SHIFT) < 0) State |= kShiftDown;
  if (GetKeyState(VK_MENU) < 0) State |= kAltDown;
  if (GetKeyState(VK_CONTROL) < 0) State |= kCtrlDown;
  return State;
}

COLORREF ToColorRef(TColor Color) {
  // For a system colour the low byte is the index that GetSysColor takes, so 15 there gives the
  // button face colour. It is looked up on each call and follows the user's current scheme.
  if (IsSystemColor(Color)) return GetSysColor(static_cast<int>(Color & 0xFF));
  return static_cast<COLORREF>(Color & 0xFFFFFF);
}

}  // namespace win32

std::unique_ptr<TControlPeer> CreateControlPeer(TControl &Control) {
  // A peer is returned even when its native window could not be made; Handle() is then null.
  return std::make_unique<TWin32ControlPeer>(Control);
}

std::unique_ptr<TPictureSurface> CreatePictureSurface(int32_t Width, int32_t Height) {
  return std::make_unique<TWin32PictureSurface>(Width, Height);
}

}  // namespace platform
