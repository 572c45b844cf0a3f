// The host closes or reorders its images while the plug-in holds a ROI: the one the settings
// window shows, the one being drawn, the one a drag carries. Closing an image moves every later
// one up an index and reordering moves them anywhere; the held ROI is still in its image, and
// the settings window, the paste window and the gesture go on with it there. Only when its own
// image goes does the ROI go with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/HostHarness.h"
#include "tamrivel/AnaObjects.h"
#include "tamrivel/HostMessages.h"

#ifdef _WIN32
#include <windows.h>

#include <cwchar>
// A macro there names a GDI function DrawState; it would rename the ROI's field of that name.
#undef DrawState
#else
#include "ui/AnalysisRun.h"
#include "ui/RoiForm.h"
#endif

namespace {

using hostcore::CaptionClick;
using hostcore::TClickResult;
using hostcore::THostImage;
using hostcore::ToolButtonClick;

constexpr int32_t kSize = 128;
constexpr int32_t kHalf = kSize / 2;

// Four images T, X, A and U in panels 0 to 3. The ROI is drawn in A; T, before all the images
// that change, is where the paste window pastes.
enum class TChange { EarlierRemoved, Swapped, OwnRemoved };

constexpr int32_t kOwnPanel = 2;
constexpr int32_t kTargetPanel = 0;

struct TChangeCase {
  const char *Name;
  TChange Change;
  // After the change: the index A now has in the image list, -1 when A is gone, and the panel
  // the pointer is over, the one that shows A when A is still there.
  int32_t OwnImgNo;
  int32_t OwnPanel;
};

void PrintTo(const TChangeCase &Case, std::ostream *Out) { *Out << Case.Name; }

const TChangeCase kChanges[] = {
    // X goes: A and U move up one index, and the panels follow them.
    {"EarlierImageRemoved", TChange::EarlierRemoved, 1, 1},
    // X and A change places in the list; the index map keeps each panel on its image.
    {"TwoImagesSwapped", TChange::Swapped, 1, 2},
    // A goes: U moves up into its panel, under the pointer.
    {"OwnImageRemoved", TChange::OwnRemoved, -1, 2},
};

struct TBox {
  int32_t Left = INT32_MAX;
  int32_t Top = INT32_MAX;
  int32_t Right = INT32_MIN;
  int32_t Bottom = INT32_MIN;
  int32_t CentreX() const { return (Left + Right) / 2; }
  int32_t CentreY() const { return (Top + Bottom) / 2; }
};

class ImagesMoved : public ::testing::TestWithParam<TChangeCase> {
protected:
  void SetUp() override {
    hostcore::TPhantomParams Params;
    Params.Width = kSize;
    Params.Height = kSize;
    for (int Image = 0; Image < 4; ++Image) Host->AddPhantom(Params);
    Target_ = &Host->Image(0);
    Own_ = &Host->Image(2);
    ASSERT_TRUE(Host->Open());
    ASSERT_TRUE(Host->Start());
  }

  void TearDown() override { EXPECT_TRUE(Host->Close(false)); }

  bool Kept() const { return GetParam().OwnImgNo >= 0; }

  // What the host does between two of the plug-in's calls.
  void ChangeImages() {
    switch (GetParam().Change) {
      case TChange::EarlierRemoved:
        ASSERT_TRUE(Host->RemoveImage(1));
        break;
      case TChange::Swapped: {
        // The session keeps its own table of images in the order they came, which is why the
        // tests name the images by the objects taken before the change, never by index.
        THostList &List = Host->ImageList();
        std::swap(List.Items[1], List.Items[2]);
        Host->Display().SetSlotImage(1, 2);
        Host->Display().SetSlotImage(2, 1);
        break;
      }
      case TChange::OwnRemoved:
        ASSERT_TRUE(Host->RemoveImage(2));
        Own_ = nullptr;
        break;
    }
    if (Kept()) {
      ASSERT_EQ(Host->ImageList().Item(GetParam().OwnImgNo), &Own_->Record());
      ASSERT_EQ(Host->Display().PanelImage(GetParam().OwnPanel), GetParam().OwnImgNo);
    }
  }

  int32_t RoiCount(THostImage &Image) { return Image.Objects().Count; }
  // The objects of every image the host still has but A.
  int32_t CountElsewhere() {
    int32_t Count = 0;
    for (int32_t ImgNo = 0; ImgNo < Host->ImageCount(); ++ImgNo) {
      if (&Host->Image(ImgNo) != Own_) Count += RoiCount(Host->Image(ImgNo));
    }
    return Count;
  }
  TRoiInfo *RoiOf(THostImage &Image) {
    return Image.Objects().Count == 1 ? static_cast<TRoiInfo *>(Image.Objects().Object(0))
                                      : nullptr;
  }
  // The box of the image's only ROI, in image pixels, as the host reads the outline.
  TBox BoxOf(THostImage &Image) {
    THostList *Objects = &Image.Objects();
    std::vector<TRoiCoord> Items(
        static_cast<size_t>(std::max(Host->Plugin().GetRoiDataArrayNum(Objects), 1)));
    int32_t Rois = 0;
    Host->Plugin().GetRoiDataOrgCoord(Objects, &Rois, Items.data(), 0);
    TBox Box;
    if (Rois != 1) return Box;
    for (size_t I = 1; I <= static_cast<size_t>(Items[0].X) && I < Items.size(); ++I) {
      Box.Left = std::min(Box.Left, Items[I].X);
      Box.Right = std::max(Box.Right, Items[I].X);
      Box.Top = std::min(Box.Top, Items[I].Y);
      Box.Bottom = std::max(Box.Bottom, Items[I].Y);
    }
    return Box;
  }

  // A circle in A with the ellipse tool, which the run starts with: pressed at (60, 60),
  // released 10 to the right. It ends selected and shown in the settings window.
  void DrawCircleInOwnImage() {
    Host->MouseDown(kOwnPanel, kButtonLeft, 0, 60, 60);
    Host->MouseMove(kOwnPanel, 0, 70, 60);
    Host->MouseUp(kOwnPanel, kButtonLeft, 0, 70, 60);
    Host->Pump();
    ASSERT_EQ(RoiCount(*Own_), 1);
    ASSERT_TRUE(RoiOf(*Own_)->Selected);
  }

  void Click(int32_t Panel, int32_t X, int32_t Y) {
    Host->MouseDown(Panel, kButtonLeft, 0, X, Y);
    Host->MouseUp(Panel, kButtonLeft, 0, X, Y);
    Host->Pump();
  }

  // The panels the host was asked to repaint one by one.
  std::vector<int32_t> RedrawnPanels() {
    std::vector<int32_t> Panels;
    for (const hostcore::THostMessage &Message : Host->Messages().Of(UM_REDRAWPANEL)) {
      TPanelRedrawRecord Record;
      std::memcpy(&Record, Message.Record.data(), sizeof(Record));
      Panels.push_back(Record.Panel);
    }
    return Panels;
  }

  // The user has the settings window active and types into its "中心X" edit; the activation
  // comes first, as its refresh would find the selection anew.
#ifdef _WIN32
  static BOOL CALLBACK FindCentreXEdit(HWND Child, LPARAM Into) {
    wchar_t Class[16] = {};
    GetClassNameW(Child, Class, 16);
    if (GetDlgCtrlID(Child) != 40 || std::wcscmp(Class, L"Edit") != 0) return TRUE;
    *reinterpret_cast<HWND *>(Into) = Child;
    return FALSE;
  }
  void ActivateSettingsWindow() {
    HWND Form = Host->Startup().FormWnd;
    SetForegroundWindow(Form);
    SetActiveWindow(Form);
    Host->Pump();
  }
  void TypeIntoCentreX(const char *Text) {
    HWND Edit = nullptr;
    EnumChildWindows(Host->Startup().FormWnd, FindCentreXEdit, reinterpret_cast<LPARAM>(&Edit));
    ASSERT_NE(Edit, nullptr);
    SetFocus(Edit);
    SendMessageW(Edit, EM_SETSEL, 0, -1);
    for (const char *Key = Text; *Key != 0; ++Key) SendMessageW(Edit, WM_CHAR, *Key, 0);
  }
#else
  void ActivateSettingsWindow() {}
  void TypeIntoCentreX(const char *Text) {
    platform::TEdit &Edit = RunSettingsWindow()->OvRoiCXEdit;
    Edit.SetFocus();
    Edit.SelectAll();
    for (const char *Key = Text; *Key != 0; ++Key) Edit.TypeChar(*Key);
  }
#endif

  hostcore::THostHarness Harness{0};
  hostcore::THostHarness &Host = Harness;
  THostImage *Own_ = nullptr;
  THostImage *Target_ = nullptr;
};

TEST_P(ImagesMoved, ANumberTypedForTheShownRoiIsApplied) {
  ASSERT_NO_FATAL_FAILURE(DrawCircleInOwnImage());
  ActivateSettingsWindow();
  ASSERT_NO_FATAL_FAILURE(ChangeImages());
  Host->Messages().Clear();
  ASSERT_NO_FATAL_FAILURE(TypeIntoCentreX("10\r"));
  Host->Pump();
  if (!Kept()) {
    EXPECT_TRUE(RedrawnPanels().empty()) << "nothing to apply to";
    EXPECT_EQ(CountElsewhere(), 0);
    return;
  }
  const TBox Box = BoxOf(*Own_);
  EXPECT_NEAR(Box.CentreX(), kHalf + 10, 1);
  EXPECT_NEAR(Box.CentreY(), 60, 1);
  EXPECT_EQ(RedrawnPanels(), std::vector<int32_t>{GetParam().OwnPanel})
      << "the panel that shows the ROI's image";
}

TEST_P(ImagesMoved, ThePasteButtonOpensThePasteWindowForTheShownRoi) {
  ASSERT_NO_FATAL_FAILURE(DrawCircleInOwnImage());
  ASSERT_NO_FATAL_FAILURE(ChangeImages());
  ASSERT_EQ(Harness.Click(CaptionClick("貼り付け...")), TClickResult::Clicked);
  Click(GetParam().OwnPanel, 30, 30);
  Click(kTargetPanel, 30, 30);
  if (!Kept()) {
    EXPECT_EQ(Harness.Click(CaptionClick("閉じる", true)), TClickResult::NoWindow)
        << "no paste window for a ROI that is gone";
    EXPECT_EQ(CountElsewhere(), 0);
    return;
  }
  EXPECT_EQ(RoiCount(*Own_), 1) << "the source's own image gets no copy";
  ASSERT_EQ(RoiCount(*Target_), 1);
  EXPECT_FALSE(RoiOf(*Target_)->Selected);
  EXPECT_EQ(Harness.Click(CaptionClick("閉じる", true)), TClickResult::Clicked);
}

TEST_P(ImagesMoved, AnOpenPasteWindowGoesOnPastingTheRoi) {
  ASSERT_NO_FATAL_FAILURE(DrawCircleInOwnImage());
  ASSERT_EQ(Harness.Click(CaptionClick("貼り付け...")), TClickResult::Clicked);
  ASSERT_NO_FATAL_FAILURE(ChangeImages());
  Click(GetParam().OwnPanel, 30, 30);
  Click(kTargetPanel, 30, 30);
  EXPECT_EQ(RoiCount(*Target_), Kept() ? 1 : 0);
  if (Kept()) {
    EXPECT_EQ(RoiCount(*Own_), 1) << "the source's own image gets no copy";
  }
  EXPECT_EQ(Harness.Click(CaptionClick("閉じる", true)), TClickResult::Clicked);
}

TEST_P(ImagesMoved, AnEllipseBeingDrawnFollowsThePointerToItsEnd) {
  Host->MouseDown(kOwnPanel, kButtonLeft, 0, 60, 60);
  ASSERT_EQ(RoiCount(*Own_), 1);
  ASSERT_FALSE(Host->HostOpsEnabled());
  ASSERT_NO_FATAL_FAILURE(ChangeImages());
  Host->MouseMove(GetParam().OwnPanel, 0, 80, 60);
  EXPECT_EQ(Host->HostOpsEnabled(), !Kept()) << "a drawing goes on only while its ROI is there";
  Host->MouseUp(GetParam().OwnPanel, kButtonLeft, 0, 80, 60);
  Host->Pump();
  EXPECT_TRUE(Host->HostOpsEnabled());
  EXPECT_EQ(CountElsewhere(), 0) << "nothing is drawn in the image now under the pointer";
  if (!Kept()) return;
  TRoiInfo *Roi = RoiOf(*Own_);
  ASSERT_NE(Roi, nullptr);
  EXPECT_EQ(Roi->DrawState, kDrawComplete);
  EXPECT_TRUE(Roi->Selected);
  const TBox Box = BoxOf(*Own_);
  EXPECT_NEAR(Box.Right - Box.Left, 40, 2) << "the radius followed the pointer to 20";
}

TEST_P(ImagesMoved, AFreehandOutlineBeingDrawnTakesItsNextVertexAndCloses) {
  ASSERT_EQ(Harness.Click(ToolButtonClick(2)), TClickResult::Clicked);
  Host->MouseDown(kOwnPanel, kButtonLeft, 0, 40, 40);
  Host->MouseMove(kOwnPanel, 0, 90, 40);
  Host->MouseUp(kOwnPanel, kButtonLeft, 0, 90, 40);
  ASSERT_EQ(RoiCount(*Own_), 1);
  ASSERT_NO_FATAL_FAILURE(ChangeImages());
  Host->MouseMove(GetParam().OwnPanel, 0, 90, 90);
  EXPECT_EQ(Host->HostOpsEnabled(), !Kept()) << "a drawing goes on only while its ROI is there";
  if (!Kept()) return;
  Host->MouseDown(GetParam().OwnPanel, kButtonLeft, 0, 90, 90);
  Host->MouseUp(GetParam().OwnPanel, kButtonLeft, 0, 90, 90);
  Host->DblClick();
  Host->Pump();
  EXPECT_TRUE(Host->HostOpsEnabled());
  EXPECT_EQ(CountElsewhere(), 0);
  TRoiInfo *Roi = RoiOf(*Own_);
  ASSERT_NE(Roi, nullptr);
  EXPECT_EQ(Roi->DrawState, kDrawComplete);
  EXPECT_TRUE(Roi->Selected);
  const TBox Box = BoxOf(*Own_);
  EXPECT_EQ(Box.Left, 40);
  EXPECT_EQ(Box.Top, 40);
  EXPECT_EQ(Box.Right, 90);
  EXPECT_EQ(Box.Bottom, 90) << "the vertex pressed after the change";
}

TEST_P(ImagesMoved, ADraggedRoiFollowsThePointerToTheRelease) {
  ASSERT_NO_FATAL_FAILURE(DrawCircleInOwnImage());
  // On the outline, then 5 to the right: the drag is running.
  Host->MouseDown(kOwnPanel, kButtonLeft, 0, 67, 53);
  Host->MouseMove(kOwnPanel, 0, 72, 53);
  ASSERT_NE(RoiOf(*Own_)->EditSnapshot, nullptr);
  ASSERT_EQ(Host->Cursor(), kCursorNone);
  ASSERT_NO_FATAL_FAILURE(ChangeImages());
  Host->MouseMove(GetParam().OwnPanel, 0, 80, 53);
  if (Kept()) {
    EXPECT_NE(RoiOf(*Own_)->EditSnapshot, nullptr) << "the drag goes on";
  }
  Host->MouseUp(GetParam().OwnPanel, kButtonLeft, 0, 80, 53);
  Host->Pump();
  EXPECT_EQ(CountElsewhere(), 0) << "the drag carried nothing into other images";
  if (!Kept()) return;
  TRoiInfo *Roi = RoiOf(*Own_);
  ASSERT_NE(Roi, nullptr);
  EXPECT_EQ(Roi->EditSnapshot, nullptr) << "the release ended the drag";
  EXPECT_TRUE(Roi->Selected);
  EXPECT_EQ(Host->Cursor(), kCursorDefault);
  const TBox Box = BoxOf(*Own_);
  EXPECT_NEAR(Box.CentreX(), 60 + 13, 1) << "moved with the pointer all the way";
  EXPECT_NEAR(Box.CentreY(), 60, 1);
}

INSTANTIATE_TEST_SUITE_P(Changes, ImagesMoved, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<TChangeCase> &Info) {
                           return std::string(Info.param.Name);
                         });

}  // namespace
