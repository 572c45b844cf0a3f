// A ROI brought inside its image, as a copy of it into a smaller image needs.
#pragma once

#include "objects/RoiInfo.h"

// A ROI that lies partly or wholly beyond its image, where no pixel, no exported coordinate and
// no edit can reach it, is brought inside as the ROI's own edits keep it there: an ellipse keeps
// its radii and angle, its centre is limited to the image and its outline rebuilt; a closed
// freehand outline is moved inside, and its box limited to the image where it is larger; the
// vertices of an outline still being drawn are limited one by one. A ROI that lies inside its
// image stays exactly as it is, and so does one without an image size or geometry.
void FitIntoImage(TRoiInfo &Roi);
