// The Win32 half of the test host: a real window and Tamrivel.dll loaded by name, as the host
// viewer loads it.
#include <windows.h>

#include "support/TestHost.h"

namespace testhost {
namespace {

// Gives the tests a real Win32 host: the DLL's exports looked up by name and by ordinal, and a
// window whose procedure hands messages in the plug-in's range to the THost stored in its user
// data. That pointer is set once the window exists and cleared before it is destroyed, so messages
// sent during creation and destruction get default handling. Posted messages are dispatched by
// PumpHostMessages, which returns when the queue is empty.
LRESULT CALLBACK HostWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  auto *Host = reinterpret_cast<THost *>(GetWindowLongPtrW(Wnd, GWLP_USERDATA));
  if (Host != nullptr && Msg >= 0x1400 && Msg <= 0x14FF) {
    return Host->Receive(Msg, WParam, LParam);
  }
  return DefWindowProcW(Wnd, Msg, WParam, LParam);
}

template <typename T>
T Find(HMODULE Module, const char *Name) {
  return reinterpret_cast<T>(reinterpret_cast<void *>(GetProcAddress(Module, Name)));
}

}  // namespace

TPlugin LoadPlugin() {
  TPlugin P;
  // The static makes one load serve the whole process: later calls reuse the handle, even a null
  // one from a failed load.
  static HMODULE Module = LoadLibraryA("Tamrivel.dll");
  if (Module == nullptr) return P;
  P.OpenAnalysis = Find<TAnalysisCall>(Module, "OpenAnalysis");
  P.CloseAnalysis = Find<TAnalysisCall>(Module, "CloseAnalysis");
  P.StartAnalysis = Find<TAnalysisCall>(Module, "StartAnalysis");
  P.ImageMouseOn = Find<TAnalysisCall>(Module, "ImageMouseOn");
  P.ImageMouseMove = Find<TAnalysisCall>(Module, "ImageMouseMove");
  P.ImageMouseOff = Find<TAnalysisCall>(Module, "ImageMouseOff");
  P.ImageWheel = Find<TAnalysisCall>(Module, "ImageWheel");
  P.ImageDblClick = Find<TAnalysisCall>(Module, "ImageDblClick");
  P.KeyDown = Find<TAnalysisCall>(Module, "KeyDown");
  P.GetVersionNo = Find<TGetVersionNoCall>(Module, "GetVersionNo");
  for (const TExportInfo &Export : kExports) {
    P.ByOrdinal[static_cast<size_t>(Export.Ordinal)] = reinterpret_cast<void *>(
        GetProcAddress(Module, MAKEINTRESOURCEA(Export.Ordinal)));
  }
  return P;
}

HWND CreateHostWindow(THost &Host) {
  // A class name can be registered once per process, so the flag spares later hosts a second
  // RegisterClassW. A failed attempt leaves it false and is tried again.
  static bool Registered = false;
  if (!Registered) {
    WNDCLASSW Class = {};
    Class.lpfnWndProc = HostWndProc;
    Class.hInstance = GetModuleHandleW(nullptr);
    Class.lpszClassName = L"TamrivelTestHost";
    Registered = RegisterClassW(&Class) != 0;
  }
  HWND Wnd = CreateWindowExW(0, L"TamrivelTestHost", L"test host", WS_OVERLAPPEDWINDOW, 0, 0,
                             320, 240, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(Wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&Host));
  return Wnd;
}

void DestroyHostWindow(HWND Wnd) {
  SetWindowLongPtrW(Wnd, GWLP_USERDATA, 0);
  DestroyWindow(Wnd);
}

void PumpHostMessages() {
  MSG Message;
  while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
  }
}

}  // namespace testhost
