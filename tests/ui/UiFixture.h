// A host with an open and started analysis run, for the tests of the settings and paste
// windows: ROIs are made directly in the images' object lists, and the message boxes are
// answered by the test. The run works in a scratch directory, so the settings file of one test
// never reaches another.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "controller/RoiProc.h"
#include "geometry/Point.h"
#include "objects/CombiBase.h"
#include "objects/MnRoiInfo.h"
#include "objects/OvRoiInfo.h"
#include "platform/ScratchDir.h"
#include "platform/headless/HeadlessControls.h"
#include "support/TestHost.h"
#include "ui/AnalysisRun.h"
#include "ui/PasteForm.h"
#include "ui/RoiForm.h"

namespace uitest {

struct TEllipseGeometry {
  int32_t RadiusX = 30;
  int32_t RadiusY = 20;
  int32_t CenterX = 256;
  int32_t CenterY = 256;
  int32_t Angle = 0;
};

class UiTest : public ::testing::Test {
protected:
  explicit UiTest(int32_t ImageCount = 4, int32_t Width = 512, int32_t Height = 512)
      : Host(ImageCount, Width, Height) {}

  void SetUp() override {
    headless::SetMessageBoxHandler([this](const std::string &Text, const std::string &Title) {
      Shown.push_back(Text);
      EXPECT_EQ(Title, "情報");
      if (Answers.empty()) return platform::TModalResult::Ok;
      platform::TModalResult Answer = Answers.front();
      Answers.erase(Answers.begin());
      return Answer;
    });
    ASSERT_TRUE(Host.Open());
    ASSERT_TRUE(Host.Start());
    ASSERT_NE(RunSettingsWindow(), nullptr);
    Host.ClearMessages();
  }

  void TearDown() override {
    Host.Close(true);
    Host.Pump();
    headless::SetMessageBoxHandler(nullptr);
  }

  TOvRoiInfo *AddEllipse(int32_t ImgNo, bool Selected, TEllipseGeometry G = {}) {
    auto *Roi = new TOvRoiInfo(kAnaKindRoi, 0);
    Roi->Image = &Host.Image(ImgNo);
    Roi->SetGeometry(G.RadiusX, G.RadiusY, G.CenterX, G.CenterY, G.Angle);
    Roi->DrawState = kDrawComplete;
    AddToImage(*Roi, true);
    Roi->Selected = Selected;
    return Roi;
  }

  // A closed polygon through the points.
  TMnRoiInfo *AddFreehand(int32_t ImgNo, bool Selected, std::initializer_list<TPoint> Points) {
    auto *Roi = new TMnRoiInfo(kAnaKindRoi, 0);
    Roi->Image = &Host.Image(ImgNo);
    for (TPoint P : Points) Roi->AddVertex(P.X, P.Y, TAddVertex::Force);
    Roi->CloseOutline();
    Roi->DrawState = kDrawComplete;
    AddToImage(*Roi, true);
    Roi->Selected = Selected;
    return Roi;
  }

  // The user replaces the edit's text and presses Enter.
  static void Enter(platform::TEdit &Edit, const std::string &Text) {
    Edit.SetFocus();
    Edit.SelectAll();
    for (char Key : Text) Edit.TypeChar(Key);
    Edit.TypeChar('\r');
  }

  // Image indexes of the UM_REDRAWPANEL messages (one panel per image here), in order.
  std::vector<int32_t> RedrawnImages() const {
    std::vector<int32_t> Images;
    for (const testhost::TMessage &M : Host.MessagesOf(UM_REDRAWPANEL)) {
      TPanelRedrawRecord Record;
      std::memcpy(&Record, M.Record.data(), sizeof(Record));
      Images.push_back(Record.Panel);
    }
    return Images;
  }

  std::vector<int32_t> CursorsSent() const {
    std::vector<int32_t> Cursors;
    for (const testhost::TMessage &M : Host.MessagesOf(UM_SETCURSOR)) Cursors.push_back(M.WParam);
    return Cursors;
  }

  testfiles::TScratchDir Dir{testfiles::TScratchDir::Enter};
  testhost::THost Host;
  std::vector<std::string> Shown;
  std::vector<platform::TModalResult> Answers;
};

}  // namespace uitest
