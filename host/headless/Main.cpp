// tamrivel_host_headless: the headless twin of TamrivelHost.exe. It has no windows to show,
// so it only runs scripts:
//   tamrivel_host_headless --script FILE --log FILE.json [--screenshot-dir DIR]
#include <cstdio>
#include <string>
#include <vector>

#include "core/CommandLine.h"

int main(int argc, char **argv) {
  std::vector<std::string> Args(argv + 1, argv + argc);
  hostcore::THostCommandLine CommandLine;
  std::string Error;
  if (!hostcore::ParseHostCommandLine(Args, CommandLine, Error)) {
    std::fprintf(stderr, "tamrivel_host_headless: %s\n%s", Error.c_str(), hostcore::kHostUsage);
    return 2;
  }
  if (CommandLine.Help || CommandLine.Script.empty()) {
    std::fputs(hostcore::kHostUsage, CommandLine.Help ? stdout : stderr);
    return CommandLine.Help ? 0 : 2;
  }
  std::unique_ptr<hostcore::THostPlatform> Platform = hostcore::CreateHostPlatform();
  return hostcore::RunScriptFile(*Platform, CommandLine, "tamrivel_host_headless");
}
