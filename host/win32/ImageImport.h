// Opening images while the viewer runs: the file and folder dialogs, converted .hu16 files read
// as they are and DICOM files and folders through the converter that scripts/run.sh names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/HostSession.h"
#include "win32/Win32Platform.h"

namespace hostwin32 {

// What one opening added, and what went wrong on the way (one note a line).
struct TImportResult {
  int32_t Added = 0;
  std::string Problems;
};

// A converted image file (.hu16, any case), read without the converter.
bool IsConvertedFile(const std::string &Path);

class TImageImport {
public:
  TImageImport(TWin32Platform &Platform, hostcore::THostSession &Session)
      : Platform_(Platform), Session_(Session) {}

  // The files the user picks in the open dialog; empty when cancelled.
  std::vector<std::string> AskFiles() const;
  // The folder the user picks: its converted files in name order when it has any, else the
  // folder itself for the converter, which orders the slices by position. Empty when
  // cancelled.
  std::vector<std::string> AskFolder() const;

  // Adds the images of Paths to the session's image list, after its last image: .hu16 as they
  // are, anything else through the DICOM converter. Problems says what was not read, or that
  // nothing was found.
  TImportResult AddImages(const std::vector<std::string> &Paths);

  // Tells the user what Result's problems were: a warning when nothing was added, a note
  // beside the images otherwise; nothing without problems.
  void Report(const TImportResult &Result) const;

private:
  bool AddImageFile(const std::string &Path, std::string &Problems);

  TWin32Platform &Platform_;
  hostcore::THostSession &Session_;
};

}  // namespace hostwin32
