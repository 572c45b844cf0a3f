/*
 * Turns the argument list into a THostCommandLine and, in script mode, runs one script from start
 * to finish. ParseHostCommandLine accepts the script and log options only as a pair, and
 * RunScriptFile relies on that when it opens both paths. RunScriptFile reads the whole script,
 * runs it in a session that lives just for the run, then writes the log and derives the exit code.
 */
#include "core/CommandLine.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/HostSession.h"
#include "core/ScriptRunner.h"

namespace hostcore {

const char kHostUsage[] =
    "usage: TamrivelHost [--image FILE.hu16]... [--script FILE --log FILE.json]\n"
    "                    [--screenshot-dir DIR]\n"
    "  without --script: the interactive viewer, an analysis run open on the images named\n"
    "                    with --image and the synthetic CT phantom\n"
    "  --image FILE      a CT slice converted by host/tools/dicom_to_hu16.py; repeatable.\n"
    "                    In script mode the script adds them with \"image files\"\n"
    "  --script FILE     runs the host script FILE (see docs/host-script.md) and exits\n"
    "  --log FILE.json   where the script's JSON log goes (required with --script)\n"
    "  --screenshot-dir DIR  where the BMP and report files named in the script go\n";

// Out is filled while the arguments are read, so after a false return it may hold some of them. A
// repeated --image adds a file; for the other options with a value the last one wins.
bool ParseHostCommandLine(const std::vector<std::string> &Args, THostCommandLine &Out,
                          std::string &Error) {
  for (size_t Index = 0; Index < Args.size(); ++Index) {
    const std::string &Arg = Args[Index];
    if (Arg == "--help" || Arg == "-h") {
      Out.Help = true;
      continue;
    }
    if (Arg == "--image") {
      if (Index + 1 >= Args.size()) {
        Error = Arg + " needs a value";
        return false;
      }
      // The next argument is taken as it stands, even with leading dashes: in "--image --help" the
      // second word becomes a file name.
      Out.Images.push_back(Args[++Index]);
      continue;
    }
    std::string *Target = nullptr;
    if (Arg == "--script") Target = &Out.Script;
    if (Arg == "--log") Target = &Out.Log;
    if (Arg == "--screenshot-dir") Target = &Out.ScreenshotDir;
    if (Target == nullptr) {
      Error = "unknown argument: " + Arg;
      return false;
    }
    if (Index + 1 >= Args.size()) {
      Error = Arg + " needs a value";
      return false;
    }
    *Target = Args[++Index];
  }
  if (!Out.Script.empty() && Out.Log.empty()) {
    Error = "--script needs --log";
    return false;
  }
  if (Out.Script.empty() && !Out.Log.empty()) {
    Error = "--log needs --script";
    return false;
  }
  return true;
}

int RunScriptFile(THostPlatform &Platform, const THostCommandLine &CommandLine,
                  const std::string &Program) {
  std::ifstream In(CommandLine.Script, std::ios::binary);
  if (!In) {
    std::fprintf(stderr, "%s: cannot read %s\n", Program.c_str(), CommandLine.Script.c_str());
    return 2;
  }
  std::ostringstream Text;
  Text << In.rdbuf();

  if (!CommandLine.ScreenshotDir.empty()) {
    // The error code overload does not throw for a file system error, and the run goes on without
    // the directory.
    std::error_code Ignored;
    std::filesystem::create_directories(CommandLine.ScreenshotDir, Ignored);
  }
  TScriptOptions Options;
  Options.ScriptName = CommandLine.Script;
  Options.Program = Program;
  Options.OutputDir = CommandLine.ScreenshotDir;
  Options.Images = CommandLine.Images;
  std::string LogText;
  bool Ok = false;
  std::string Error;
  {
    // The session and runner end with this block, so the result, error and log text are copied out
    // first.
    THostSession Session(Platform);
    TScriptRunner Runner(Session, Options);
    Ok = Runner.Run(Text.str());
    Error = Runner.Error();
    LogText = Runner.Log().Dump();
  }
  std::ofstream Out(CommandLine.Log, std::ios::binary | std::ios::trunc);
  Out << LogText;
  // Closing flushes the buffered text, so the test below also catches a write that fails only
  // then.
  Out.close();
  if (!Out) {
    std::fprintf(stderr, "%s: cannot write %s\n", Program.c_str(), CommandLine.Log.c_str());
    return 2;
  }
  if (!Ok) {
    std::fprintf(stderr, "%s: %s: %s\n", Program.c_str(), CommandLine.Script.c_str(),
                 Error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace hostcore
