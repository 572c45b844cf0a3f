/*
 * Provides the host platform without a screen. Window, message and control calls are handed on to
 * the headless layer, while screenshots are composed from the panels and polygon masks are
 * computed by the core's own routine. DICOM files are converted by an external Python program run
 * through the shell: its standard output lists the files it wrote, and its error output becomes
 * the notes.
 */
#include "headless/HeadlessPlatform.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/BmpFile.h"
#include "core/PolygonPixels.h"
#include "headless/PluginEdits.h"
#include "headless/PluginWindows.h"
#include "headless/SoftBitmap.h"
#include "headless/StaticPlugin.h"
#include "platform/headless/HeadlessWindows.h"

namespace hostheadless {

THeadlessPlatform::THeadlessPlatform() : Plugin_(StaticPluginApi()) {
  // The application window only has to exist: it owns the plug-in's windows.
  AppWnd_ =
      headless::CreateWindowHandle([](uint32_t, uintptr_t, intptr_t) -> intptr_t { return 0; });
}

// Only the application window is destroyed here. Windows made by CreateHostWindow are not tracked,
// so the caller has to give them back through DestroyHostWindow.
THeadlessPlatform::~THeadlessPlatform() { headless::DestroyWindowHandle(AppWnd_); }

TOwned<hostcore::THostDisplayBitmap> THeadlessPlatform::CreateBitmap(
    int Width, int Height, const hostcore::TCanvasStyle &Style) {
  return TOwned<hostcore::THostDisplayBitmap>(new TSoftBitmap(Width, Height, Style));
}

HWND THeadlessPlatform::CreateHostWindow(hostcore::THostMessageHandler Handler) {
  return headless::CreateWindowHandle(std::move(Handler));
}

void THeadlessPlatform::DestroyHostWindow(HWND Wnd) { headless::DestroyWindowHandle(Wnd); }

size_t THeadlessPlatform::PumpMessages() { return headless::PumpMessages(); }

hostcore::TClickResult THeadlessPlatform::ClickPluginControl(
    HWND SettingsWindow, const hostcore::TControlClick &Click) {
  // The namespace is needed: the bare name would mean this method, which would then call itself
  // without end. The same holds for the two methods below.
  return hostheadless::ClickPluginControl(SettingsWindow, Click);
}

hostcore::TClickResult THeadlessPlatform::TypeInPluginEdit(HWND SettingsWindow, int32_t Tag,
                                                           const std::string &Text) {
  return hostheadless::TypeInPluginEdit(SettingsWindow, Tag, Text);
}

std::string THeadlessPlatform::DescribePluginControl(HWND SettingsWindow,
                                                     const hostcore::TControlClick &Click) {
  return hostheadless::DescribePluginControl(SettingsWindow, Click);
}

bool THeadlessPlatform::SaveScreenshot(const std::string &Path, bool WholeScreen) {
  (void)WholeScreen;
  // With no screen to capture, both values of WholeScreen give the same picture.
  return hostcore::WriteBmp(Path, hostcore::ComposePanels(Panels_));
}

namespace {

// Text as one word for the shell: in single quotes, each quote in it closed and escaped.
std::string ShellWord(const std::string &Text) {
  // The text it's becomes 'it'\''s'. Within single quotes the shell expands nothing, so spaces,
  // dollar signs and backslashes in a path arrive unchanged, and an empty text is still one word.
  std::string Out = "'";
  for (char C : Text) Out += C == '\'' ? std::string("'\\''") : std::string(1, C);
  return Out + "'";
}

}  // namespace

// Returns true once the command has been started and its output read. What was converted is told
// by Written, and what the converter reported by Notes.
bool THeadlessPlatform::ConvertDicom(const std::vector<std::string> &Paths,
                                     std::vector<std::string> &Written, std::string &Notes) {
  const char *Converter = std::getenv(hostcore::kConverterVariable);
  const char *Python = std::getenv(hostcore::kPythonVariable);
  // A variable that is set but empty counts as not set.
  if (Converter == nullptr || *Converter == 0) {
    Notes = hostcore::kNoConverterNote;
    return false;
  }
  std::error_code Error;
  // The process id keeps hosts that run at the same time apart. Later conversions in one process
  // use the same folder again, and its already being there is no error.
  const std::filesystem::path Out = std::filesystem::temp_directory_path(Error) /
                                    ("tamrivel-host-open-" + std::to_string(::getpid()));
  std::filesystem::create_directories(Out, Error);
  if (Error) {
    Notes = "cannot make a folder for the converted images";
    return false;
  }
  // Debian's python3 has pydicom; another one earlier on the PATH may not.
  const std::string Interpreter = Python != nullptr && *Python != 0 ? Python : "/usr/bin/python3";
  std::string Command = ShellWord(Interpreter) + " " + ShellWord(Converter) + " -o " +
                        ShellWord(Out.string());
  for (const std::string &Path : Paths) Command += " " + ShellWord(Path);
  // The pipe carries only the standard output, so the error output goes to a file that is read
  // afterwards.
  Command += " 2>" + ShellWord((Out / "notes.txt").string());
  std::FILE *Pipe = ::popen(Command.c_str(), "r");
  if (Pipe == nullptr) {
    Notes = "cannot start the DICOM converter";
    return false;
  }
  std::string Listing;
  // A long listing arrives in pieces of at most this size, which may end in the middle of a name.
  // It is therefore collected whole before it is split into lines.
  char Buffer[4096];
  size_t Got = 0;
  while ((Got = std::fread(Buffer, 1, sizeof(Buffer), Pipe)) > 0) Listing.append(Buffer, Got);
  ::pclose(Pipe);
  // Closing the pipe waited for the command to end, so the notes are complete by now.
  std::ifstream NotesFile(Out / "notes.txt");
  std::ostringstream NotesText;
  NotesText << NotesFile.rdbuf();
  Notes = NotesText.str();
  std::istringstream Lines(Listing);
  std::string File;
  while (std::getline(Lines, File)) {
    // Names are added after those Written already holds.
    if (!File.empty()) Written.push_back(File);
  }
  return true;
}

bool THeadlessPlatform::PolygonMask(const std::vector<TRoiCoord> &Points, int Width, int Height,
                                    std::vector<uint8_t> &Mask) {
  // Without an area there is no mask to fill, and Mask is left as it was.
  if (Width <= 0 || Height <= 0) return false;
  Mask = hostcore::PolygonPixels(Points, Width, Height);
  return true;
}

}  // namespace hostheadless

namespace hostcore {

// The caller gets the platform by its base class and needs to name no headless type.
std::unique_ptr<THostPlatform> CreateHostPlatform() {
  return std::make_unique<hostheadless::THeadlessPlatform>();
}

}  // namespace hostcore
