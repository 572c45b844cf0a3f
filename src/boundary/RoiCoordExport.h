// The ROI outlines of one object list as a flat array of coordinate elements: for each ROI a
// header {point count, kind} and its points, in image pixels or mapped into a display. No
// analysis run is needed.
#pragma once

#include <cstdint>

#include "tamrivel/HostContract.h"
#include "tamrivel/HostRecords.h"

// Number of elements the two fill functions write for ObjList.
int32_t RoiDataArrayNum(const THostList &ObjList);

// Writes the headers and image-pixel points; Count receives the number of ROIs written.
void RoiDataOrgCoord(const THostList &ObjList, int32_t &Count, TRoiCoord *Items);

// As RoiDataOrgCoord, then every point mapped with the display transform the six geometry
// inputs describe (which may reset their RotAngle fields, as every mapping does).
void RoiDataCurCoord(const THostList &ObjList, int32_t ImgWidth, int32_t ImgHeight,
                     TImageGeom &OrgGeom, int32_t DispWidth, int32_t DispHeight,
                     TImageGeom &CurGeom, int32_t &Count, TRoiCoord *Items);
