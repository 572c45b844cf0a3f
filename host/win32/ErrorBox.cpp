/*
 * Shows an error box without an owner window and waits until it is dismissed.
 */
#include "win32/ErrorBox.h"

#include <windows.h>

#include "win32/Utf8.h"

namespace hostwin32 {

void ShowViewerError(const std::string &Text) {
  MessageBoxW(nullptr, Utf8ToWide(Text).c_str(), L"TamrivelHost", MB_OK | MB_ICONERROR);
}

}  // namespace hostwin32
