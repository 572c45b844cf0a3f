// The screen's list of forms, which a host without a window system finds the plug-in's windows
// in: a form is listed from its making to its end, found by its window or its caption, and a
// form whose window could not be made is never found for a null handle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Screen.h"

#ifdef _WIN32
#include <windows.h>
#else
#include "platform/headless/HeadlessWindows.h"
#endif

namespace {

using platform::Screen;
using platform::TForm;

TForm *MakeForm(const std::string &Caption) {
  platform::TFormStyle Style;
  Style.Caption = Caption;
  Style.ClientWidth = 120;
  Style.ClientHeight = 80;
  return new TForm(Style);
}

// Makes every window fail to be created while it lives: on Win32 the owner of the forms is a
// window that is gone; headless the window quota is used up.
class TWindowsRefused {
public:
  TWindowsRefused() {
#ifdef _WIN32
    HWND Gone = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                nullptr, nullptr);
    DestroyWindow(Gone);
    platform::Application.SetMainHandle(Gone);
#else
    headless::SetWindowQuota(headless::WindowCount());
#endif
  }
  ~TWindowsRefused() {
#ifdef _WIN32
    platform::Application.SetMainHandle(nullptr);
#else
    headless::SetWindowQuota(headless::kNoWindowQuota);
#endif
  }
  TWindowsRefused(const TWindowsRefused &) = delete;
  TWindowsRefused &operator=(const TWindowsRefused &) = delete;
};

TEST(ScreenTest, AFormIsListedFromItsMakingToItsEndAndFoundByWindowOrCaption) {
  ASSERT_TRUE(Screen.Forms().empty());
  TForm *Settings = MakeForm("設定");
  TForm *Paste = MakeForm("貼り付け");
  ASSERT_NE(Settings->Handle(), nullptr);
  ASSERT_NE(Paste->Handle(), nullptr);
  EXPECT_EQ(Screen.Forms(), (std::vector<TForm *>{Settings, Paste})) << "in the order made";

  EXPECT_EQ(Screen.FormOfHandle(Settings->Handle()), Settings);
  EXPECT_EQ(Screen.FormOfHandle(Paste->Handle()), Paste);
  EXPECT_EQ(Screen.FormOfCaption("貼り付け"), Paste);
  EXPECT_EQ(Screen.FormOfHandle(nullptr), nullptr);

  const HWND PasteWindow = Paste->Handle();
  Paste->Destroy();
  EXPECT_EQ(Screen.Forms(), (std::vector<TForm *>{Settings}));
  EXPECT_EQ(Screen.FormOfHandle(PasteWindow), nullptr) << "the window of a form that went";
  EXPECT_EQ(Screen.FormOfCaption("貼り付け"), nullptr);

  Settings->Destroy();
  EXPECT_TRUE(Screen.Forms().empty());
}

TEST(ScreenTest, AFormWithoutAWindowIsListedButNoNullHandleFindsIt) {
  TForm *Broken = nullptr;
  {
    TWindowsRefused Refused;
    Broken = MakeForm("貼り付け");
  }
  ASSERT_EQ(Broken->Handle(), nullptr);
  EXPECT_EQ(Screen.Forms(), (std::vector<TForm *>{Broken}));
  EXPECT_EQ(Screen.FormOfHandle(nullptr), nullptr);
  EXPECT_EQ(Screen.FormOfCaption("貼り付け"), Broken);
  Broken->Destroy();
  EXPECT_TRUE(Screen.Forms().empty());
}

}  // namespace
