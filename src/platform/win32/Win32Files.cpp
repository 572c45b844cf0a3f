// Win32 files: the replacement is MoveFileExW over the old file, which replaces it in one step.
#include <windows.h>

#include "platform/Files.h"
#include "platform/win32/Utf8.h"

namespace platform {
namespace {

// WriteFile counts in a DWORD, so a longer buffer goes out in pieces of at most 0x10000000 bytes
// (256 MiB): 600 MiB is written as 256, 256 and 88. Empty Bytes succeed without a write.
bool WriteAll(HANDLE File, std::string_view Bytes) {
  size_t Done = 0;
  while (Done < Bytes.size()) {
    const size_t Left = Bytes.size() - Done;
    const DWORD Piece = Left > 0x10000000u ? 0x10000000u : static_cast<DWORD>(Left);
    DWORD Written = 0;
    // A write that reports success but moved no bytes has to count as a failure, or Done would
    // stand still and the loop would not end.
    if (!WriteFile(File, Bytes.data() + Done, Piece, &Written, nullptr) || Written == 0) {
      return false;
    }
    Done += Written;
  }
  return true;
}

}  // namespace

std::string CurrentDirectoryFile(const std::string &Name) { return ".\\" + Name; }

// Bytes holds the whole file only when the result is Read; after Missing or Failed it is empty. A
// file of exactly MaxSize bytes is still accepted.
TReadResult ReadSmallFile(const std::string &Path, size_t MaxSize, std::string &Bytes) {
  Bytes.clear();
  HANDLE File = CreateFileW(Utf8ToWide(Path).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (File == INVALID_HANDLE_VALUE) {
    const DWORD Error = GetLastError();
    const bool Missing = Error == ERROR_FILE_NOT_FOUND || Error == ERROR_PATH_NOT_FOUND;
    return Missing ? TReadResult::Missing : TReadResult::Failed;
  }
  TReadResult Result = TReadResult::Read;
  LARGE_INTEGER Size = {};
  if (!GetFileSizeEx(File, &Size) || static_cast<unsigned long long>(Size.QuadPart) > MaxSize) {
    Result = TReadResult::Failed;
  }
  // The size may change while reading, so the read itself is bounded too.
  char Chunk[4096];
  while (Result == TReadResult::Read) {
    DWORD Got = 0;
    if (!ReadFile(File, Chunk, sizeof(Chunk), &Got, nullptr)) Result = TReadResult::Failed;
    if (Result != TReadResult::Read || Got == 0) break;
    Bytes.append(Chunk, Got);
    if (Bytes.size() > MaxSize) Result = TReadResult::Failed;
  }
  CloseHandle(File);
  if (Result != TReadResult::Read) Bytes.clear();
  return Result;
}

// The new contents go to a ".tmp" file next to the target, so until the move succeeds the old file
// keeps its contents, whatever step fails before it.
bool ReplaceFileContents(const std::string &Path, std::string_view Bytes) {
  const std::wstring Target = Utf8ToWide(Path);
  // Windows refuses to replace a read-only file; not every implementation of MoveFileExW
  // does, so the attribute is looked at first.
  const DWORD Attributes = GetFileAttributesW(Target.c_str());
  if (Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return false;
  }
  const std::wstring Temp = Utf8ToWide(Path + ".tmp");
  HANDLE File = CreateFileW(Temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (File == INVALID_HANDLE_VALUE) return false;
  bool Ok = WriteAll(File, Bytes) && FlushFileBuffers(File) != FALSE;
  // The handle is closed before the move because the file was opened without sharing, which would
  // block the rename. CloseHandle stands left of the && so that it also runs after a failed write.
  Ok = CloseHandle(File) != FALSE && Ok;
  Ok = Ok && MoveFileExW(Temp.c_str(), Target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
  if (!Ok) DeleteFileW(Temp.c_str());
  return Ok;
}

}  // namespace platform
