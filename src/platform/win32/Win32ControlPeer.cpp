#include "platform/win32/Win32ControlPeer.h"

#include "platform/Forms.h"
#include "platform/WinControl.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/Win32Controls.h"

namespace platform::win32 {
namespace {

// The library's own control classes are registered together, the first time one is needed.
// Returns the system's error code, 0 when all of them are registered.
DWORD RegisterControlClasses() {
  static const DWORD Error = [] {
    const wchar_t *Names[] = {kSpeedButtonClass, kContainerClass, kImageClass, kLabelClass};
    for (const wchar_t *Name : Names) {
      const DWORD Failed =
          TWin32Window::RegisterOwnClass(Name, CS_HREDRAW | CS_VREDRAW, nullptr);
      if (Failed != 0) return Failed;
    }
    return DWORD{0};
  }();
  return Error;
}

}  // namespace

TWin32ControlPeer::~TWin32ControlPeer() {
  if (Handle() != nullptr) Tool_.Remove(Control_.Form().Handle(), Handle());
}

void TWin32ControlPeer::Open() {
  HWND Parent =
      Control_.Parent() != nullptr ? Control_.Parent()->Handle() : Control_.Form().Handle();
  // A control whose parent has no window cannot have one either.
  if (Parent == nullptr) {
    FailCreation(ERROR_INVALID_WINDOW_HANDLE);
    return;
  }
  const TNativeClass Class = NativeClass();
  OwnClass_ = Class.Procedure == TWindowProcedure::Own;
  if (OwnClass_) {
    const DWORD Error = RegisterControlClasses();
    if (Error != 0) {
      FailCreation(Error);
      return;
    }
  }
  const TBounds &B = Control_.Bounds();
  const std::wstring Text = InitialText();
  TWindowSpec Spec;
  Spec.ClassName = Class.Name;
  Spec.Text = Text.c_str();
  Spec.Style = WS_CHILD | WS_CLIPSIBLINGS | Class.Style;
  Spec.ExStyle = Class.ExStyle;
  Spec.Left = B.Left;
  Spec.Top = B.Top;
  Spec.Width = B.Width;
  Spec.Height = B.Height;
  Spec.Parent = Parent;
  Spec.Id = static_cast<INT_PTR>(Control_.Tag());
  Spec.Procedure = Class.Procedure;
  if (!Create(Spec)) return;
  HWND Wnd = Handle();
  SendMessageW(Wnd, WM_SETFONT, reinterpret_cast<WPARAM>(UiFont()), FALSE);
  // Later controls lie above earlier ones where they overlap, as the check box that serves
  // as a group box's caption does.
  SetWindowPos(Wnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Initialise();
  Update(TControlChange::Hint);
  if (!Control_.Enabled()) EnableWindow(Wnd, FALSE);
  if (Control_.Visible()) ShowWindow(Wnd, SW_SHOWNA);
}

std::wstring TWin32ControlPeer::InitialText() const { return Utf8ToWide(Control_.Caption()); }

void TWin32ControlPeer::Changed(TControlChange What) {
  if (Handle() == nullptr) return;
  Update(What);
}

void TWin32ControlPeer::Update(TControlChange What) {
  HWND Wnd = Handle();
  switch (What) {
    case TControlChange::Caption:
      SetWindowTextW(Wnd, Utf8ToWide(Control_.Caption()).c_str());
      InvalidateRect(Wnd, nullptr, TRUE);
      break;
    case TControlChange::Enabled:
      EnableWindow(Wnd, Control_.Enabled() ? TRUE : FALSE);
      InvalidateRect(Wnd, nullptr, TRUE);
      break;
    case TControlChange::Visible:
      ShowWindow(Wnd, Control_.Visible() ? SW_SHOWNA : SW_HIDE);
      break;
    case TControlChange::Color:
    case TControlChange::Alignment:
    case TControlChange::Down:
    case TControlChange::Glyph:
      InvalidateRect(Wnd, nullptr, TRUE);
      break;
    case TControlChange::Hint:
      Tool_.Set(Control_.Form().Handle(), Wnd,
                Control_.ShowHint() ? Control_.Hint() : std::string());
      break;
    case TControlChange::Tag:
      SetWindowLongPtrW(Wnd, GWLP_ID, static_cast<LONG_PTR>(Control_.Tag()));
      break;
    case TControlChange::Text:
    case TControlChange::Selection:
    case TControlChange::MaxLength:
    case TControlChange::Ime:
    case TControlChange::Checked:
      break;
  }
}

void TWin32ControlPeer::SetFocus() {
  if (Handle() != nullptr) ::SetFocus(Handle());
}

void TWin32ControlPeer::Repaint() {
  if (Handle() == nullptr) return;
  // Every change of a control's state invalidates what it changes, so painting now what is
  // invalid, the children included, shows all of it. Painting the unchanged rest again, a
  // whole page of controls on every step of a drag, costs tens of milliseconds under Wine.
  RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

LRESULT TWin32ControlPeer::HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
  switch (Msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      Tool_.Relay(Control_.Form().Handle(), Handle(), Msg, WParam, LParam);
      break;
    case WM_PAINT: {
      if (!OwnClass_) break;
      PAINTSTRUCT Ps;
      HDC DC = BeginPaint(Handle(), &Ps);
      if (DC == nullptr) return 0;
      PaintOn(DC);
      EndPaint(Handle(), &Ps);
      return 0;
    }
    case WM_PRINTCLIENT:
      if (!OwnClass_) break;
      PaintOn(reinterpret_cast<HDC>(WParam));
      return 0;
    case WM_ERASEBKGND:
      // The whole face is painted at WM_PAINT; erasing it first would only make it flicker.
      if (OwnClass_) return 1;
      break;
    default:
      break;
  }
  return ControlMessage(Msg, WParam, LParam);
}

LRESULT TWin32ControlPeer::ControlMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
  return DefaultHandling(Msg, WParam, LParam);
}

void TWin32ControlPeer::Paint(HDC, RECT) {}

void TWin32ControlPeer::PaintOn(HDC DC) {
  RECT Client;
  GetClientRect(Handle(), &Client);
  HGDIOBJ OldFont = SelectObject(DC, UiFont());
  Paint(DC, Client);
  SelectObject(DC, OldFont);
}

bool TWin32ControlPeer::StillThere(HWND Wnd, const TWin32Window *Peer) {
  return IsWindow(Wnd) && FromHandle(Wnd) == Peer;
}

LRESULT TWin32WinControlPeer::ControlMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
  switch (Msg) {
    case WM_SETFOCUS: {
      const LRESULT Result = DefaultHandling(Msg, WParam, LParam);
      Control_.Form().FocusChanged(&Control_);
      return Result;
    }
    case WM_KEYDOWN:
      return KeyDown(WParam, LParam);
    case WM_CHAR:
      return Char(WParam, LParam);
    default:
      return DefaultHandling(Msg, WParam, LParam);
  }
}

LRESULT TWin32WinControlPeer::KeyDown(WPARAM WParam, LPARAM LParam) {
  HWND Wnd = Handle();
  uint16_t Key = static_cast<uint16_t>(WParam);
  const uint8_t Shift = ShiftState();
  Control_.KeyDown(Key, Shift);
  if (!StillThere(Wnd, this) || Key == 0) return 0;
  if (Key == VK_TAB) {
    Control_.Form().SelectNext(&Control_, (Shift & kShiftDown) == 0);
    return 0;
  }
  if (Key == VK_RETURN && ClickedByReturn()) {
    Control_.Click();
    return 0;
  }
  return DefaultHandling(WM_KEYDOWN, Key, LParam);
}

LRESULT TWin32WinControlPeer::Char(WPARAM WParam, LPARAM LParam) {
  HWND Wnd = Handle();
  // The Tab key has moved the focus already, and Enter has clicked a push button.
  if (WParam == '\t') return 0;
  if (WParam == '\r' && ClickedByReturn()) return 0;
  if (WParam >= 128) return DefaultHandling(WM_CHAR, WParam, LParam);
  char Key = static_cast<char>(WParam);
  Control_.KeyPress(Key);
  if (!StillThere(Wnd, this) || Key == 0) return 0;
  return DefaultHandling(WM_CHAR, static_cast<unsigned char>(Key), LParam);
}

TSolidBrush::~TSolidBrush() {
  if (Brush_ != nullptr) DeleteObject(Brush_);
}

void TSolidBrush::SetColor(TColor Color) {
  HBRUSH Brush = CreateSolidBrush(ToColorRef(Color));
  if (Brush == nullptr) return;
  if (Brush_ != nullptr) DeleteObject(Brush_);
  Brush_ = Brush;
}

}  // namespace platform::win32
