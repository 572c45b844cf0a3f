/*
 * Loads a library and looks up its exports by name, gathering the names it cannot find into one
 * error text.
 */
#include "win32/DllPlugin.h"

namespace hostwin32 {

TDllPlugin::TDllPlugin(const char *FileName) {
  Module_ = LoadLibraryA(FileName);
  if (Module_ == nullptr) {
    Error_ =
        std::string("cannot load ") + FileName + " (error " + std::to_string(GetLastError()) + ")";
    return;
  }
  std::string Missing;
  hostcore::BindPluginApi(Api_, [&](const char *Name) -> hostcore::TAnyProc {
    FARPROC Proc = GetProcAddress(Module_, Name);
    if (Proc == nullptr) Missing += std::string(Missing.empty() ? "" : ", ") + Name;
    return reinterpret_cast<hostcore::TAnyProc>(Proc);
  });
  if (!Missing.empty()) Error_ = std::string(FileName) + " lacks " + Missing;
}

TDllPlugin::~TDllPlugin() {
  // The function pointers in Api_ lead into this module, so copies of them must not be called
  // afterwards.
  if (Module_ != nullptr) FreeLibrary(Module_);
}

}  // namespace hostwin32
