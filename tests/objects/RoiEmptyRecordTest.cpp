// A ROI drawn while its image record holds no pixel: the host has let the pixels go, or the
// record's size holds none. Whatever the ROI showed of the image the record held before must
// not stay on the screen as if it were current, and a ROI with nothing to show shows nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "objects/CombiBase.h"
#include "objects/RoiFixture.h"

namespace {

// What a record was left with, and the drawing state the ROI was in: the two situations the
// shape fuzzer drew in.
struct TEmptyRecordCase {
  const char *Name;
  int32_t DrawState;
  int16_t Width;
  int16_t Height;
};

void PrintTo(const TEmptyRecordCase &Case, std::ostream *Out) { *Out << Case.Name; }

const TEmptyRecordCase kCases[] = {
    {"ZeroWidthWhileDragging", kDrawDragging, 0, 64},
    {"NegativeHeightWhileNew", kDrawNew, 64, -22},
};

class DrawOnEmptyRecord : public testing::TestWithParam<TEmptyRecordCase> {
protected:
  DrawOnEmptyRecord() {
    Bitmap.DC().PenColor = 0x0000FF;
    Bitmap.DC().TextColor = 0x00FF00;
    Bitmap.DC().BrushColor = 0x808000;
    Bitmap.DC().BkColor = 0xFF0000;
    Image->DispBitmap = &Bitmap;
    // Results of an ellipse on another image.
    Earlier.Image = &*EarlierImage;
    Earlier.SetGeometry(20, 20, 50, 50, 0);
    Earlier.CalcStatistics();
  }

  void EmptyTheRecord() {
    Image->OrgGeom.Width = GetParam().Width;
    Image->OrgGeom.Height = GetParam().Height;
  }

  // Display pixels drawn on since the bitmap was made black.
  int Painted() const {
    const auto &Pixels = Bitmap.DC().Pixels;
    return static_cast<int>(Pixels.size()) -
           static_cast<int>(std::count(Pixels.begin(), Pixels.end(), headless::TColor{0}));
  }

  static std::string Line(const TRoiInfo &Roi, int Index) {
    return std::string(Roi.Lines[Index].Text, Roi.Lines[Index].Length);
  }

  static void ExpectNoPixels(const TRoiInfo &Roi) {
    EXPECT_EQ(Roi.RecalcRequest, kRecalcNone);
    EXPECT_EQ(Roi.PixelCount, 0);
    EXPECT_EQ(Roi.Mean, 0);
    EXPECT_EQ(Roi.StdDev, 0);
    EXPECT_EQ(Roi.Area, 0);
    EXPECT_EQ(Line(Roi, 1), " MN=+0.0");
    EXPECT_EQ(Line(Roi, 3), " #P=0");
  }

  objtest::TTestImage EarlierImage{128, 128, 7};
  TOvRoiInfo Earlier{kAnaKindRoi, 0};
  objtest::TTestImage Image{64, 64, 100};
  objtest::TSoftBitmap Bitmap{200, 200, {}};
};

TEST_P(DrawOnEmptyRecord, AnEllipseShowsTheResultsOfNoPixels) {
  TOvRoiInfo *Ellipse = objtest::AddEllipse(Image, 10, 8, 30, 30);
  Ellipse->CalcStatistics();
  ASSERT_GT(Ellipse->PixelCount, 200);
  ASSERT_EQ(Ellipse->Mean, 100);
  Ellipse->DrawState = GetParam().DrawState;
  Ellipse->RecalcRequest = kRecalcAll;
  EmptyTheRecord();
  EXPECT_TRUE(Ellipse->Draw());
  ExpectNoPixels(*Ellipse);
}

// A freehand ROI without vertices that took another ROI's results (an Assign between the two
// kinds copies them) has no shape to collect pixels in. It draws nothing, its label included,
// so the results it carries are not shown; it keeps its request, which its first Draw with a
// vertex serves against the record as it is then.
TEST_P(DrawOnEmptyRecord, AFreehandRoiWithoutVerticesShowsNothingUntilItHasOne) {
  auto *Freehand = new TMnRoiInfo(kAnaKindRoi, 0);
  Freehand->Image = &*Image;
  Freehand->Assign(&Earlier);
  Freehand->DrawState = GetParam().DrawState;
  AddToImage(*Freehand, true);
  Freehand->RecalcRequest = kRecalcAll;
  EmptyTheRecord();
  EXPECT_TRUE(Freehand->Draw());
  EXPECT_EQ(Freehand->RecalcRequest, kRecalcAll);
  EXPECT_EQ(Freehand->PixelCount, Earlier.PixelCount);
  EXPECT_EQ(Freehand->Mean, Earlier.Mean);
  EXPECT_EQ(Painted(), 0);

  Freehand->AddVertex(5, 5, TAddVertex::IfNew);
  EXPECT_TRUE(Freehand->Draw());
  ExpectNoPixels(*Freehand);
  EXPECT_GT(Painted(), 0) << "the outline and its label are drawn once there is a vertex";
}

INSTANTIATE_TEST_SUITE_P(Records, DrawOnEmptyRecord, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TEmptyRecordCase> &Info) {
                           return std::string(Info.param.Name);
                         });

}  // namespace
