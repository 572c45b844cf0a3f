/*
 * Writes a string to a file through C stdio in binary mode.
 */
#include "core/TextFile.h"

#include <cstdio>

namespace hostcore {

bool WriteTextFile(const std::string &Path, const std::string &Text) {
  std::FILE *File = std::fopen(Path.c_str(), "wb");
  if (File == nullptr) return false;
  bool Written = std::fwrite(Text.data(), 1, Text.size(), File) == Text.size();
  // Closing flushes buffered bytes, so the write can still fail here.
  if (std::fclose(File) != 0) Written = false;
  return Written;
}

}  // namespace hostcore
