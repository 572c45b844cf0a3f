// Rendering an image into its display bitmap: window level, geometry, then the objects' Draw.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "MemoryBitmap.h"
#include "core/HostImage.h"
#include "core/HostViewTransform.h"
#include "core/ImageRenderer.h"
#include "core/WindowLevel.h"
#include "tamrivel/AnaObjects.h"

namespace {

using hostcore::TWindowLevel;

TEST(WindowLevel, GreyLevelsOfSingleAndDoubleWindows) {
  TWindowLevel Single;  // level 0, width 2000: -1000 to 1000
  struct TCase {
    int32_t Value;
    int Grey;
  };
  const TCase SingleCases[] = {{-2000, 0}, {-1000, 0},  {-999, 0},   {0, 127},
                               {999, 254}, {1000, 255}, {30000, 255}};
  for (const TCase &Case : SingleCases) {
    EXPECT_EQ(hostcore::GreyLevel(Single, Case.Value), Case.Grey) << Case.Value;
  }

  TWindowLevel Double;
  Double.Mode = 1;
  Double.LowLevel = -500;  // -700 .. -300
  Double.LowWidth = 400;
  Double.UpLevel = 500;  // 400 .. 600
  Double.UpWidth = 200;
  const TCase DoubleCases[] = {{-800, 0},  {-500, 127}, {-300, 255}, {0, 255},
                               {399, 255}, {400, 0},    {500, 127},  {600, 255}};
  for (const TCase &Case : DoubleCases) {
    EXPECT_EQ(hostcore::GreyLevel(Double, Case.Value), Case.Grey) << Case.Value;
  }
}

// A small image of black and white pixels, rendered through a window that shows them so.
class HostRenderTest : public ::testing::Test {
protected:
  static constexpr int16_t kWhite = 10000;
  static constexpr int16_t kBlack = -10000;

  void MakeImage(int Width, int Height) {
    Bitmap = new hosttest::TMemoryBitmap(1, 1);
    Image = std::make_unique<hostcore::THostImage>(
        Width, Height, TOwned<hostcore::THostDisplayBitmap>(Bitmap));
    for (int Y = 0; Y < Height; ++Y) {
      for (int X = 0; X < Width; ++X) Image->SetPixel(X, Y, Pattern(X, Y) ? kWhite : kBlack);
    }
  }

  // Irregular enough that a wrong mapping shows.
  static bool Pattern(int X, int Y) { return (X * 7 + Y * 3 + X * Y) % 5 < 2; }

  int ImageGrey(int X, int Y) const { return Pattern(X, Y) ? 255 : 0; }

  hosttest::TMemoryBitmap *Bitmap = nullptr;
  std::unique_ptr<hostcore::THostImage> Image;
};

TEST_F(HostRenderTest, EqualGeometriesShowEveryPixelInPlace) {
  MakeImage(9, 7);
  hostcore::RenderImage(*Image);
  for (int Y = 0; Y < 7; ++Y) {
    for (int X = 0; X < 9; ++X) ASSERT_EQ(Bitmap->GreyAt(X, Y), ImageGrey(X, Y)) << X << "," << Y;
  }
}

TEST_F(HostRenderTest, MirrorAndQuarterTurns) {
  MakeImage(6, 6);
  struct TCase {
    int16_t Orient;
    // The image pixel shown at display (X, Y) of a square display.
    int (*SourceX)(int X, int Y);
    int (*SourceY)(int X, int Y);
  };
  const TCase Cases[] = {
      {4, [](int X, int) { return 5 - X; }, [](int, int Y) { return Y; }},
      // A quarter turn clockwise: the image's right side goes to the bottom.
      {1, [](int, int Y) { return Y; }, [](int X, int) { return 5 - X; }},
      {2, [](int X, int) { return 5 - X; }, [](int, int Y) { return 5 - Y; }},
  };
  for (const TCase &Case : Cases) {
    Image->SetOrient(Case.Orient);
    hostcore::RenderImage(*Image);
    for (int Y = 0; Y < 6; ++Y) {
      for (int X = 0; X < 6; ++X) {
        ASSERT_EQ(Bitmap->GreyAt(X, Y), ImageGrey(Case.SourceX(X, Y), Case.SourceY(X, Y)))
            << "orient " << Case.Orient << " at " << X << "," << Y;
      }
    }
  }
}

TEST_F(HostRenderTest, ZoomTwoShowsEachPixelTwiceAroundTheCentre) {
  MakeImage(4, 4);
  Image->SetDisplaySize(8, 8);
  Image->SetZoomScale(2 * hostcore::kUnitScale);
  hostcore::RenderImage(*Image);
  for (int Y = 0; Y < 8; ++Y) {
    for (int X = 0; X < 8; ++X) ASSERT_EQ(Bitmap->GreyAt(X, Y), ImageGrey(X / 2, Y / 2));
  }
}

TEST_F(HostRenderTest, PanAndTheAreaOutsideTheImage) {
  MakeImage(4, 4);
  Image->Fill(kWhite);
  Image->SetDisplaySize(6, 6);
  // One pixel edge length to the right: the display centre shows the pixel right of the image
  // centre, so the image moves one pixel to the left on the display.
  const float Edge = static_cast<float>(Image->PixelSpacing());
  Image->SetPan(Edge, 0);
  hostcore::RenderImage(*Image);
  for (int Y = 0; Y < 6; ++Y) {
    for (int X = 0; X < 6; ++X) {
      const bool Inside = X <= 3 && Y >= 1 && Y <= 4;
      ASSERT_EQ(Bitmap->GreyAt(X, Y), Inside ? 255 : 0) << X << "," << Y;
    }
  }
}

// Every display pixel against its own mapping back into the image: the renderer's tables for
// turns by quarters and its row stepping for free angles must show the same pixels, and a new
// window between two repaints must show in the second.
TEST_F(HostRenderTest, EveryGeometryShowsThePixelItsOwnMappingFinds) {
  const int Width = 37;
  const int Height = 29;
  MakeImage(Width, Height);
  for (int Y = 0; Y < Height; ++Y) {
    for (int X = 0; X < Width; ++X) {
      Image->SetPixel(X, Y, static_cast<int16_t>((X * 131 + Y * 71 + X * Y * 13) % 4001 - 2000));
    }
  }
  struct TGeometry {
    int16_t Orient;
    double Angle;
    int16_t Scale;  // in units of kUnitScale / 8
    float PanX;
    int DisplayWidth;
    int DisplayHeight;
  };
  // Odd display sizes and zooms that are not halves keep every display pixel off the halfway
  // point between two image pixels, where the two ways of mapping may round either way.
  const TGeometry Geometries[] = {
      {0, 0, 8, 0, 37, 29},  {0, 0, 24, 0, 51, 41}, {0, 0, 3, 0, 17, 15},  {1, 0, 8, 0, 41, 41},
      {2, 0, 20, 1, 33, 31}, {3, 0, 8, 0, 29, 37},  {4, 0, 13, 0, 45, 31}, {5, 0, 8, 2, 41, 41},
      {6, 0, 11, 0, 39, 39}, {7, 0, 8, 0, 41, 41},  {0, 33, 8, 0, 41, 41}, {4, 217, 17, 1, 47, 35},
  };
  TWindowLevel Windows[2];
  Windows[1].Level = 300;
  Windows[1].Width = 900;
  for (const TGeometry &G : Geometries) {
    Image->SetOrient(G.Orient);
    Image->SetRotAngle(G.Angle);
    Image->SetZoomScale(static_cast<int16_t>(G.Scale * hostcore::kUnitScale / 8));
    Image->SetPan(G.PanX * static_cast<float>(Image->PixelSpacing()), 0);
    Image->SetDisplaySize(G.DisplayWidth, G.DisplayHeight);
    const hostcore::THostViewTransform Transform(Image->Record());
    for (const TWindowLevel &Window : Windows) {
      Image->SetWindow(Window);
      hostcore::RenderImage(*Image);
      int Wrong = 0;
      for (int Y = 0; Y < G.DisplayHeight; ++Y) {
        for (int X = 0; X < G.DisplayWidth; ++X) {
          const hostcore::TViewPoint P = Transform.DisplayToImage({double(X), double(Y)});
          const double IX = std::nearbyint(P.X);
          const double IY = std::nearbyint(P.Y);
          const bool Inside = IX >= 0 && IY >= 0 && IX < Width && IY < Height;
          const int Expected =
              Inside ? hostcore::GreyLevel(Window, Image->PixelAt(int(IX), int(IY))) : 0;
          if (Bitmap->GreyAt(X, Y) != Expected) ++Wrong;
        }
      }
      EXPECT_EQ(Wrong, 0) << "orient " << G.Orient << ", angle " << G.Angle << ", scale "
                          << G.Scale << "/8, window level " << Window.Level;
    }
  }
}

TEST(HostViewTransform, FreeAngleAndMirrorCombinations) {
  auto Record = std::make_unique<TImageRecord>();
  Record->OrgGeom.Scale = Record->CurGeom.Scale = 512;
  Record->OrgGeom.PixelBase = 1;
  Record->OrgGeom.Width = Record->CurGeom.Width = 100;
  Record->OrgGeom.Height = Record->CurGeom.Height = 100;
  struct TCase {
    int16_t Orient;
    double RotAngle;
    double Angle;
    int Flip;
  };
  const TCase Cases[] = {{1, 0, 90, 1},      {0, 30, -30, 1}, {0, 200, 160, 1},
                         {7, 200, -200, -1}, {4, 0, 0, -1},   {5, 250, -110, -1}};
  for (const TCase &Case : Cases) {
    Record->CurGeom.Orient = Case.Orient;
    Record->CurGeom.RotAngle = Case.RotAngle;
    const hostcore::THostViewTransform Transform(*Record);
    EXPECT_DOUBLE_EQ(Transform.Angle(), Case.Angle) << Case.Orient << " " << Case.RotAngle;
    EXPECT_EQ(Transform.Flip(), Case.Flip);
    const hostcore::TViewPoint Back =
        Transform.DisplayToImage(Transform.ImageToDisplay({12.0, 71.0}));
    EXPECT_NEAR(Back.X, 12.0, 1e-9);
    EXPECT_NEAR(Back.Y, 71.0, 1e-9);
  }
}

// Remembers the order of Draw calls and what the bitmap showed at the time.
class TDrawProbe final : public TAnaBase {
public:
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  TDrawProbe(std::vector<int> &Order, int Id, hosttest::TMemoryBitmap &Bitmap)
      : Order_(Order), Id_(Id), Bitmap_(Bitmap) {}
  bool TAMRIVEL_STDCALL Draw() override {
    Order_.push_back(Id_);
    GreySeen = Bitmap_.GreyAt(0, 0);
    return true;
  }
  const char *TAMRIVEL_STDCALL ClassName() const override { return "TDrawProbe"; }
  int GreySeen = -1;

private:
  std::vector<int> &Order_;
  int Id_;
  hosttest::TMemoryBitmap &Bitmap_;
};

TEST_F(HostRenderTest, RepaintDrawsEveryObjectInListOrderOnTheRenderedImage) {
  MakeImage(3, 3);
  Image->Fill(kWhite);
  std::vector<int> Order;
  auto *First = new TDrawProbe(Order, 1, *Bitmap);
  auto *Second = new TDrawProbe(Order, 2, *Bitmap);
  Image->Objects().Add(First);
  Image->Objects().Add(Second);
  hostcore::RepaintImage(*Image);
  EXPECT_EQ(Order, (std::vector<int>{1, 2}));
  EXPECT_EQ(First->GreySeen, 255);
}

}  // namespace
