// Forms and controls whose native windows cannot be made, on real user32: the system's error
// code comes back to the caller, nothing is made half, and the controls of such a form take
// every change without a window.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "platform/Application.h"
#include "platform/BitBtn.h"
#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/Forms.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PageControl.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/StaticText.h"
#include "platform/TabSheet.h"

namespace {

using platform::TBounds;
using platform::TForm;

// The form layer's release message, as a thread message it would reach the host's loop.
constexpr UINT kReleaseMessage = platform::kFormReleaseMessage;

// Creates a real window and destroys it at once, so the returned value has the form of a genuine
// handle but names no window. Use it right away, because user32 may give the same value to a
// window made later.
HWND GoneWindow() {
  HWND Wnd = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                             nullptr, nullptr);
  DestroyWindow(Wnd);
  return Wnd;
}

platform::TFormStyle SmallForm() {
  platform::TFormStyle Style;
  Style.Caption = "test";
  Style.ClientWidth = 200;
  Style.ClientHeight = 150;
  return Style;
}

// Every kind of control on one form, as a window of the plug-in holds them.
struct TAllKinds {
  // The boxes read as left, top, width, height. They fit the client area SmallForm sets: Bitmap
  // ends at 100 + 60 = 160 of 200 across, and Pages ends at 100 + 50 = 150 of 150 down.
  explicit TAllKinds(TForm &Form)
      : Tool(Form, nullptr, {0, 0, 25, 25}),
        Push(Form, nullptr, {30, 0, 60, 25}),
        Bitmap(Form, nullptr, {100, 0, 60, 25}),
        Check(Form, nullptr, {0, 30, 80, 17}),
        Text(Form, nullptr, {0, 50, 60, 20}),
        Caption(Form, nullptr, {70, 50, 60, 12}),
        Colored(Form, nullptr, {0, 80, 60, 17}),
        Box(Form, nullptr, {70, 80, 60, 18}),
        Pages(Form, nullptr, {0, 100, 100, 50}),
        Page(Pages),
        Picture(Form, &Page, {0, 0, 16, 16}) {}

  platform::TSpeedButton Tool;
  platform::TButton Push;
  platform::TBitBtn Bitmap;
  platform::TCheckBox Check;
  platform::TEdit Text;
  platform::TLabel Caption;
  platform::TStaticText Colored;
  platform::TPanel Box;
  // The order of these last three members matters. C++ constructs members in declaration order,
  // whatever the initializer list says, and Page takes Pages, then Picture takes the address of
  // Page.
  platform::TPageControl Pages;
  platform::TTabSheet Page;
  TImage Picture;
};

class Win32FormsTest : public testing::Test {
protected:
  // Application is shared by all tests, and gtest calls this even when an ASSERT has left the test
  // early. Without it a destroyed main handle would still be set when the next form is made.
  void TearDown() override { platform::Application.SetMainHandle(nullptr); }
};

TEST_F(Win32FormsTest, AFormWhoseOwnerIsGoneReportsTheSystemsErrorAndMakesNoWindows) {
  platform::Application.SetMainHandle(GoneWindow());
  auto *Form = new TForm(SmallForm());
  EXPECT_EQ(Form->Handle(), nullptr);
  EXPECT_EQ(Form->CreationError(), static_cast<uint32_t>(ERROR_INVALID_WINDOW_HANDLE));
  {
    // The block destroys the controls before Form->Destroy() below, since they were constructed on
    // a reference to that form.
    TAllKinds Controls(*Form);
    EXPECT_EQ(Controls.Push.Handle(), nullptr);
    EXPECT_EQ(Controls.Picture.Handle(), nullptr);
    EXPECT_EQ(Form->CreationError(), static_cast<uint32_t>(ERROR_INVALID_WINDOW_HANDLE))
        << "the first failure is the one reported";
    // Without windows every change is only state.
    Controls.Push.SetCaption("changed");
    Controls.Text.SetText("12");
    Controls.Text.SelectAll();
    Controls.Check.SetChecked(true);
    Controls.Colored.SetColors(RGB(1, 2, 3), RGB(4, 5, 6));
    Controls.Box.SetColor(RGB(7, 8, 9));
    Controls.Tool.SetHint("hint");
    Controls.Tool.SetShowHint(true);
    Controls.Pages.SetActivePage(&Controls.Page);
    Controls.Picture.Repaint();
    Controls.Text.SetFocus();
    // No native edit or check box exists to hold these values, so they can only come from the
    // objects' own state.
    EXPECT_EQ(Controls.Text.Text(), "12");
    EXPECT_TRUE(Controls.Check.Checked());
    Form->Show();
    Form->SetPosition(10, 10);
    Form->Hide();
  }
  Form->Release();
  MSG Stray;
  // A message posted to a null window lands in the calling thread's queue, and a null window
  // filter here finds it there. PM_REMOVE keeps a stray one from reaching later tests.
  EXPECT_FALSE(PeekMessageW(&Stray, nullptr, kReleaseMessage, kReleaseMessage, PM_REMOVE))
      << "a form without a window posts nothing to the thread";
  Form->Destroy();
}

TEST_F(Win32FormsTest, AFormThatCanBeMadeReportsNoErrorAndEveryControlHasItsWindow) {
  auto *Form = new TForm(SmallForm());
  ASSERT_NE(Form->Handle(), nullptr);
  {
    TAllKinds Controls(*Form);
    EXPECT_EQ(Form->CreationError(), 0u);
    // The list type is spelled out because the addresses have different pointer types, from which
    // a bare braced list could not deduce one.
    for (const platform::TControl *Control :
         std::initializer_list<const platform::TControl *>{
             &Controls.Tool, &Controls.Push, &Controls.Bitmap, &Controls.Check, &Controls.Text,
             &Controls.Caption, &Controls.Colored, &Controls.Box, &Controls.Pages,
             &Controls.Page, &Controls.Picture}) {
      SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(Control->Kind()));
      ASSERT_NE(Control->Handle(), nullptr);
      EXPECT_TRUE(IsWindow(Control->Handle()));
      // A null Parent() stands for a control placed directly on the form. Picture was given Page,
      // so its window must sit inside Page's window and not the form's.
      const HWND Parent = Control->Parent() != nullptr ? Control->Parent()->Handle()
                                                       : Form->Handle();
      EXPECT_EQ(GetParent(Control->Handle()), Parent);
    }
  }
  Form->Destroy();
}

}  // namespace
