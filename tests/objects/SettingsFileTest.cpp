// The label background setting: read from and written to the settings file in the current
// directory, and spread to every combined object of every image.
#include <gtest/gtest.h>

#include <string>

#include "objects/CombiBase.h"
#include "objects/ObjectsFixture.h"
#include "objects/OvRoiInfo.h"
#include "platform/ScratchDir.h"

namespace {

using testfiles::ReadBytes;
using testfiles::TScratchDir;
using testfiles::WriteBytes;

// Checks that the background setting survives the way through AnaCombiInfo.ini and reaches the
// combined objects of two images. SetUp puts an ellipse on each image, and on the second also a
// foreign combined object and one that must stay untouched. SetBkSts changes the global value, the
// objects and the file, while ReadBkSts only brings the file's value back into the global one.
class SettingsFile : public testing::Test {
protected:
  void SetUp() override {
    // CombiBkSts is global and outlives the test, so TearDown puts the old value back for the
    // tests that follow.
    Saved = CombiBkSts;
    for (objtest::TTestImage *Image : {&First, &Second}) {
      Images.Add(&**Image);
      auto *Roi = new TOvRoiInfo(kAnaKindRoi, 0);
      Roi->Image = &**Image;
      AddToImage(*Roi, true);
      Rois.push_back(Roi);
    }
    // An object of another plug-in is reached too; a plain one is not a combined object.
    Foreign = new objtest::TForeignObject("TCrossScale", kAnaKindScale);
    Foreign->Image = &*Second;
    AddToImage(*Foreign, true);
    NotCombined = new objtest::TForeignObject("TCrossScale", kAnaKindRoi);
    // This object goes straight into the list, without AddToImage, and its BkSts has to remain 0.
    Second.Objects.Add(NotCombined);
  }
  void TearDown() override { CombiBkSts = Saved; }

  void ExpectEverywhere(int32_t Value) {
    EXPECT_EQ(CombiBkSts, Value);
    for (TOvRoiInfo *Roi : Rois) EXPECT_EQ(Roi->BkSts, Value);
    EXPECT_EQ(Foreign->BkSts, Value);
    EXPECT_EQ(NotCombined->BkSts, 0);
  }

  // The scratch directory is entered as the current one, so the settings file is created there and
  // each test begins without one.
  TScratchDir Dir{TScratchDir::Enter};
  int32_t Saved = 0;
  objtest::TTestImage First{32, 32};
  objtest::TTestImage Second{32, 32};
  objtest::TPointerList Images;
  std::vector<TOvRoiInfo *> Rois;
  TAnaCombiBase *Foreign = nullptr;
  TAnaCombiBase *NotCombined = nullptr;
};

TEST_F(SettingsFile, NoFileReadsTransparentAndClearingTheBoxCreatesIt) {
  CombiBkSts = 5;
  EXPECT_EQ(ReadBkSts(), 0);
  EXPECT_EQ(CombiBkSts, 0);
  EXPECT_TRUE(SetBkSts(&Images, 1));
  ExpectEverywhere(1);
  EXPECT_EQ(ReadBytes(Dir.File("AnaCombiInfo.ini")), "[CombiInfo]\r\nBkSts=1\r\n");
  // The global value is reset first, so the 1 can only come from the file.
  CombiBkSts = 0;
  EXPECT_EQ(ReadBkSts(), 1);
}

TEST_F(SettingsFile, AnyNonZeroValueIsReadAsItStandsAndOtherContentIsKept) {
  const std::string Text = "[Host]\r\n; window\r\nLeft=3\r\n[CombiInfo]\r\nBkSts=7\r\nMore=x\r\n";
  WriteBytes(Dir.File("AnaCombiInfo.ini"), Text);
  EXPECT_EQ(ReadBkSts(), 7);
  EXPECT_TRUE(SetBkSts(&Images, 0));
  ExpectEverywhere(0);
  EXPECT_EQ(ReadBytes(Dir.File("AnaCombiInfo.ini")),
            "[Host]\r\n; window\r\nLeft=3\r\n[CombiInfo]\r\nBkSts=0\r\nMore=x\r\n");
}

TEST_F(SettingsFile, ANonIntegerValueReadsAsZero) {
  WriteBytes(Dir.File("AnaCombiInfo.ini"), "[CombiInfo]\nBkSts=yes\n");
  CombiBkSts = 3;
  EXPECT_EQ(ReadBkSts(), 0);
}

TEST_F(SettingsFile, AFailedWriteKeepsTheNewValueInEffect) {
  // A directory with the file's name makes both reading and writing fail.
  testfiles::fs::create_directory(Dir.File("AnaCombiInfo.ini"));
  EXPECT_EQ(ReadBkSts(), 0);
  EXPECT_FALSE(SetBkSts(&Images, 1));
  ExpectEverywhere(1);
  EXPECT_TRUE(testfiles::fs::is_directory(Dir.File("AnaCombiInfo.ini")));
}

}  // namespace
