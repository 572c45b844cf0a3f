// Writing a whole text file at once, as the host's reports and exports do.
#pragma once

#include <string>

namespace hostcore {

// Writes Text to Path byte for byte (no line-end translation), replacing the file. False when
// the file cannot be opened, written in full or closed.
bool WriteTextFile(const std::string &Path, const std::string &Text);

}  // namespace hostcore
