// What the viewer shows beside the picture, in scripted sessions (natively, and under Wine with
// Tamrivel.dll and real GDI): the pixel under the pointer with its value in the image's unit,
// through zoom, pan, turn and mirror; and the ROIs' label blocks, which the host places so
// that the plug-in draws them apart from each other and wholly on the panel in every layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ScriptSession.h"
#include "core/ImageRenderer.h"
#include "core/LabelLayout.h"
#include "core/RawImageFile.h"
#include "core/TextFile.h"

namespace {

using hostcore::TJsonValue;

class HostReadoutsTest : public hosttest::TScriptSessionTest {
protected:
  HostReadoutsTest() : TScriptSessionTest("host_readouts_test", "tamrivel-host-readouts") {}

  // Runs Script on the host as it is; every line must run, and a failure shows the script.
  void RunText(const std::string &Script) {
    SCOPED_TRACE(Script);
    TScriptSessionTest::RunText("readouts", Script);
  }

  const TJsonValue &LastEntry() {
    const TJsonValue &Actions = Log["actions"];
    return Actions[Actions.Size() - 1];
  }
};

// A 64 x 48 image file whose pixel at column c, row r stores 100 r + c - 1000, so that every
// readout names its pixel by its value.
std::string WriteGradientFile(const std::string &Dir, const std::string &Name,
                              const std::string &Unit, double Scale) {
  hostcore::TRawImage Raw;
  Raw.Width = 64;
  Raw.Height = 48;
  Raw.Name = Name;
  Raw.Unit = Unit;
  Raw.Scale = Scale;
  for (int Row = 0; Row < Raw.Height; ++Row) {
    for (int Column = 0; Column < Raw.Width; ++Column) {
      Raw.Pixels.push_back(static_cast<int16_t>(100 * Row + Column - 1000));
    }
  }
  const std::string Path = (std::filesystem::path(Dir) / (Name + ".hu16")).string();
  EXPECT_TRUE(hostcore::WriteTextFile(Path, hostcore::FormatRawImage(Raw))) << Path;
  return Path;
}

struct TReadoutCase {
  const char *Name;
  const char *Unit;
  double Scale;
  const char *Setup;  // script lines between adding the image and the readout
  int X;
  int Y;
  const char *Expected;
};

// The expected pixels are worked out by hand from the display's middle (31.5, 23.5) of the
// 64 x 48 display: a zoom of 2 halves the distance to it, a pan moves the picture, a quarter
// turn clockwise brings the image's left column to the top, the mirror swaps the sides.
const TReadoutCase kReadoutCases[] = {
    {"plain", "HU", 1, "", 10, 20, "column 10, row 20: 1010 HU"},
    {"plain, first pixel", "HU", 1, "", 0, 0, "column 0, row 0: -1000 HU"},
    {"plain, last pixel", "HU", 1, "", 63, 47, "column 63, row 47: 3763 HU"},
    // 31.5 + (40 - 31.5) / 2 = 35.75; 23.5 + (30 - 23.5) / 2 = 26.75
    {"zoomed", "HU", 1, "op zoom 0 2\n", 40, 30, "column 36, row 27: 1736 HU"},
    // The picture moved 10 right and 6 down: what display (30, 24) showed is now at (40, 30).
    {"zoomed and panned", "HU", 1, "op zoom 0 2\nop pan 0 10 6\n", 40, 30,
     "column 31, row 24: 1431 HU"},
    // Display (30, 25) is 1.5 left of and 1.5 below the middle: clockwise, the image pixel
    // 1.5 right of and 1.5 below its centre.
    {"turned clockwise", "HU", 1, "op turn 0 1\n", 30, 25, "column 33, row 25: 1533 HU"},
    {"turned twice", "HU", 1, "op turn 0 2\n", 10, 20, "column 53, row 27: 1753 HU"},
    {"mirrored", "HU", 1, "op mirror 0\n", 10, 20, "column 53, row 20: 1053 HU"},
    // In a 100 x 100 display the image's top-left pixel is shown at (18, 26).
    {"larger display, first pixel", "HU", 1, "display 0 100 100\n", 18, 26,
     "column 0, row 0: -1000 HU"},
    {"left of the image", "HU", 1, "display 0 100 100\n", 17, 26, "outside the image"},
    {"above the image", "HU", 1, "display 0 100 100\n", 18, 25, "outside the image"},
    {"right of the image, zoomed", "HU", 1, "op zoom 0 2\nop pan 0 -80 0\n", 50, 20,
     "outside the image"},
    {"dose in steps of 0.001", "Gy", 0.001, "", 10, 20, "column 10, row 20: 1.010 Gy"},
    {"negative dose", "Gy", 0.001, "", 3, 5, "column 3, row 5: -0.497 Gy"},
    {"steps of 10", "Bq/ml", 10, "", 10, 20, "column 10, row 20: 10100 Bq/ml"},
    {"steps of 0.5", "stored value", 0.5, "", 3, 5, "column 3, row 5: -248.5 stored value"},
};

TEST_F(HostReadoutsTest, ThePointerNamesTheImagePixelItShowsAndItsValueInTheImagesUnit) {
  int Number = 0;
  for (const TReadoutCase &Case : kReadoutCases) {
    SCOPED_TRACE(Case.Name);
    const std::string Path =
        WriteGradientFile(OutDir, "gradient" + std::to_string(Number++), Case.Unit, Case.Scale);
    // Each case on an image of its own in panel 0.
    if (Harness->ImageCount() > 0) {
      ASSERT_NO_FATAL_FAILURE(RunText("op closeimage 0\n"));
    }
    ASSERT_NO_FATAL_FAILURE(RunText("image file \"" + Path + "\"\n" + Case.Setup + "readout 0 " +
                                    std::to_string(Case.X) + " " + std::to_string(Case.Y) + "\n"));
    const TJsonValue &Entry = LastEntry();
    EXPECT_EQ(Entry["readout"].AsString(), Case.Expected);
    if (Entry["inside"].AsBool()) {
      EXPECT_EQ(Entry["unit"].AsString(), Case.Unit);
    }
  }
}

TEST_F(HostReadoutsTest, AReadoutOfAPanelWithoutImageOrPastItsBitmapFails) {
  RunText("image blank 32 32\n");
  hostcore::TScriptOptions Options;
  hostcore::TScriptRunner Runner(Harness.Session(), Options);
  EXPECT_FALSE(Runner.Run("readout 0 32 5\n"));
  hostcore::TScriptRunner Other(Harness.Session(), Options);
  EXPECT_FALSE(Other.Run("readout 3 5 5\n"));
}

// ---------------------------------------------------------------------------------------------
// Label blocks.

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;  // exclusive
  int Bottom = 0;
  bool Empty() const { return Right <= Left || Bottom <= Top; }
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};

bool Overlap(const TRect &A, const TRect &B) {
  return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

std::string Describe(const TRect &R) {
  return "(" + std::to_string(R.Left) + ", " + std::to_string(R.Top) + ") - (" +
         std::to_string(R.Right) + ", " + std::to_string(R.Bottom) + ")";
}

// Out of every display: a block placed here draws nothing the test could see.
constexpr int kAway = -2000;

// What the plug-in draws for its label blocks, told apart by repainting: the pixels that change
// when block Index alone is given a place on the display, against a repaint with every block
// away. The ROIs' outlines, handles and letters are in both repaints and drop out.
class TLabelProbe {
public:
  explicit TLabelProbe(hostcore::THostImage &Image) : Image_(Image) {
    for (int Index = 0; Index < kLabelPosCount; ++Index) {
      Saved_.push_back({Image.Record().LabelPos[Index].X, Image.Record().LabelPos[Index].Y});
    }
    Base_ = Paint(-1, 0, 0);
  }
  ~TLabelProbe() {
    for (int Index = 0; Index < kLabelPosCount; ++Index) {
      Image_.SetLabelPos(Index, Saved_[static_cast<size_t>(Index)].X,
                         Saved_[static_cast<size_t>(Index)].Y);
    }
    hostcore::RepaintImage(Image_);
  }

  hostcore::TLabelSpot Place(int Index) const { return Saved_[static_cast<size_t>(Index)]; }

  // The bounding box of what block Index draws with its top-left corner at (X, Y).
  TRect Drawn(int Index, int X, int Y) {
    const std::vector<uint32_t> Pixels = Paint(Index, X, Y);
    const int Width = Image_.Bitmap().Width();
    const int Height = Image_.Bitmap().Height();
    TRect Box{Width, Height, 0, 0};
    for (int Row = 0; Row < Height; ++Row) {
      for (int Column = 0; Column < Width; ++Column) {
        const size_t At =
            static_cast<size_t>(Row) * static_cast<size_t>(Width) + static_cast<size_t>(Column);
        if (Pixels[At] == Base_[At]) continue;
        Box.Left = std::min(Box.Left, Column);
        Box.Top = std::min(Box.Top, Row);
        Box.Right = std::max(Box.Right, Column + 1);
        Box.Bottom = std::max(Box.Bottom, Row + 1);
      }
    }
    return Box;
  }

private:
  std::vector<uint32_t> Paint(int Shown, int X, int Y) {
    for (int Index = 0; Index < kLabelPosCount; ++Index) {
      if (Index == Shown) {
        Image_.SetLabelPos(Index, X, Y);
      } else {
        Image_.SetLabelPos(Index, kAway, kAway);
      }
    }
    hostcore::RepaintImage(Image_);
    hostcore::THostDisplayBitmap &Bitmap = Image_.Bitmap();
    const uint32_t *Bits = Bitmap.Bits();
    return std::vector<uint32_t>(
        Bits, Bits + static_cast<size_t>(Bitmap.Width()) * static_cast<size_t>(Bitmap.Height()));
  }

  hostcore::THostImage &Image_;
  std::vector<hostcore::TLabelSpot> Saved_;
  std::vector<uint32_t> Base_;
};

// Four ellipses around the middle of a 512 x 512 image of -500 HU (a dark grey under the
// default window, so that the white label text and its black opaque background both show).
constexpr char kFourRois[] =
    "image blank 512 512 -500\n"
    "open\n"
    "start\n"
    "drag 0 left - 200 200 215 200 2\n"
    "button ellipse\n"
    "drag 0 left - 312 200 327 200 2\n"
    "button ellipse\n"
    "drag 0 left - 200 312 215 312 2\n"
    "button ellipse\n"
    "drag 0 left - 312 312 327 312 2\n";

// Whether a Width x Height display holds four blocks apart in one of the arrangements a
// reader expects: a column of four, two columns of two, a row of four.
bool HoldsFourBlocks(int Width, int Height, hostcore::TLabelBlockSize Block) {
  const auto Fits = [](int Count, int Size, int Extent) {
    return hostcore::kLabelMargin + Count * (Size + hostcore::kLabelMargin) <= Extent;
  };
  return (Fits(1, Block.Width, Width) && Fits(4, Block.Height, Height)) ||
         (Fits(2, Block.Width, Width) && Fits(2, Block.Height, Height)) ||
         (Fits(4, Block.Width, Width) && Fits(1, Block.Height, Height));
}

struct TLayoutCase {
  const char *Name;
  const char *Script;
  bool MustHold;  // the display is large enough for four blocks in every build's font
};

const TLayoutCase kLayoutCases[] = {
    {"one panel", "op layout 1\n", true},
    {"2 x 2", "op layout 4\n", true},
    {"3 x 3", "op layout 9\n", true},
    // The interactive viewer's 3 x 3 cells: maximised on a screen of 1024 x 768, in its window
    // of the first size, and in a tall narrow window.
    {"3 x 3, maximised", "op layout 9\ndisplay 0 336 220\n", true},
    {"3 x 3, first window", "op layout 9\ndisplay 0 174 140\n", false},
    {"3 x 3, tall cells", "op layout 9\ndisplay 0 110 400\n", true},
    {"one row", "op layout 9\ndisplay 0 460 110\n", true},
    // The smallest cell the viewer makes.
    {"smallest cell", "op layout 9\ndisplay 0 96 96\n", false},
};

TEST_F(HostReadoutsTest, LabelBlocksNeverOverlapAndLieOnThePanelInEveryLayout) {
  ASSERT_NO_FATAL_FAILURE(RunText(kFourRois));
  ASSERT_EQ(Harness->Image(0).Record().CombiCount, 4);
  for (const TLayoutCase &Case : kLayoutCases) {
    SCOPED_TRACE(Case.Name);
    ASSERT_NO_FATAL_FAILURE(RunText(Case.Script));
    hostcore::THostImage &Image = Harness->Image(0);
    const int Width = Image.DisplayWidth();
    const int Height = Image.DisplayHeight();
    const hostcore::TLabelBlockSize Size = hostcore::MeasureLabelBlock(Image.Bitmap());
    const bool Holds = HoldsFourBlocks(Width, Height, Size);
    SCOPED_TRACE("blocks of " + std::to_string(Size.Width) + " x " + std::to_string(Size.Height));
    if (Case.MustHold) {
      ASSERT_TRUE(Holds) << Width << " x " << Height << " for blocks of " << Size.Width << " x "
                         << Size.Height;
    }
    TLabelProbe Probe(Image);
    std::vector<TRect> Blocks;
    for (int Index = 0; Index < kLabelPosCount; ++Index) {
      const hostcore::TLabelSpot Spot = Probe.Place(Index);
      const TRect Block = Probe.Drawn(Index, Spot.X, Spot.Y);
      // On a display too small for four blocks the later ones may lie wholly past its edge.
      if (Block.Empty() && !Holds && Index > 0) continue;
      ASSERT_FALSE(Block.Empty()) << "block " << Index << " draws nothing at " << Spot.X << ", "
                                  << Spot.Y << " on " << Width << " x " << Height;
      Blocks.push_back(Block);
      if (!Holds) continue;
      // Nothing cut by the display's edge: the block drawn where it wholly fits has the same
      // size, at the same place relative to its corner.
      const TRect Free = Probe.Drawn(Index, hostcore::kLabelMargin, hostcore::kLabelMargin);
      EXPECT_EQ(Block.Width(), Free.Width()) << "block " << Index << " " << Describe(Block);
      EXPECT_EQ(Block.Height(), Free.Height()) << "block " << Index << " " << Describe(Block);
      EXPECT_EQ(Block.Left - Spot.X, Free.Left - hostcore::kLabelMargin) << "block " << Index;
      EXPECT_EQ(Block.Top - Spot.Y, Free.Top - hostcore::kLabelMargin) << "block " << Index;
    }
    for (size_t A = 0; A < Blocks.size(); ++A) {
      for (size_t B = A + 1; B < Blocks.size(); ++B) {
        EXPECT_FALSE(Overlap(Blocks[A], Blocks[B]))
            << "blocks " << A << " " << Describe(Blocks[A]) << " and " << B << " "
            << Describe(Blocks[B]) << " on " << Width << " x " << Height;
      }
    }
  }
}

// Any display size and any block size: the four places never let two blocks meet, and where
// the display holds four blocks, all lie on it within the margin.
TEST(LabelLayoutTest, PlacesKeepBlocksApartAndOnTheDisplayWhereTheyFit) {
  const hostcore::TLabelBlockSize Sizes[] = {{72, 72}, {91, 84}, {130, 60}};
  const int M = hostcore::kLabelMargin;
  for (int Width = 40; Width <= 700; Width += 23) {
    for (int Height = 40; Height <= 700; Height += 29) {
      for (const hostcore::TLabelBlockSize Block : Sizes) {
        const std::vector<hostcore::TLabelSpot> Spots =
            hostcore::LayoutLabelBlocks(Width, Height, Block);
        ASSERT_EQ(Spots.size(), 4u);
        const bool Holds = HoldsFourBlocks(Width, Height, Block);
        std::vector<TRect> Rects;
        for (const hostcore::TLabelSpot &Spot : Spots) {
          Rects.push_back({Spot.X, Spot.Y, Spot.X + Block.Width, Spot.Y + Block.Height});
          EXPECT_GE(Spot.X, M);
          EXPECT_GE(Spot.Y, M);
          if (!Holds) continue;
          EXPECT_LE(Spot.X + Block.Width, Width - M) << Width << " x " << Height;
          EXPECT_LE(Spot.Y + Block.Height, Height - M) << Width << " x " << Height;
        }
        for (size_t A = 0; A < Rects.size(); ++A) {
          for (size_t B = A + 1; B < Rects.size(); ++B) {
            EXPECT_FALSE(Overlap(Rects[A], Rects[B]))
                << Describe(Rects[A]) << " " << Describe(Rects[B]) << " on " << Width << " x "
                << Height;
          }
        }
      }
    }
  }
}

}  // namespace
