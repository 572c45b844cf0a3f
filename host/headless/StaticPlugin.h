// The plug-in's exports in the native build: the library is linked in, so the pointers are
// its functions themselves.
#pragma once

#include "core/PluginApi.h"

namespace hostheadless {

hostcore::TPluginApi StaticPluginApi();

}  // namespace hostheadless
