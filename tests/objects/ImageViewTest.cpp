// The display transform of an image as the host's records hold it: the views read out of the
// records, and the stored view's free rotation dropped in host memory.
#include "objects/ImageView.h"

#include <gtest/gtest.h>

#include <memory>

#include "tamrivel/HostRecords.h"

namespace {

// A view with neutral values: scale 1000 and pixel base 0.5 on a 512-wide image make the pixel
// edge length exactly 0.5.
struct TView {
  int16_t Scale = 1000;
  float PixelBase = 0.5f;
  float PosX = 0;
  float PosY = 0;
  int16_t Width = 512;
  int16_t Height = 512;
  int16_t Orient = 0;
  double RotAngle = 0;
};

TImageGeom MakeGeom(const TView &View) {
  TImageGeom Geom{};
  Geom.Scale = View.Scale;
  Geom.PixelBase = View.PixelBase;
  Geom.PosX = View.PosX;
  Geom.PosY = View.PosY;
  Geom.Width = View.Width;
  Geom.Height = View.Height;
  Geom.Orient = View.Orient;
  Geom.RotAngle = View.RotAngle;
  return Geom;
}

constexpr double kTolerance = 1e-9;

TEST(ImageViewTest, StoredFreeRotationIsClearedInBothViews) {
  TView Org;
  Org.Orient = 1;
  Org.RotAngle = 15;
  TView Cur;
  Cur.Orient = 2;
  Cur.RotAngle = 40;
  TImageGeom OrgGeom = MakeGeom(Org);
  TImageGeom CurGeom = MakeGeom(Cur);
  const TDispTrans Trans = MakeDispTrans(512, 512, OrgGeom, 512, 512, CurGeom);
  const double OrgRot = OrgGeom.RotAngle;
  const double CurRot = CurGeom.RotAngle;
  EXPECT_EQ(OrgRot, 0.0);
  EXPECT_EQ(CurRot, 0.0);
  // The stored view's turn then counts as none, the current one comes from its code alone.
  EXPECT_EQ(Trans.Angle, 180);
}

TEST(ImageViewTest, RotationOfTheCurrentViewAloneIsKept) {
  TView Cur;
  Cur.RotAngle = 40;
  TImageGeom OrgGeom = MakeGeom(TView{});
  TImageGeom CurGeom = MakeGeom(Cur);
  MakeDispTrans(512, 512, OrgGeom, 512, 512, CurGeom);
  const double CurRot = CurGeom.RotAngle;
  EXPECT_EQ(CurRot, 40.0);
}

TEST(ImageViewTest, GetDispTransReadsTheImageRecord) {
  auto Record = std::make_unique<TImageRecord>();
  TView Org;
  Org.Width = 300;
  Org.Height = 200;
  Org.RotAngle = 5;
  TView Cur;
  Cur.Width = 640;
  Cur.Height = 480;
  Cur.Scale = 3000;
  Cur.RotAngle = 12;
  Record->OrgGeom = MakeGeom(Org);
  Record->CurGeom = MakeGeom(Cur);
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
