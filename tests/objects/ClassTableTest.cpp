// The class tables as a host of another compiler sees them. The library's objects are called
// slot by slot through the C structs of Tamrivel.h, every slot the compiler gave a virtual is
// compared with the C struct, and objects a plain C host made are used by the library through
// its C++ classes: the fifth-object rule, letters, deletion and destruction across the boundary.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "objects/CHostObjects.h"
#include "objects/CombiBase.h"
#include "objects/MnRoiInfo.h"
#include "objects/ObjectsFixture.h"
#include "objects/OvRoiInfo.h"
#include "objects/RoiFixture.h"
#include "objects/RoiInfo.h"
#include "tamrivel/Tamrivel.h"

#ifdef _WIN32
#include "support/GdiBitmap.h"
#endif

namespace {

using objtest::TTestImage;

// A 64 x 64 image of value 100 with a display bitmap, as the host gives one.
class ClassTable : public testing::Test {
protected:
  ClassTable() {
    for (int32_t Y = 0; Y < 64; ++Y) {
      for (int32_t X = 0; X < 64; ++X) Image.Pixel(X, Y) = 100;
    }
    Image->DispBitmap = &Bitmap;
  }

  TTestImage Image{64, 64};
#ifdef _WIN32
  objtest::TGdiBitmap Bitmap{64, 64, objtest::TGdiBitmap::TStyle{}};
#else
  objtest::TSoftBitmap Bitmap{64, 64, {}};
#endif
};

TamRoiInfo *AsC(TRoiInfo *Roi) { return reinterpret_cast<TamRoiInfo *>(static_cast<TObject *>(Roi)); }

// The slots every ROI kind answers the same way, called through the C table.
void CheckSharedSlots(TRoiInfo &Roi, const char *Name) {
  TamRoiInfo *Self = AsC(&Roi);
  const TamRoiInfoVtbl *Table = Self->Vtbl;
  EXPECT_STREQ(Table->ClassName(Self), Name);
  for (auto Op : {Table->HostOp0, Table->HostOp1, Table->HostOp2, Table->HostOp3,
                  Table->HostOp4}) {
    EXPECT_EQ(Op(Self), 0) << "the host's positions do nothing on a plug-in object";
  }

  // Draw serves the request for statistics: only Draw changes both.
  Roi.RecalcRequest = kRecalcAll;
  Roi.PixelCount = 0;
  EXPECT_EQ(Table->Draw(Self), 1);
  EXPECT_EQ(Roi.RecalcRequest, kRecalcNone);
  EXPECT_GT(Roi.PixelCount, 0);
  EXPECT_EQ(Roi.Mean, 100);

  Roi.PixelCount = 0;
  Table->CalcStatistics(Self);
  EXPECT_GT(Roi.PixelCount, 0);

  Roi.Lines[0].Length = 0;
  Table->MakeLabelText(Self);
  EXPECT_GT(Self->Lines[0].Length, 0) << "the kind's label text, not the base's empty lines";

  EXPECT_EQ(Table->GetCursorKind(Self, 2), Roi.GetCursorKind(2));

  TamRoiInfo *Made = Table->CreateRoi(Self, 5, 6);
  ASSERT_NE(Made, nullptr);
  EXPECT_STREQ(Made->Vtbl->ClassName(Made), Name);
  EXPECT_EQ(Made->AnaKind, 5);
  EXPECT_EQ(Made->AnaParam, 6);
  EXPECT_EQ(Made->LetterIndex, -1);
  // A copy made through Assign has the statistics of its source.
  Made->Vtbl->Assign(Made, reinterpret_cast<TamObject *>(Self));
  EXPECT_EQ(AsRoi(reinterpret_cast<TObject *>(Made))->PixelCount, Roi.PixelCount);
  Made->Vtbl->Destroy(Made);

  const int32_t Letter = Roi.LetterIndex;
  Table->Create(Self);
  EXPECT_EQ(Self->CombiIndex, -1);
  EXPECT_EQ(Self->LetterIndex, -1);
  Self->LetterIndex = Letter;
}

// A hit test through the C table answers what the C++ call answers, and finds the outline.
void CheckHitTest(TRoiInfo &Roi, TPoint Display) {
  TamRoiInfo *Self = AsC(&Roi);
  int16_t Cursor = 0;
  int32_t Code = 0;
  EXPECT_EQ(Self->Vtbl->HitTest(Self, 0, Display.X, Display.Y, &Cursor, &Code), 1);
  EXPECT_EQ(Code, 1);
  int16_t CppCursor = 0;
  int32_t CppCode = 0;
  EXPECT_TRUE(Roi.HitTest(0, Display.X, Display.Y, CppCursor, CppCode));
  EXPECT_EQ(Cursor, CppCursor);
  EXPECT_EQ(Code, CppCode);
}

// One drag by (3, 2) through EditShape ops 0, 1 and 2 of the C table.
void DragThroughTable(TRoiInfo &Roi) {
  TamRoiInfo *Self = AsC(&Roi);
  Self->Vtbl->EditShape(Self, 0, 1, 0, 0, 0, 0);
  EXPECT_NE(Roi.EditSnapshot, nullptr);
  Self->Vtbl->EditShape(Self, 1, 1, 13, 10, 12, 10);
  Self->Vtbl->EditShape(Self, 2, 1, 13, 10, 12, 10);
  EXPECT_EQ(Roi.EditSnapshot, nullptr);
}

TEST_F(ClassTable, EverySlotOfTheEllipseAnswersThroughTheCTable) {
  TOvRoiInfo *Ellipse = objtest::AddEllipse(Image, 10, 8, 30, 30);
  CheckSharedSlots(*Ellipse, "TOvRoiInfo");
  CheckHitTest(*Ellipse, objtest::Shown(*Image, TPoint{40, 30}));
  DragThroughTable(*Ellipse);
  EXPECT_EQ(Ellipse->CenterX, 33);
  EXPECT_EQ(Ellipse->CenterY, 32);

  TOvRoiInfo Source(kAnaKindRoi, 0);
  Source.Image = &*Image;
  Source.SetGeometry(4, 5, 20, 21, 0);
  AsC(Ellipse)->Vtbl->Assign(AsC(Ellipse), reinterpret_cast<TamObject *>(&Source));
  EXPECT_EQ(Ellipse->CenterX, 20);
  EXPECT_EQ(Ellipse->RadiusY, 5);

  // The owning list frees the ROI through slot 0 of its class table.
  TamHostList *List = reinterpret_cast<TamHostList *>(static_cast<THostList *>(&Image.Objects));
  List->Vtbl->Delete(List, 0);
  EXPECT_EQ(Image.Objects.Count, 0);
}

TEST_F(ClassTable, EverySlotOfTheFreehandRoiAnswersThroughTheCTable) {
  TMnRoiInfo *Freehand = objtest::AddFreehand(Image, {{20, 20}, {44, 20}, {44, 44}, {20, 44}});
  CheckSharedSlots(*Freehand, "TMnRoiInfo");
  CheckHitTest(*Freehand, objtest::Shown(*Image, TPoint{20, 32}));
  DragThroughTable(*Freehand);
  EXPECT_EQ(Freehand->Points[0].X, 23);
  EXPECT_EQ(Freehand->Points[0].Y, 22);

  TMnRoiInfo Source(kAnaKindRoi, 0);
  Source.Image = &*Image;
  for (TPoint P : {TPoint{1, 1}, TPoint{9, 1}, TPoint{5, 9}}) {
    Source.AddVertex(P.X, P.Y, TAddVertex::IfNew);
  }
  AsC(Freehand)->Vtbl->Assign(AsC(Freehand), reinterpret_cast<TamObject *>(&Source));
  EXPECT_EQ(Freehand->PointCount, Source.PointCount);
  EXPECT_EQ(Freehand->Points[2].Y, 9);
}

// Where the compiler put a virtual operation: g++ (native and mingw-w64) encodes a pointer to a
// virtual member as one plus the byte offset of its slot.
template <typename TMember>
ptrdiff_t SlotOffset(TMember Member) {
  struct {
    ptrdiff_t Pointer;
    ptrdiff_t Adjust;
  } Raw;
  static_assert(sizeof(Raw) == sizeof(Member), "a member pointer of the Itanium ABI");
  std::memcpy(&Raw, &Member, sizeof(Raw));
  return Raw.Pointer - 1;
}

// A host without an 80-bit type reads the statistics through TamExtendedToDouble: it must give
// what the processor's own conversion gives, for every kind of value the fields can hold.
TEST(ExtendedFields, ReadAsDoubleTheyEqualTheProcessorsConversion) {
  const long double Cases[] = {0.0L,     -0.0L,     1.0L,    -1.5L,    1234.5678L,
                               -32768.0L, 1.0L / 3.0L, 2.0L / 3.0L, 1e-300L, -1e300L,
                               1e308L,   0.1L,      1.0L + 0x1p-53L, 1.0L + 0x1p-52L + 0x1p-53L};
  for (long double Value : Cases) {
    SCOPED_TRACE(static_cast<double>(Value));
    TamExtended Stored;
    std::memcpy(Stored.Bytes, &Value, sizeof(Stored.Bytes));
    const double Read = TamExtendedToDouble(&Stored);
    const double Converted = static_cast<double>(Value);
    EXPECT_EQ(std::memcmp(&Read, &Converted, sizeof(double)), 0) << Read << " vs " << Converted;
  }
  struct TLimit {
    long double Value;
    double Expected;
  };
  const TLimit Limits[] = {{1e4000L, HUGE_VAL}, {-1e4000L, -HUGE_VAL}, {1e-4000L, 0.0}};
  for (const TLimit &Limit : Limits) {
    TamExtended Stored;
    std::memcpy(Stored.Bytes, &Limit.Value, sizeof(Stored.Bytes));
    EXPECT_EQ(TamExtendedToDouble(&Stored), Limit.Expected);
  }
  const long double NotANumber = std::numeric_limits<long double>::quiet_NaN();
  TamExtended Stored;
  std::memcpy(Stored.Bytes, &NotANumber, sizeof(Stored.Bytes));
  EXPECT_TRUE(std::isnan(TamExtendedToDouble(&Stored)));
}

// The statistics of a drawn ROI read through the C struct are the ROI's own.
TEST_F(ClassTable, TheStatisticsFieldsReadThroughTheCStructAreTheRoisOwn) {
  TOvRoiInfo *Ellipse = objtest::AddEllipse(Image, 10, 8, 30, 30);
  Ellipse->CalcStatistics();
  const auto *C = reinterpret_cast<const TamRoiInfo *>(static_cast<const TObject *>(Ellipse));
  EXPECT_GT(C->PixelCount, 0);
  EXPECT_EQ(C->PixelCount, Ellipse->PixelCount);
  EXPECT_EQ(C->RoiKind, TAM_ROI_KIND_ELLIPSE);
  EXPECT_EQ(TamExtendedToDouble(&C->Mean), static_cast<double>(Ellipse->Mean));
  EXPECT_EQ(TamExtendedToDouble(&C->StdDev), static_cast<double>(Ellipse->StdDev));
  EXPECT_EQ(TamExtendedToDouble(&C->Area), static_cast<double>(Ellipse->Area));
}

TEST(ClassTableSlots, EveryVirtualOperationSitsInTheSlotOfTheCHeader) {
  struct TCase {
    const char *Name;
    ptrdiff_t Compiled;
    size_t Declared;
  };
  const TCase Cases[] = {
      {"TObject::Destroy", SlotOffset(&TObject::Destroy), offsetof(TamObjectVtbl, Destroy)},
      {"TObject::ClassName", SlotOffset(&TObject::ClassName), offsetof(TamObjectVtbl, ClassName)},
      {"THostList::Add", SlotOffset(&THostList::Add), offsetof(TamHostListVtbl, Add)},
      {"THostList::Delete", SlotOffset(&THostList::Delete), offsetof(TamHostListVtbl, Delete)},
      {"THostBitmap::CanvasDC", SlotOffset(&THostBitmap::CanvasDC),
       offsetof(TamHostBitmapVtbl, CanvasDC)},
      {"HostOp0", SlotOffset(&TAnaBase::HostOp0), offsetof(TamAnaBaseVtbl, HostOp0)},
      {"HostOp1", SlotOffset(&TAnaBase::HostOp1), offsetof(TamAnaBaseVtbl, HostOp1)},
      {"HostOp2", SlotOffset(&TAnaBase::HostOp2), offsetof(TamAnaBaseVtbl, HostOp2)},
      {"HostOp3", SlotOffset(&TAnaBase::HostOp3), offsetof(TamAnaBaseVtbl, HostOp3)},
      {"HostOp4", SlotOffset(&TAnaBase::HostOp4), offsetof(TamAnaBaseVtbl, HostOp4)},
      {"Draw", SlotOffset(&TAnaBase::Draw), offsetof(TamAnaBaseVtbl, Draw)},
      {"Create", SlotOffset(&TAnaCombiBase::Create), offsetof(TamAnaCombiBaseVtbl, Create)},
      {"MakeLabelText", SlotOffset(&TAnaCombiBase::MakeLabelText),
       offsetof(TamAnaCombiBaseVtbl, MakeLabelText)},
      {"GetCursorKind", SlotOffset(&TRoiInfo::GetCursorKind),
       offsetof(TamRoiInfoVtbl, GetCursorKind)},
      {"CreateRoi", SlotOffset(&TRoiInfo::CreateRoi), offsetof(TamRoiInfoVtbl, CreateRoi)},
      {"PaintPreview", SlotOffset(&TRoiInfo::PaintPreview),
       offsetof(TamRoiInfoVtbl, PaintPreview)},
      {"Assign", SlotOffset(&TRoiInfo::Assign), offsetof(TamRoiInfoVtbl, Assign)},
      {"HitTest", SlotOffset(&TRoiInfo::HitTest), offsetof(TamRoiInfoVtbl, HitTest)},
      {"EditShape", SlotOffset(&TRoiInfo::EditShape), offsetof(TamRoiInfoVtbl, EditShape)},
      {"CalcStatistics", SlotOffset(&TRoiInfo::CalcStatistics),
       offsetof(TamRoiInfoVtbl, CalcStatistics)},
      // The kinds override in place and add nothing before the shared slots.
      {"TOvRoiInfo::PaintPreview", SlotOffset(&TOvRoiInfo::PaintPreview),
       offsetof(TamRoiInfoVtbl, PaintPreview)},
      {"TMnRoiInfo::CalcStatistics", SlotOffset(&TMnRoiInfo::CalcStatistics),
       offsetof(TamRoiInfoVtbl, CalcStatistics)},
  };
  for (const TCase &Case : Cases) {
    EXPECT_EQ(Case.Compiled, static_cast<ptrdiff_t>(Case.Declared)) << Case.Name;
  }
}

// A plain C host's list and objects, in an image the plug-in works on.
class CHostObjects : public ClassTable {
protected:
  CHostObjects() {
    CHostResetCounts();
    Image->ObjList = reinterpret_cast<THostList *>(List);
  }
  ~CHostObjects() override {
    // The C list frees what is left, the plug-in's ROIs through their Destroy slot.
    List->Vtbl->Destroy(List);
    Image->ObjList = &Image.Objects;
  }

  TAnaCombiBase *NewDist2Info() {
    auto *Object = reinterpret_cast<TAnaCombiBase *>(CHostNewDist2Info());
    Object->Image = &*Image;
    return Object;
  }
  TObject *At(int32_t Index) const { return static_cast<TObject *>(List->Items[Index]); }

  TamHostList *List = CHostNewObjectList();
};

TEST_F(CHostObjects, TheLibraryCallsEverySlotOfACObjectThroughItsCppClasses) {
  TAnaCombiBase *Dist = NewDist2Info();
  EXPECT_STREQ(Dist->ClassName(), "TDist2Info");
  EXPECT_EQ(Dist->HostOp0(), 100);
  EXPECT_EQ(Dist->HostOp1(), 101);
  EXPECT_EQ(Dist->HostOp2(), 102);
  EXPECT_EQ(Dist->HostOp3(), 103);
  EXPECT_EQ(Dist->HostOp4(), 104);
  EXPECT_TRUE(Dist->Draw());
  Dist->Create();
  Dist->MakeLabelText();
  EXPECT_EQ(std::string(Dist->Lines[0].Text, Dist->Lines[0].Length), "DIST");
  const TCHostCounts Counts = CHostCounts();
  EXPECT_EQ(Counts.Drawn, 1);
  EXPECT_EQ(Counts.Created, 1);
  EXPECT_EQ(Counts.LabelsMade, 1);

  EXPECT_TRUE(IsCombiObject(Dist)) << "kind 8 with the class name TDist2Info";
  EXPECT_EQ(AsRoi(Dist), nullptr) << "a foreign object is never taken for a ROI";
  TOvRoiInfo Ellipse(kAnaKindRoi, 0);
  Ellipse.Assign(Dist);
  EXPECT_EQ(Ellipse.CenterX, kNotSet) << "Assign from a foreign object changes nothing";
  Dist->Destroy();
  EXPECT_EQ(CHostCounts().Destroyed, 1);
}

TEST_F(CHostObjects, AFifthCombinedObjectRemovesTheCObjectAndReusesItsLetter) {
  AddToImage(*NewDist2Info(), true);
  TOvRoiInfo *B = objtest::AddEllipse(Image, 5, 5, 15, 15);
  TOvRoiInfo *C = objtest::AddEllipse(Image, 5, 5, 30, 15);
  TOvRoiInfo *D = objtest::AddEllipse(Image, 5, 5, 45, 15);
  ASSERT_EQ(List->Count, 4);
  EXPECT_EQ(static_cast<TAnaCombiBase *>(At(0))->LetterIndex, 0);
  EXPECT_EQ(Image->CombiCount, 4);

  // The list is full: the library deletes the C object through the C list.
  TOvRoiInfo *E = objtest::AddEllipse(Image, 5, 5, 30, 45);
  EXPECT_EQ(CHostCounts().Destroyed, 1);
  ASSERT_EQ(List->Count, 4);
  EXPECT_EQ(At(0), B);
  EXPECT_EQ(At(3), E);
  EXPECT_EQ(GetLetter(*E), 'A') << "the letter the C object left";
  EXPECT_EQ(GetLetter(*B), 'B');
  EXPECT_EQ(GetLetter(*C), 'C');
  EXPECT_EQ(Image->CombiCount, 4);

  // A C object added after a deletion takes the free letter; the ROIs keep theirs.
  DeleteFromImage(&*Image, 1);
  EXPECT_EQ(List->Count, 3);
  TAnaCombiBase *Dist = NewDist2Info();
  AddToImage(*Dist, true);
  EXPECT_EQ(GetLetter(*Dist), 'C');
  EXPECT_EQ(D->CombiIndex, 1);
  EXPECT_EQ(Dist->CombiIndex, 3);
}

}  // namespace
