// The script's commands as a table: each row names a command, what must hold before its words
// are read, and the function that runs it. The runner looks the action up here and keeps the
// log; the commands live in three files by what they drive (the host's setup, the plug-in's
// exports, the viewer's own windows and files), each with its rows next to its functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/HostSession.h"
#include "core/Json.h"
#include "core/ScriptArgs.h"

namespace hostcore {

struct TScriptOptions;

// What the dispatcher checks, in this order, before a command reads its words.
enum class TScriptNeed {
  Nothing,
  Image,        // an image exists; the first word is its index, read into TScriptCall::ImgNo
  Plugin,       // the plug-in is loaded
  PluginPanel,  // the plug-in is loaded and a panel is in use
};

// Everything one command may use: the session, the run's options and results, its words and
// its log entry.
struct TScriptCall {
  THostSession &Session;
  const TScriptOptions &Options;
  std::string &ExportedCsv;  // the results as a CSV report or copy-results last gave them
  const std::string &Action;
  TScriptArgs &Args;
  TJsonValue &Entry;
  int32_t ImgNo = 0;  // set for TScriptNeed::Image

  // Sets the entry's error and returns false, for the failures the arguments do not explain.
  bool Fail(const std::string &Error) {
    Entry.Set("error", Error);
    return false;
  }
  // Where a relative output file name goes.
  std::string OutputPath(const std::string &Name) const;
};

using TScriptHandler = bool (*)(TScriptCall &Call);

struct TScriptCommand {
  const char *Name;
  TScriptNeed Need;
  TScriptHandler Run;
};

struct TScriptCommandTable {
  const TScriptCommand *Rows;
  size_t Count;
};

TScriptCommandTable SetupCommands();
TScriptCommandTable PluginCommands();
TScriptCommandTable HostCommands();

// The row for Action, or null.
const TScriptCommand *FindScriptCommand(const std::string &Action);

// Runs a command found by FindScriptCommand: checks its need, then runs it.
bool RunScriptCommand(const TScriptCommand &Command, TScriptCall &Call);

// Appends {field, before, after} to Changes when the value changed.
void AddChange(TJsonValue &Changes, const std::string &Field, long long Before, long long After);

// The coordinate range every script position is checked against.
constexpr long long kScriptCoordMin = -100000;
constexpr long long kScriptCoordMax = 100000;

}  // namespace hostcore
