// Painting an image's display bitmap: the image's pixels through its window level and its
// current geometry, then every analysis object of its object list drawing itself on top.
#pragma once

#include "core/HostImage.h"

namespace hostcore {

// Every display pixel is mapped back to the image pixel nearest to it (halves to even, as the
// plug-in maps mouse positions) and shown as a grey level; pixels outside the image are black.
void RenderImage(THostImage &Image);

// Calls Draw of every object in the image's object list, in list order, through its class
// table: the objects may come from the plug-in or from any other module.
void DrawObjects(THostImage &Image);

// RenderImage, then DrawObjects.
void RepaintImage(THostImage &Image);

}  // namespace hostcore
