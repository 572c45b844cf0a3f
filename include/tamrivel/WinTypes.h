// Window and device-context handle types as the host records carry them.
//
// These are the same opaque pointer types <windows.h> declares, so a Win32 host may include both
// in any order. The native build has no <windows.h>: there a handle names an object of the
// headless backend (an in-process window, a software device context).
#pragma once

struct HWND__;
typedef HWND__ *HWND;
struct HDC__;
typedef HDC__ *HDC;
