#include "core/ImageRenderer.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "core/HostViewTransform.h"
#include "tamrivel/AnaObjects.h"

namespace hostcore {
namespace {

constexpr int kValueCount = 65536;
constexpr uint32_t kGreyStep = 0x010101;

// A mapping term this small moves no display pixel across a rounding boundary anywhere on a
// display of any size a host makes, but for one that lies exactly on a half: what a quarter
// turn leaves of the cosine of 90 degrees (6e-17) is such a term.
constexpr double kNegligibleStep = 1e-12;

bool SameWindow(const TWindowLevel &A, const TWindowLevel &B) {
  return A.Mode == B.Mode && A.Level == B.Level && A.Width == B.Width &&
         A.UpLevel == B.UpLevel && A.UpWidth == B.UpWidth && A.LowLevel == B.LowLevel &&
         A.LowWidth == B.LowWidth;
}

// The grey pixel of every 16-bit value, indexed by value + 32768, for the window of the last
// repaint: a repaint with the same window, as nearly all are, builds nothing. The host paints
// on its one user-interface thread, which this and the index tables below are kept for.
const uint32_t *GreyTable(const TWindowLevel &Window) {
  static std::vector<uint32_t> Table;
  static TWindowLevel TableWindow;
  if (!Table.empty() && SameWindow(Window, TableWindow)) return Table.data();
  Table.resize(kValueCount);
  for (int Index = 0; Index < kValueCount; ++Index) {
    Table[static_cast<size_t>(Index)] = GreyLevel(Window, Index - 32768) * kGreyStep;
  }
  TableWindow = Window;
  return Table.data();
}

// The image column or row of each display column or row, -1 outside the image. The storage
// only grows, so a repaint allocates nothing once the display has its size.
int32_t *IndexTable(std::vector<int32_t> &Storage, int Count) {
  if (Storage.size() < static_cast<size_t>(Count)) Storage.resize(static_cast<size_t>(Count));
  return Storage.data();
}

int32_t ImageIndex(double Position, int Size) {
  const double Nearest = std::nearbyint(Position);
  if (Nearest < 0 || Nearest >= Size) return -1;
  return static_cast<int32_t>(Nearest);
}

// The affine mapping from display pixels to image positions: display (X, Y) shows the image
// position Origin + X StepX + Y StepY.
struct TRenderMapping {
  TViewPoint Origin;
  TViewPoint StepX;
  TViewPoint StepY;
};

// Every turn by quarters, mirrored or not, maps display columns to image columns and rows to
// rows, or columns to rows and rows to columns: each display pixel's image pixel is then a
// column table and a row table away, worked out once per repaint instead of once per pixel.
void RenderSeparable(THostImage &Image, const TRenderMapping &M, bool Swapped,
                     const uint32_t *Grey) {
  THostDisplayBitmap &Bitmap = Image.Bitmap();
  const int Width = Bitmap.Width();
  const int Height = Bitmap.Height();
  uint32_t *Bits = Bitmap.Bits();
  const int16_t *Pixels = Image.Record().Pixels;
  const int ImageWidth = Image.Width();
  const int ImageHeight = Image.Height();
  static std::vector<int32_t> ColumnStorage;
  static std::vector<int32_t> RowStorage;
  // Offsets into the pixels: what a display column adds and where a display row starts.
  int32_t *ColumnOffset = IndexTable(ColumnStorage, Width);
  int32_t *RowOffset = IndexTable(RowStorage, Height);
  for (int X = 0; X < Width; ++X) {
    if (!Swapped) {
      const int32_t Column = ImageIndex(M.Origin.X + X * M.StepX.X, ImageWidth);
      ColumnOffset[X] = Column;
    } else {
      const int32_t Row = ImageIndex(M.Origin.Y + X * M.StepX.Y, ImageHeight);
      ColumnOffset[X] = Row < 0 ? -1 : Row * ImageWidth;
    }
  }
  for (int Y = 0; Y < Height; ++Y) {
    if (!Swapped) {
      const int32_t Row = ImageIndex(M.Origin.Y + Y * M.StepY.Y, ImageHeight);
      RowOffset[Y] = Row < 0 ? -1 : Row * ImageWidth;
    } else {
      RowOffset[Y] = ImageIndex(M.Origin.X + Y * M.StepY.X, ImageWidth);
    }
  }
  for (int Y = 0; Y < Height; ++Y) {
    uint32_t *Row = Bits + static_cast<size_t>(Y) * static_cast<size_t>(Width);
    if (RowOffset[Y] < 0) {
      std::memset(Row, 0, static_cast<size_t>(Width) * sizeof(uint32_t));
      continue;
    }
    const int16_t *Source = Pixels + RowOffset[Y];
    for (int X = 0; X < Width; ++X) {
      const int32_t Offset = ColumnOffset[X];
      Row[X] = Offset < 0 ? 0 : Grey[Source[Offset] + 32768];
    }
  }
}

// A free angle: each row starts at its left pixel and steps by a fixed vector.
void RenderTurned(THostImage &Image, const TRenderMapping &M, const uint32_t *Grey) {
  THostDisplayBitmap &Bitmap = Image.Bitmap();
  const int Width = Bitmap.Width();
  const int Height = Bitmap.Height();
  uint32_t *Bits = Bitmap.Bits();
  const int16_t *Pixels = Image.Record().Pixels;
  const int ImageWidth = Image.Width();
  const int ImageHeight = Image.Height();
  for (int Y = 0; Y < Height; ++Y) {
    uint32_t *Row = Bits + static_cast<size_t>(Y) * static_cast<size_t>(Width);
    const double RowX = M.Origin.X + Y * M.StepY.X;
    const double RowY = M.Origin.Y + Y * M.StepY.Y;
    for (int X = 0; X < Width; ++X) {
      const int32_t Column = ImageIndex(RowX + X * M.StepX.X, ImageWidth);
      const int32_t Line = ImageIndex(RowY + X * M.StepX.Y, ImageHeight);
      Row[X] = Column < 0 || Line < 0
                   ? 0
                   : Grey[Pixels[static_cast<size_t>(Line) * static_cast<size_t>(ImageWidth) +
                                 static_cast<size_t>(Column)] +
                          32768];
    }
  }
}

bool Negligible(double Step) { return std::fabs(Step) < kNegligibleStep; }

}  // namespace

void RenderImage(THostImage &Image) {
  THostDisplayBitmap &Bitmap = Image.Bitmap();
  if (Bitmap.Width() <= 0 || Bitmap.Height() <= 0) return;
  if (Image.Record().Pixels == nullptr || Image.Width() <= 0 || Image.Height() <= 0) {
    std::memset(Bitmap.Bits(), 0, static_cast<size_t>(Bitmap.Width()) *
                                      static_cast<size_t>(Bitmap.Height()) * sizeof(uint32_t));
    return;
  }
  const uint32_t *Grey = GreyTable(Image.Window());
  const THostViewTransform Transform(Image.Record());
  TRenderMapping M;
  M.Origin = Transform.DisplayToImage({0, 0});
  const TViewPoint AlongX = Transform.DisplayToImage({1, 0});
  const TViewPoint AlongY = Transform.DisplayToImage({0, 1});
  M.StepX = {AlongX.X - M.Origin.X, AlongX.Y - M.Origin.Y};
  M.StepY = {AlongY.X - M.Origin.X, AlongY.Y - M.Origin.Y};
  if (Negligible(M.StepX.Y) && Negligible(M.StepY.X)) {
    RenderSeparable(Image, M, false, Grey);
  } else if (Negligible(M.StepX.X) && Negligible(M.StepY.Y)) {
    RenderSeparable(Image, M, true, Grey);
  } else {
    RenderTurned(Image, M, Grey);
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
