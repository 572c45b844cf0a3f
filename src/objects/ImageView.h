// The display transform of an image as the host's records hold it. Geometry works on plain
// values; this reads them out of the records, and is where the stored view's free rotation is
// dropped in host memory.
#pragma once

#include <cstdint>

#include "geometry/DispTrans.h"
#include "tamrivel/HostRecords.h"

// The fields of a geometry record that the transform reads. The records are byte-packed: every
// field is copied out before it is used.
TViewGeom ViewOf(const TImageGeom &Geom);

// The transform of the two view records. A free rotation of the stored view is not kept: it is
// dropped, both views' RotAngle fields in the host's record are set to 0.0, and both turns then
// come from the orientation codes (the stored view's counting as no turn).
TDispTrans MakeDispTrans(int32_t ImgW, int32_t ImgH, TImageGeom &OrgGeom, int32_t DispW,
                         int32_t DispH, TImageGeom &CurGeom);

// The transform of an image record's current display. It writes the record it reads: a free
// rotation of the stored view is dropped there, as MakeDispTrans does, which is why it takes the
// record by non-const reference.
TDispTrans GetDispTrans(TImageRecord &ImageRec);

// The image index shown in panel Panel, or -1 when the panel shows no image. The panel table
// has room for 25 panels; any other panel number is refused. The slot is the host's to keep
// within its index map, which carries no length to check it against.
int32_t PanelImage(const TDisplayRecord *DispInfo, const TIndexMap *IndexMap, int32_t Panel);
