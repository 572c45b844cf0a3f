// The module (DLL or program) this code is linked into.
#pragma once

#include <windows.h>

namespace platform {

HINSTANCE ThisModule();

}  // namespace platform
