// Whole-file reads and replacements, for the small settings file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The path of the file Name in the process's current directory (".\Name" on Windows).
std::string CurrentDirectoryFile(const std::string &Name);

enum class TReadResult {
  Read,     // Bytes holds the whole file
  Missing,  // there is no such file
  Failed,   // it exists but is not a readable file of at most MaxSize bytes
};

TReadResult ReadSmallFile(const std::string &Path, size_t MaxSize, std::string &Bytes);

// Makes Path hold exactly Bytes. The bytes are written to a new file beside Path, flushed to
// the disk, and that file then replaces Path in one step, so Path holds either its old content
// or the new one, never a part of either. On failure Path is untouched and the new file is gone.
bool ReplaceFileContents(const std::string &Path, std::string_view Bytes);

}  // namespace platform
