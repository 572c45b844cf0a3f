// What the tests that run the interactive TamrivelHost.exe share: they look at it from outside,
// through the window system only, as a user's tools would, so its windows are found by process,
// class and text, and what it does in answer to a posted message is waited for.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace hosttest {

// The folder of this test program; TamrivelHost.exe is built beside it.
inline std::wstring ProgramDir() {
  wchar_t Path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, Path, MAX_PATH);
  std::wstring Dir(Path);
  return Dir.substr(0, Dir.find_last_of(L"\\/") + 1);
}

inline bool WaitFor(const std::function<bool()> &Done, DWORD Milliseconds = 20000) {
  const DWORD Start = GetTickCount();
  while (!Done()) {
    if (GetTickCount() - Start > Milliseconds) return false;
    Sleep(20);
  }
  return true;
}

inline std::wstring ClassOf(HWND Wnd) {
  wchar_t Class[64] = {};
  GetClassNameW(Wnd, Class, 64);
  return Class;
}

inline std::wstring TextOf(HWND Wnd) {
  wchar_t Text[256] = {};
  GetWindowTextW(Wnd, Text, 256);
  return Text;
}

// A window's text through the window system, as another program reads it.
inline std::wstring TextOf(HWND Wnd, DWORD Milliseconds) {
  std::vector<wchar_t> Text(8192, L'\0');
  DWORD_PTR Result = 0;
  if (!SendMessageTimeoutW(Wnd, WM_GETTEXT, Text.size(), reinterpret_cast<LPARAM>(Text.data()),
                           SMTO_ABORTIFHUNG, Milliseconds, &Result)) {
    return std::wstring();
  }
  return Text.data();
}

// The shown windows of a process that Match takes, in the window system's order.
class TWindowSearch {
public:
  TWindowSearch(DWORD ProcessId, const std::function<bool(HWND)> &Match)
      : ProcessId_(ProcessId), Match_(Match) {}

  std::vector<HWND> TopLevel() {
    EnumWindows(Collect, reinterpret_cast<LPARAM>(this));
    return Found_;
  }

  std::vector<HWND> ChildrenOf(HWND Parent) {
    EnumChildWindows(Parent, Collect, reinterpret_cast<LPARAM>(this));
    return Found_;
  }

private:
  static BOOL CALLBACK Collect(HWND Wnd, LPARAM Param) {
    auto &Search = *reinterpret_cast<TWindowSearch *>(Param);
    DWORD Owner = 0;
    GetWindowThreadProcessId(Wnd, &Owner);
    if (Owner == Search.ProcessId_ && IsWindowVisible(Wnd) && Search.Match_(Wnd)) {
      Search.Found_.push_back(Wnd);
    }
    return TRUE;
  }

  DWORD ProcessId_;
  std::function<bool(HWND)> Match_;
  std::vector<HWND> Found_;
};

// TamrivelHost.exe run as a user runs it, closed as the user closes it when the test is done
// (ended if it does not close).
class TViewerProcess {
public:
  TViewerProcess() = default;
  TViewerProcess(const TViewerProcess &) = delete;
  TViewerProcess &operator=(const TViewerProcess &) = delete;

  ~TViewerProcess() {
    if (Process_.hProcess == nullptr) return;
    if (Main_ != nullptr) PostMessageW(Main_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(Process_.hProcess, 15000) != WAIT_OBJECT_0) {
      TerminateProcess(Process_.hProcess, 3);
    }
    CloseHandle(Process_.hThread);
    CloseHandle(Process_.hProcess);
  }

  // Starts the viewer with Arguments (its phantom when none names an image) and waits until its
  // run's settings window shows.
  bool Start(const std::wstring &Arguments) {
    std::wstring CommandLine = L"\"" + ProgramDir() + L"TamrivelHost.exe\"" + Arguments;
    STARTUPINFOW Startup = {};
    Startup.cb = sizeof(Startup);
    if (!CreateProcessW(nullptr, &CommandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &Startup, &Process_)) {
      return false;
    }
    WaitForInputIdle(Process_.hProcess, 20000);
    return WaitFor([this] {
      Main_ = Find([](HWND Wnd) { return ClassOf(Wnd) == L"TamrivelHostMain"; });
      return Main_ != nullptr && Settings() != nullptr;
    });
  }

  HWND Main() const { return Main_; }
  DWORD ProcessId() const { return Process_.dwProcessId; }
  DWORD ExitCode() const {
    DWORD Code = STILL_ACTIVE;
    GetExitCodeProcess(Process_.hProcess, &Code);
    return Code;
  }
  bool WaitForExit() const {
    return WaitForSingleObject(Process_.hProcess, 15000) == WAIT_OBJECT_0;
  }

  // The first shown top-level window of the viewer that Match takes, or null.
  HWND Find(const std::function<bool(HWND)> &Match) const {
    const std::vector<HWND> Found = TWindowSearch(Process_.dwProcessId, Match).TopLevel();
    return Found.empty() ? nullptr : Found.front();
  }
  // The shown top-level window of the viewer with this title, or null.
  HWND Window(const std::wstring &Title) const {
    return Find([&Title](HWND Wnd) { return TextOf(Wnd) == Title; });
  }
  HWND Settings() const { return Window(L"ROI設定"); }

private:
  PROCESS_INFORMATION Process_ = {};
  HWND Main_ = nullptr;
};

}  // namespace hosttest
