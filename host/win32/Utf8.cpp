/*
 * Converts text between UTF-8 and UTF-16, each way with one call that measures and a second that
 * fills a string of that size. Empty input and a failed measurement both give an empty string.
 */
#include "win32/Utf8.h"

#include <windows.h>

namespace hostwin32 {

std::wstring Utf8ToWide(const std::string &Text) {
  if (Text.empty()) return std::wstring();
  // The explicit size keeps a terminator out of the count: the two bytes of "é" give Length 1.
  const int Length =
      MultiByteToWideChar(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), nullptr, 0);
  if (Length <= 0) return std::wstring();
  std::wstring Wide(static_cast<size_t>(Length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), &Wide[0], Length);
  return Wide;
}

std::string WideToUtf8(const std::wstring &Text) {
  if (Text.empty()) return std::string();
  const int Length = WideCharToMultiByte(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()),
                                         nullptr, 0, nullptr, nullptr);
  if (Length <= 0) return std::string();
  std::string Narrow(static_cast<size_t>(Length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), &Narrow[0], Length,
                      nullptr, nullptr);
  return Narrow;
}

}  // namespace hostwin32
