// File > Open of DICOM under Wine: the viewer runs the Linux DICOM converter that
// scripts/run.sh names (hostcore::kConverterVariable) and opens what it wrote.
#pragma once

#include <string>
#include <vector>

namespace hostwin32 {

// Paths are Windows paths; Written gets the converted files as Windows paths (drive Z:).
bool RunDicomConverter(const std::vector<std::string> &Paths, std::vector<std::string> &Written,
                       std::string &Notes);

}  // namespace hostwin32
