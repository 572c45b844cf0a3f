// The records the host builds, read back as the plug-in reads them: raw bytes at fixed offsets
// (the 32-bit offsets, moved on x64 by the three pointers before them).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "MemoryBitmap.h"
#include "core/HostDisplay.h"
#include "core/HostEvents.h"
#include "core/HostImage.h"
#include "geometry/DispTrans.h"
#include "objects/ImageView.h"

namespace {

template <typename T>
int32_t Int32At(const T &Record, size_t Offset) {
  int32_t Value = 0;
  std::memcpy(&Value, reinterpret_cast<const uint8_t *>(&Record) + Offset, sizeof(Value));
  return Value;
}

template <typename T>
int16_t Int16At(const T &Record, size_t Offset) {
  int16_t Value = 0;
  std::memcpy(&Value, reinterpret_cast<const uint8_t *>(&Record) + Offset, sizeof(Value));
  return Value;
}

template <typename T>
float FloatAt(const T &Record, size_t Offset) {
  float Value = 0;
  std::memcpy(&Value, reinterpret_cast<const uint8_t *>(&Record) + Offset, sizeof(Value));
  return Value;
}

template <typename T>
uint8_t ByteAt(const T &Record, size_t Offset) {
  return reinterpret_cast<const uint8_t *>(&Record)[Offset];
}

TEST(HostEvents, ButtonAndMoveRecordsPutEveryFieldAtItsOffset) {
  const TButtonEvent Button = hostcore::MakeButtonEvent(7, kButtonMiddle, kShiftBit, -3, 400);
  EXPECT_EQ(sizeof(Button), 14u);
  EXPECT_EQ(ByteAt(Button, 0), 2);
  EXPECT_EQ(ByteAt(Button, 1), 1);
  EXPECT_EQ(Int32At(Button, 2), -3);
  EXPECT_EQ(Int32At(Button, 6), 400);
  EXPECT_EQ(Int32At(Button, 10), 7);

  // The move record has no button byte: x moves to offset 1.
  const TMoveEvent Move = hostcore::MakeMoveEvent(24, kShiftBit, 511, -1);
  EXPECT_EQ(sizeof(Move), 13u);
  EXPECT_EQ(ByteAt(Move, 0), 1);
  EXPECT_EQ(Int32At(Move, 1), 511);
  EXPECT_EQ(Int32At(Move, 5), -1);
  EXPECT_EQ(Int32At(Move, 9), 24);
}

TEST(HostEvents, KeyAndWheelRecords) {
  const TKeyEvent Key = hostcore::MakeKeyEvent(kVkDelete, kShiftBit);
  EXPECT_EQ(ByteAt(Key, 0), 46);
  EXPECT_EQ(ByteAt(Key, 1), 0);
  EXPECT_EQ(ByteAt(Key, 2), 1);

  const TWheelEvent Wheel = hostcore::MakeWheelEvent();
  for (size_t Offset = 0; Offset < sizeof(Wheel); ++Offset) {
    EXPECT_EQ(ByteAt(Wheel, Offset), Offset == 33 ? 1 : 0) << Offset;
  }
}

class HostImageTest : public ::testing::Test {
protected:
  HostImageTest()
      : Bitmap_(new hosttest::TMemoryBitmap(1, 1)),
        Image(512, 384, TOwned<hostcore::THostDisplayBitmap>(Bitmap_)) {}

  hosttest::TMemoryBitmap *Bitmap_;
  hostcore::THostImage Image;
};

TEST_F(HostImageTest, RecordPointsToTheImagesOwnParts) {
  const TImageRecord &R = Image.Record();
  EXPECT_EQ(sizeof(R), size_t{TAM_AT(75276u, 3)});
  Image.SetPixel(3, 2, -1000);
  EXPECT_EQ(R.Pixels[2 * 512 + 3], -1000);
  EXPECT_EQ(R.DispBitmap, Bitmap_);
  EXPECT_EQ(R.ObjList, &Image.Objects());
  EXPECT_EQ(Int16At(R, TAM_AT(71922, 3)), 512);
  EXPECT_EQ(Int16At(R, TAM_AT(71924, 3)), 384);
  // The display starts at the image's size, and the bitmap follows it.
  EXPECT_EQ(Int16At(R, TAM_AT(67084, 3) + 742), 512);
  EXPECT_EQ(Int16At(R, TAM_AT(67084, 3) + 744), 384);
  EXPECT_EQ(Bitmap_->Width(), 512);
  EXPECT_EQ(Bitmap_->Height(), 384);
  Image.SetDisplaySize(300, 200);
  EXPECT_EQ(Int16At(R, TAM_AT(67084, 3) + 742), 300);
  EXPECT_EQ(Bitmap_->Height(), 200);
}

TEST_F(HostImageTest, PixelSpacingIsThePixelEdgeLengthThePlugInComputes) {
  for (double Spacing : {0.5, 0.625, 0.9765625, 2.0}) {
    Image.SetPixelSpacing(Spacing);
    // The plug-in reads the stored view of the record as it reads it for every transform and
    // every area; the base is a float, so the edge length is as near as a float allows.
    const long double Edge = PixelEdgeLength(ViewOf(Image.Record().OrgGeom));
    EXPECT_NEAR(static_cast<double>(Edge), Spacing, 1e-6) << Spacing;
  }
}

TEST_F(HostImageTest, FileNameOfExactly128CharactersHasNoTerminator) {
  const std::string Long(128, 'x');
  Image.SetFileName(Long + "tail");
  EXPECT_EQ(std::memcmp(Image.Record().ImgFileName, Long.data(), 128), 0);
  EXPECT_EQ(Image.FileName(), Long);
  Image.SetFileName("a.bmp");
  EXPECT_EQ(Image.FileName(), "a.bmp");
  EXPECT_EQ(ByteAt(Image.Record(), TAM_AT(66828, 3) + 5), 0);
  EXPECT_EQ(ByteAt(Image.Record(), TAM_AT(66828, 3) + 127), 0);
}

TEST_F(HostImageTest, WindowFieldsAndTheWindowToApply) {
  hostcore::TWindowLevel Window;
  Window.Mode = 1;
  Window.UpLevel = 300;
  Window.UpWidth = 200;
  Window.LowLevel = 0;
  Window.LowWidth = 400;
  Image.SetWindow(Window);
  const TImageRecord &R = Image.Record();
  EXPECT_EQ(Int32At(R, TAM_AT(65716, 3)), 1);
  EXPECT_EQ(Int32At(R, TAM_AT(65728, 3)), 300);
  EXPECT_EQ(Int32At(R, TAM_AT(65732, 3)), 200);
  EXPECT_EQ(Int32At(R, TAM_AT(65740, 3)), 400);

  // What the plug-in writes after a jump becomes the current window when it asks for it.
  Image.Record().NewUpWinLevel = 301;
  Image.Record().NewUpWinWidth = 200;
  Image.Record().NewLowWinLevel = 0;
  Image.Record().NewLowWinWidth = 400;
  Image.ApplyNewWindow();
  EXPECT_EQ(Image.Window().UpLevel, 301);
  EXPECT_EQ(Int32At(R, TAM_AT(65728, 3)), 301);
  EXPECT_EQ(Image.Window().Mode, 1);
}

TEST_F(HostImageTest, LabelBlocksRunDownTheLeftSideInsideTheDisplay) {
  const TImageRecord &R = Image.Record();
  int32_t PreviousY = -1;
  for (size_t Index = 0; Index < 4; ++Index) {
    const int32_t X = Int32At(R, TAM_AT(60, 3) + 16 * Index);
    const int32_t Y = Int32At(R, TAM_AT(64, 3) + 16 * Index);
    EXPECT_GE(X, 0);
    EXPECT_LT(X, 32);
    EXPECT_GT(Y, PreviousY);
    EXPECT_LT(Y, Image.DisplayHeight() - 6 * 12);
    PreviousY = Y;
  }
}

TEST(HostDisplay, PanelTableAndIndexMap) {
  hostcore::THostDisplay Display;
  const TDisplayRecord &R = Display.Record();
  EXPECT_EQ(Int32At(R, 1080), 0);
  for (size_t Panel = 0; Panel < 25; ++Panel) EXPECT_EQ(Int32At(R, 1892 + 256 * Panel), -1);

  Display.SetPanelCount(40);
  EXPECT_EQ(Int32At(R, 1080), 25);
  Display.SetPanelCount(4);
  Display.SetPanelSlot(3, 2);
  Display.SetSlotImage(2, 5);
  EXPECT_EQ(Int32At(R, 1892 + 256 * 3), 2);
  EXPECT_EQ(Display.IndexMap().SlotToImage[2], 5);
  EXPECT_EQ(Display.PanelImage(3), 5);
  EXPECT_EQ(Display.PanelImage(0), -1);
  // A panel beyond the count in use shows nothing to the host either.
  Display.SetPanelSlot(6, 1);
  EXPECT_EQ(Display.PanelImage(6), -1);

  Display.SetRoiColor(hostcore::MakeColorRef(0x12, 0x34, 0x56));
  EXPECT_EQ(Int32At(R, 1060), 0x563412);
  Display.SetFormPosition(-10, 700);
  EXPECT_EQ(Int32At(R, 1064), -10);
  EXPECT_EQ(Int32At(R, 1068), 700);
}

}  // namespace
