// What the open images take of the viewer's memory, and how much they may take. Each image
// keeps its pixels and a display bitmap of its own for the whole session; a long study in a
// 32-bit viewer would otherwise run out of address space part-way through opening a folder,
// and a failed allocation ends the viewer with every unexported result in it.
#pragma once

#include <cstdint>

#include "core/HostSession.h"

namespace hostcore {

// A 32-bit viewer has 2 GB of address space for everything: its code, Wine's, the plug-in's
// windows and the images. About a gigabyte of images (some 700 slices of 512 x 512) leaves
// room for the rest. A 64-bit viewer's limit is the machine's memory, not its addresses.
constexpr uint64_t kImageMemoryBudget =
    sizeof(void *) == 4 ? uint64_t{1} << 30 : uint64_t{64} << 30;

// The bytes an image of Width x Height pixels shown in a display of DisplayWidth x
// DisplayHeight takes: two a pixel, four a display pixel.
uint64_t ImageBytes(int Width, int Height, int DisplayWidth, int DisplayHeight);

// The bytes the session's images take.
uint64_t OpenImageBytes(const THostSession &Session);

// Whether one more image of Width x Height, shown at the size of the session's first image's
// display (its own size when there is none), stays within Budget.
bool ImageFitsBudget(const THostSession &Session, int Width, int Height, uint64_t Budget);

}  // namespace hostcore
