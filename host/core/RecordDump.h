// The host's records, the analysis objects in its lists and the messages it received, as JSON
// for the script log.
#pragma once

#include <string>

#include "core/HostDisplay.h"
#include "core/HostImage.h"
#include "core/Json.h"
#include "core/MessageLog.h"
#include "tamrivel/HostContract.h"
#include "tamrivel/HostRecords.h"

namespace hostcore {

// Whether Object is one of the combined objects all plug-ins share letters and label blocks
// among: kind 8, 9 or 10 with one of the two class names of its kind.
bool IsCombinedObject(const TObject &Object);
// Whether Object is one of the plug-in's ROIs ("TOvRoiInfo" or "TMnRoiInfo").
bool IsRoiObject(const TObject &Object);

// Class name and base fields (ImageIsOwner: the object's Image is Owner, the record whose
// list holds it); the letter and label lines of a combined object; the shape state and
// statistics of a ROI.
TJsonValue DescribeObject(const TObject &Object, const TImageRecord *Owner);
TJsonValue DescribeImage(const THostImage &Image);
TJsonValue DescribeStartup(const TStartupRecord &Startup);
TJsonValue DescribeDisplay(const THostDisplay &Display);
TJsonValue DescribeMessage(const THostMessage &Message);

// A handle as the number it is.
long long HandleValue(const void *Handle);

}  // namespace hostcore
