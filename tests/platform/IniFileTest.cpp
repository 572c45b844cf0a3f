// The in-memory INI file: what it reads, that writing back keeps everything else byte for byte,
// and that a write that cannot be completed leaves the file on disk as it was.
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/ScratchDir.h"

namespace {

using platform::TIniFile;
using testfiles::ReadBytes;
using testfiles::TScratchDir;
using testfiles::WriteBytes;

// The object gets no path, so tests that start from this helper work on memory alone and never
// touch the disk.
TIniFile FromText(const std::string &Text) {
  TIniFile Ini;
  Ini.SetText(Text);
  return Ini;
}

// The sample mixes what a rewrite could damage: comments, an indented one among them, blank lines,
// a value with a second equals sign and spaces around a separator. Its last line has no line
// break, and the disk tests rely on the final byte being the 9 of Z.
const char kSample[] =
    "; settings of the analysis plug-ins\r\n"
    "[Other]\r\n"
    "Key=Value with = sign\r\n"
    "\r\n"
    "[CombiInfo]\r\n"
    "  ; kept comment\r\n"
    "BkSts = 0\r\n"
    "Extra=1\r\n"
    "\r\n"
    "[Last]\r\n"
    "Z=9";

TEST(IniFile, ChangingAKeyChangesOnlyItsLine) {
  TIniFile Ini = FromText(kSample);
  EXPECT_EQ(Ini.Text(), kSample);
  Ini.WriteInteger("CombiInfo", "BkSts", 1);
  std::string Expected = kSample;
  // The 9 is the length of "BkSts = 0". A changed line is written anew without the spaces around
  // its separator, while the CR LF after it stays.
  Expected.replace(Expected.find("BkSts = 0"), 9, "BkSts=1");
  EXPECT_EQ(Ini.Text(), Expected);
  // Only the first equals sign separates key and value; the second one belongs to the value.
  EXPECT_EQ(Ini.ReadString("Other", "Key", ""), "Value with = sign");
}

TEST(IniFile, NewKeyGoesAtTheEndOfItsSectionBeforeTheBlankLines) {
  TIniFile Ini = FromText("[A]\nX=1\n\n\n[B]\nY=2\n");
  // The lower-case name must find [A] and leave its header as spelled. The key lands after X=1, so
  // the two blank lines still separate the sections.
  Ini.WriteInteger("a", "New", -4);
  EXPECT_EQ(Ini.Text(), "[A]\nX=1\nNew=-4\n\n\n[B]\nY=2\n");
}

TEST(IniFile, NewSectionIsAppendedWithTheFileLineEnding) {
  // The last line is unterminated, so a line break has to be added before the new header, or the
  // header would run on from X=1. The LF style comes from the existing text.
  TIniFile Ini = FromText("[A]\nX=1");
  Ini.WriteInteger("CombiInfo", "BkSts", 1);
  EXPECT_EQ(Ini.Text(), "[A]\nX=1\n[CombiInfo]\nBkSts=1\n");
  TIniFile Empty;
  // With no text to take a line ending from, CR LF is used.
  Empty.WriteInteger("CombiInfo", "BkSts", 1);
  EXPECT_EQ(Empty.Text(), "[CombiInfo]\r\nBkSts=1\r\n");
}

struct TIntegerCase {
  const char *Text;
  int32_t Expected;
};

class IniInteger : public testing::TestWithParam<TIntegerCase> {};

// The default -77 is not the value of any valid case, so getting it back means the text was
// refused, not read as a number.
TEST_P(IniInteger, ReadsWholeDecimalIntegersOnly) {
  TIniFile Ini = FromText(std::string("[CombiInfo]\nBkSts=") + GetParam().Text + "\n");
  EXPECT_EQ(Ini.ReadInteger("CombiInfo", "BkSts", -77), GetParam().Expected);
}

// The limits are tested from both sides: 2147483647 and -2147483648 are read, but 2147483648 is
// one too many and gives the default instead of wrapping to a negative number. The twenty-digit
// case would overflow even 64 bits. Blanks around a number are allowed, blanks inside it are not.
INSTANTIATE_TEST_SUITE_P(
    Values, IniInteger,
    testing::Values(TIntegerCase{"7", 7}, TIntegerCase{" 12\t", 12}, TIntegerCase{"-3", -3},
                    TIntegerCase{"+5", 5}, TIntegerCase{"2147483647", 2147483647},
                    TIntegerCase{"-2147483648", INT32_MIN}, TIntegerCase{"2147483648", -77},
                    TIntegerCase{"99999999999999999999", -77}, TIntegerCase{"1x", -77},
                    TIntegerCase{"", -77}, TIntegerCase{"-", -77}, TIntegerCase{"0x10", -77},
                    TIntegerCase{"1 2", -77}));

TEST(IniFile, NamesIgnoreCaseAndTheFirstOccurrenceWins) {
  // The text starts with a UTF-8 byte order mark, which must be skipped for the first line to
  // count as a section header. The result 3 rules out both the later key in that section (4) and
  // the repeated section (5).
  TIniFile Ini = FromText("\xEF\xBB\xBF[combiinfo]\nbksts=3\nBkSts=4\n[CombiInfo]\nBkSts=5\n");
  EXPECT_EQ(Ini.ReadInteger("CombiInfo", "BkSts", 0), 3);
  EXPECT_EQ(Ini.ReadInteger("CombiInfo", "Missing", 8), 8);
  EXPECT_EQ(Ini.ReadInteger("NoSection", "BkSts", 9), 9);
  // A key of another section, a comment or a line without '=' is no key of this one.
  TIniFile Other = FromText("[A]\nBkSts=1\n[CombiInfo]\n;BkSts=2\nBkSts\n");
  // A result of 1 would come from the wrong section and 2 from the comment; 0 is the default.
  EXPECT_EQ(Other.ReadInteger("CombiInfo", "BkSts", 0), 0);
}

TEST(IniFile, VeryLongLinesRoundTrip) {
  // The line is far longer than a typical fixed line buffer, so cutting or splitting it would show
  // up in the value or in the text written back. It is used once as a value and once as an
  // unterminated last line.
  const std::string Long(300000, 'x');
  const std::string Text = "[A]\r\nK=" + Long + "\r\n[CombiInfo]\r\nBkSts=1\r\n" + Long;
  TIniFile Ini = FromText(Text);
  EXPECT_EQ(Ini.ReadString("A", "K", ""), Long);
  EXPECT_EQ(Ini.ReadInteger("CombiInfo", "BkSts", 0), 1);
  EXPECT_EQ(Ini.Text(), Text);
}

class IniOnDisk : public testing::Test {
protected:
  TScratchDir Dir;
  // Path is built from Dir, so Dir must stay declared before it.
  std::string Path = Dir.File("AnaCombiInfo.ini");
};

TEST_F(IniOnDisk, UpdateFileWritesAMissingFileAndKeepsAnExistingOne) {
  {
    TIniFile Ini(Path);
    // A missing file reads as an empty one: the default comes back and later writes start from
    // nothing.
    EXPECT_EQ(Ini.ReadInteger("CombiInfo", "BkSts", 0), 0);
    Ini.WriteInteger("CombiInfo", "BkSts", 1);
    ASSERT_TRUE(Ini.UpdateFile());
  }
  EXPECT_EQ(ReadBytes(Path), "[CombiInfo]\r\nBkSts=1\r\n");
  WriteBytes(Path, kSample);
  TIniFile Ini(Path);
  EXPECT_EQ(Ini.ReadInteger("Last", "Z", 0), 9);
  Ini.WriteInteger("Last", "Z", 10);
  ASSERT_TRUE(Ini.UpdateFile());
  std::string Expected = kSample;
  // Z=9 becomes Z=10 by turning the final 9 into 1 and appending 0. The file had no final line
  // break and must not gain one.
  Expected.back() = '1';
  Expected += "0";
  EXPECT_EQ(ReadBytes(Path), Expected);
  EXPECT_FALSE(testfiles::fs::exists(Path + ".tmp"));
}

TEST_F(IniOnDisk, AFileTooLargeToBeOursIsNeitherReadNorOverwritten) {
  // The 20 bytes before the filler push the size past kMaxFileSize. The stored 1 differs from the
  // default 0 read below, so the test can tell that the content was not used.
  const std::string Big = "[CombiInfo]\nBkSts=1\n" + std::string(TIniFile::kMaxFileSize, ';');
  WriteBytes(Path, Big);
  TIniFile Ini(Path);
  EXPECT_EQ(Ini.ReadInteger("CombiInfo", "BkSts", 0), 0);
  Ini.WriteInteger("CombiInfo", "BkSts", 0);
  // The object never took in the old content, so writing its own text would lose that content. The
  // update has to fail instead.
  EXPECT_FALSE(Ini.UpdateFile());
  EXPECT_EQ(ReadBytes(Path), Big);
}

TEST_F(IniOnDisk, AFileThatIsADirectoryStaysOne) {
  testfiles::fs::create_directory(Path);
  TIniFile Ini(Path);
  // A path that cannot be read as a file gives defaults, just as a missing one does.
  EXPECT_EQ(Ini.ReadInteger("CombiInfo", "BkSts", 5), 5);
  Ini.WriteInteger("CombiInfo", "BkSts", 1);
  EXPECT_FALSE(Ini.UpdateFile());
  EXPECT_TRUE(testfiles::fs::is_directory(Path));
  EXPECT_FALSE(testfiles::fs::exists(Path + ".tmp"));
}

TEST_F(IniOnDisk, AFailedWriteLeavesTheOldFileWhole) {
  WriteBytes(Path, kSample);
  // The new file cannot be made where it would go.
  testfiles::fs::create_directory(Path + ".tmp");
  TIniFile Ini(Path);
  Ini.WriteInteger("CombiInfo", "BkSts", 1);
  // New content goes to the .tmp name first, so a failure there comes before the real file is
  // touched.
  EXPECT_FALSE(Ini.UpdateFile());
  EXPECT_EQ(ReadBytes(Path), kSample);
}

TEST_F(IniOnDisk, AReadOnlyFileIsReplacedWholeOrNotAtAll) {
  WriteBytes(Path, kSample);
  namespace fs = testfiles::fs;
  // Only the write bits are removed. The file stays readable, which is why the next read finds the
  // stored 0 and not the default 5.
  fs::permissions(Path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  TIniFile Ini(Path);
  EXPECT_EQ(Ini.ReadInteger("CombiInfo", "BkSts", 5), 0);
  Ini.WriteInteger("CombiInfo", "BkSts", 1);
  // Windows refuses to replace a read-only file; POSIX (and Wine) let the directory's owner do
  // it. Either way the file holds one whole version and the answer says which.
  const bool Written = Ini.UpdateFile();
  // Ini.Text() is the new content held in memory, so the file must match it exactly when the
  // update reports success.
  EXPECT_EQ(ReadBytes(Path), Written ? Ini.Text() : std::string(kSample));
  EXPECT_FALSE(fs::exists(Path + ".tmp"));
}

TEST_F(IniOnDisk, AMissingDirectoryFailsQuietly) {
  TIniFile Ini(Dir.File("no/such/dir/AnaCombiInfo.ini"));
  Ini.WriteInteger("CombiInfo", "BkSts", 1);
  // The update does not create missing directories. It answers false, and an exception would fail
  // the test too.
  EXPECT_FALSE(Ini.UpdateFile());
}

TEST_F(IniOnDisk, AReadOnlyDirectoryLeavesTheOldFileWhole) {
  WriteBytes(Path, kSample);
  namespace fs = testfiles::fs;
  // On POSIX, making or renaming a file needs write permission on its directory, so this blocks
  // the temporary file and the replacement alike.
  fs::permissions(Dir.Path(), fs::perms::owner_write | fs::perms::group_write |
                                  fs::perms::others_write,
                  fs::perm_options::remove);
  {
    // Permission bits do not stop a superuser, and Windows does not enforce them on directories
    // this way. Making a real file shows whether the setup works; if it does not, the skip leaves
    // the test before its expectations run.
    std::ofstream Probe(Dir.File("probe"));
    if (Probe.is_open()) GTEST_SKIP() << "this user can write into read-only directories";
  }
  TIniFile Ini(Path);
  Ini.WriteInteger("CombiInfo", "BkSts", 1);
  EXPECT_FALSE(Ini.UpdateFile());
  EXPECT_EQ(ReadBytes(Path), kSample);
}

}  // namespace
