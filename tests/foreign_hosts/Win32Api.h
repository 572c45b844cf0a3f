/* The few Win32 calls the test hosts make, declared here because a host built in the Visual C++
 * ABI without the Windows SDK has no <windows.h> to include (clang compiles mingw-w64's only for
 * its own ABI). The declarations match the system's exports; mingw-w64's import libraries resolve
 * them for both compilers. Window and device-context handles are the Tamrivel header's. */
#ifndef TAMRIVEL_TEST_HOSTS_WIN32API_H
#define TAMRIVEL_TEST_HOSTS_WIN32API_H

#include <stddef.h>
#include <stdint.h>

#include "HostAbi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* On 32-bit x86 the called function pops its own arguments under __stdcall, so every import and
   callback here must carry this convention or the stack pointer is wrong after the call. */
#define HOST_WINAPI __stdcall
#define HOST_IMPORT __declspec(dllimport)

/* Module, heap, file and GDI handles all share this untyped pointer, so the compiler will not
   notice one kind passed for another. */
typedef void *HOST_HANDLE;
typedef int32_t HOST_BOOL;
/* Message parameters and results are as wide as a pointer on either target. */
typedef uintptr_t HOST_WPARAM;
typedef intptr_t HOST_LPARAM;
typedef intptr_t HOST_LRESULT;
typedef HOST_LRESULT(HOST_WINAPI *HOST_WNDPROC)(TamHWND, uint32_t, HOST_WPARAM, HOST_LPARAM);
/* The enumeration goes on while this callback returns nonzero and stops at the first zero. */
typedef HOST_BOOL(HOST_WINAPI *HOST_ENUMPROC)(TamHWND, HOST_LPARAM);
/* This type carries no real signature: cast the result to the export's true type, calling
   convention included, before calling it. */
typedef void(HOST_WINAPI *HOST_FARPROC)(void);

/* user32 reads this record by offset, so field order and widths must stay those of WNDCLASSA: ten
   4-byte fields, 40 bytes, on a 32-bit target. */
typedef struct HOST_WNDCLASSA {
  uint32_t style;
  HOST_WNDPROC lpfnWndProc;
  int32_t cbClsExtra;
  int32_t cbWndExtra;
  HOST_HANDLE hInstance;
  HOST_HANDLE hIcon;
  HOST_HANDLE hCursor;
  HOST_HANDLE hbrBackground;
  const char *lpszMenuName;
  const char *lpszClassName;
} HOST_WNDCLASSA;

/* The system writes this record, so its size must match MSG: 28 bytes on a 32-bit target. The
   cursor position, a nested POINT in the system's version, is flattened into ptX and ptY, which
   leaves the layout the same. */
typedef struct HOST_MSG {
  TamHWND hwnd;
  uint32_t message;
  HOST_WPARAM wParam;
  HOST_LPARAM lParam;
  uint32_t time;
  int32_t ptX;
  int32_t ptY;
} HOST_MSG;

/* kernel32 */
HOST_IMPORT HOST_HANDLE HOST_WINAPI GetModuleHandleA(const char *Name);
HOST_IMPORT HOST_HANDLE HOST_WINAPI LoadLibraryA(const char *Name);
/* Export names match case-sensitively and exactly as exported; a name that is not found gives
   null. */
HOST_IMPORT HOST_FARPROC HOST_WINAPI GetProcAddress(HOST_HANDLE Module, const char *Name);
HOST_IMPORT HOST_BOOL HOST_WINAPI FreeLibrary(HOST_HANDLE Module);
HOST_IMPORT void HOST_WINAPI ExitProcess(uint32_t Code);
HOST_IMPORT HOST_HANDLE HOST_WINAPI GetStdHandle(uint32_t Which);
/* Written may be null only when Overlapped is not. */
HOST_IMPORT HOST_BOOL HOST_WINAPI WriteFile(HOST_HANDLE File, const void *Data, uint32_t Size,
                                            uint32_t *Written, void *Overlapped);
HOST_IMPORT HOST_HANDLE HOST_WINAPI GetProcessHeap(void);
HOST_IMPORT void *HOST_WINAPI HeapAlloc(HOST_HANDLE Heap, uint32_t Flags, size_t Size);
/* On failure this returns null and the old block stays allocated, so keep the old pointer until
   the result has been checked. */
HOST_IMPORT void *HOST_WINAPI HeapReAlloc(HOST_HANDLE Heap, uint32_t Flags, void *Block,
                                          size_t Size);
HOST_IMPORT HOST_BOOL HOST_WINAPI HeapFree(HOST_HANDLE Heap, uint32_t Flags, void *Block);
HOST_IMPORT uint32_t HOST_WINAPI GetCurrentThreadId(void);
/* The error code is kept per thread and later calls may overwrite it, so read it directly after
   the call that failed. */
HOST_IMPORT uint32_t HOST_WINAPI GetLastError(void);
/* Both lstrcmp functions order text by the user's locale, not by byte value; zero still means
   equal. */
HOST_IMPORT int32_t HOST_WINAPI lstrcmpA(const char *A, const char *B);
HOST_IMPORT int32_t HOST_WINAPI lstrcmpW(const uint16_t *A, const uint16_t *B);
HOST_IMPORT int32_t HOST_WINAPI lstrlenA(const char *Text);

/* user32 */
HOST_IMPORT uint16_t HOST_WINAPI RegisterClassA(const HOST_WNDCLASSA *Class);
HOST_IMPORT TamHWND HOST_WINAPI CreateWindowExA(uint32_t ExStyle, const char *Class,
                                             const char *Title, uint32_t Style, int32_t X,
                                             int32_t Y, int32_t Width, int32_t Height,
                                             TamHWND Parent, HOST_HANDLE Menu,
                                             HOST_HANDLE Instance, void *Param);
HOST_IMPORT HOST_LRESULT HOST_WINAPI DefWindowProcA(TamHWND Wnd, uint32_t Msg, HOST_WPARAM WParam,
                                                    HOST_LPARAM LParam);
HOST_IMPORT HOST_BOOL HOST_WINAPI DestroyWindow(TamHWND Wnd);
/* Returns zero at once when no message is waiting, instead of blocking. First and Last both zero
   mean no filter. */
HOST_IMPORT HOST_BOOL HOST_WINAPI PeekMessageA(HOST_MSG *Msg, TamHWND Wnd, uint32_t First,
                                               uint32_t Last, uint32_t Remove);
HOST_IMPORT HOST_BOOL HOST_WINAPI TranslateMessage(const HOST_MSG *Msg);
HOST_IMPORT HOST_LRESULT HOST_WINAPI DispatchMessageA(const HOST_MSG *Msg);
HOST_IMPORT HOST_LRESULT HOST_WINAPI SendMessageW(TamHWND Wnd, uint32_t Msg, HOST_WPARAM WParam,
                                                  HOST_LPARAM LParam);
HOST_IMPORT HOST_BOOL HOST_WINAPI EnumChildWindows(TamHWND Parent, HOST_ENUMPROC Proc,
                                                   HOST_LPARAM Param);
HOST_IMPORT HOST_BOOL HOST_WINAPI EnumThreadWindows(uint32_t Thread, HOST_ENUMPROC Proc,
                                                    HOST_LPARAM Param);
/* Size counts UTF-16 units including the terminator, not bytes; longer names are cut to fit. The
   result leaves the terminator out. */
HOST_IMPORT int32_t HOST_WINAPI GetClassNameW(TamHWND Wnd, uint16_t *Name, int32_t Size);
HOST_IMPORT int32_t HOST_WINAPI GetWindowTextW(TamHWND Wnd, uint16_t *Text, int32_t Size);
HOST_IMPORT int32_t HOST_WINAPI GetDlgCtrlID(TamHWND Wnd);
HOST_IMPORT HOST_BOOL HOST_WINAPI IsWindow(TamHWND Wnd);
HOST_IMPORT HOST_BOOL HOST_WINAPI IsWindowVisible(TamHWND Wnd);
HOST_IMPORT HOST_BOOL HOST_WINAPI IsWindowEnabled(TamHWND Wnd);
/* Give this context back with ReleaseDC; DeleteDC is for those made by CreateCompatibleDC. */
HOST_IMPORT TamHDC HOST_WINAPI GetDC(TamHWND Wnd);
HOST_IMPORT int32_t HOST_WINAPI ReleaseDC(TamHWND Wnd, TamHDC Dc);
/* Variable arguments need the caller to clean the stack, hence __cdecl here alone. It has no
   floating-point formats and writes at most 1024 bytes. */
HOST_IMPORT int32_t __cdecl wsprintfA(char *Buffer, const char *Format, ...);

/* gdi32 */
HOST_IMPORT TamHDC HOST_WINAPI CreateCompatibleDC(TamHDC Dc);
/* Pass a screen context for a colour bitmap: a fresh memory context holds a one-pixel monochrome
   bitmap, and the result would be monochrome too. */
HOST_IMPORT HOST_HANDLE HOST_WINAPI CreateCompatibleBitmap(TamHDC Dc, int32_t Width, int32_t Height);
/* Returns the object that was selected before; keep it, because it has to be selected again before
   the new one is deleted. */
HOST_IMPORT HOST_HANDLE HOST_WINAPI SelectObject(TamHDC Dc, HOST_HANDLE Object);
HOST_IMPORT HOST_BOOL HOST_WINAPI DeleteObject(HOST_HANDLE Object);
HOST_IMPORT HOST_BOOL HOST_WINAPI DeleteDC(TamHDC Dc);
HOST_IMPORT HOST_HANDLE HOST_WINAPI CreatePen(int32_t Style, int32_t Width, uint32_t Color);
HOST_IMPORT HOST_HANDLE HOST_WINAPI CreateSolidBrush(uint32_t Color);
HOST_IMPORT HOST_HANDLE HOST_WINAPI GetStockObject(int32_t Which);
HOST_IMPORT HOST_BOOL HOST_WINAPI PatBlt(TamHDC Dc, int32_t X, int32_t Y, int32_t Width,
                                         int32_t Height, uint32_t Rop);
/* Colours are laid out as 0x00BBGGRR, and a point outside the clipping region gives 0xFFFFFFFF. */
HOST_IMPORT uint32_t HOST_WINAPI GetPixel(TamHDC Dc, int32_t X, int32_t Y);
HOST_IMPORT uint32_t HOST_WINAPI SetTextColor(TamHDC Dc, uint32_t Color);

/* The system defines this selector as a negative number; as an unsigned 32-bit value, -11 is
   0xFFFFFFF5. */
#define HOST_STD_OUTPUT_HANDLE ((uint32_t)-11)
#define HOST_HEAP_ZERO_MEMORY 0x00000008u
#define HOST_PM_REMOVE 0x0001u
#define HOST_BM_CLICK 0x00F5u
#define HOST_WS_OVERLAPPEDWINDOW 0x00CF0000u
#define HOST_WS_VISIBLE 0x10000000u
#define HOST_BLACKNESS 0x00000042u
#define HOST_DEFAULT_GUI_FONT 17
#define HOST_PS_SOLID 0

#ifdef __cplusplus
}
#endif

#endif
