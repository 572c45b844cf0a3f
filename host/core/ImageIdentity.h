// Where an image came from, as the DICOM converter read it: what finds the slice again in a
// study (the UIDs, the instance number, the frame) and what puts it into its series in order
// (the series UID and the slice's place along its normal). No patient attribute is carried,
// so none can reach an export.
#pragma once

#include <cstdint>
#include <string>

namespace hostcore {

struct TImageIdentity {
  std::string StudyUid;
  std::string SeriesUid;
  std::string SopUid;
  std::string SeriesDescription;
  std::string Modality;  // "CT", "MR", "RTDOSE", ...
  int32_t SeriesNumber = 0;
  bool HasSeriesNumber = false;
  int32_t InstanceNumber = 0;
  bool HasInstanceNumber = false;
  // The frame of a multi-frame file, from 1, and the file's number of frames; 0 and 0 for a
  // file of one frame.
  int32_t Frame = 0;
  int32_t FrameCount = 0;
  // Millimetres along the slice's normal (its position projected onto the cross product of
  // its row and column directions): the order of the slices of a series.
  double Location = 0;
  bool HasLocation = false;
};

}  // namespace hostcore
