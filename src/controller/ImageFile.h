// Which host images accept ROIs: an image stored as a ".bmp" file is a picture, not a CT image.
#pragma once

#include "tamrivel/HostRecords.h"

// True when the image's file name has the extension ".bmp" in any case. The extension is the
// part from the last "." after the last "\" or ":"; the name ends at the first zero byte, or
// takes all 128 characters when there is none.
bool IsBmpImage(const TImageRecord &Image);
