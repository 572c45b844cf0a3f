#include "headless/StaticPlugin.h"

#include "tamrivel/Tamrivel.h"

// The exports as the host sees them: the prototypes of Tamrivel.h, the same symbols Tamrivel.dll
// exports, here resolved by the linker. Each becomes the host's C++ view of it, which has the
// same arguments (checked in PluginApi.h).
namespace hostheadless {

hostcore::TPluginApi StaticPluginApi() {
  hostcore::TPluginApi Api;
#define TAMRIVEL_LINK_EXPORT(Ordinal, Name, ArgCount, Result, Params) \
  Api.Name = reinterpret_cast<decltype(Api.Name)>(reinterpret_cast<hostcore::TAnyProc>(&::Name));
  TAM_EXPORT_LIST(TAMRIVEL_LINK_EXPORT)
#undef TAMRIVEL_LINK_EXPORT
  return Api;
}

}  // namespace hostheadless
