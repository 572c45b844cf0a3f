#!/usr/bin/env python3
"""Compiles the C code of the host guide, so that its example cannot drift from Tamrivel.h.

Every ```c block of the guide is code. A block whose first line is the comment
"/* Continues the code above. */" is compiled together with the blocks before it, back to the
last block without that line; every other block is a file of its own. Each file is written to the
work folder, with #line directives that point every diagnostic at the guide's own lines, and
compiled with -fsyntax-only -Wall -Wextra -Werror under C99 against the include folder.

    check_guide_code.py --guide GUIDE --include DIR --work DIR [--windows-stand-in]
                        [--break-each] -- COMPILER [ARGUMENT...]

--windows-stand-in puts a <windows.h> of its own before the compiler's headers. clang in the
Visual C++ ABI has no Windows SDK here (it reads mingw-w64's headers only in mingw-w64's ABI), so
the few Win32 names the guide uses are declared below as the SDK declares them; mingw-w64's gcc
checks the same code against the real headers, and what the Visual C++ ABI compile checks is the
guide's use of Tamrivel.h.

--break-each shows that every block is compiled: for each block in turn it renames the first name
from Tamrivel.h the block uses, as a changed header would, and requires the compile of its file
to fail with a diagnostic on one of that block's lines.
"""
import argparse
import os
import re
import subprocess
import sys

CONTINUES = "/* Continues the code above. */"

FLAGS = ["-std=c99", "-fsyntax-only", "-Wall", "-Wextra", "-Werror"]

# A name of the header's (TamHostList, TAM_STDCALL, ...) outside an #include line.
HEADER_NAME = re.compile(r"\b(?:Tam[A-Z]\w*|TAM_\w+)\b")

WINDOWS_STAND_IN = r"""/* The Win32 declarations the host guide's code uses, as the Windows SDK declares them. */
#ifndef GUIDE_STAND_IN_WINDOWS_H
#define GUIDE_STAND_IN_WINDOWS_H
#include <stddef.h>
#include <stdint.h>
#define WINAPI __stdcall
#define CALLBACK __stdcall
#define WINIMPORT __declspec(dllimport)
#define FALSE 0
#define TRUE 1
typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef unsigned long DWORD;
typedef long LONG;
typedef unsigned int UINT;
typedef short SHORT;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef size_t SIZE_T;
typedef DWORD COLORREF;
typedef char *LPSTR;
typedef const char *LPCSTR;
typedef const wchar_t *LPCWSTR;
typedef void *HANDLE;
typedef struct HWND__ *HWND;
typedef struct HINSTANCE__ *HINSTANCE;
typedef HINSTANCE HMODULE;
typedef struct HDC__ *HDC;
typedef void *HGDIOBJ;
typedef struct HBITMAP__ *HBITMAP;
typedef struct HPEN__ *HPEN;
typedef struct HBRUSH__ *HBRUSH;
typedef struct HFONT__ *HFONT;
typedef intptr_t(WINAPI *FARPROC)();
typedef struct tagPOINT {
  LONG x;
  LONG y;
} POINT;
typedef struct tagMSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
} MSG;
typedef struct tagBITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
} BITMAPINFOHEADER;
typedef struct tagRGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
} RGBQUAD;
typedef struct tagBITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
} BITMAPINFO;
#define MAKEINTRESOURCEA(i) ((LPSTR)((uintptr_t)((WORD)(i))))
#define RGB(r, g, b) \
  ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define ZeroMemory(Destination, Length) __builtin_memset((Destination), 0, (Length))
#define HEAP_ZERO_MEMORY 0x00000008
#define BI_RGB 0
#define DIB_RGB_COLORS 0
#define PS_SOLID 0
#define FW_NORMAL 400
#define SHIFTJIS_CHARSET 128
#define TRANSPARENT 1
#define OPAQUE 2
#define VK_SHIFT 0x10
#define MK_SHIFT 0x0004
#define WM_KEYDOWN 0x0100
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define PM_REMOVE 0x0001
WINIMPORT HMODULE WINAPI LoadLibraryA(LPCSTR lpLibFileName);
WINIMPORT FARPROC WINAPI GetProcAddress(HMODULE hModule, LPCSTR lpProcName);
WINIMPORT BOOL WINAPI FreeLibrary(HMODULE hLibModule);
WINIMPORT HANDLE WINAPI GetProcessHeap(void);
WINIMPORT void *WINAPI HeapAlloc(HANDLE hHeap, DWORD dwFlags, SIZE_T dwBytes);
WINIMPORT void *WINAPI HeapReAlloc(HANDLE hHeap, DWORD dwFlags, void *lpMem, SIZE_T dwBytes);
WINIMPORT BOOL WINAPI HeapFree(HANDLE hHeap, DWORD dwFlags, void *lpMem);
WINIMPORT int WINAPI lstrcmpA(LPCSTR lpString1, LPCSTR lpString2);
WINIMPORT LPSTR WINAPI lstrcpyA(LPSTR lpString1, LPCSTR lpString2);
WINIMPORT HDC WINAPI CreateCompatibleDC(HDC hdc);
WINIMPORT BOOL WINAPI DeleteDC(HDC hdc);
WINIMPORT HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO *pbmi, UINT usage,
                                          void **ppvBits, HANDLE hSection, DWORD offset);
WINIMPORT HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h);
WINIMPORT BOOL WINAPI DeleteObject(HGDIOBJ ho);
WINIMPORT HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color);
WINIMPORT HBRUSH WINAPI CreateSolidBrush(COLORREF color);
WINIMPORT HFONT WINAPI CreateFontW(int cHeight, int cWidth, int cEscapement, int cOrientation,
                                   int cWeight, DWORD bItalic, DWORD bUnderline,
                                   DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision,
                                   DWORD iClipPrecision, DWORD iQuality,
                                   DWORD iPitchAndFamily, LPCWSTR pszFaceName);
WINIMPORT COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color);
WINIMPORT COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color);
WINIMPORT int WINAPI SetBkMode(HDC hdc, int mode);
WINIMPORT BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c);
WINIMPORT int __cdecl wsprintfA(LPSTR, LPCSTR, ...);
WINIMPORT LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
WINIMPORT SHORT WINAPI GetKeyState(int nVirtKey);
WINIMPORT HWND WINAPI SetCapture(HWND hWnd);
WINIMPORT BOOL WINAPI ReleaseCapture(void);
WINIMPORT int WINAPI GetDlgCtrlID(HWND hWnd);
WINIMPORT BOOL WINAPI PeekMessageA(MSG *lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax,
                                   UINT wRemoveMsg);
WINIMPORT BOOL WINAPI TranslateMessage(const MSG *lpMsg);
WINIMPORT LRESULT WINAPI DispatchMessageA(const MSG *lpMsg);
#endif
"""


class Block:
    """One ```c block: the guide's line number of its first line of code, and its lines."""

    def __init__(self, first_line, lines):
        self.first_line = first_line
        self.lines = lines

    @property
    def last_line(self):
        return self.first_line + len(self.lines) - 1

    def continues(self):
        return bool(self.lines) and self.lines[0].strip() == CONTINUES


def read_blocks(guide):
    """Every ```c block of the guide, in order."""
    blocks = []
    inside = None
    with open(guide, encoding="utf-8") as source:
        for number, line in enumerate(source, start=1):
            text = line.rstrip("\n")
            if inside is None:
                if text.strip() == "```c":
                    inside = Block(number + 1, [])
            elif text.strip() == "```":
                blocks.append(inside)
                inside = None
            else:
                inside.lines.append(text)
    if inside is not None:
        raise ValueError(f"the ```c block from line {inside.first_line - 1} is never closed")
    return blocks


def group_files(blocks):
    """The blocks grouped into files: a block that continues joins the file before it."""
    files = []
    for block in blocks:
        if not block.lines:
            raise ValueError(f"the ```c block at line {block.first_line - 1} is empty")
        if block.continues():
            if not files:
                raise ValueError(f"line {block.first_line} continues code, but none comes before")
            files[-1].append(block)
        else:
            files.append([block])
    return files


def file_text(guide, blocks, replace=None):
    """The C file of the blocks, each behind a #line directive naming its place in the guide.
    replace maps a block to the lines it is compiled with instead of its own."""
    path = guide.replace("\\", "/")
    parts = []
    for block in blocks:
        lines = replace.get(id(block), block.lines) if replace else block.lines
        parts.append(f'#line {block.first_line} "{path}"')
        parts.extend(lines)
    return "\n".join(parts) + "\n"


def compile_file(command, include, work, name, text, stand_in):
    """Compiles one file; answers the compiler's exit code and its messages."""
    source = os.path.join(work, name)
    with open(source, "w", encoding="utf-8") as out:
        out.write(text)
    arguments = list(command) + FLAGS + ["-I", include]
    if stand_in:
        arguments += ["-I", os.path.join(work, "stand-in")]
    result = subprocess.run(arguments + [source], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def broken_lines(block):
    """The block as a changed header would break it: its first name from Tamrivel.h renamed."""
    lines = list(block.lines)
    for index, line in enumerate(lines):
        if line.lstrip().startswith("#include"):
            continue
        match = HEADER_NAME.search(line)
        if match:
            lines[index] = line[:match.start()] + match.group(0) + "Renamed" + line[match.end():]
            return lines
    return None


def check(files, guide, include, work, command, stand_in):
    failures = 0
    for number, blocks in enumerate(files, start=1):
        status, messages = compile_file(command, include, work, f"guide-{number:02d}.c",
                                        file_text(guide, blocks), stand_in)
        if status != 0:
            failures += 1
            print(f"FAIL: the guide's code from line {blocks[0].first_line} to line "
                  f"{blocks[-1].last_line} does not compile:\n{messages}")
    return failures


def check_breaks(files, guide, include, work, command, stand_in):
    failures = 0
    diagnostic = re.compile(re.escape(os.path.basename(guide)) + r":(\d+):")
    for number, blocks in enumerate(files, start=1):
        for index, block in enumerate(blocks):
            broken = broken_lines(block)
            if broken is None:
                failures += 1
                print(f"FAIL: the block at line {block.first_line} uses no name of Tamrivel.h")
                continue
            text = file_text(guide, blocks, {id(block): broken})
            status, messages = compile_file(command, include, work,
                                            f"guide-{number:02d}-broken-{index + 1}.c", text,
                                            stand_in)
            lines = {int(found) for found in diagnostic.findall(messages)}
            if status == 0 or not any(block.first_line <= line <= block.last_line
                                      for line in lines):
                failures += 1
                print(f"FAIL: the block at line {block.first_line}, broken, gave no error on its "
                      f"lines (exit code {status}):\n{messages}")
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--guide", required=True)
    parser.add_argument("--include", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--windows-stand-in", action="store_true")
    parser.add_argument("--break-each", action="store_true")
    parser.add_argument("command", nargs="+", help="the compiler and its target arguments")
    options = parser.parse_args()

    try:
        files = group_files(read_blocks(options.guide))
    except ValueError as error:
        print(f"FAIL: {options.guide}: {error}")
        return 1
    if not files:
        print(f"FAIL: {options.guide} has no ```c block")
        return 1
    os.makedirs(options.work, exist_ok=True)
    if options.windows_stand_in:
        os.makedirs(os.path.join(options.work, "stand-in"), exist_ok=True)
        with open(os.path.join(options.work, "stand-in", "windows.h"), "w",
                  encoding="utf-8") as out:
            out.write(WINDOWS_STAND_IN)

    run = check_breaks if options.break_each else check
    failures = run(files, options.guide, options.include, options.work, options.command,
                   options.windows_stand_in)
    block_count = sum(len(blocks) for blocks in files)
    if failures:
        print(f"{failures} failure(s) in {block_count} block(s) of {len(files)} file(s)")
        return 1
    what = "each broken, failed where it should" if options.break_each else "compiled"
    print(f"{block_count} block(s) in {len(files)} file(s) {what}: {' '.join(options.command)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
