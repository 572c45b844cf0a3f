// Text conversion for the wide Win32 calls. The library keeps its texts in UTF-8, so the
// Japanese captions show correctly whatever the process's ANSI code page is.
#pragma once

#include <string>

namespace platform {

std::wstring Utf8ToWide(const std::string &Text);
std::string WideToUtf8(const std::wstring &Text);

}  // namespace platform
