// Text for the wide Win32 calls: the host keeps its texts in UTF-8.
#pragma once

#include <string>

namespace hostwin32 {

std::wstring Utf8ToWide(const std::string &Text);
std::string WideToUtf8(const std::wstring &Text);

}  // namespace hostwin32
