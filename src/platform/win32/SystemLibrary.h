// Loading a library of the system, for the parts of it the library does not import.
#pragma once

#include <windows.h>

namespace platform {

// Loads the system library Name (a bare file name such as L"comctl32.dll") from the system
// directory and nowhere else, or answers null. A bare name given to LoadLibrary would also find
// a file of that name beside the host's program or in the current directory (a study folder the
// user opened), and run it inside the host.
HMODULE LoadSystemLibrary(const wchar_t *Name);

}  // namespace platform
