/*
 * Finds the buttons of the plug-in's windows by enumerating child windows, and presses or
 * describes them. FindPluginControl picks the form, collects the candidates through
 * MatchingControls and ranks them by what the user could press. ClickPluginControl acts only on
 * its Clicked result, while DescribePluginControl repeats the search to put the state into words.
 * No handle is kept between calls, so each call sees the windows as they are then. The paste
 * window is looked for among the calling thread's windows, so these calls belong on the thread
 * that owns it.
 */
#include "win32/PluginWindows.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "win32/Utf8.h"

namespace hostwin32 {
namespace {

constexpr wchar_t kSpeedButtonClass[] = L"TamrivelSpeedButton";

std::wstring ClassOf(HWND Wnd) {
  wchar_t Name[64] = {};
  const int Length = GetClassNameW(Wnd, Name, 64);
  return std::wstring(Name, static_cast<size_t>(Length > 0 ? Length : 0));
}

// The length is only used to size the buffer, with one place more for the terminator; the count
// really copied sets the result. A caption of 4 characters gets a buffer of 5 and is cut back to
// 4. A window without text gives an empty string.
std::wstring TextOf(HWND Wnd) {
  const int Length = GetWindowTextLengthW(Wnd);
  std::wstring Text(static_cast<size_t>(Length > 0 ? Length : 0) + 1, L'\0');
  const int Copied = GetWindowTextW(Wnd, &Text[0], Length + 1);
  Text.resize(static_cast<size_t>(Copied > 0 ? Copied : 0));
  return Text;
}

struct TSearch {
  const hostcore::TControlClick *Click = nullptr;
  std::wstring Caption;
  std::vector<HWND> Found;
};

// A ToolButton of 0 or more selects by control ID, and 0 is a real tag; a negative one selects by
// exact caption. It returns TRUE even after a match, because FindPluginControl needs all the
// candidates to choose the one on show.
BOOL CALLBACK MatchChild(HWND Wnd, LPARAM Param) {
  auto &Search = *reinterpret_cast<TSearch *>(Param);
  const std::wstring Class = ClassOf(Wnd);
  bool Match = false;
  if (Search.Click->ToolButton >= 0) {
    Match = Class == kSpeedButtonClass && GetDlgCtrlID(Wnd) == Search.Click->ToolButton;
  } else {
    const bool Button = Class == kSpeedButtonClass || _wcsicmp(Class.c_str(), L"BUTTON") == 0;
    Match = Button && TextOf(Wnd) == Search.Caption;
  }
  if (Match) Search.Found.push_back(Wnd);
  return TRUE;
}

struct TPasteSearch {
  std::wstring Caption;
  HWND Found = nullptr;
};

BOOL CALLBACK MatchPasteWindow(HWND Wnd, LPARAM Param) {
  auto &Search = *reinterpret_cast<TPasteSearch *>(Param);
  if (TextOf(Wnd) != Search.Caption) return TRUE;
  Search.Found = Wnd;
  // FALSE ends the enumeration, so the first window with the caption is taken.
  return FALSE;
}

}  // namespace

HWND FindPasteWindow() {
  TPasteSearch Search;
  Search.Caption = Utf8ToWide(hostcore::kPasteWindowCaption);
  EnumThreadWindows(GetCurrentThreadId(), MatchPasteWindow, reinterpret_cast<LPARAM>(&Search));
  return Search.Found;
}

// IsChild accepts descendants at any depth but not the settings window itself, so a message to the
// form as a whole gives None.
hostcore::TRemovalHint RemovalHintOfMessage(HWND SettingsWindow, HWND Target) {
  if (SettingsWindow == nullptr || Target == nullptr || !IsWindow(SettingsWindow) ||
      !IsChild(SettingsWindow, Target)) {
    return hostcore::TRemovalHint::None;
  }
  return hostcore::RemovalHintOfCaption(WideToUtf8(TextOf(Target)));
}

void KeepPluginWindowsOnTop(HWND SettingsWindow) {
  // The settings window first, so the paste window, which works on it, ends up above it.
  const HWND Windows[] = {SettingsWindow, FindPasteWindow()};
  for (HWND Wnd : Windows) {
    if (Wnd == nullptr || !IsWindow(Wnd) || !IsWindowVisible(Wnd)) continue;
    // The flags make the zero position and size count for nothing and leave the active window as
    // it is.
    SetWindowPos(Wnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

namespace {

// The window a click is meant for: the settings window, or the paste window when it is open.
HWND FormOf(HWND SettingsWindow, const hostcore::TControlClick &Click) {
  return Click.InPasteWindow ? FindPasteWindow() : SettingsWindow;
}

// The form's buttons the click names, by tag or caption, on every page.
std::vector<HWND> MatchingControls(HWND Form, const hostcore::TControlClick &Click) {
  TSearch Search;
  Search.Click = &Click;
  Search.Caption = Utf8ToWide(Click.Caption);
  // EnumChildWindows also visits the children of children, so buttons on nested pages are found.
  // It returns only when done, so the pointer to the local Search stays valid throughout.
  EnumChildWindows(Form, MatchChild, reinterpret_cast<LPARAM>(&Search));
  return Search.Found;
}

// The user can press a control only when it and every window above it are enabled.
bool EnabledUpwards(HWND Wnd) {
  for (HWND At = Wnd; At != nullptr; At = GetAncestor(At, GA_PARENT)) {
    if (!IsWindowEnabled(At)) return false;
    // Stops at the top-level window; the next parent would be the desktop.
    if (At == GetAncestor(Wnd, GA_ROOT)) break;
  }
  return true;
}

}  // namespace

// Result is set on every path. If the first match is on a hidden page and the second is shown but
// disabled, the second is returned with Disabled. A handle that is not null therefore does not
// mean the control can be pressed: check Result.
HWND FindPluginControl(HWND SettingsWindow, const hostcore::TControlClick &Click,
                       hostcore::TClickResult &Result) {
  const HWND Form = FormOf(SettingsWindow, Click);
  if (Form == nullptr || !IsWindow(Form)) {
    Result = hostcore::TClickResult::NoWindow;
    return nullptr;
  }
  const std::vector<HWND> Found = MatchingControls(Form, Click);
  if (Found.empty()) {
    Result = hostcore::TClickResult::NotFound;
    return nullptr;
  }
  // Controls of the same caption lie on different pages ("貼り付け..." is on the ellipse's and
  // on the freehand's): the one the user sees is the one meant.
  HWND Shown = nullptr;
  for (HWND Wnd : Found) {
    if (!IsWindowVisible(Wnd)) continue;
    if (EnabledUpwards(Wnd)) {
      Result = hostcore::TClickResult::Clicked;
      return Wnd;
    }
    if (Shown == nullptr) Shown = Wnd;
  }
  if (Shown != nullptr) {
    Result = hostcore::TClickResult::Disabled;
    return Shown;
  }
  Result = hostcore::TClickResult::Hidden;
  return Found.front();
}

namespace {

std::string HandleText(HWND Wnd) {
  char Text[24];
  // Window handles have 32 significant bits, so the cast to a 32-bit long loses nothing that tells
  // them apart.
  std::snprintf(Text, sizeof(Text), "%#lx",
                static_cast<unsigned long>(reinterpret_cast<uintptr_t>(Wnd)));
  return Text;
}

// Its own WS_VISIBLE and WS_DISABLED, which IsWindowVisible and IsWindowEnabled combine with
// the parents' and the owner's state.
std::string StyleText(HWND Wnd) {
  const LONG Style = GetWindowLongW(Wnd, GWL_STYLE);
  return std::string("WS_VISIBLE ") + ((Style & WS_VISIBLE) != 0 ? "set" : "clear") +
         ", enabled " + (IsWindowEnabled(Wnd) ? "yes" : "no");
}

}  // namespace

std::string DescribePluginControl(HWND SettingsWindow, const hostcore::TControlClick &Click) {
  const HWND Form = FormOf(SettingsWindow, Click);
  std::string Text = std::string(Click.InPasteWindow ? "paste window " : "settings window ") +
                     HandleText(Form);
  if (Form == nullptr || !IsWindow(Form)) return Text + ": no such window";
  Text += ": " + StyleText(Form);
  // The owner matters because Windows hides owned windows while their owner is minimised.
  const HWND Owner = GetWindow(Form, GW_OWNER);
  Text += "; owner " + HandleText(Owner);
  if (Owner != nullptr) {
    Text += std::string(" (") + StyleText(Owner) + ", minimised " +
            (IsIconic(Owner) ? "yes" : "no") + ")";
  }
  // The active window is that of the calling thread, the foreground window that of the whole
  // system, so the two may differ.
  Text += "; active window " + HandleText(GetActiveWindow()) + ", foreground " +
          HandleText(GetForegroundWindow());
  for (HWND Control : MatchingControls(Form, Click)) {
    // WS_VISIBLE set together with shown "no" means that a window above the control is hidden,
    // such as its page.
    Text += "; control " + HandleText(Control) + ": " + StyleText(Control) + ", shown " +
            (IsWindowVisible(Control) ? "yes" : "no");
  }
  return Text;
}

hostcore::TClickResult ClickPluginControl(HWND SettingsWindow,
                                          const hostcore::TControlClick &Click) {
  hostcore::TClickResult Result = hostcore::TClickResult::NotFound;
  HWND Control = FindPluginControl(SettingsWindow, Click, Result);
  if (Result != hostcore::TClickResult::Clicked) return Result;
  // SendMessageW returns after the control has handled the message, so what it does while handling
  // the click is done by then.
  SendMessageW(Control, BM_CLICK, 0, 0);
  return hostcore::TClickResult::Clicked;
}

}  // namespace hostwin32
