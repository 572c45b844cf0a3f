// The combined objects of an image: who counts as one, the four-per-image limit, letters and
// their renumbering.
#include "objects/CombiBase.h"

#include <gtest/gtest.h>

#include "objects/MnRoiInfo.h"
#include "objects/OvRoiInfo.h"
#include "objects/ObjectsFixture.h"

namespace {

using objtest::TForeignObject;
using objtest::TTestImage;

// An analysis object that is not a combined one (a line measurement of the host, say).
class TPlainObject final : public TAnaBase {
public:
  // The object frees itself, so one that is handed to an owning list must come from new.
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  bool TAMRIVEL_STDCALL Draw() override { return true; }
  const char *TAMRIVEL_STDCALL ClassName() const override { return "TLineInfo"; }
};

struct TIdentityCase {
  const char *Name;
  int32_t Kind;
  bool Combined;
};

class CombiIdentity : public testing::TestWithParam<TIdentityCase> {};

// Both parts of the identity come from the case, so a name and a kind that are each valid alone
// can still be refused together.
TEST_P(CombiIdentity, KindAndNameMustMatchTheTable) {
  TForeignObject Object(GetParam().Name, GetParam().Kind);
  EXPECT_EQ(IsCombiObject(&Object), GetParam().Combined);
}

// The refused cases pair a known name with another family's kind, use the kinds 7 and 11 just
// outside the range, or alter the name by case, by a trailing blank or to the base class. The
// comparison must therefore be exact.
INSTANTIATE_TEST_SUITE_P(
    Table, CombiIdentity,
    testing::Values(TIdentityCase{"TDist2Info", 8, true}, TIdentityCase{"TDist3Info", 8, true},
                    TIdentityCase{"TOvRoiInfo", 9, true}, TIdentityCase{"TMnRoiInfo", 9, true},
                    TIdentityCase{"TCrossScale", 10, true}, TIdentityCase{"TGridScale", 10, true},
                    TIdentityCase{"TDist2Info", 9, false}, TIdentityCase{"TOvRoiInfo", 8, false},
                    TIdentityCase{"TGridScale", 9, false}, TIdentityCase{"TOvRoiInfo", 7, false},
                    TIdentityCase{"TOvRoiInfo", 11, false}, TIdentityCase{"tovroiinfo", 9, false},
                    TIdentityCase{"TOvRoiInfo ", 9, false}, TIdentityCase{"TRoiInfo", 9, false}));

// A plain TEST can share the suite name because the parameterized tests are registered under the
// prefix "Table/".
TEST(CombiIdentity, OurRoisCountOnlyWithKindNine) {
  TOvRoiInfo Ellipse(kAnaKindRoi, 0);
  TMnRoiInfo Freehand(kAnaKindRoi, 0);
  TOvRoiInfo Other(3, 0);
  TPlainObject Plain;
  // The kind alone would fit here; the class name "TLineInfo" is what rules the object out.
  Plain.AnaKind = kAnaKindRoi;
  EXPECT_TRUE(IsCombiObject(&Ellipse));
  EXPECT_TRUE(IsCombiObject(&Freehand));
  EXPECT_FALSE(IsCombiObject(&Other));
  EXPECT_FALSE(IsCombiObject(&Plain));
  EXPECT_FALSE(IsCombiObject(nullptr));
}

class CombiList : public testing::Test {
protected:
  // AddToImage receives only the object, so Image has to be set before the call. The image's list
  // owns the object afterwards, and the returned pointer is good only until the object is removed.
  TAnaCombiBase *AddRoi() {
    auto *Roi = new TOvRoiInfo(kAnaKindRoi, 0);
    Roi->Image = &*Image;
    AddToImage(*Roi, true);
    return Roi;
  }
  TAnaCombiBase *AddForeign(const char *Name, int32_t Kind) {
    auto *Object = new TForeignObject(Name, Kind);
    Object->Image = &*Image;
    AddToImage(*Object, true);
    return Object;
  }
  // The cast is unchecked: use it only for an index that holds a TAnaCombiBase, not for a
  // TPlainObject.
  TAnaCombiBase *CombiAt(int32_t Index) {
    return static_cast<TAnaCombiBase *>(Image.Objects.Object(Index));
  }

  TTestImage Image{64, 64};
};

// The plain object at index 0 shows that the limit counts combined objects and not list entries:
// the fifth combined object pushes out the one at index 1.
TEST_F(CombiList, FifthObjectRemovesTheFirstCombinedObjectWhoeverMadeIt) {
  Image.Objects.Add(new TPlainObject);
  TAnaCombiBase *Foreign = AddForeign("TDist2Info", kAnaKindDist);  // A
  AddRoi();                                                         // B
  AddForeign("TGridScale", kAnaKindScale);                          // C
  AddRoi();                                                         // D
  ASSERT_EQ(Image->CombiCount, 4);
  ASSERT_EQ(Foreign->LetterIndex, 0);

  TAnaCombiBase *Fifth = AddRoi();
  EXPECT_EQ(Image->CombiCount, 4);
  ASSERT_EQ(Image.Objects.Count, 5);
  EXPECT_STREQ(Image.Objects.Object(0)->ClassName(), "TLineInfo");
  EXPECT_EQ(Image.Objects.Object(4), Fifth);
  // The removed object's letter A is the smallest one free again.
  EXPECT_EQ(Fifth->LetterIndex, 0);
  // The list now holds the plain object, B, C, D and the new one, so list indexes 1 to 4 carry
  // CombiIndex 0 to 3.
  for (int32_t Index = 1; Index < 5; ++Index) EXPECT_EQ(CombiAt(Index)->CombiIndex, Index - 1);
}

TEST_F(CombiList, DeletedLetterIsReusedAndTheOthersAreRenumbered) {
  AddRoi();
  AddRoi();
  AddRoi();
  DeleteFromImage(&*Image, 1);  // B
  ASSERT_EQ(Image->CombiCount, 2);
  TAnaCombiBase *New = AddRoi();
  EXPECT_EQ(GetLetter(*New), 'B');
  // Letters stay with their objects while CombiIndex follows the list order: removing B leaves A
  // and C, and the new object goes to the end with the free letter B.
  const char Letters[] = {'A', 'C', 'B'};
  for (int32_t Index = 0; Index < 3; ++Index) {
    EXPECT_EQ(GetLetter(*CombiAt(Index)), Letters[Index]);
    EXPECT_EQ(CombiAt(Index)->CombiIndex, Index);
  }
  EXPECT_EQ(Image->CombiCount, 3);
}

// Indexes 0 and 1 hold objects that do not count as combined, while 7 and -1 lie outside the list;
// all four calls must leave the list as it is.
TEST_F(CombiList, DeleteFromImageLeavesOtherObjectsAndNeverGoesBelowZero) {
  Image.Objects.Add(new TPlainObject);
  Image.Objects.Add(new TForeignObject("TDist2Info", kAnaKindRoi));  // wrong kind for its name
  DeleteFromImage(&*Image, 0);
  DeleteFromImage(&*Image, 1);
  DeleteFromImage(&*Image, 7);
  DeleteFromImage(&*Image, -1);
  EXPECT_EQ(Image.Objects.Count, 2);
  EXPECT_EQ(Image->CombiCount, 0);

  // The host may have put a combined object there by other means, without counting it.
  Image.Objects.Add(new TForeignObject("TCrossScale", kAnaKindScale));
  // This object does count as combined and is removed, but CombiCount was already 0 and must not
  // become -1.
  DeleteFromImage(&*Image, 2);
  EXPECT_EQ(Image.Objects.Count, 2);
  EXPECT_EQ(Image->CombiCount, 0);
}

TEST_F(CombiList, AddWithoutLetterAndFirstFreeLetterSkipsUsedOnes) {
  TAnaCombiBase *A = AddRoi();
  TAnaCombiBase *B = AddRoi();
  // With the letters 2 and 1 in use the first free one is 0; once B takes 0, the used ones are 0
  // and 2 and the gap at 1 is found.
  A->LetterIndex = 2;
  EXPECT_EQ(FirstFreeLetter(&*Image), 0);
  B->LetterIndex = 0;
  EXPECT_EQ(FirstFreeLetter(&*Image), 1);

  auto *Unlettered = new TOvRoiInfo(kAnaKindRoi, 0);
  Unlettered->Image = &*Image;
  EXPECT_EQ(AddToImage(*Unlettered, false), 2);
  EXPECT_EQ(Unlettered->LetterIndex, -1);
  EXPECT_EQ(Unlettered->CombiIndex, 2);
}

TEST_F(CombiList, AddedObjectsTakeTheCurrentBackgroundSetting) {
  // CombiBkSts is shared by the whole program, so the former value is put back for the tests that
  // follow. The EXPECT checks do not leave the function on failure, so the last line is still
  // reached.
  const int32_t Saved = CombiBkSts;
  CombiBkSts = 1;
  EXPECT_EQ(AddRoi()->BkSts, 1);
  CombiBkSts = 0;
  EXPECT_EQ(AddRoi()->BkSts, 0);
  CombiBkSts = Saved;
}

}  // namespace
