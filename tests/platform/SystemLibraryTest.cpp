// System libraries the plug-in loads at run time come from the system directory only: a file of
// the same name in the current directory (a study folder the user opened) is never loaded.
#include "platform/win32/SystemLibrary.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

std::wstring ModuleDirectory(HMODULE Module) {
  wchar_t Path[MAX_PATH];
  const DWORD Length = GetModuleFileNameW(Module, Path, MAX_PATH);
  if (Length == 0 || Length >= MAX_PATH) return std::wstring();
  return fs::path(std::wstring(Path, Length)).parent_path().wstring();
}

std::wstring SystemDirectory() {
  wchar_t Directory[MAX_PATH];
  const UINT Length = GetSystemDirectoryW(Directory, MAX_PATH);
  return std::wstring(Directory, Length < MAX_PATH ? Length : 0);
}

bool SameDirectory(const std::wstring &A, const std::wstring &B) {
  return !A.empty() && CompareStringOrdinal(A.c_str(), -1, B.c_str(), -1, TRUE) == CSTR_EQUAL;
}

TEST(SystemLibrary, TheControlsLibrariesComeFromTheSystemDirectory) {
  for (const wchar_t *Name : {L"comctl32.dll", L"imm32.dll"}) {
    HMODULE Module = platform::LoadSystemLibrary(Name);
    ASSERT_NE(Module, nullptr) << GetLastError();
    EXPECT_TRUE(SameDirectory(ModuleDirectory(Module), SystemDirectory()));
    FreeLibrary(Module);
  }
}

// A real library copied into the current directory under a name the system does not have: a
// bare name finds it there, the system directory does not have it.
TEST(SystemLibrary, AFileInTheCurrentDirectoryIsNotLoaded) {
  const fs::path Original = fs::path(ModuleDirectory(nullptr)) / "Tamrivel.dll";
  ASSERT_TRUE(fs::exists(Original));
  testfiles::TScratchDir Dir{testfiles::TScratchDir::Enter};
  fs::copy_file(Original, fs::current_path() / "tamrivel-probe.dll");

  EXPECT_EQ(platform::LoadSystemLibrary(L"tamrivel-probe.dll"), nullptr);
  HMODULE Planted = LoadLibraryW(L"tamrivel-probe.dll");
  EXPECT_NE(Planted, nullptr) << "the bare name finds the file, so the case is a real one";
  if (Planted != nullptr) FreeLibrary(Planted);
}

}  // namespace
