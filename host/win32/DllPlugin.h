// Tamrivel.dll, loaded by name as the host viewer loads its plug-ins, with every export found
// by name.
#pragma once

#include <windows.h>

#include <string>

#include "core/PluginApi.h"

namespace hostwin32 {

class TDllPlugin {
public:
  explicit TDllPlugin(const char *FileName = "Tamrivel.dll");
  ~TDllPlugin();
  TDllPlugin(const TDllPlugin &) = delete;
  TDllPlugin &operator=(const TDllPlugin &) = delete;

  // All 33 exports found.
  bool Loaded() const { return Api_.Complete(); }
  // Why loading failed, for the user; empty when it worked.
  const std::string &Error() const { return Error_; }
  const hostcore::TPluginApi &Api() const { return Api_; }

private:
  HMODULE Module_ = nullptr;
  hostcore::TPluginApi Api_;
  std::string Error_;
};

}  // namespace hostwin32
