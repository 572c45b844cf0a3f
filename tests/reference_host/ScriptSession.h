// What the scripted host tests share: reading the files a script writes, and a fixture that runs
// a script of tests/reference_host/scripts (or one a test makes) on its own host and reads back
// the JSON log as a reader of the log file sees it, so that every test checks the file's form
// and finds its entries by their script line in the same way.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "core/HostHarness.h"
#include "core/Json.h"
#include "core/ScriptRunner.h"

namespace hosttest {

inline std::string ReadFile(const std::string &Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

inline bool Contains(const std::string &Text, const std::string &Part) {
  return Text.find(Part) != std::string::npos;
}

inline bool StartsWith(const std::string &Text, const std::string &Start) {
  return Text.compare(0, Start.size(), Start) == 0;
}

// The Nth entry (from 0) of Log whose script line is Text; Missing (and a failure) when there is
// none.
inline const hostcore::TJsonValue &LogEntry(const hostcore::TJsonValue &Log,
                                            const std::string &Text, size_t Nth,
                                            const hostcore::TJsonValue &Missing) {
  for (const hostcore::TJsonValue &Action : Log["actions"].Elements()) {
    if (Action["text"].AsString() == Text && Nth-- == 0) return Action;
  }
  ADD_FAILURE() << "no log entry for \"" << Text << "\"";
  return Missing;
}

// A test program's scripted sessions on one host, each writing into the program's own folder.
class TScriptSessionTest : public ::testing::Test {
protected:
  // Program names the runs in their logs; Folder is the output folder below the test's temp dir.
  TScriptSessionTest(std::string Program, std::string Folder)
      : Program_(std::move(Program)), Folder_(std::move(Folder)) {}

  void SetUp() override {
    OutDir = (std::filesystem::path(::testing::TempDir()) / Folder_).string();
    std::filesystem::create_directories(OutDir);
  }

  // Runs a script of tests/reference_host/scripts on a fresh host; every line must run.
  void Run(const char *Name) {
    const std::string Path = std::string(TAMRIVEL_HOST_SCRIPT_DIR) + "/" + Name;
    const std::string Script = ReadFile(Path);
    ASSERT_FALSE(Script.empty()) << "cannot read " << Path;
    RunText(Name, Script);
  }

  // Runs Script, made by the test, on the host as it is; every line must run.
  void RunText(const char *Name, const std::string &Script) {
    hostcore::TScriptRunner Runner(Harness.Session(), ScriptOptions(Name));
    const bool Ok = Runner.Run(Script);
    std::string Error;
    Log = hostcore::TJsonValue::Parse(Runner.Log().Dump(), &Error);
    ASSERT_TRUE(Log.IsObject()) << Error;
    ASSERT_TRUE(Ok) << Runner.Error();
  }

  // A run of script Name by this program, writing into its folder.
  hostcore::TScriptOptions ScriptOptions(const char *Name) const {
    hostcore::TScriptOptions Options;
    Options.ScriptName = Name;
    Options.Program = Program_;
    Options.OutputDir = OutDir;
    return Options;
  }

  // The Nth entry (from 0) whose script line is Text.
  const hostcore::TJsonValue &Entry(const std::string &Text, size_t Nth = 0) {
    return LogEntry(Log, Text, Nth, Missing);
  }

  hostcore::THostHarness Harness{0};
  std::string OutDir;
  hostcore::TJsonValue Log;
  hostcore::TJsonValue Missing;

private:
  std::string Program_;
  std::string Folder_;
};

}  // namespace hosttest
