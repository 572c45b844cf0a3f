// The ROI base. The class itself is declared with the host contract (its operations are shared
// with the host); this adds the library's own tests of class identity.
#pragma once

#include "tamrivel/AnaObjects.h"

// The object as a ROI of this library (class identity, not name), or null.
const TRoiInfo *AsRoi(const TObject *Object);
TRoiInfo *AsRoi(TObject *Object);
