// The rasteriser against the real thing: GDI's Polygon on an 8-bit DIB section, winding fill,
// solid brush and one-pixel solid pen of one colour, over many random shapes. The pixel set of
// a polygon is what GDI draws plus the pixel at the last point.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "RandomShapes.h"
#include "SumLoops.h"
#include "geometry/PolygonRaster.h"

namespace {

// A top-down 8-bit DIB section in a memory DC with a white pen and brush selected.
class TGdiCanvas {
public:
  TGdiCanvas(int32_t WidthValue, int32_t HeightValue) : Width(WidthValue), Height(HeightValue) {
    struct {
      BITMAPINFOHEADER Header;
      RGBQUAD Colors[256];
    } Info{};
    Info.Header.biSize = sizeof(BITMAPINFOHEADER);
    Info.Header.biWidth = Width;
    Info.Header.biHeight = -Height;  // rows from the top, as the image's pixels
    Info.Header.biPlanes = 1;
    Info.Header.biBitCount = 8;
    Info.Header.biCompression = BI_RGB;
    Info.Header.biClrUsed = 256;
    // A grey ramp: an all-zero colour table would map white to index 0.
    for (int I = 0; I < 256; ++I) {
      const BYTE Level = static_cast<BYTE>(I);
      Info.Colors[I] = RGBQUAD{Level, Level, Level, 0};
    }
    DC = CreateCompatibleDC(nullptr);
    Bitmap = CreateDIBSection(DC, reinterpret_cast<BITMAPINFO *>(&Info), DIB_RGB_COLORS, &Bits,
                              nullptr, 0);
    if (DC == nullptr || Bitmap == nullptr || Bits == nullptr) return;
    OldBitmap = SelectObject(DC, Bitmap);
    Pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    Brush = CreateSolidBrush(RGB(255, 255, 255));
    OldPen = SelectObject(DC, Pen);
    OldBrush = SelectObject(DC, Brush);
    SetPolyFillMode(DC, WINDING);
    Stride = (Width + 3) / 4 * 4;
  }

  ~TGdiCanvas() {
    if (DC == nullptr) return;
    if (OldBrush != nullptr) SelectObject(DC, OldBrush);
    if (OldPen != nullptr) SelectObject(DC, OldPen);
    if (OldBitmap != nullptr) SelectObject(DC, OldBitmap);
    if (Brush != nullptr) DeleteObject(Brush);
    if (Pen != nullptr) DeleteObject(Pen);
    if (Bitmap != nullptr) DeleteObject(Bitmap);
    DeleteDC(DC);
  }

  TGdiCanvas(const TGdiCanvas &) = delete;
  TGdiCanvas &operator=(const TGdiCanvas &) = delete;

  bool Ready() const { return Bits != nullptr && Pen != nullptr && Brush != nullptr; }

  // GDI's pixels of the polygon, plus the last point, as a Width x Height mask.
  std::vector<uint8_t> Draw(const std::vector<TPoint> &Points) {
    std::memset(Bits, 0, static_cast<size_t>(Stride) * static_cast<size_t>(Height));
    std::vector<POINT> GdiPoints;
    for (const TPoint &P : Points) GdiPoints.push_back(POINT{P.X, P.Y});
    Polygon(DC, GdiPoints.data(), static_cast<int>(GdiPoints.size()));
    GdiFlush();
    std::vector<uint8_t> Mask(static_cast<size_t>(Width) * static_cast<size_t>(Height), 0);
    const auto *Rows = static_cast<const uint8_t *>(Bits);
    for (int32_t Y = 0; Y < Height; ++Y) {
      for (int32_t X = 0; X < Width; ++X) {
        const uint8_t Index = Rows[static_cast<size_t>(Y * Stride + X)];
        Mask[static_cast<size_t>(Y * Width + X)] = Index == 0 ? 0 : (Index == 255 ? 1 : 2);
      }
    }
    const TPoint Last = Points.back();
    if (Last.X >= 0 && Last.Y >= 0 && Last.X < Width && Last.Y < Height) {
      Mask[static_cast<size_t>(Last.Y * Width + Last.X)] = 1;
    }
    return Mask;
  }

  const int32_t Width;
  const int32_t Height;

private:
  HDC DC = nullptr;
  HBITMAP Bitmap = nullptr;
  void *Bits = nullptr;
  HPEN Pen = nullptr;
  HBRUSH Brush = nullptr;
  HGDIOBJ OldBitmap = nullptr;
  HGDIOBJ OldPen = nullptr;
  HGDIOBJ OldBrush = nullptr;
  int32_t Stride = 0;
};

std::vector<uint8_t> OurMask(const std::vector<TPoint> &Points, int32_t Width, int32_t Height) {
  std::vector<uint8_t> Mask(static_cast<size_t>(Width) * static_cast<size_t>(Height), 0);
  ForEachPolygonSpan(Points.data(), static_cast<int32_t>(Points.size()), Width, Height,
                     [&](int32_t Y, int32_t X0, int32_t X1) {
                       for (int32_t X = X0; X < X1; ++X) Mask[static_cast<size_t>(Y * Width + X)] = 1;
                     });
  return Mask;
}

// The first differing pixels, each marked with the side that has it.
std::string Differences(const std::vector<uint8_t> &Gdi, const std::vector<uint8_t> &Ours,
                        int32_t Width) {
  std::ostringstream Out;
  int32_t Shown = 0;
  for (size_t I = 0; I < Gdi.size() && Shown < 12; ++I) {
    if (Gdi[I] == Ours[I]) continue;
    Out << " (" << static_cast<int32_t>(I) % Width << "," << static_cast<int32_t>(I) / Width
        << ")" << (Gdi[I] != 0 ? " only GDI" : " only ours");
    ++Shown;
  }
  return Out.str();
}

struct TCanvasRun {
  int32_t Width;
  int32_t Height;
  int32_t Shapes;
};

TEST(GdiPolygonTest, PixelSetIsGdisOnRandomShapes) {
  // Mostly small images, where every kind of shape reaches the edges often; some larger ones
  // for big ellipses and long freehand strokes; and images of one row or column.
  const TCanvasRun Runs[] = {{64, 48, 20000}, {200, 160, 4000}, {512, 512, 600},
                             {1, 1, 300},     {7, 1, 300},      {1, 9, 300},    {13, 11, 2000}};
  std::mt19937 Random(4242);
  int32_t Checked = 0;
  int32_t Failures = 0;
  for (const TCanvasRun &Run : Runs) {
    TGdiCanvas Canvas(Run.Width, Run.Height);
    ASSERT_TRUE(Canvas.Ready());
    for (int32_t I = 0; I < Run.Shapes; ++I) {
      const auto Kind = static_cast<shapes::TShapeKind>(I % static_cast<int>(shapes::TShapeKind::Count));
      const std::vector<TPoint> Points = shapes::RandomShape(Random, Kind, Run.Width, Run.Height);
      const std::vector<uint8_t> Gdi = Canvas.Draw(Points);
      const std::vector<uint8_t> Ours = OurMask(Points, Run.Width, Run.Height);
      ++Checked;
      if (Gdi != Ours) {
        ++Failures;
        if (Failures <= 10) {
          ADD_FAILURE() << shapes::Describe(Points, Run.Width, Run.Height) << "\ndiffer at"
                        << Differences(Gdi, Ours, Run.Width);
        }
      }
    }
  }
  EXPECT_EQ(Failures, 0) << "of " << Checked << " shapes";
  EXPECT_GE(Checked, 25000);
}

// The statistics as the whole-image method gives them, GDI's mask scanned in order, against
// ours with each summing loop, on random values over the whole 16-bit range.
TEST(GdiPolygonTest, SumsAreThoseOfGdisMaskWithEitherSummingLoop) {
  const int32_t Width = 300;
  const int32_t Height = 260;
  TGdiCanvas Canvas(Width, Height);
  ASSERT_TRUE(Canvas.Ready());
  std::mt19937 Random(1616);
  std::vector<int16_t> Pixels(static_cast<size_t>(Width) * static_cast<size_t>(Height));
  std::uniform_int_distribution<int32_t> Value(-32768, 32767);
  for (int16_t &P : Pixels) P = static_cast<int16_t>(Value(Random));
  for (int32_t I = 0; I < 300; ++I) {
    const auto Kind = static_cast<shapes::TShapeKind>(I % static_cast<int>(shapes::TShapeKind::Count));
    const std::vector<TPoint> Points = shapes::RandomShape(Random, Kind, Width, Height);
    const std::vector<uint8_t> Gdi = Canvas.Draw(Points);
    int32_t Count = 0;
    int64_t Sum = 0;
    long double SumSq = 0;
    for (size_t K = 0; K < Gdi.size(); ++K) {
      if (Gdi[K] == 0) continue;
      ++Count;
      Sum += Pixels[K];
      SumSq += static_cast<int32_t>(Pixels[K]) * static_cast<int32_t>(Pixels[K]);
    }
    for (const TSumLoop Loop : sumloops::Available()) {
      const sumloops::TScope Scope(Loop);
      const TPixelSums Sums = SumPolygonPixels(Points.data(), static_cast<int32_t>(Points.size()),
                                               Pixels.data(), Width, Height);
      ASSERT_EQ(Sums.Count, Count) << sumloops::Name(Loop) << " "
                                   << shapes::Describe(Points, Width, Height);
      ASSERT_EQ(Sums.Sum, Sum) << sumloops::Name(Loop);
      ASSERT_EQ(Sums.SumSq, SumSq) << sumloops::Name(Loop);
    }
  }
}

// The ellipse outlines of every radius up to the largest the ROI allows, on a large image, at
// a few angles: the shapes the statistics see most.
TEST(GdiPolygonTest, EllipseOutlinesOfEveryRadius) {
  TGdiCanvas Canvas(600, 600);
  ASSERT_TRUE(Canvas.Ready());
  int32_t Failures = 0;
  for (int32_t Radius = 1; Radius <= 256; Radius += 1) {
    for (const int32_t Angle : {0, 17, 45}) {
      const std::vector<TPoint> Points =
          shapes::EllipseOutline(300, 301, Radius, Radius / 2 + 1, Angle, true, 600, 600);
      const std::vector<uint8_t> Gdi = Canvas.Draw(Points);
      const std::vector<uint8_t> Ours = OurMask(Points, 600, 600);
      if (Gdi != Ours && ++Failures <= 5) {
        ADD_FAILURE() << "radius " << Radius << " angle " << Angle << " differ at"
                      << Differences(Gdi, Ours, 600);
      }
    }
  }
  EXPECT_EQ(Failures, 0);
}

}  // namespace
