// The host's own data: its image files, its cursor pictures, the turn of a view as the image
// record stores it, and the label's position the statistics report gives for a ROI.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "MemoryBitmap.h"
#include "core/HostCursor.h"
#include "core/HostImage.h"
#include "core/HostViewTransform.h"
#include "core/RawImageFile.h"
#include "core/RoiReport.h"
#include "core/ViewTurn.h"
#include "tamrivel/HostMessages.h"

namespace {

hostcore::TRawImage SmallImage() {
  hostcore::TRawImage Image;
  Image.Width = 3;
  Image.Height = 2;
  Image.RowSpacing = 0.8;
  Image.ColumnSpacing = 0.45;
  Image.WindowLevel = -600;
  Image.WindowWidth = 1500;
  Image.Name = "lung slice.dcm";
  Image.Pixels = {-1024, -1, 0, 1, 32767, -32768};
  return Image;
}

hostcore::TRawImage FrameOfSeries() {
  hostcore::TRawImage Image = SmallImage();
  Image.Identity.StudyUid = "1.2.3";
  Image.Identity.SeriesUid = "1.2.3.4";
  Image.Identity.SopUid = "1.2.3.4.5";
  Image.Identity.SeriesDescription = "Abdomen 5 mm";
  Image.Identity.Modality = "MR";
  Image.Identity.SeriesNumber = 3;
  Image.Identity.HasSeriesNumber = true;
  Image.Identity.InstanceNumber = -2;
  Image.Identity.HasInstanceNumber = true;
  Image.Identity.Frame = 2;
  Image.Identity.FrameCount = 15;
  Image.Identity.Location = -75.699997;
  Image.Identity.HasLocation = true;
  return Image;
}

TEST(RawImageFile, WhatIsWrittenReadsBackUnchanged) {
  const hostcore::TRawImage Written = SmallImage();
  const std::string Bytes = hostcore::FormatRawImage(Written);
  // The values are little-endian after the data line: -1024 is 00 fc.
  const size_t Data = Bytes.find("data\n") + 5;
  EXPECT_EQ(static_cast<uint8_t>(Bytes[Data]), 0x00);
  EXPECT_EQ(static_cast<uint8_t>(Bytes[Data + 1]), 0xFC);
  hostcore::TRawImage Read;
  std::string Error;
  ASSERT_TRUE(hostcore::ParseRawImage(Bytes, Read, Error)) << Error;
  EXPECT_EQ(Read.Width, 3);
  EXPECT_EQ(Read.Height, 2);
  EXPECT_DOUBLE_EQ(Read.RowSpacing, 0.8);
  EXPECT_DOUBLE_EQ(Read.ColumnSpacing, 0.45);
  EXPECT_EQ(Read.WindowLevel, -600);
  EXPECT_EQ(Read.WindowWidth, 1500);
  EXPECT_EQ(Read.Name, "lung slice.dcm");
  EXPECT_EQ(Read.Pixels, Written.Pixels);
  // One edge length for the host's square pixels, of the same area: sqrt(0.8 * 0.45) = 0.6.
  EXPECT_NEAR(Read.PixelSpacing(), 0.6, 1e-12);
  // A file without the identifying lines has none.
  EXPECT_TRUE(Read.Identity.SeriesUid.empty());
  EXPECT_FALSE(Read.Identity.HasLocation);
  EXPECT_EQ(Read.Identity.FrameCount, 0);
}

TEST(RawImageFile, TheIdentifyingLinesReadBackUnchanged) {
  const hostcore::TRawImage Written = FrameOfSeries();
  hostcore::TRawImage Read;
  std::string Error;
  ASSERT_TRUE(hostcore::ParseRawImage(hostcore::FormatRawImage(Written), Read, Error)) << Error;
  const hostcore::TImageIdentity &Id = Read.Identity;
  EXPECT_EQ(Id.StudyUid, "1.2.3");
  EXPECT_EQ(Id.SeriesUid, "1.2.3.4");
  EXPECT_EQ(Id.SopUid, "1.2.3.4.5");
  EXPECT_EQ(Id.SeriesDescription, "Abdomen 5 mm");
  EXPECT_EQ(Id.Modality, "MR");
  EXPECT_TRUE(Id.HasSeriesNumber);
  EXPECT_EQ(Id.SeriesNumber, 3);
  EXPECT_TRUE(Id.HasInstanceNumber);
  EXPECT_EQ(Id.InstanceNumber, -2);
  EXPECT_EQ(Id.Frame, 2);
  EXPECT_EQ(Id.FrameCount, 15);
  EXPECT_TRUE(Id.HasLocation);
  EXPECT_DOUBLE_EQ(Id.Location, -75.699997);
  EXPECT_EQ(Read.Pixels, Written.Pixels);
}

TEST(RawImageFile, BrokenFilesAreRefusedWithAReason) {
  const std::string Good = hostcore::FormatRawImage(SmallImage());
  struct TCase {
    std::string Bytes;
    const char *Reason;
  };
  const TCase Cases[] = {
      {"P5\n3 2\n255\n", "not a TAMRIVEL-HU16 file"},
      {"TAMRIVEL-HU16 1\nwidth 3\nheight 2\n", "no data line"},
      {"TAMRIVEL-HU16 1\nheight 2\ndata\n", "lacks width"},
      {"TAMRIVEL-HU16 1\nwidth 0\nheight 2\ndata\n", "bad width"},
      {"TAMRIVEL-HU16 1\nwidth 3\nheight 5000\ndata\n", "bad height"},
      {"TAMRIVEL-HU16 1\nwidth 3\nheight 2\nspacing 0.5 -1\ndata\n", "bad spacing"},
      {"TAMRIVEL-HU16 1\nwidth 3\nheight 2\nwindow 40 0\ndata\n", "bad window"},
      {"TAMRIVEL-HU16 1\nwidth 3\nheight 2\nframe 16 15\ndata\n", "bad frame"},
      {"TAMRIVEL-HU16 1\nwidth 3\nheight 2\nframe 2\ndata\n", "bad frame"},
      {"TAMRIVEL-HU16 1\nwidth 3\nheight 2\ninstance 1.5\ndata\n", "bad instance"},
      {"TAMRIVEL-HU16 1\nwidth 3\nheight 2\nlocation nan\ndata\n", "bad location"},
      {Good.substr(0, Good.size() - 1), "holds 11 bytes, not 12"},
      {Good + "x", "holds 13 bytes, not 12"},
  };
  for (const TCase &Case : Cases) {
    hostcore::TRawImage Read;
    std::string Error;
    EXPECT_FALSE(hostcore::ParseRawImage(Case.Bytes, Read, Error)) << Case.Reason;
    EXPECT_NE(Error.find(Case.Reason), std::string::npos) << Error;
  }
  hostcore::TRawImage Read;
  std::string Error;
  EXPECT_FALSE(hostcore::ReadRawImage("/nonexistent/slice.hu16", Read, Error));
  EXPECT_NE(Error.find("cannot read"), std::string::npos);
}

TEST(HostCursors, CursorNumbersMapToTheirShapes) {
  struct TCase {
    int32_t Number;
    hostcore::TCursorShape Shape;
  };
  using hostcore::TCursorShape;
  const TCase Cases[] = {
      {38, TCursorShape::CrossEllipse}, {37, TCursorShape::CrossEllipse},
      {25, TCursorShape::CrossPolygon}, {12, TCursorShape::Cross},
      {0, TCursorShape::Arrow},         {-1, TCursorShape::Hidden},
      {-2, TCursorShape::Arrow},        {-22, TCursorShape::SizeAll},
      {-8, TCursorShape::SizeNWSE},     {-6, TCursorShape::SizeNESW},
      {-7, TCursorShape::SizeNS},       {-9, TCursorShape::SizeWE},
      {-21, TCursorShape::Hand},        {-5, TCursorShape::Arrow},
  };
  for (const TCase &Case : Cases) {
    EXPECT_EQ(hostcore::CursorShapeOf(Case.Number), Case.Shape) << Case.Number;
  }
}

// Black pixels of a cursor picture inside a box.
int BlackIn(const hostcore::TCursorImage &Image, int X0, int Y0, int X1, int Y1) {
  int Count = 0;
  for (int Y = Y0; Y <= Y1; ++Y) {
    for (int X = X0; X <= X1; ++X) Count += Image.At(X, Y) == hostcore::TCursorPixel::Black;
  }
  return Count;
}

TEST(HostCursors, ToolCursorsAreACrossWithTheToolsShapeBesideIt) {
  using hostcore::TCursorShape;
  const hostcore::TCursorImage Cross = hostcore::MakeCursorImage(TCursorShape::Cross);
  const hostcore::TCursorImage Ellipse = hostcore::MakeCursorImage(TCursorShape::CrossEllipse);
  const hostcore::TCursorImage Polygon = hostcore::MakeCursorImage(TCursorShape::CrossPolygon);
  const int Hot = hostcore::kCursorHotSpot;
  for (const hostcore::TCursorImage *Image : {&Cross, &Ellipse, &Polygon}) {
    // The hot spot is the centre of the cross; it is rimmed in white to show on any image.
    EXPECT_EQ(Image->At(Hot, Hot), hostcore::TCursorPixel::Black);
    EXPECT_EQ(Image->At(Hot + 5, Hot), hostcore::TCursorPixel::Black);
    EXPECT_EQ(Image->At(Hot, Hot - 5), hostcore::TCursorPixel::Black);
    EXPECT_EQ(Image->At(Hot + 5, Hot + 1), hostcore::TCursorPixel::White);
    EXPECT_EQ(Image->At(Hot + 5, Hot - 5), hostcore::TCursorPixel::Clear);
  }
  // The badges lie below and to the right of the hot spot and differ from each other.
  EXPECT_EQ(BlackIn(Cross, 18, 18, 31, 31), 0);
  EXPECT_GT(BlackIn(Ellipse, 18, 18, 31, 31), 20);
  EXPECT_GT(BlackIn(Polygon, 18, 18, 31, 31), 20);
  EXPECT_NE(Ellipse.Pixels, Polygon.Pixels);
}

// Where the display transform puts an image point to the right of the image's middle.
hostcore::TViewPoint RightOfMiddle(const TImageRecord &Record) {
  return hostcore::THostViewTransform(Record).ImageToDisplay({60, 50});
}

TEST(ViewTurn, TurnsWrittenToTheRecordAreTheTurnsTheDisplayShows) {
  // A 101 x 101 image in a 101 x 101 display: its middle is the display's middle (50, 50),
  // and image point (60, 50) lies 10 pixels to the right of it unturned.
  TImageRecord Record = {};
  Record.OrgGeom.Scale = Record.CurGeom.Scale = 512;
  Record.OrgGeom.Width = Record.OrgGeom.Height = 101;
  Record.CurGeom.Width = Record.CurGeom.Height = 101;
  struct TCase {
    double Angle;
    bool Mirror;
    int16_t Orient;
    double RotAngle;
    double X;  // where (60, 50) is shown
    double Y;
  };
  const double S = 10 * std::sqrt(0.5);
  const TCase Cases[] = {
      {0, false, 0, 0, 60, 50},        {90, false, 1, 0, 50, 60},
      {180, false, 2, 0, 40, 50},      {-90, false, 3, 0, 50, 40},
      {0, true, 4, 0, 40, 50},         {90, true, 5, 0, 50, 40},
      {45, false, 0, 315, 50 + S, 50 + S},
      {-45, false, 0, 45, 50 + S, 50 - S},
      {45, true, 4, 45, 50 - S, 50 - S},
      {-135, true, 4, 225, 50 + S, 50 + S},
  };
  for (const TCase &Case : Cases) {
    hostcore::WriteViewTurn(Record.CurGeom, {Case.Angle, Case.Mirror});
    EXPECT_EQ(Record.CurGeom.Orient, Case.Orient) << Case.Angle << " " << Case.Mirror;
    EXPECT_NEAR(Record.CurGeom.RotAngle, Case.RotAngle, 1e-9) << Case.Angle;
    const hostcore::TViewPoint Shown = RightOfMiddle(Record);
    EXPECT_NEAR(Shown.X, Case.X, 1e-9) << Case.Angle << " " << Case.Mirror;
    EXPECT_NEAR(Shown.Y, Case.Y, 1e-9) << Case.Angle << " " << Case.Mirror;
    const hostcore::TViewTurn Back = hostcore::ReadViewTurn(Record.CurGeom);
    EXPECT_NEAR(Back.Angle, Case.Angle, 1e-9);
    EXPECT_EQ(Back.Mirror, Case.Mirror);
  }
}

TEST(ViewTurn, MirroringAndTurningActOnWhatTheScreenShows) {
  TImageRecord Record = {};
  Record.OrgGeom.Scale = Record.CurGeom.Scale = 512;
  Record.OrgGeom.Width = Record.OrgGeom.Height = 101;
  Record.CurGeom.Width = Record.CurGeom.Height = 101;
  std::mt19937 Random(7);
  std::uniform_real_distribution<double> Angle(-180, 180);
  for (int Round = 0; Round < 200; ++Round) {
    const hostcore::TViewTurn Start = {std::nearbyint(Angle(Random)), Round % 2 == 1};
    hostcore::WriteViewTurn(Record.CurGeom, Start);
    const hostcore::TViewPoint Before = RightOfMiddle(Record);
    // Mirroring the screen puts the point at its mirror image about the display's middle.
    hostcore::WriteViewTurn(Record.CurGeom, hostcore::Mirrored(hostcore::ReadViewTurn(Record.CurGeom)));
    const hostcore::TViewPoint Mirrored = RightOfMiddle(Record);
    EXPECT_NEAR(Mirrored.X, 100 - Before.X, 1e-6) << Start.Angle << " " << Start.Mirror;
    EXPECT_NEAR(Mirrored.Y, Before.Y, 1e-6);
    // A quarter turn clockwise: (dx, dy) from the middle becomes (-dy, dx).
    hostcore::WriteViewTurn(Record.CurGeom, hostcore::TurnedBy(hostcore::ReadViewTurn(Record.CurGeom), 90));
    const hostcore::TViewPoint Turned = RightOfMiddle(Record);
    EXPECT_NEAR(Turned.X - 50, -(Mirrored.Y - 50), 1e-6) << Start.Angle;
    EXPECT_NEAR(Turned.Y - 50, Mirrored.X - 50, 1e-6) << Start.Angle;
  }
}

TEST(RoiReport, PositionIsTheLabelsFromTheImageCentreWithYUp) {
  // A 10 x 8 image: its centre pixel is (5, 4).
  const std::vector<TRoiCoord> Square = {{2, 1}, {8, 1}, {8, 7}, {2, 7}, {2, 1}};
  const std::vector<TRoiCoord> Open = {{2, 1}, {8, 1}, {8, 7}};
  struct TCase {
    const char *Line;
    const std::vector<TRoiCoord> *Outline;
    bool Ellipse;
    int32_t X;
    int32_t Y;
  };
  const TCase Cases[] = {
      // The label's own numbers win when the plug-in has written them.
      {"A:+044,-120", &Square, true, 44, -120},
      {"B:-003,+000", &Open, false, -3, 0},
      // Otherwise an ellipse's centre: the mean of its points without the closing repeat.
      {"", &Square, true, 0, 0},
      // And a freehand ROI's last vertex: (8, 7) is 3 right of and 3 below the centre.
      {"", &Open, false, 3, -3},
      {"garbage", &Open, false, 3, -3},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Line);
    int32_t X = 99;
    int32_t Y = 99;
    hostcore::LabelPosition(Case.Line, *Case.Outline, Case.Ellipse, 10, 8, X, Y);
    EXPECT_EQ(X, Case.X);
    EXPECT_EQ(Y, Case.Y);
  }
}

TEST(RawImageFile, UnitAndScaleReadBackAndDefaultToHounsfieldUnits) {
  hostcore::TRawImage Dose = SmallImage();
  Dose.Unit = "relative dose";
  Dose.Scale = 0.0001;
  hostcore::TRawImage Read;
  std::string Error;
  ASSERT_TRUE(hostcore::ParseRawImage(hostcore::FormatRawImage(Dose), Read, Error)) << Error;
  EXPECT_EQ(Read.Unit, "relative dose");
  EXPECT_DOUBLE_EQ(Read.Scale, 0.0001);
  // A file of an older converter names neither: CT values, one step each.
  std::string Old = hostcore::FormatRawImage(SmallImage());
  const size_t Unit = Old.find("unit ");
  Old.erase(Unit, Old.find('\n', Unit) - Unit + 1);
  const size_t Scale = Old.find("scale ");
  Old.erase(Scale, Old.find('\n', Scale) - Scale + 1);
  ASSERT_TRUE(hostcore::ParseRawImage(Old, Read, Error)) << Error;
  EXPECT_EQ(Read.Unit, "HU");
  EXPECT_DOUBLE_EQ(Read.Scale, 1);
  std::string Bad = hostcore::FormatRawImage(Dose);
  Bad.replace(Bad.find("scale 0.0001"), 12, "scale -2");
  EXPECT_FALSE(hostcore::ParseRawImage(Bad, Read, Error));
  EXPECT_NE(Error.find("scale"), std::string::npos);
}

}  // namespace
