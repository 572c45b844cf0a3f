// A one-line edit: the system's EDIT control. Its text is the control's text, not its caption.
#include <algorithm>
#include <string>

#include "platform/Edit.h"
#include "platform/win32/SystemLibrary.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/Win32ControlPeer.h"
#include "platform/win32/Win32Controls.h"

namespace platform {
namespace {

std::wstring WindowText(HWND Wnd) {
  const int Length = GetWindowTextLengthW(Wnd);
  if (Length <= 0) return std::wstring();
  std::wstring Text(static_cast<size_t>(Length) + 1, L'\0');
  const int Copied = GetWindowTextW(Wnd, Text.data(), Length + 1);
  Text.resize(static_cast<size_t>(std::max(Copied, 0)));
  return Text;
}

// The input method editor is switched off by taking the edit's input context away, and on
// again by giving it the default one. imm32 is loaded on first use: the library imports only
// the system's core DLLs.
void SetImeOff(HWND Wnd, bool Off) {
  using TAssociate = BOOL(WINAPI *)(HWND, HANDLE, DWORD);
  static const TAssociate Associate = [] {
    HMODULE Module = LoadSystemLibrary(L"imm32.dll");
    if (Module == nullptr) return TAssociate{nullptr};
    return reinterpret_cast<TAssociate>(
        reinterpret_cast<void *>(GetProcAddress(Module, "ImmAssociateContextEx")));
  }();
  constexpr DWORD kDefaultContext = 0x0010;  // IACE_DEFAULT
  if (Associate != nullptr) Associate(Wnd, nullptr, Off ? 0 : kDefaultContext);
}

class TWin32EditPeer final : public win32::TWin32WinControlPeer {
public:
  explicit TWin32EditPeer(TEdit &Edit) : TWin32WinControlPeer(Edit), Edit_(Edit) {}

protected:
  win32::TNativeClass NativeClass() const override {
    return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
            win32::TWindowProcedure::Subclassed};
  }

  std::wstring InitialText() const override { return Utf8ToWide(Edit_.Text()); }

  void Initialise() override {
    Update(TControlChange::MaxLength);
    if (Edit_.ImeOff()) Update(TControlChange::Ime);
  }

  void Update(TControlChange What) override {
    HWND Wnd = Handle();
    switch (What) {
      case TControlChange::Caption:
        break;
      case TControlChange::Text:
        SetWindowTextW(Wnd, Utf8ToWide(Edit_.Text()).c_str());
        break;
      case TControlChange::Selection:
        SendMessageW(Wnd, EM_SETSEL, 0, -1);
        break;
      case TControlChange::MaxLength:
        SendMessageW(Wnd, EM_LIMITTEXT, static_cast<WPARAM>(Edit_.MaxLength()), 0);
        break;
      case TControlChange::Ime:
        SetImeOff(Wnd, Edit_.ImeOff());
        break;
      default:
        TWin32WinControlPeer::Update(What);
        break;
    }
  }

  bool HandleNotification(UINT Msg, WPARAM WParam, LPARAM, LRESULT &Result) override {
    if (Msg != WM_COMMAND || HIWORD(WParam) != EN_CHANGE) return false;
    Edit_.TextEdited(WideToUtf8(WindowText(Handle())));
    Result = 0;
    return true;
  }

private:
  TEdit &Edit_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateControlPeer(TEdit &Control) {
  return win32::TWin32ControlPeer::Make<TWin32EditPeer>(Control);
}

}  // namespace platform
