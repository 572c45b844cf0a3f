/*
 * Turns display bitmaps into 24-bit BMP files. A picture is built in memory first, either copied
 * from one bitmap or composed from several panels on a grid, and then written out as a whole. Both
 * builders store pixels row by row from the top, while the writer emits the rows from the bottom
 * up.
 */
#include "core/BmpFile.h"

#include <cstdio>

#include "core/PanelGrid.h"

namespace hostcore {
namespace {

constexpr TColorRef kBackground = MakeColorRef(48, 48, 48);

void PutUint16(std::vector<uint8_t> &Out, uint32_t Value) {
  Out.push_back(static_cast<uint8_t>(Value & 0xFF));
  Out.push_back(static_cast<uint8_t>((Value >> 8) & 0xFF));
}

// Low half first, giving the little-endian order BMP needs: 54 becomes the bytes 36 00 00 00 in
// hex.
void PutUint32(std::vector<uint8_t> &Out, uint32_t Value) {
  PutUint16(Out, Value & 0xFFFF);
  PutUint16(Out, Value >> 16);
}

}  // namespace

TRgbPicture CaptureBitmap(THostDisplayBitmap &Bitmap) {
  TRgbPicture Picture;
  Picture.Width = Bitmap.Width();
  Picture.Height = Bitmap.Height();
  Picture.Pixels.reserve(static_cast<size_t>(Picture.Width) * static_cast<size_t>(Picture.Height));
  for (int Y = 0; Y < Picture.Height; ++Y) {
    for (int X = 0; X < Picture.Width; ++X) Picture.Pixels.push_back(Bitmap.ColorAt(X, Y));
  }
  return Picture;
}

TRgbPicture ComposePanels(const std::vector<TPanelView> &Panels) {
  const TPanelGrid Grid = LayoutPanels(Panels);
  TRgbPicture Picture;
  Picture.Width = Grid.Width;
  Picture.Height = Grid.Height;
  // Filled beforehand because the loop below writes only cells that have a bitmap; gaps and empty
  // panels keep this colour.
  Picture.Pixels.assign(static_cast<size_t>(Grid.Width) * static_cast<size_t>(Grid.Height),
                        kBackground);
  // Cells and Panels are matched by index, so the layout must not return more cells than there are
  // panels.
  for (size_t Index = 0; Index < Grid.Cells.size(); ++Index) {
    THostDisplayBitmap *Bitmap = Panels[Index].Bitmap;
    if (Bitmap == nullptr) continue;
    const TPanelCell &Cell = Grid.Cells[Index];
    for (int Y = 0; Y < Cell.Height; ++Y) {
      for (int X = 0; X < Cell.Width; ++X) {
        const size_t Target = static_cast<size_t>(Cell.Top + Y) * static_cast<size_t>(Grid.Width) +
                              static_cast<size_t>(Cell.Left + X);
        Picture.Pixels[Target] = Bitmap->ColorAt(X, Y);
      }
    }
  }
  return Picture;
}

bool WriteBmp(const std::string &Path, const TRgbPicture &Picture) {
  if (Picture.Width <= 0 || Picture.Height <= 0) return false;
  // BMP rows are padded to a multiple of four bytes: width 5 gives 15 data bytes, (15 + 3) & ~3 =
  // 16, so one zero follows.
  const uint32_t RowSize = (static_cast<uint32_t>(Picture.Width) * 3 + 3) & ~3u;
  const uint32_t ImageSize = RowSize * static_cast<uint32_t>(Picture.Height);
  std::vector<uint8_t> Out;
  Out.reserve(54 + ImageSize);
  Out.push_back('B');
  Out.push_back('M');
  PutUint32(Out, 54 + ImageSize);
  PutUint32(Out, 0);
  PutUint32(Out, 54);
  PutUint32(Out, 40);
  PutUint32(Out, static_cast<uint32_t>(Picture.Width));
  // A positive height declares bottom-up rows, which is why the pixel loop starts at the last one.
  PutUint32(Out, static_cast<uint32_t>(Picture.Height));
  PutUint16(Out, 1);
  PutUint16(Out, 24);
  PutUint32(Out, 0);
  PutUint32(Out, ImageSize);
  PutUint32(Out, 2835);  // 72 dpi
  PutUint32(Out, 2835);
  PutUint32(Out, 0);
  PutUint32(Out, 0);
  for (int Y = Picture.Height - 1; Y >= 0; --Y) {
    uint32_t Written = 0;
    for (int X = 0; X < Picture.Width; ++X) {
      const TColorRef Color = Picture.At(X, Y);
      // Blue sits in bits 16 to 23 and goes first, as BMP stores blue, green, red.
      Out.push_back(static_cast<uint8_t>((Color >> 16) & 0xFF));
      Out.push_back(static_cast<uint8_t>((Color >> 8) & 0xFF));
      Out.push_back(static_cast<uint8_t>(Color & 0xFF));
      Written += 3;
    }
    for (; Written < RowSize; ++Written) Out.push_back(0);
  }
  std::FILE *File = std::fopen(Path.c_str(), "wb");
  if (File == nullptr) return false;
  const bool Complete = std::fwrite(Out.data(), 1, Out.size(), File) == Out.size();
  // Closing comes first so that the file is closed even after a short write; it can itself fail
  // when flushing buffered data.
  return std::fclose(File) == 0 && Complete;
}

}  // namespace hostcore
