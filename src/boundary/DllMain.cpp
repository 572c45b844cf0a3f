// Entry point of Tamrivel.dll. Loading prepares only constant data, which the compiler has
// already laid out, so there is nothing to do here.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
