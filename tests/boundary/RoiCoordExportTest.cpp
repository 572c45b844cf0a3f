// The ROI outlines of an object list as the host reads them through the three coordinate
// exports: headers and points in image pixels, and the same points on a display that agree
// with where the ROIs are drawn. ROIs this program makes are handed to the exports linked into
// this program; on Windows, Tamrivel.dll is given ROIs it made itself, and ROIs of this program
// are foreign objects to it, which it must not take for its own.
#ifdef _WIN32
#include <windows.h>
#endif

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/RoiFixture.h"
#include "support/TestHost.h"
#include "tamrivel/Exports.h"
#include "tamrivel/Tamrivel.h"

#ifdef _WIN32
#include "support/GdiBitmap.h"
#endif

// Found by the assertions through the element type's own namespace.
static bool operator==(TRoiCoord A, TRoiCoord B) { return A.X == B.X && A.Y == B.Y; }
static std::ostream &operator<<(std::ostream &Out, TRoiCoord C) {
  return Out << "{" << C.X << ", " << C.Y << "}";
}

namespace {

using objtest::TDisplayCase;

struct TCoordExports {
  TGetRoiDataArrayNumCall ArrayNum = nullptr;
  TGetRoiDataOrgCoordCall OrgCoord = nullptr;
  TGetRoiDataCurCoordCall CurCoord = nullptr;
};

// The exports linked into this program, for the ROIs this program makes.
TCoordExports LinkedExports() {
  // The prototypes of Tamrivel.h, in the C++ view the test calls them through.
  TCoordExports E;
  E.ArrayNum = reinterpret_cast<TGetRoiDataArrayNumCall>(&GetRoiDataArrayNum);
  E.OrgCoord = reinterpret_cast<TGetRoiDataOrgCoordCall>(&GetRoiDataOrgCoord);
  E.CurCoord = reinterpret_cast<TGetRoiDataCurCoordCall>(&GetRoiDataCurCoord);
  return E;
}

// The exports as a host finds them, from the test host kit's plug-in: in Tamrivel.dll on
// Windows, linked in natively. They stay valid while the kit's host does.
TCoordExports HostExports(const testhost::THost &Host) {
  TCoordExports E;
  E.ArrayNum = Host.Plugin.GetRoiDataArrayNum;
  E.OrgCoord = Host.Plugin.GetRoiDataOrgCoord;
  E.CurCoord = Host.Plugin.GetRoiDataCurCoord;
  return E;
}

// An element the exports never write, to catch a write past the sized array.
constexpr TRoiCoord kUntouched = {0x5A5A5A5A, 0x5A5A5A5A};

TRoiCoord AsCoord(TPoint P) { return TRoiCoord{P.X, P.Y}; }

class RoiCoordExport : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(Exports.ArrayNum, nullptr);
    ASSERT_NE(Exports.OrgCoord, nullptr);
    ASSERT_NE(Exports.CurCoord, nullptr);
  }

  // The array sized by the first export plus one guard element, filled by the second.
  std::vector<TRoiCoord> Org(THostList &List, int32_t &Count) {
    std::vector<TRoiCoord> Items(static_cast<size_t>(Exports.ArrayNum(&List)) + 1, kUntouched);
    Count = -1;
    Exports.OrgCoord(&List, &Count, Items.data(), 0);
    EXPECT_EQ(Items.back(), kUntouched) << "written past the sized array";
    Items.pop_back();
    return Items;
  }
  std::vector<TRoiCoord> Cur(TImageRecord &Record, int32_t &Count) {
    THostList &List = *Record.ObjList;
    std::vector<TRoiCoord> Items(static_cast<size_t>(Exports.ArrayNum(&List)) + 1, kUntouched);
    Count = -1;
    Exports.CurCoord(&List, Record.OrgGeom.Width, Record.OrgGeom.Height, &Record.OrgGeom,
                     Record.CurGeom.Width, Record.CurGeom.Height, &Record.CurGeom, &Count,
                     Items.data(), 0);
    EXPECT_EQ(Items.back(), kUntouched) << "written past the sized array";
    Items.pop_back();
    return Items;
  }

  TCoordExports Exports = LinkedExports();
  objtest::TTestImage Image{256, 256};
};

TEST_F(RoiCoordExport, EllipseForeignObjectAndClosedPentagonMake129Elements) {
  TOvRoiInfo *Ellipse = objtest::AddEllipse(Image, 40, 30, 100, 120, 15);
  ASSERT_EQ(Ellipse->OutlineCount, 121);
  Image.Objects.Add(new objtest::TForeignObject("TDist2Info", kAnaKindDist));
  TMnRoiInfo *Pentagon =
      objtest::AddFreehand(Image, {{50, 20}, {100, 40}, {90, 100}, {30, 90}, {20, 50}});
  ASSERT_EQ(Pentagon->PointCount, 6);

  EXPECT_EQ(Exports.ArrayNum(&Image.Objects), 129);
  int32_t Count = 0;
  const std::vector<TRoiCoord> Items = Org(Image.Objects, Count);
  ASSERT_EQ(Items.size(), 129u);
  EXPECT_EQ(Count, 2);
  EXPECT_EQ(Items[0], (TRoiCoord{121, 0}));
  for (int32_t I = 0; I < 121; ++I) {
    EXPECT_EQ(Items[1 + I], AsCoord(Ellipse->Outline[I])) << "outline point " << I;
  }
  EXPECT_EQ(Items[122], (TRoiCoord{6, 1}));
  for (int32_t I = 0; I < 6; ++I) {
    EXPECT_EQ(Items[123 + I], AsCoord(Pentagon->Points[I])) << "vertex " << I;
  }
  EXPECT_EQ(Items[128], Items[123]) << "the closing vertex";
}

TEST_F(RoiCoordExport, FreehandBeingDrawnGivesItsVerticesWithoutAClosingOne) {
  objtest::AddFreehand(Image, {{10, 10}, {40, 12}, {35, 50}}, objtest::TOutline::Open,
                       kDrawClicking);
  int32_t Count = 0;
  const std::vector<TRoiCoord> Items = Org(Image.Objects, Count);
  EXPECT_EQ(Count, 1);
  EXPECT_EQ(Items, (std::vector<TRoiCoord>{{3, 1}, {10, 10}, {40, 12}, {35, 50}}));
}

TEST_F(RoiCoordExport, ListsWithoutROIsGiveNothing) {
  EXPECT_EQ(Exports.ArrayNum(&Image.Objects), 0);
  Image.Objects.Add(new objtest::TForeignObject("TCrossScale", kAnaKindScale));
  Image.Objects.Add(new objtest::TForeignObject("TOvRoiInfo", kAnaKindDist));
  EXPECT_EQ(Exports.ArrayNum(&Image.Objects), 0);
  int32_t Count = -1;
  TRoiCoord Guard = kUntouched;
  Exports.OrgCoord(&Image.Objects, &Count, &Guard, 0);
  EXPECT_EQ(Count, 0);
  EXPECT_EQ(Guard, kUntouched);
}

// A host that passes no list or no buffer gets nothing written and its process survives.
TEST_F(RoiCoordExport, MissingListOrBufferIsIgnored) {
  const testhost::THost Host;
  Exports = HostExports(Host);
  ASSERT_NE(Exports.ArrayNum, nullptr);
  EXPECT_EQ(Exports.ArrayNum(nullptr), 0);
  int32_t Count = -1;
  TRoiCoord Guard = kUntouched;
  Exports.OrgCoord(nullptr, &Count, &Guard, 0);
  Exports.OrgCoord(&Image.Objects, nullptr, &Guard, 0);
  Exports.CurCoord(&Image.Objects, 512, 512, nullptr, 512, 512, nullptr, &Count, &Guard, 0);
  EXPECT_EQ(Count, -1);
  EXPECT_EQ(Guard, kUntouched);
}

#ifdef _WIN32
constexpr COLORREF kPen = RGB(255, 0, 0);
using TDisplayBitmap = objtest::TGdiBitmap;
bool IsPen(TDisplayBitmap &Bitmap, TRoiCoord P) { return Bitmap.At(P.X, P.Y) == kPen; }
#else
constexpr headless::TColor kPen = 0x0000FF;
using TDisplayBitmap = objtest::TSoftBitmap;
bool IsPen(TDisplayBitmap &Bitmap, TRoiCoord P) {
  return Bitmap.DC().Contains(P.X, P.Y) && Bitmap.DC().PixelAt(P.X, P.Y) == kPen;
}
#endif

class RoiCoordOnDisplay : public RoiCoordExport, public testing::WithParamInterface<TDisplayCase> {
};

TEST_P(RoiCoordOnDisplay, DisplayPointsAreWhereTheROIsAreDrawn) {
  constexpr int kDisp = 400;
#ifdef _WIN32
  TDisplayBitmap Bitmap(kDisp, kDisp, {});
#else
  TDisplayBitmap Bitmap(kDisp, kDisp, {});
  Bitmap.DC().PenColor = kPen;
#endif
  Image->DispBitmap = &Bitmap;
  objtest::ShowOn(*Image, GetParam(), kDisp, kDisp);
  // Still being drawn, neither has a letter that could cover outline pixels.
  TOvRoiInfo *Ellipse = objtest::AddEllipse(Image, 60, 35, 120, 110, -25);
  Ellipse->DrawState = kDrawDragging;
  TMnRoiInfo *Freehand = objtest::AddFreehand(Image, {{10, 200}, {90, 180}, {200, 240}},
                                              objtest::TOutline::Open, kDrawDragging);
  Ellipse->Draw();
  Freehand->Draw();
#ifdef _WIN32
  Bitmap.Sync();
#endif
  int32_t Count = 0;
  const std::vector<TRoiCoord> Items = Cur(*Image, Count);
  ASSERT_EQ(Count, 2);
  ASSERT_EQ(Items.size(), static_cast<size_t>(2 + Ellipse->OutlineCount + 3));
  EXPECT_EQ(Items[0], (TRoiCoord{Ellipse->OutlineCount, 0}));
  const size_t Second = 1 + static_cast<size_t>(Ellipse->OutlineCount);
  EXPECT_EQ(Items[Second], (TRoiCoord{3, 1}));
  for (size_t I = 0; I < Items.size(); ++I) {
    if (I == 0 || I == Second) continue;
    const TPoint Image0 = I < Second ? Ellipse->Outline[I - 1] : Freehand->Points[I - Second - 1];
    EXPECT_EQ(Items[I], AsCoord(objtest::Shown(*Image, Image0))) << "element " << I;
    EXPECT_TRUE(IsPen(Bitmap, Items[I])) << "element " << I << " " << Items[I];
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, RoiCoordOnDisplay,
                         testing::Values(TDisplayCase{"plain", 512, 0, 0},
                                         TDisplayCase{"zoomed", 768, 0, 0},
                                         TDisplayCase{"quarter", 512, 1, 0},
                                         TDisplayCase{"mirrored", 512, 4, 0},
                                         TDisplayCase{"free40", 512, 0, 40},
                                         TDisplayCase{"mirroredQuarter", 512, 7, 0}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST(RoiCoordExportOfTheLibrarysOwnROIs, WorksAfterTheAnalysisRunHasEnded) {
  // The ellipse tool is selected when the run opens: press, drag and release draw a circle.
  testhost::THost Host(1);
  ASSERT_TRUE(Host.Open());
  ASSERT_TRUE(Host.Start());
  ASSERT_TRUE(Host.MouseDown(0, kButtonLeft, 0, 200, 200));
  ASSERT_TRUE(Host.MouseMove(0, 0, 230, 240));
  ASSERT_TRUE(Host.MouseUp(0, kButtonLeft, 0, 230, 240));
  ASSERT_TRUE(Host.Close(true));
  Host.Pump();
  ASSERT_EQ(Host.Objects(0).Count, 1);
  const auto *Roi = static_cast<const TOvRoiInfo *>(static_cast<TObject *>(Host.Objects(0).Item(0)));
  ASSERT_EQ(Roi->RadiusX, 50);

  const TCoordExports Exports = HostExports(Host);
  ASSERT_NE(Exports.ArrayNum, nullptr);
  ASSERT_EQ(Exports.ArrayNum(&Host.Objects(0)), 122);
  std::vector<TRoiCoord> Items(122);
  int32_t Count = 0;
  Exports.OrgCoord(&Host.Objects(0), &Count, Items.data(), 0);
  EXPECT_EQ(Count, 1);
  EXPECT_EQ(Items[0], (TRoiCoord{121, 0}));
  EXPECT_EQ(Items[1], (TRoiCoord{250, 200}));
  EXPECT_EQ(Items[31], (TRoiCoord{200, 150})) << "a quarter of the way round: up";
  EXPECT_EQ(Items[121], Items[1]);
}

#ifdef _WIN32
// An ellipse this program made is a TOvRoiInfo by name and layout, but its class table is this
// program's: the DLL takes it for a foreign object, reads nothing of it and exports nothing.
TEST(RoiCoordExportOfTheLibrarysOwnROIs, ROIsOfAnotherModuleAreNotTheLibrarys) {
  objtest::TTestImage Image{256, 256};
  objtest::AddEllipse(Image, 40, 30, 100, 120, 15);
  ASSERT_EQ(LinkedExports().ArrayNum(&Image.Objects), 122);
  const testhost::THost Host;
  const TCoordExports Dll = HostExports(Host);
  ASSERT_NE(Dll.ArrayNum, nullptr);
  EXPECT_EQ(Dll.ArrayNum(&Image.Objects), 0);
  int32_t Count = -1;
  TRoiCoord Guard = kUntouched;
  Dll.OrgCoord(&Image.Objects, &Count, &Guard, 0);
  EXPECT_EQ(Count, 0);
  EXPECT_EQ(Guard, kUntouched);
}
#endif

}  // namespace
