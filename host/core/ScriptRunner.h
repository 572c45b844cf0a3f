// Runs a host script: one action per line (set up images and panels, call the exports, pump
// the message loop, dump records) and keeps a JSON log with one entry per action, holding the
// messages the host window received during it and the record fields it changed. The language
// is described in docs/host-script.md.
#pragma once

#include <string>
#include <vector>

#include "core/HostSession.h"
#include "core/Json.h"
#include "core/ScriptArgs.h"

namespace hostcore {

struct TScriptOptions {
  std::string ScriptName;  // for the log
  std::string Program;     // for the log: which host ran it
  std::string OutputDir;   // where relative BMP file names go; empty: the current directory
  std::vector<std::string> Images;  // image files named on the command line ("image files")
};

class TScriptRunner {
public:
  TScriptRunner(THostSession &Session, TScriptOptions Options);

  // Runs every line in order, stopping at the first error. Returns whether all succeeded.
  bool Run(const std::string &Script);
  // Runs one line (LineNo for the log); blank lines and comments add no entry.
  bool RunLine(const std::string &Line, int LineNo);

  // The log document: program, platform, script, ok, error and the action entries.
  TJsonValue Log() const;
  const std::vector<TJsonValue> &Entries() const { return Entries_; }
  bool Ok() const { return Error_.empty(); }
  const std::string &Error() const { return Error_; }

private:
  struct TSnapshot;

  // Looks the action up in the command table and runs it.
  bool Execute(const std::vector<std::string> &Words, TJsonValue &Entry);
  TSnapshot Snapshot() const;
  static TJsonValue Changes(const TSnapshot &Before, const TSnapshot &After);

  THostSession &Session_;
  TScriptOptions Options_;
  std::string ExportedCsv_;  // the results as a CSV report or copy-results last gave them
  std::vector<TJsonValue> Entries_;
  std::string Error_;
};

}  // namespace hostcore
