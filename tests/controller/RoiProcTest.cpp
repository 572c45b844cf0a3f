// The controller's redraw requests, host lock, tool modes and close sequence, observed through
// the messages the host window receives.
#include <gtest/gtest.h>

#include <cstring>

#include "controller/RoiProc.h"
#include "objects/CombiBase.h"
#include "objects/RoiInfo.h"
#include "support/RoiProcAccess.h"
#include "support/TestHost.h"
#include "ui/AnalysisRun.h"
#include "ui/RoiForm.h"

namespace {

// The smallest concrete ROI: the close sequence only looks at class identity and Selected.
class TTestRoi final : public TRoiInfo {
public:
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  TTestRoi() : TRoiInfo(kAnaKindRoi, 0) { RegisterRoiClass(*this); }
  // The class takes the name of a real ROI class and registers itself on construction, so that the
  // controller handles it as one of its own.
  const char *TAMRIVEL_STDCALL ClassName() const override { return "TOvRoiInfo"; }
  int32_t TAMRIVEL_STDCALL GetCursorKind(int32_t) override { return 0; }
  TRoiInfo *TAMRIVEL_STDCALL CreateRoi(int32_t Kind, int32_t Param) const override {
    auto *Roi = new TTestRoi();
    Roi->AnaKind = Kind;
    Roi->AnaParam = Param;
    return Roi;
  }
  void TAMRIVEL_STDCALL PaintPreview(TImage &) override {}
  bool TAMRIVEL_STDCALL HitTest(int32_t, int32_t, int32_t, int16_t &Cursor,
                                int32_t &Code) override {
    Cursor = 0;
    Code = 0;
    return false;
  }
  int32_t TAMRIVEL_STDCALL EditShape(int32_t, int32_t, int32_t, int32_t, int32_t,
                                     int32_t) override {
    return 0;
  }
  void TAMRIVEL_STDCALL CalcStatistics() override {}
};

template <typename TRecord>
TRecord RecordOf(const testhost::TMessage &M) {
  TRecord Record;
  // Copying the bytes avoids a cast pointer, whose alignment would not be assured. M.Record must
  // hold at least sizeof(TRecord) bytes.
  std::memcpy(&Record, M.Record.data(), sizeof(Record));
  return Record;
}

// Each test starts with an open run on four images, image N in panel N, and an empty message log,
// so the message counts include only what the test itself causes. TearDown closes quietly and
// empties the message loop, also after tests that have already ended the run.
class RoiProcTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Host.Open());
    ASSERT_NE(RunController(), nullptr);
    Host.ClearMessages();
  }
  void TearDown() override {
    Host.Close(true);
    Host.Pump();
  }

  TTestRoi *AddRoi(int32_t ImgNo, bool Selected) {
    auto *Roi = new TTestRoi();
    // AddToImage is given no image, so Image must be set before the call. Selected comes last, so
    // that it has the value asked for whatever the adding did.
    Roi->Image = &Host.Image(ImgNo);
    AddToImage(*Roi, true);
    Roi->Selected = Selected;
    return Roi;
  }

  testhost::THost Host{4};
};

TEST_F(RoiProcTest, AllPanelsRecordListsThePanelsThatShowAnImage) {
  Host.ShowInPanel(1, -1);
  Host.ShowInPanel(2, -1);
  // -1 stands for all images: one message carries the whole panel list. Panels 1 and 2 were
  // emptied and the entries past the fourth have no panel, so both kinds hold -1.
  RunController()->RedrawImage(-1, TLevel::Same);
  ASSERT_EQ(Host.Messages().size(), 1u);
  const testhost::TMessage &M = Host.Messages()[0];
  EXPECT_EQ(M.Msg, UM_REDRAWPANELS);
  EXPECT_EQ(M.WParam, 0);
  auto Record = RecordOf<TAllPanelsRedrawRecord>(M);
  const int32_t Expected[kMaxPanels] = {0,  -1, -1, 3,  -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  for (int J = 0; J < kMaxPanels; ++J) EXPECT_EQ(Record.Panels[J], Expected[J]) << "entry " << J;
  EXPECT_EQ(Record.Value100, 1);
  EXPECT_EQ(Record.Value102, 9);
  EXPECT_EQ(Record.Value104, 10);
  EXPECT_EQ(Record.Value106, 10);
  const uint8_t Tail[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1};
  // 25 entries of 4 bytes end at offset 100, where Value100 sits. The eleven bytes from 112 on are
  // compared by their offsets, so a field that moves fails the test.
  for (int I = 0; I < 11; ++I) EXPECT_EQ(M.Record[112 + I], Tail[I]) << "byte " << 112 + I;
}

TEST_F(RoiProcTest, LevelChangedSetsBothLevelBytes) {
  RunController()->RedrawImage(-1, TLevel::Changed);
  RunController()->RedrawImage(2, TLevel::Changed);
  ASSERT_EQ(Host.Messages().size(), 2u);
  // These are tail entries 3 and 5 in both records: 112 + 3 and 112 + 5 for all panels, 28 + 3 and
  // 28 + 5 for one panel. With TLevel::Same they are 0.
  EXPECT_EQ(Host.Messages()[0].Record[115], 1);
  EXPECT_EQ(Host.Messages()[0].Record[117], 1);
  EXPECT_EQ(Host.Messages()[1].Record[31], 1);
  EXPECT_EQ(Host.Messages()[1].Record[33], 1);
}

TEST_F(RoiProcTest, OneImageIsRedrawnInEveryPanelThatShowsItInPanelOrder) {
  Host.ShowInPanel(1, 2);
  Host.ShowInPanel(3, -1);
  // Image 2 is now in panels 1 and 2. Each gets its own message, lower panel first, with the panel
  // number in the record.
  RunController()->RedrawImage(2, TLevel::Same);
  auto Redraws = Host.MessagesOf(UM_REDRAWPANEL);
  ASSERT_EQ(Host.Messages().size(), 2u);
  ASSERT_EQ(Redraws.size(), 2u);
  auto First = RecordOf<TPanelRedrawRecord>(Redraws[0]);
  auto Second = RecordOf<TPanelRedrawRecord>(Redraws[1]);
  EXPECT_EQ(First.Panel, 1);
  EXPECT_EQ(Second.Panel, 2);
  EXPECT_EQ(First.Value4, 0);
  EXPECT_EQ(First.Value8, 1);
  EXPECT_EQ(First.Value12, 9);
  EXPECT_EQ(First.Value16, 10);
  EXPECT_EQ(First.Value20, 10);
  const uint8_t Tail[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1};
  for (int I = 0; I < 11; ++I) EXPECT_EQ(Redraws[0].Record[28 + I], Tail[I]) << 28 + I;

  Host.ClearMessages();
  RunController()->RedrawImage(3, TLevel::Same);
  EXPECT_TRUE(Host.Messages().empty()) << "an image no panel shows gets no message";
}

TEST_F(RoiProcTest, PanelCountBeyondTheRecordIsLimitedToItsTwentyFiveEntries) {
  Host.Display.PanelCount = 40;
  // A 26th panel entry would be written over Value100, which has to keep its 1.
  RunController()->RedrawImage(-1, TLevel::Same);
  RunController()->RedrawImage(0, TLevel::Same);
  ASSERT_EQ(Host.Messages().size(), 2u);
  auto Record = RecordOf<TAllPanelsRedrawRecord>(Host.Messages()[0]);
  EXPECT_EQ(Record.Value100, 1) << "the fixed tail is not overwritten by panel entries";
}

TEST_F(RoiProcTest, HostOpsFlagBytesHoldTheNewEnabledState) {
  RunController()->EnableHostOps(false);
  RunController()->EnableHostOps(true);
  ASSERT_EQ(Host.Messages().size(), 2u);
  EXPECT_EQ(Host.Messages()[0].Msg, UM_HOSTOPS);
  // WParam and the bytes run opposite ways: disabling sends 1 with eight bytes of 0, enabling
  // sends 0 with eight bytes of 1.
  EXPECT_EQ(Host.Messages()[0].WParam, 1);
  EXPECT_EQ(Host.Messages()[1].WParam, 0);
  for (int I = 0; I < 8; ++I) {
    EXPECT_EQ(Host.Messages()[0].Record[I], 0);
    EXPECT_EQ(Host.Messages()[1].Record[I], 1);
  }
}

TEST_F(RoiProcTest, ToolModesSendTheirCursors) {
  const struct {
    int32_t Mode;
    int32_t Cursor;
  } Cases[] = {{kToolFreehand, 25}, {kToolEllipse, 38}, {kToolNone, 0}, {99, 0}};
  for (const auto &Case : Cases) {
    Host.ClearMessages();
    // The unknown mode 99 is kept as it is and gets cursor 0, the same as kToolNone.
    RunController()->SetToolMode(Case.Mode);
    EXPECT_EQ(RunController()->ToolMode(), Case.Mode);
    ASSERT_EQ(Host.Messages().size(), 1u) << Case.Mode;
    EXPECT_EQ(Host.Messages()[0].Msg, UM_SETCURSOR);
    EXPECT_EQ(Host.Messages()[0].WParam, Case.Cursor);
  }
}

TEST_F(RoiProcTest, ToolSwitchDiscardsTheUnfinishedRoiAndUnlocksTheHost) {
  AddRoi(0, false);
  TTestRoi *Unfinished = AddRoi(1, false);
  // The ROI was put in place without mouse input, so the state of a drawing in progress is set by
  // hand: the draw state, the held image and object numbers, and the lock.
  Unfinished->DrawState = kDrawClicking;
  RunController()->HoldDrawn(1, 0);
  TRoiProcAccess::HostLocked(*RunController()) = true;

  RunController()->SetToolMode(kToolEllipse);

  // Only the held ROI goes; the finished one on image 0 stays. CombiCount has to follow, and both
  // edit numbers return to -1, or they would point at an object that is gone.
  EXPECT_EQ(Host.Objects(1).Count, 0);
  EXPECT_EQ(Host.Image(1).CombiCount, 0);
  EXPECT_EQ(Host.Objects(0).Count, 1);
  EXPECT_EQ(RunController()->EditImgNo(), -1);
  EXPECT_EQ(RunController()->EditObjNo(), -1);
  EXPECT_FALSE(RunController()->HostLocked());
  // The host gets its operations back last, after the redraw of image 1.
  ASSERT_EQ(Host.Messages().size(), 3u);
  EXPECT_EQ(Host.Messages()[0].Msg, UM_SETCURSOR);
  EXPECT_EQ(Host.Messages()[1].Msg, UM_REDRAWPANEL);
  EXPECT_EQ(RecordOf<TPanelRedrawRecord>(Host.Messages()[1]).Panel, 1);
  EXPECT_EQ(Host.Messages()[2].Msg, UM_HOSTOPS);
  EXPECT_EQ(Host.Messages()[2].WParam, 0);
}

TEST_F(RoiProcTest, NormalCloseClearsTheSelectionAndRedrawsTheImagesThatChanged) {
  TTestRoi *A = AddRoi(0, true);
  TTestRoi *B = AddRoi(0, true);
  TTestRoi *C = AddRoi(2, true);
  TTestRoi *D = AddRoi(3, false);
  auto *Foreign = new testhost::TForeignObject("TDist2Info", kAnaKindDist);
  Foreign->Selected = true;
  Host.Objects(1).Add(Foreign);
  TRoiProcAccess::HostLocked(*RunController()) = true;

  ASSERT_TRUE(Host.Close(false));
  EXPECT_EQ(RunController(), nullptr);
  // The ROIs stay in their images and outlive the run, so they can still be read after the close.
  EXPECT_FALSE(A->Selected);
  EXPECT_FALSE(B->Selected);
  EXPECT_FALSE(C->Selected);
  EXPECT_FALSE(D->Selected);
  EXPECT_TRUE(Foreign->Selected) << "objects of other plug-ins are left alone";

  // Hiding the window releases the tool (cursor 0) and with it the host lock; then images 0
  // and 2 are redrawn.
  std::vector<uint32_t> Kinds;
  for (const auto &M : Host.Messages()) Kinds.push_back(M.Msg);
  // Image 0 had two ROIs deselected but is redrawn once; images 1 and 3 had nothing to change and
  // get no message.
  EXPECT_EQ(Kinds, (std::vector<uint32_t>{UM_SETCURSOR, UM_HOSTOPS, UM_REDRAWPANEL, UM_REDRAWPANEL}));
  EXPECT_EQ(Host.Messages()[1].WParam, 0);
  EXPECT_EQ(RecordOf<TPanelRedrawRecord>(Host.Messages()[2]).Panel, 0);
  EXPECT_EQ(RecordOf<TPanelRedrawRecord>(Host.Messages()[3]).Panel, 2);
  EXPECT_TRUE(Host.MessagesOf(UM_ANACLOSED).empty()) << "posted, not sent";
  Host.Pump();
  ASSERT_EQ(Host.MessagesOf(UM_ANACLOSED).size(), 1u);
  EXPECT_TRUE(Host.MessagesOf(UM_ANACLOSED)[0].FromLoop);
}

TEST_F(RoiProcTest, QuietCloseKeepsSelectionAndTheUnfinishedRoi) {
  TTestRoi *A = AddRoi(0, true);
  TTestRoi *Unfinished = AddRoi(1, false);
  Unfinished->DrawState = kDrawDragging;
  RunController()->HoldDrawn(1, 0);

  ASSERT_TRUE(Host.Close(true));
  Host.Pump();
  EXPECT_TRUE(A->Selected);
  EXPECT_EQ(Host.Objects(1).Count, 1);
  // Nothing is sent even after the loop has run, so a quiet close posts no UM_ANACLOSED either.
  EXPECT_TRUE(Host.Messages().empty());
}

TEST_F(RoiProcTest, ClosingTheSettingsWindowEndsTheRunBeforeTheHandlerReturns) {
  AddRoi(0, true);
  ASSERT_NE(RunSettingsWindow(), nullptr);
  RunSettingsWindow()->Close();
  // The run ends inside Close(), and from then on both functions return null; a window pointer
  // fetched earlier must not be used any more.
  EXPECT_EQ(RunController(), nullptr);
  EXPECT_EQ(RunSettingsWindow(), nullptr);
  Host.Pump();
  EXPECT_EQ(Host.MessagesOf(UM_ANACLOSED).size(), 1u);

  Host.ClearMessages();
  EXPECT_TRUE(Host.Close(false));
  Host.Pump();
  EXPECT_TRUE(Host.Messages().empty()) << "the host's later close finds no run";
}

TEST_F(RoiProcTest, OpeningAgainEndsTheRunStillOpenAsAQuietCloseWould) {
  TTestRoi *A = AddRoi(0, true);
  TTestRoi *Unfinished = AddRoi(1, false);
  Unfinished->DrawState = kDrawDragging;
  RunController()->HoldDrawn(1, 0);
  TRoiProcAccess::HostLocked(*RunController()) = true;

  ASSERT_TRUE(Host.Open());
  ASSERT_NE(RunController(), nullptr);
  EXPECT_FALSE(RunController()->HostLocked());
  EXPECT_EQ(RunController()->EditImgNo(), -1) << "the new run draws nothing yet";
  EXPECT_TRUE(A->Selected);
  EXPECT_EQ(Host.Objects(1).Count, 1) << "the unfinished ROI stays, as after a quiet close";
  const std::vector<testhost::TMessage> Ops = Host.MessagesOf(UM_HOSTOPS);
  // The old run ends without UM_ANACLOSED but still sends UM_HOSTOPS, so its lock is not left over
  // for the new run.
  ASSERT_EQ(Ops.size(), 1u);
  EXPECT_EQ(Ops[0].WParam, 0) << "the first run gave the host its operations back";
  Host.Pump();
  EXPECT_TRUE(Host.MessagesOf(UM_ANACLOSED).empty());
}

TEST_F(RoiProcTest, OpeningPressesTheEllipseButtonAndTiesTheApplicationToTheHost) {
  EXPECT_EQ(RunController()->ToolMode(), kToolEllipse);
  EXPECT_TRUE(RunSettingsWindow()->ToolButtonDown(kToolEllipse));
  EXPECT_EQ(RunController()->AnaKind(), kAnaKindRoi);
  EXPECT_EQ(RunController()->AnaParam(), 7);
  // The window is placed from the host's display settings at Open but shown only by Start.
  EXPECT_EQ(RunSettingsWindow()->Left(), Host.Display.FormLeft);
  EXPECT_EQ(RunSettingsWindow()->Top(), Host.Display.FormTop);
  EXPECT_FALSE(RunSettingsWindow()->Visible());
  ASSERT_TRUE(Host.Start());
  EXPECT_TRUE(RunSettingsWindow()->Visible());
}

}  // namespace
