// POSIX files: the replacement is a rename over the old file, which POSIX makes atomic.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/Files.h"

namespace platform {
namespace {

bool WriteAll(int Fd, std::string_view Bytes) {
  size_t Done = 0;
  while (Done < Bytes.size()) {
    const ssize_t Written = write(Fd, Bytes.data() + Done, Bytes.size() - Done);
    if (Written < 0 && errno == EINTR) continue;
    if (Written <= 0) return false;
    Done += static_cast<size_t>(Written);
  }
  return true;
}

}  // namespace

std::string CurrentDirectoryFile(const std::string &Name) { return "./" + Name; }

TReadResult ReadSmallFile(const std::string &Path, size_t MaxSize, std::string &Bytes) {
  Bytes.clear();
  const int Fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
  if (Fd < 0) return errno == ENOENT ? TReadResult::Missing : TReadResult::Failed;
  TReadResult Result = TReadResult::Read;
  struct stat Info = {};
  if (fstat(Fd, &Info) != 0 || !S_ISREG(Info.st_mode) ||
      static_cast<unsigned long long>(Info.st_size) > MaxSize) {
    Result = TReadResult::Failed;
  }
  // The size may change while reading, so the read itself is bounded too.
  char Chunk[4096];
  while (Result == TReadResult::Read) {
    const ssize_t Got = read(Fd, Chunk, sizeof(Chunk));
    if (Got < 0 && errno == EINTR) continue;
    if (Got < 0) Result = TReadResult::Failed;
    if (Got <= 0) break;
    Bytes.append(Chunk, static_cast<size_t>(Got));
    if (Bytes.size() > MaxSize) Result = TReadResult::Failed;
  }
  close(Fd);
  if (Result != TReadResult::Read) Bytes.clear();
  return Result;
}

bool ReplaceFileContents(const std::string &Path, std::string_view Bytes) {
  struct stat Old = {};
  const bool Exists = stat(Path.c_str(), &Old) == 0 && S_ISREG(Old.st_mode);
  // A file nobody may write is read-only, as the read-only attribute makes a file on Windows:
  // it is not replaced, whoever runs the program (a rename would replace it even so).
  if (Exists && (Old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  const std::string Temp = Path + ".tmp";
  const int Fd = open(Temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (Fd < 0) return false;
  // The new file keeps the permissions of the one it replaces.
  if (Exists) fchmod(Fd, Old.st_mode & 07777);
  bool Ok = WriteAll(Fd, Bytes) && fsync(Fd) == 0;
  Ok = close(Fd) == 0 && Ok;
  Ok = Ok && std::rename(Temp.c_str(), Path.c_str()) == 0;
  if (!Ok) unlink(Temp.c_str());
  return Ok;
}

}  // namespace platform
