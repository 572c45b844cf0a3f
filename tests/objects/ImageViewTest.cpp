// The display transform of an image as the host's records hold it: the views read out of the
// records, and the stored view's free rotation dropped in host memory.
#include "objects/ImageView.h"

#include <gtest/gtest.h>

#include <memory>

#include "tamrivel/HostRecords.h"

namespace {

// A view record with neutral values: scale 1000 and pixel base 0.5 on a 512-wide image make
// the pixel edge length exactly 0.5.
TImageGeom NeutralGeom() {
  TImageGeom Geom{};
  Geom.Scale = 1000;
  Geom.PixelBase = 0.5f;
  Geom.Width = 512;
  Geom.Height = 512;
  return Geom;
}

constexpr double kTolerance = 1e-9;

TEST(ImageViewTest, StoredFreeRotationIsClearedInBothViews) {
  TImageGeom OrgGeom = NeutralGeom();
  OrgGeom.Orient = 1;
  OrgGeom.RotAngle = 15;
  TImageGeom CurGeom = NeutralGeom();
  CurGeom.Orient = 2;
  CurGeom.RotAngle = 40;
  const TDispTrans Trans = MakeDispTrans(512, 512, OrgGeom, 512, 512, CurGeom);
  const double OrgRot = OrgGeom.RotAngle;
  const double CurRot = CurGeom.RotAngle;
  EXPECT_EQ(OrgRot, 0.0);
  EXPECT_EQ(CurRot, 0.0);
  // The stored view's turn then counts as none, the current one comes from its code alone.
  EXPECT_EQ(Trans.Angle, 180);
}

TEST(ImageViewTest, RotationOfTheCurrentViewAloneIsKept) {
  TImageGeom OrgGeom = NeutralGeom();
  TImageGeom CurGeom = NeutralGeom();
  CurGeom.RotAngle = 40;
  MakeDispTrans(512, 512, OrgGeom, 512, 512, CurGeom);
  const double CurRot = CurGeom.RotAngle;
  EXPECT_EQ(CurRot, 40.0);
}

TEST(ImageViewTest, GetDispTransReadsTheImageRecord) {
  auto Record = std::make_unique<TImageRecord>();
  Record->OrgGeom = NeutralGeom();
  Record->OrgGeom.Width = 300;
  Record->OrgGeom.Height = 200;
  Record->OrgGeom.RotAngle = 5;
  Record->CurGeom = NeutralGeom();
  Record->CurGeom.Width = 640;
  Record->CurGeom.Height = 480;
  Record->CurGeom.Scale = 3000;
  Record->CurGeom.RotAngle = 12;
  const TDispTrans Trans = GetDispTrans(*Record);
  EXPECT_EQ(Trans.ImgWidth, 300);
  EXPECT_EQ(Trans.ImgHeight, 200);
  EXPECT_EQ(Trans.DispWidth, 640);
  EXPECT_EQ(Trans.DispHeight, 480);
  EXPECT_EQ(Trans.Zoom, 3);
  EXPECT_EQ(Trans.Angle, 0);
  EXPECT_NEAR(Trans.CenterX, 149.5, kTolerance);
  EXPECT_NEAR(Trans.CenterY, 99.5, kTolerance);
  const double OrgRot = Record->OrgGeom.RotAngle;
  const double CurRot = Record->CurGeom.RotAngle;
  EXPECT_EQ(OrgRot, 0.0);
  EXPECT_EQ(CurRot, 0.0);
}

}  // namespace
