// The host's command line, the same for both shells:
//   [--image FILE.hu16]... [--script FILE --log FILE.json] [--screenshot-dir DIR]
#pragma once

#include <string>
#include <vector>

#include "core/HostPlatform.h"

namespace hostcore {

struct THostCommandLine {
  std::string Script;
  std::string Log;
  std::string ScreenshotDir;
  std::vector<std::string> Images;  // image files (host/core/RawImageFile.h), in order
  bool Help = false;
};

// Arguments after the program name. Returns false with Error set on a bad command line.
bool ParseHostCommandLine(const std::vector<std::string> &Args, THostCommandLine &Out,
                          std::string &Error);

extern const char kHostUsage[];

// Script mode: reads the script, runs it on a new session on Platform and writes the log.
// Returns the process exit code: 0 when every line ran, 1 when a line failed, 2 when the
// script could not be read or the log not written. Problems are also reported on stderr.
int RunScriptFile(THostPlatform &Platform, const THostCommandLine &CommandLine,
                  const std::string &Program);

}  // namespace hostcore
