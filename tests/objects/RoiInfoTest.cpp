// What both ROI kinds share: their state at creation, Assign by class identity, the drag
// snapshot's lifetime and the recalculation request served by Draw.
#include "objects/RoiInfo.h"

#include <gtest/gtest.h>

#include "objects/CombiBase.h"
#include "objects/MnRoiInfo.h"
#include "objects/ObjectsFixture.h"
#include "objects/OvRoiInfo.h"

namespace {

// The ROI base as the kinds find it before they set their own fields. Its objects are counted
// and its drags use the shared snapshot, so the snapshot's lifetime can be seen.
class TBareRoi final : public TRoiInfo {
public:
  TBareRoi(int32_t Kind, int32_t Param) : TRoiInfo(Kind, Param) {
    RegisterRoiClass(*this);
    // Snapshots are made through CreateRoi and pass here too, so Live counts the ROIs together
    // with their snapshots.
    ++Live;
  }
  ~TBareRoi() { --Live; }
  // Only for objects made with new. One on the stack, as in the first test, must be left to its
  // scope.
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  int32_t TAMRIVEL_STDCALL GetCursorKind(int32_t) override { return 0; }
  TRoiInfo *TAMRIVEL_STDCALL CreateRoi(int32_t Kind, int32_t Param) const override {
    return new TBareRoi(Kind, Param);
  }
  void TAMRIVEL_STDCALL PaintPreview(TImage &) override {}
  bool TAMRIVEL_STDCALL HitTest(int32_t, int32_t, int32_t, int16_t &, int32_t &) override {
    return false;
  }
  // Op 0 begins a drag and 2 ends it; other values do nothing here. No shape is changed, which
  // leaves the snapshot as the one effect to observe.
  int32_t TAMRIVEL_STDCALL EditShape(int32_t Op, int32_t, int32_t, int32_t, int32_t,
                                     int32_t) override {
    if (Op == 0) BeginEditSnapshot(*this);
    if (Op == 2) EndEditSnapshot(*this);
    return 0;
  }
  void TAMRIVEL_STDCALL CalcStatistics() override {}
  static int Live;
};
int TBareRoi::Live = 0;

TEST(RoiInfo, ANewRoiHasNoLetterNoLabelAndIsNew) {
  TBareRoi Bare(kAnaKindRoi, 77);
  EXPECT_EQ(Bare.AnaKind, kAnaKindRoi);
  EXPECT_EQ(Bare.AnaParam, 77);
  // The base leaves the kind at 0; the derived classes set their own, as checked further down.
  EXPECT_EQ(Bare.RoiKind, 0);
  EXPECT_EQ(Bare.DrawState, kDrawNew);
  // No letter is -1, not 0, so an index of 0 remains usable.
  EXPECT_EQ(Bare.LetterIndex, -1);
  EXPECT_EQ(Bare.CombiIndex, -1);
  EXPECT_EQ(Bare.Image, nullptr);
  EXPECT_FALSE(Bare.Selected);
  EXPECT_EQ(Bare.EditSnapshot, nullptr);
  EXPECT_EQ(Bare.RecalcRequest, kRecalcNone);
  for (const TLabelLine &Line : Bare.Lines) EXPECT_EQ(Line.Length, 0);
  EXPECT_EQ(TOvRoiInfo(kAnaKindRoi, 0).RoiKind, kRoiKindEllipse);
  EXPECT_EQ(TMnRoiInfo(kAnaKindRoi, 0).RoiKind, kRoiKindFreehand);
  EXPECT_STREQ(TOvRoiInfo(kAnaKindRoi, 0).ClassName(), "TOvRoiInfo");
  EXPECT_STREQ(TMnRoiInfo(kAnaKindRoi, 0).ClassName(), "TMnRoiInfo");
}

TEST(RoiInfo, TheVirtualFactoryMakesTheReceiversOwnClass) {
  TMnRoiInfo Freehand(kAnaKindRoi, 3);
  const TRoiInfo &Base = Freehand;
  // Called through the base with arguments that differ from the receiver's, which shows that the
  // new ROI takes its class from the receiver but its kind and parameter from the call.
  TRoiInfo *Made = Base.CreateRoi(5, 6);
  EXPECT_NE(AsMnRoi(Made), nullptr);
  EXPECT_EQ(Made->AnaKind, 5);
  EXPECT_EQ(Made->AnaParam, 6);
  // The caller owns what CreateRoi returns.
  Made->Destroy();
}

TEST(RoiInfo, AssignIgnoresObjectsThatOnlyCarryAnRoiName) {
  TOvRoiInfo Ellipse(kAnaKindRoi, 0);
  Ellipse.DrawState = kDrawComplete;
  Ellipse.Mean = 3;
  // Has the class name of an ellipse without being one. Assign must not go by the name, or it
  // would read ROI fields from an object that has none.
  objtest::TForeignObject Impostor("TOvRoiInfo", kAnaKindRoi);
  Ellipse.Assign(&Impostor);
  Ellipse.Assign(nullptr);
  EXPECT_EQ(Ellipse.DrawState, kDrawComplete);
  EXPECT_EQ(Ellipse.Mean, 3);
  EXPECT_EQ(Ellipse.RoiKind, kRoiKindEllipse);
}

TEST(RoiInfo, AssignAcrossKindsCopiesOnlyTheSharedPart) {
  objtest::TTestImage Image(64, 64);
  TOvRoiInfo Ellipse(kAnaKindRoi, 0);
  Ellipse.Image = &*Image;
  Ellipse.SetGeometry(5, 6, 20, 30, 10);
  Ellipse.LetterIndex = 2;
  TMnRoiInfo Freehand(kAnaKindRoi, 0);
  Freehand.DrawState = kDrawClicking;
  Freehand.Mean = -4;
  Freehand.StdDev = 2;
  Freehand.PixelCount = 12;
  Freehand.Area = 8;
  Freehand.RecalcRequest = kRecalcAll;
  Freehand.LetterIndex = 5;
  Freehand.Selected = true;
  Ellipse.Assign(&Freehand);
  // RoiKind is copied with the shared part, so after such an Assign it no longer tells the
  // object's class. Code that needs the ellipse's own fields has to go by the class, as AsOvRoi
  // does.
  EXPECT_EQ(Ellipse.RoiKind, kRoiKindFreehand);
  EXPECT_EQ(Ellipse.DrawState, kDrawClicking);
  EXPECT_EQ(Ellipse.Mean, -4);
  EXPECT_EQ(Ellipse.StdDev, 2);
  EXPECT_EQ(Ellipse.PixelCount, 12);
  EXPECT_EQ(Ellipse.Area, 8);
  EXPECT_EQ(Ellipse.RecalcRequest, kRecalcAll);
  // Letter, selection and image belong to the receiver's place in its own image and stay, as do
  // its geometry and outline.
  EXPECT_EQ(Ellipse.LetterIndex, 2);
  EXPECT_FALSE(Ellipse.Selected);
  EXPECT_EQ(Ellipse.Image, &*Image);
  EXPECT_EQ(Ellipse.RadiusX, 5);
  EXPECT_EQ(Ellipse.OutlineCount, 121);
}

TEST(RoiInfo, TheSnapshotLivesFromTheBeginToTheEndOfADragOrTheRoi) {
  objtest::TTestImage Image(64, 64);
  // Never added to the image's list, so the test itself has to end it with Destroy.
  auto *Ellipse = new TOvRoiInfo(kAnaKindRoi, 0);
  Ellipse->Image = &*Image;
  Ellipse->SetGeometry(5, 5, 30, 30, 0);
  Ellipse->EditShape(0, 1, 0, 0, 0, 0);
  ASSERT_NE(AsOvRoi(Ellipse->EditSnapshot), nullptr) << "a snapshot of the ROI's own class";
  EXPECT_EQ(AsOvRoi(Ellipse->EditSnapshot)->CenterX, 30);
  // The copy holds the geometry from the start of the drag but is not tied to the image.
  EXPECT_EQ(Ellipse->EditSnapshot->Image, nullptr);
  Ellipse->EditShape(2, 1, 0, 0, 0, 0);
  EXPECT_EQ(Ellipse->EditSnapshot, nullptr);
  Ellipse->EditShape(0, 1, 0, 0, 0, 0);
  Ellipse->Destroy();  // in the middle of a drag; the leak check sees a snapshot left behind

  auto *Bare = new TBareRoi(kAnaKindRoi, 0);
  Bare->EditShape(0, 1, 0, 0, 0, 0);
  ASSERT_NE(Bare->EditSnapshot, nullptr);
  // The ROI and its snapshot.
  EXPECT_EQ(TBareRoi::Live, 2);
  // A stale snapshot is replaced, not leaked.
  Bare->EditShape(0, 1, 0, 0, 0, 0);
  // A second begin without an end between them: had the first snapshot been kept, the count would
  // be 3.
  EXPECT_EQ(TBareRoi::Live, 2);
  Bare->EditShape(2, 1, 0, 0, 0, 0);
  EXPECT_EQ(Bare->EditSnapshot, nullptr);
  EXPECT_EQ(TBareRoi::Live, 1);
  Bare->EditShape(0, 1, 0, 0, 0, 0);
  Bare->Destroy();  // in the middle of a drag
  // Zero only if destroying the ROI also frees the snapshot it still holds.
  EXPECT_EQ(TBareRoi::Live, 0);
}

class RoiDraw : public testing::Test {
protected:
  void SetUp() override {
    Ellipse = new TOvRoiInfo(kAnaKindRoi, 0);
    Ellipse->Image = &*Image;
    Ellipse->SetGeometry(3, 3, 16, 16, 0);
    // As the first ROI in the image it gets the letter A, with which the label starts.
    AddToImage(*Ellipse, true);
  }
  std::string Line(int Index) const {
    // Built from the stored length, so the text need not end in a zero.
    return std::string(Ellipse->Lines[Index].Text, Ellipse->Lines[Index].Length);
  }
  objtest::TTestImage Image{32, 32, 100};
  TOvRoiInfo *Ellipse = nullptr;
};

TEST_F(RoiDraw, LabelRequestUsesTheStoredResults) {
  // The pixels are all 100, so a mean of 42 could not come from a recalculation. Finding it in the
  // label shows that the stored value was used.
  Ellipse->Mean = 42;
  Ellipse->PixelCount = 7;
  Ellipse->RecalcRequest = kRecalcLabel;
  EXPECT_TRUE(Ellipse->Draw());
  EXPECT_EQ(Ellipse->RecalcRequest, kRecalcNone);
  // The centre (16, 16) is the middle of the 32 x 32 image and is printed as zero offsets.
  EXPECT_EQ(Line(0), "A:+000,+000");
  EXPECT_EQ(Line(1), " MN=+42.0");
  EXPECT_EQ(Line(3), " #P=7");
}

TEST_F(RoiDraw, FullRequestRecomputesFirst) {
  // A stale value that the full request has to replace with the pixels' 100 before the label is
  // written.
  Ellipse->Mean = 42;
  Ellipse->RecalcRequest = kRecalcAll;
  EXPECT_TRUE(Ellipse->Draw());
  EXPECT_EQ(Ellipse->RecalcRequest, kRecalcNone);
  EXPECT_EQ(Ellipse->Mean, 100);
  // A circle of radius 3 covers about 28 pixels; 20 is a loose lower bound that does not depend on
  // how the rim is counted.
  EXPECT_GT(Ellipse->PixelCount, 20);
  EXPECT_EQ(Line(1), " MN=+100.0");
  EXPECT_EQ(Line(3), " #P=" + std::to_string(Ellipse->PixelCount));
}

TEST_F(RoiDraw, NoRequestLeavesTheLabel) {
  Ellipse->Mean = 42;
  EXPECT_TRUE(Ellipse->Draw());
  // Changing a result does not refresh the label by itself; whoever changes one must also set
  // RecalcRequest.
  EXPECT_EQ(Ellipse->Lines[1].Length, 0);
}

TEST(RoiDrawFreehand, AnEmptyFreehandRoiKeepsItsRequest) {
  objtest::TTestImage Image(32, 32);
  TMnRoiInfo Freehand(kAnaKindRoi, 0);
  Freehand.Image = &*Image;
  Freehand.RecalcRequest = kRecalcAll;
  // Draw succeeds with no points but leaves the request standing, so it is served by the first
  // Draw after a vertex exists. Clearing it early would leave the ROI without results.
  EXPECT_TRUE(Freehand.Draw());
  EXPECT_EQ(Freehand.RecalcRequest, kRecalcAll);
  Freehand.AddVertex(3, 4, TAddVertex::IfNew);
  EXPECT_TRUE(Freehand.Draw());
  EXPECT_EQ(Freehand.RecalcRequest, kRecalcNone);
  // A single vertex already counts as one pixel.
  EXPECT_EQ(Freehand.PixelCount, 1);
}

}  // namespace
