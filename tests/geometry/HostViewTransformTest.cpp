// The reference host's view transform against the plug-in's. The host builds on the C header
// alone, so it states the display rules (quarter turns, mirrors, free rotation, zoom, pan unit)
// once more on its own; the two statements are each other's check. What the host shows under the
// pointer must be what the plug-in maps the pointer to, for every orientation code of both
// views, free rotations on either, and views with and without a pixel size.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "core/HostViewTransform.h"
#include "geometry/DispTrans.h"
#include "objects/ImageView.h"

namespace {

struct TViewCase {
  int16_t OrgOrient;
  int16_t CurOrient;
  double OrgRotAngle;
  double CurRotAngle;
  int16_t OrgScale;
  float PixelBase;
};

std::unique_ptr<TImageRecord> MakeRecord(const TViewCase &Case) {
  auto Record = std::make_unique<TImageRecord>();
  std::memset(static_cast<void *>(Record.get()), 0, sizeof(TImageRecord));
  TImageGeom &Org = Record->OrgGeom;
  TImageGeom &Cur = Record->CurGeom;
  Org.Width = 64;
  Org.Height = 48;
  Cur.Width = 101;
  Cur.Height = 80;
  Org.Scale = Case.OrgScale;
  Cur.Scale = 768;
  Org.PixelBase = Case.PixelBase;
  Cur.PixelBase = Case.PixelBase;
  Org.PosX = 1.5f;
  Org.PosY = -2.0f;
  Cur.PosX = 4.25f;
  Cur.PosY = 3.0f;
  Org.Orient = Case.OrgOrient;
  Cur.Orient = Case.CurOrient;
  Org.RotAngle = Case.OrgRotAngle;
  Cur.RotAngle = Case.CurRotAngle;
  return Record;
}

TEST(HostViewTransformTest, TheHostShowsEveryPointWhereThePlugInMapsIt) {
  const double CurAngles[] = {0, 30, 90, 181, 270.5, 359};
  const double OrgAngles[] = {0, 15};
  // 512 with a pixel size; a view without a scale, and one without a pixel base, have none.
  const struct {
    int16_t Scale;
    float Base;
  } Sizes[] = {{512, 0.25f}, {0, 0.25f}, {512, 0}};
  const hostcore::TViewPoint Points[] = {{0, 0}, {63, 47}, {10.5, 30.25}, {-7, 80}};
  int Compared = 0;
  for (int16_t OrgOrient = 0; OrgOrient < 8; ++OrgOrient) {
    for (int16_t CurOrient = 0; CurOrient < 8; ++CurOrient) {
      for (double OrgAngle : OrgAngles) {
        for (double CurAngle : CurAngles) {
          for (const auto &Size : Sizes) {
            const TViewCase Case{OrgOrient, CurOrient, OrgAngle, CurAngle, Size.Scale, Size.Base};
            SCOPED_TRACE(testing::Message()
                         << "orient " << OrgOrient << "/" << CurOrient << ", rotation "
                         << OrgAngle << "/" << CurAngle << ", scale " << Size.Scale << ", base "
                         << Size.Base);
            auto Record = MakeRecord(Case);
            // The host's first: the plug-in's drops a stored free rotation in the record.
            const hostcore::THostViewTransform Host(*Record);
            const TDispTrans Plugin = GetDispTrans(*Record);
            EXPECT_EQ(Host.Flip(), Plugin.Flip);
            EXPECT_NEAR(Host.Angle(), Plugin.Angle, 1e-9);
            EXPECT_NEAR(Host.Zoom(), Plugin.Zoom, 1e-12);
            EXPECT_NEAR(Host.Center().X, Plugin.CenterX, 1e-9);
            EXPECT_NEAR(Host.Center().Y, Plugin.CenterY, 1e-9);
            for (const hostcore::TViewPoint &P : Points) {
              const hostcore::TViewPoint Shown = Host.ImageToDisplay(P);
              const TPointF Mapped = ImgToDispF(P.X, P.Y, Plugin);
              EXPECT_NEAR(Shown.X, Mapped.X, 1e-9);
              EXPECT_NEAR(Shown.Y, Mapped.Y, 1e-9);
            }
            ++Compared;
          }
        }
      }
    }
  }
  EXPECT_EQ(Compared, 8 * 8 * 2 * 6 * 3);
}

TEST(HostViewTransformTest, ThePanUnitIsThePlugInsPixelEdgeWhereThereIsOne) {
  const TViewCase Cases[] = {
      {0, 0, 0, 0, 512, 0.25f}, {0, 0, 0, 0, 300, 0.7f}, {0, 0, 0, 0, 0, 0.25f},
      {0, 0, 0, 0, 512, 0}};
  for (const TViewCase &Case : Cases) {
    SCOPED_TRACE(testing::Message() << "scale " << Case.OrgScale << ", base " << Case.PixelBase);
    auto Record = MakeRecord(Case);
    const long double Edge = PixelEdgeLength(ViewOf(Record->OrgGeom));
    // The plug-in has no pixel size where the host pans in image pixels.
    EXPECT_EQ(hostcore::PanUnit(Record->OrgGeom), Edge != 0 ? Edge : 1);
  }
}

}  // namespace
