// The DLL's version resource as Windows reads it: the numbers and texts a viewer maker or an
// installer sees, and the same version that GetVersionNo answers.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "tamrivel/Exports.h"

namespace {

// Each test loads the DLL anew, and the fixture copies the version block of the file it was loaded
// from into Data_. Text and the fixed-part query only look things up in that copy, so SetUp has to
// fill it first. The pointers VerQueryValueW hands back lie inside Data_ and last only as long as
// it is left unchanged.
class VersionResource : public ::testing::Test {
protected:
  void SetUp() override {
    Module_ = LoadLibraryW(L"Tamrivel.dll");
    ASSERT_NE(Module_, nullptr);
    wchar_t Path[MAX_PATH] = {};
    ASSERT_NE(GetModuleFileNameW(Module_, Path, MAX_PATH), 0u);
    DWORD Ignored = 0;
    const DWORD Size = GetFileVersionInfoSizeW(Path, &Ignored);
    ASSERT_NE(Size, 0u) << "no version resource";
    Data_.resize(Size);
    ASSERT_TRUE(GetFileVersionInfoW(Path, 0, Size, Data_.data()));
  }
  // Runs even when an assertion in SetUp has failed, so Module_ may still be null here.
  void TearDown() override {
    if (Module_ != nullptr) FreeLibrary(Module_);
  }

  std::wstring Text(const wchar_t *Name) {
    const std::wstring Key = std::wstring(L"\\StringFileInfo\\040904b0\\") + Name;
    void *Value = nullptr;
    UINT Length = 0;
    // A missing or empty entry gives an empty string, so a test fails on the comparison instead of
    // reading through a null pointer.
    if (!VerQueryValueW(Data_.data(), Key.c_str(), &Value, &Length) || Length == 0) return L"";
    return static_cast<const wchar_t *>(Value);
  }

  HMODULE Module_ = nullptr;
  std::vector<unsigned char> Data_;
};

// Widens char by char, which is right only for ASCII such as digits and dots.
std::wstring Widened(const char *Text) { return std::wstring(Text, Text + strlen(Text)); }

TEST_F(VersionResource, FixedPartCarriesTheVersionOfGetVersionNo) {
  void *Value = nullptr;
  UINT Length = 0;
  ASSERT_TRUE(VerQueryValueW(Data_.data(), L"\\", &Value, &Length));
  ASSERT_EQ(Length, sizeof(VS_FIXEDFILEINFO));
  const auto &Fixed = *static_cast<const VS_FIXEDFILEINFO *>(Value);
  EXPECT_EQ(Fixed.dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(Fixed.dwFileType, static_cast<DWORD>(VFT_DLL));
  for (DWORD Ms : {Fixed.dwFileVersionMS, Fixed.dwProductVersionMS}) {
    EXPECT_EQ(HIWORD(Ms), 1u);
    EXPECT_EQ(LOWORD(Ms), 1u);
  }
  for (DWORD Ls : {Fixed.dwFileVersionLS, Fixed.dwProductVersionLS}) {
    EXPECT_EQ(HIWORD(Ls), 1u);
    EXPECT_EQ(LOWORD(Ls), 0u);
  }

  using TGetVersionNo = void(TAMRIVEL_STDCALL *)(char *);
  const auto GetVersionNo = reinterpret_cast<TGetVersionNo>(
      reinterpret_cast<void *>(GetProcAddress(Module_, "GetVersionNo")));
  ASSERT_NE(GetVersionNo, nullptr);
  // GetVersionNo writes no terminating zero; the extra zeroed element ends the string.
  char Answer[TAM_VERSION_LENGTH + 1] = {};
  GetVersionNo(Answer);
  EXPECT_EQ(Text(L"FileVersion"), Widened(Answer));
}

TEST_F(VersionResource, TextsNameTheProductItsMakersAndTheFile) {
  EXPECT_EQ(Text(L"FileVersion"), L"1.1.1.0");
  EXPECT_EQ(Text(L"ProductVersion"), L"1.1.1.0");
  EXPECT_EQ(Text(L"ProductName"), L"Tamrivel");
  EXPECT_EQ(Text(L"OriginalFilename"), L"Tamrivel.dll");
  EXPECT_NE(Text(L"LegalCopyright").find(L"the Tamrivel authors"), std::wstring::npos);
  const std::wstring Description = Text(L"FileDescription");
  // A process loads only DLLs of its own bitness, so the test's pointer size is also the DLL's.
  EXPECT_NE(Description.find(sizeof(void *) == 8 ? L"64-bit" : L"32-bit"), std::wstring::npos)
      << "the description names the bitness of the viewers the file is for";
}

}  // namespace
