#include "core/ImageRenderer.h"

#include <cmath>
#include <vector>

#include "core/HostViewTransform.h"
#include "tamrivel/AnaObjects.h"

namespace hostcore {
namespace {

constexpr int kValueCount = 65536;
constexpr uint32_t kGreyStep = 0x010101;

// Grey pixel of every int16 value, indexed by value + 32768.
std::vector<uint32_t> GreyTable(const TWindowLevel &Window) {
  std::vector<uint32_t> Table(kValueCount);
  for (int Index = 0; Index < kValueCount; ++Index) {
    Table[static_cast<size_t>(Index)] = GreyLevel(Window, Index - 32768) * kGreyStep;
  }
  return Table;
}

}  // namespace

void RenderImage(THostImage &Image) {
  THostDisplayBitmap &Bitmap = Image.Bitmap();
  const int Width = Bitmap.Width();
  const int Height = Bitmap.Height();
  uint32_t *Bits = Bitmap.Bits();
  const std::vector<uint32_t> Table = GreyTable(Image.Window());
  const THostViewTransform Transform(Image.Record());
  // The mapping is affine: each row starts at its left pixel and steps by a fixed vector.
  const TViewPoint Origin = Transform.DisplayToImage({0, 0});
  const TViewPoint StepX = Transform.DisplayToImage({1, 0});
  const TViewPoint StepY = Transform.DisplayToImage({0, 1});
  const double DXX = StepX.X - Origin.X;
  const double DXY = StepX.Y - Origin.Y;
  const double DYX = StepY.X - Origin.X;
  const double DYY = StepY.Y - Origin.Y;
  for (int Y = 0; Y < Height; ++Y) {
    uint32_t *Row = Bits + static_cast<size_t>(Y) * static_cast<size_t>(Width);
    for (int X = 0; X < Width; ++X) {
      const double IX = std::nearbyint(Origin.X + X * DXX + Y * DYX);
      const double IY = std::nearbyint(Origin.Y + X * DXY + Y * DYY);
      if (IX < 0 || IY < 0 || IX >= Image.Width() || IY >= Image.Height()) {
        Row[X] = 0;
        continue;
      }
      const int16_t Value = Image.PixelAt(static_cast<int>(IX), static_cast<int>(IY));
      Row[X] = Table[static_cast<size_t>(Value + 32768)];
    }
  }
}

void DrawObjects(THostImage &Image) {
  THostObjectList &Objects = Image.Objects();
  // Draw may not change the list, but an index loop stays safe if it does.
  for (int32_t Index = 0; Index < Objects.Count; ++Index) {
    auto *Object = static_cast<TAnaBase *>(Objects.Object(Index));
    Object->Draw();
  }
}

void RepaintImage(THostImage &Image) {
  RenderImage(Image);
  DrawObjects(Image);
}

}  // namespace hostcore
