#include "platform/win32/SystemLibrary.h"

#include <string>

namespace platform {

HMODULE LoadSystemLibrary(const wchar_t *Name) {
  HMODULE Module = LoadLibraryExW(Name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  // Systems that predate the search flag refuse it; they are given the library's full path in
  // the system directory instead.
  if (Module != nullptr || GetLastError() != ERROR_INVALID_PARAMETER) return Module;
  wchar_t Directory[MAX_PATH];
  const UINT Length = GetSystemDirectoryW(Directory, MAX_PATH);
  if (Length == 0 || Length >= MAX_PATH) return nullptr;
  std::wstring Path(Directory, Length);
  Path += L'\\';
  Path += Name;
  return LoadLibraryExW(Path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace platform
