#include "win32/DicomConverter.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/HostPlatform.h"
#include "win32/Utf8.h"

namespace hostwin32 {
namespace {

constexpr DWORD kConverterTimeoutMs = 10 * 60 * 1000;
constexpr DWORD kConverterPollMs = 50;

std::string Environment(const char *Name) {
  const char *Value = std::getenv(Name);
  return Value != nullptr ? std::string(Value) : std::string();
}

// Wine's own mapping of a Windows path to the Linux one; drive Z: is the root without it.
std::string UnixPath(const std::string &WindowsPath) {
  using TUnixName = char *(CDECL *)(LPCWSTR);
  HMODULE Kernel = GetModuleHandleW(L"kernel32.dll");
  const auto Convert = Kernel != nullptr
                           ? reinterpret_cast<TUnixName>(reinterpret_cast<void *>(
                                 GetProcAddress(Kernel, "wine_get_unix_file_name")))
                           : nullptr;
  if (Convert != nullptr) {
    char *Name = Convert(Utf8ToWide(WindowsPath).c_str());
    if (Name != nullptr) {
      std::string Out = Name;
      HeapFree(GetProcessHeap(), 0, Name);
      return Out;
    }
  }
  std::string Out = WindowsPath;
  if (Out.size() >= 2 && (Out[0] == 'Z' || Out[0] == 'z') && Out[1] == ':') Out.erase(0, 2);
  std::replace(Out.begin(), Out.end(), '\\', '/');
  return Out;
}

// One argument of a command line as the C runtime (and Wine for a Linux program) splits it.
std::string Quoted(const std::string &Arg) {
  std::string Out = "\"";
  size_t Slashes = 0;
  for (char C : Arg) {
    if (C == '\\') {
      ++Slashes;
      continue;
    }
    Out.append(C == '"' ? 2 * Slashes + 1 : Slashes, '\\');
    Slashes = 0;
    Out += C;
  }
  Out.append(2 * Slashes, '\\');
  return Out + "\"";
}

std::string ReadWholeFile(const std::filesystem::path &Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

}  // namespace

// The converter is a Linux program: Wine starts it directly, through the shell, which sends
// what it prints into two files read afterwards.
bool RunDicomConverter(const std::vector<std::string> &Paths, std::vector<std::string> &Written,
                  std::string &Notes) {
  const std::string Converter = Environment(hostcore::kConverterVariable);
  const std::string Python = Environment(hostcore::kPythonVariable).empty()
                                 ? std::string("/usr/bin/python3")
                                 : Environment(hostcore::kPythonVariable);
  wchar_t Temp[MAX_PATH] = {};
  if (Converter.empty()) {
    Notes = hostcore::kNoConverterNote;
    return false;
  }
  if (GetTempPathW(MAX_PATH, Temp) == 0) {
    Notes = "no folder for temporary files";
    return false;
  }
  std::error_code Error;
  const std::filesystem::path Out =
      std::filesystem::path(Temp) / ("TamrivelHost-open-" + std::to_string(GetTickCount()));
  std::filesystem::create_directories(Out, Error);
  if (Error) {
    Notes = "cannot make a folder for the converted images";
    return false;
  }
  const std::string UnixOut = UnixPath(WideToUtf8(Out.wstring()));
  // The shell sends what the converter prints into two files the viewer reads afterwards.
  std::string Command = Quoted("Z:\\bin\\sh") + " -c " +
                        Quoted("out=$1; shift; \"$@\" -o \"$out\" >\"$out/written.txt\" "
                               "2>\"$out/notes.txt\"; echo $? >\"$out/status.txt\"") +
                        " sh " + Quoted(UnixOut) + " " + Quoted(Python) + " " + Quoted(Converter);
  for (const std::string &Path : Paths) Command += " " + Quoted(UnixPath(Path));
  std::wstring Line = Utf8ToWide(Command);
  STARTUPINFOW Startup = {};
  Startup.cb = sizeof(Startup);
  PROCESS_INFORMATION Process = {};
  if (!CreateProcessW(nullptr, &Line[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                      nullptr, &Startup, &Process)) {
    Notes = "cannot start the DICOM converter (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  // A Linux process is no Wine process: its handle does not tell when it ends. The shell
  // writes the converter's exit status last, and that file says it is done.
  const std::filesystem::path Status = Out / "status.txt";
  const DWORD Start = GetTickCount();
  while (!std::filesystem::exists(Status, Error) && GetTickCount() - Start < kConverterTimeoutMs) {
    Sleep(kConverterPollMs);
  }
  CloseHandle(Process.hThread);
  CloseHandle(Process.hProcess);
  // The status line is complete once the file has it.
  for (int Try = 0; Try < 20 && ReadWholeFile(Status).find('\n') == std::string::npos; ++Try) {
    Sleep(kConverterPollMs);
  }
  if (ReadWholeFile(Status).empty()) {
    Notes = "the DICOM converter did not finish within ten minutes";
    return false;
  }
  Notes = ReadWholeFile(Out / "notes.txt");
  std::istringstream Lines(ReadWholeFile(Out / "written.txt"));
  std::string File;
  while (std::getline(Lines, File)) {
    if (!File.empty()) Written.push_back("Z:" + File);
  }
  return true;
}

}  // namespace hostwin32
