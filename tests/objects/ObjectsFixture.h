// A tiny host for the analysis-object tests, from the test host kit: image records with the
// host's owning object lists and pixels, the host's image list, objects made by other plug-ins,
// and (natively) the headless host's display bitmap on the software device context.
#pragma once

#include "core/HostPointerList.h"
#include "support/ForeignObject.h"
#include "support/TestImage.h"

#ifndef _WIN32
#include "headless/SoftBitmap.h"
#endif

namespace objtest {

using testhost::TForeignObject;
using testhost::TTestImage;
using TPointerList = hostcore::THostPointerList;

#ifndef _WIN32
using TSoftBitmap = hostheadless::TSoftBitmap;
#endif

}  // namespace objtest
