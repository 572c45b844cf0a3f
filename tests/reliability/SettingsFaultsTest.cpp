// The settings file AnaCombiInfo.ini when it cannot be read or written as it should: the user
// switches the label background with the settings window's check box, and whatever is wrong
// with the file, nothing crashes, nothing escapes the plug-in, a file that was there is left as
// it was, and the new setting holds for the rest of the run, on the ROIs that are there and on
// those drawn afterwards. Under Wine through the real window's check box and Windows' files,
// natively through the headless one and POSIX files.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <string>

#include "core/HostHarness.h"
#include "platform/ScratchDir.h"
#include "tamrivel/AnaObjects.h"

namespace {

using testfiles::fs::perms;
using testfiles::ReadBytes;
using testfiles::TScratchDir;
using testfiles::WriteBytes;

constexpr char kFileName[] = "AnaCombiInfo.ini";
constexpr char kBoxCaption[] = "文字の背景を透過";

std::string RandomBytes(size_t Count) {
  std::mt19937 Random(20240611);
  std::string Bytes(Count, '\0');
  for (char &Byte : Bytes) Byte = static_cast<char>(Random() & 0xFF);
  return Bytes;
}

std::string SettingsText(int Value) {
  return "[CombiInfo]\r\nBkSts=" + std::to_string(Value) + "\r\n";
}

struct TFault {
  const char *Name;
  // Makes the fault in the run's directory, Dir.
  std::function<void(const TScratchDir &Dir)> Make;
  // The setting the file gives, so the box shows it cleared (1) or ticked (0) at the start; the
  // click stores the other value.
  int32_t Stored;
  // What must be true of the file afterwards, beside what the fault itself left.
  std::function<void(const TScratchDir &Dir, const std::string &Before)> ExpectFile;
};

void PrintTo(const TFault &Fault, std::ostream *Out) { *Out << Fault.Name; }

void ExpectUnchanged(const TScratchDir &Dir, const std::string &Before) {
  EXPECT_TRUE(testfiles::fs::is_regular_file(Dir.File(kFileName)));
  EXPECT_TRUE(ReadBytes(Dir.File(kFileName)) == Before) << "the old file must stay as it was";
}

const std::string kLongLine(600 * 1000, 'x');

const TFault kFaults[] = {
    {"ReadOnlyFile",
     [](const TScratchDir &Dir) {
       WriteBytes(Dir.File(kFileName), SettingsText(0));
       testfiles::fs::permissions(Dir.File(kFileName),
                                  perms::owner_read | perms::group_read | perms::others_read);
     },
     0, ExpectUnchanged},
    {"FileIsADirectory",
     [](const TScratchDir &Dir) { testfiles::fs::create_directory(Dir.File(kFileName)); }, 0,
     [](const TScratchDir &Dir, const std::string &) {
       EXPECT_TRUE(testfiles::fs::is_directory(Dir.File(kFileName)));
     }},
    {"TenMegabytesOfRandomBytes",
     [](const TScratchDir &Dir) { WriteBytes(Dir.File(kFileName), RandomBytes(10 << 20)); }, 0,
     ExpectUnchanged},
    {"LineLongerThanASettingsFile",
     [](const TScratchDir &Dir) {
       WriteBytes(Dir.File(kFileName), SettingsText(1) + std::string(2 << 20, 'y') + "\r\n");
     },
     0, ExpectUnchanged},
    {"VeryLongLineIsKept",
     [](const TScratchDir &Dir) {
       WriteBytes(Dir.File(kFileName), "[Host]\r\nNote=" + kLongLine + "\r\n" + SettingsText(1));
     },
     1,
     [](const TScratchDir &Dir, const std::string &) {
       // Readable, so written: the new value, everything else as it was.
       EXPECT_TRUE(ReadBytes(Dir.File(kFileName)) ==
                   "[Host]\r\nNote=" + kLongLine + "\r\n" + SettingsText(0));
     }},
    {"NoNewFileCanBeMadeBesideIt",
     [](const TScratchDir &Dir) {
       WriteBytes(Dir.File(kFileName), SettingsText(0));
       // The file is replaced through a new one beside it; that name is taken.
       testfiles::fs::create_directory(Dir.File(std::string(kFileName) + ".tmp"));
     },
     0, ExpectUnchanged},
};

class SettingsFaults : public ::testing::TestWithParam<TFault> {
protected:
  // Draws a circle in image 0 with the ellipse tool, which is selected when the run opens and
  // is selected again with its button later, and returns it.
  TAnaBase *DrawCircle(int32_t X, bool SelectTool) {
    if (SelectTool) {
      hostcore::TControlClick Ellipse;
      Ellipse.ToolButton = 1;
      Host.Platform().ClickPluginControl(Host->Startup().FormWnd, Ellipse);
    }
    Host->MouseDown(0, kButtonLeft, 0, X, 40);
    Host->MouseMove(0, 0, X + 8, 40);
    Host->MouseUp(0, kButtonLeft, 0, X + 8, 40);
    Host->Pump();
    auto &Objects = Host->Image(0).Objects();
    return static_cast<TAnaBase *>(Objects.Object(Objects.Count - 1));
  }

  void RunWithTheFault(const TFault &Fault) {
    ASSERT_TRUE(Host->Open());
    ASSERT_TRUE(Host->Start());
    TAnaBase *Before = DrawCircle(30, false);
    ASSERT_EQ(Before->BkSts, Fault.Stored);

    hostcore::TControlClick Box;
    Box.Caption = kBoxCaption;
    ASSERT_EQ(Host.Platform().ClickPluginControl(Host->Startup().FormWnd, Box),
              hostcore::TClickResult::Clicked);
    Host->Pump();

    const int32_t NewValue = Fault.Stored == 0 ? 1 : 0;
    EXPECT_EQ(Before->BkSts, NewValue) << "the ROIs that are there take the new setting";
    TAnaBase *After = DrawCircle(80, true);
    ASSERT_NE(After, Before);
    EXPECT_EQ(After->BkSts, NewValue) << "and so do the ROIs drawn afterwards";
    ASSERT_TRUE(Host->Close(false));
    Host->Pump();
  }

  hostcore::THostHarness Host{1, 128};
};

TEST_P(SettingsFaults, NothingBreaksTheFileStaysAndTheNewSettingHolds) {
  const TFault &Fault = GetParam();
  TScratchDir Dir{TScratchDir::Enter};
  Fault.Make(Dir);
  const bool File = testfiles::fs::is_regular_file(Dir.File(kFileName));
  const std::string Before = File ? ReadBytes(Dir.File(kFileName)) : std::string();
  ASSERT_NO_FATAL_FAILURE(RunWithTheFault(Fault));
  Fault.ExpectFile(Dir, Before);
}

INSTANTIATE_TEST_SUITE_P(Faults, SettingsFaults, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<TFault> &Info) {
                           return std::string(Info.param.Name);
                         });

// A directory nobody may write into, not even an administrator: there is no file to keep, and
// none may appear; the setting holds all the same.
TEST(SettingsFaultsDirectory, ADirectoryThatCannotBeWrittenChangesNothingButTheSetting) {
  const testfiles::fs::path Previous = testfiles::fs::current_path();
#ifdef _WIN32
  const testfiles::fs::path Locked = "Z:\\proc\\self";
#else
  const testfiles::fs::path Locked = "/proc/self";
#endif
  std::error_code Error;
  testfiles::fs::current_path(Locked, Error);
  ASSERT_FALSE(Error) << "no directory to work in";
  {
    hostcore::THostHarness Host{1, 128};
    ASSERT_TRUE(Host->Open());
    ASSERT_TRUE(Host->Start());
    Host->MouseDown(0, kButtonLeft, 0, 30, 40);
    Host->MouseUp(0, kButtonLeft, 0, 38, 40);
    auto &Objects = Host->Image(0).Objects();
    ASSERT_EQ(Objects.Count, 1);
    auto *Roi = static_cast<TAnaBase *>(Objects.Object(0));
    const int32_t Stored = Roi->BkSts;
    hostcore::TControlClick Box;
    Box.Caption = kBoxCaption;
    ASSERT_EQ(Host.Platform().ClickPluginControl(Host->Startup().FormWnd, Box),
              hostcore::TClickResult::Clicked);
    Host->Pump();
    EXPECT_EQ(Roi->BkSts, Stored == 0 ? 1 : 0);
    EXPECT_FALSE(testfiles::fs::exists(kFileName, Error));
    ASSERT_TRUE(Host->Close(false));
    Host->Pump();
  }
  testfiles::fs::current_path(Previous, Error);
}

}  // namespace
