// TamrivelHost.exe, the reference host viewer:
//   TamrivelHost.exe [--image FILE.hu16]...           interactive: the images and a phantom
//   TamrivelHost.exe [--image FILE.hu16]... --script FILE --log FILE.json [--screenshot-dir DIR]
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/CommandLine.h"
#include "win32/InteractiveHost.h"
#include "win32/Utf8.h"
#include "win32/Win32Platform.h"

namespace {

constexpr char kProgram[] = "TamrivelHost";

std::vector<std::string> CommandLineArgs() {
  std::vector<std::string> Args;
  int Count = 0;
  LPWSTR *Words = CommandLineToArgvW(GetCommandLineW(), &Count);
  if (Words == nullptr) return Args;
  for (int Index = 1; Index < Count; ++Index) Args.push_back(hostwin32::WideToUtf8(Words[Index]));
  LocalFree(Words);
  return Args;
}

// Script mode reports on stderr; the viewer has no console, so it shows a message box too.
void ReportError(const std::string &Text, bool Interactive) {
  std::fprintf(stderr, "%s: %s\n", kProgram, Text.c_str());
  if (Interactive) {
    MessageBoxW(nullptr, hostwin32::Utf8ToWide(Text).c_str(),
                hostwin32::Utf8ToWide(kProgram).c_str(), MB_OK | MB_ICONERROR);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  hostcore::THostCommandLine CommandLine;
  std::string Error;
  if (!hostcore::ParseHostCommandLine(CommandLineArgs(), CommandLine, Error)) {
    std::fprintf(stderr, "%s: %s\n%s", kProgram, Error.c_str(), hostcore::kHostUsage);
    return 2;
  }
  if (CommandLine.Help) {
    std::fputs(hostcore::kHostUsage, stdout);
    return 0;
  }
  const bool Interactive = CommandLine.Script.empty();
  hostwin32::TWin32Platform Platform;
  if (!Platform.Dll().Loaded()) {
    ReportError(Platform.Dll().Error(), Interactive);
    return 2;
  }
  if (!Platform.HasWindows()) {
    ReportError("cannot create the main window (is there a display?)", Interactive);
    return 2;
  }
  if (!Interactive) {
    Platform.ShowMainWindow();
    return hostcore::RunScriptFile(Platform, CommandLine, kProgram);
  }
  hostwin32::TInteractiveHost Host(Platform);
  return Host.Run(CommandLine.Images);
}
