// The form layer's controls without native windows: the rules they keep by themselves (button
// groups, radio groups, typing, focus moves and the tab order), driven as the Win32 peer drives
// them for the user.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/Forms.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/PageControl.h"
#include "platform/Panel.h"
#include "platform/RadioButton.h"
#include "platform/SpeedButton.h"
#include "platform/StaticText.h"
#include "platform/TabSheet.h"
#include "platform/WinControl.h"
#include "platform/MessageBox.h"
#include "platform/headless/HeadlessControls.h"

namespace {

using namespace platform;

// Checks the rules the form layer's controls keep without native windows. The fixture tests make
// their controls on one shown form, drive them through Click, SetFocus, TypeChar and the setters,
// and then read their state or the order in which their handlers ran. The controls are locals of
// the test bodies, so they go before the fixture's form, and a parent is declared ahead of its
// children so that it outlives them. The message box test stands apart and needs no form.
TFormStyle TestStyle() {
  TFormStyle Style;
  Style.Caption = "test";
  Style.ClientWidth = 200;
  Style.ClientHeight = 200;
  return Style;
}

class ControlsTest : public ::testing::Test {
protected:
  void SetUp() override { Form.Show(); }

  // Records the focus moves of a control as "exit NAME" and "enter NAME".
  void Watch(TWinControl &Control, const std::string &Name) {
    // The name is captured by value, so the handlers do not depend on the string passed in. Events
    // belongs to the fixture and outlives the watched controls.
    Control.OnEnter = [this, Name](TControl &) { Events.push_back("enter " + Name); };
    Control.OnExit = [this, Name](TControl &) { Events.push_back("exit " + Name); };
  }

  TForm Form{TestStyle()};
  std::vector<std::string> Events;
};

TEST_F(ControlsTest, SpeedButtonGroupsKeepAtMostOneButtonDown) {
  TPanel Other(Form, nullptr, {0, 100, 50, 50});
  TSpeedButton A(Form, nullptr, {0, 0, 25, 25});
  TSpeedButton B(Form, nullptr, {25, 0, 25, 25});
  TSpeedButton Plain(Form, nullptr, {50, 0, 25, 25});
  TSpeedButton Elsewhere(Form, &Other, {0, 0, 25, 25});
  // Plain is left out and stays in group 0. Elsewhere gets the same group number under another
  // parent, so clicks on A and B must not release it.
  for (TSpeedButton *Button : {&A, &B, &Elsewhere}) {
    Button->SetGroupIndex(1);
    Button->SetAllowAllUp(true);
  }
  std::vector<bool> SeenDown;
  // Reading Down inside the handler shows that the state changes before OnClick runs. A's three
  // clicks find it down, down and up; when B takes over from A in between, A's handler stays
  // silent and adds no entry.
  A.OnClick = [&](TControl &) { SeenDown.push_back(A.Down()); };

  Elsewhere.SetDown(true);
  A.Click();
  EXPECT_TRUE(A.Down());
  EXPECT_TRUE(Elsewhere.Down()) << "a group belongs to one parent";
  B.Click();
  EXPECT_TRUE(B.Down());
  EXPECT_FALSE(A.Down());
  B.Click();
  EXPECT_FALSE(B.Down()) << "all buttons of the group may be up";
  A.Click();
  A.Click();
  EXPECT_EQ(SeenDown, (std::vector<bool>{true, true, false})) << "the handler sees the new state";

  Plain.Click();
  EXPECT_FALSE(Plain.Down());
  Plain.SetDown(true);
  EXPECT_FALSE(Plain.Down()) << "a button of group 0 never stays down";

  // B is up at this point. The first click puts it down; the second click and SetDown(false) must
  // then both leave it down.
  B.SetAllowAllUp(false);
  B.Click();
  B.Click();
  EXPECT_TRUE(B.Down()) << "without AllowAllUp the group keeps its button down";
  B.SetDown(false);
  EXPECT_TRUE(B.Down());
}

TEST_F(ControlsTest, RadioButtonsOfOneParentFormAGroup) {
  TGroupBox Box(Form, nullptr, {0, 0, 100, 100});
  TRadioButton First(Form, &Box, {0, 0, 90, 17});
  TRadioButton Second(Form, &Box, {0, 20, 90, 17});
  TRadioButton Outside(Form, nullptr, {0, 120, 90, 17});
  std::vector<std::string> Clicks;
  First.OnClick = [&](TControl &) { Clicks.push_back("first"); };
  Second.OnClick = [&](TControl &) { Clicks.push_back("second"); };

  // Outside hangs on the form itself, so checking it and checking a button in the box must not
  // clear one another. First's handler runs from SetChecked and Second's from its first click.
  Outside.SetChecked(true);
  First.SetChecked(true);
  Second.Click();
  Second.Click();
  EXPECT_EQ(Clicks, (std::vector<std::string>{"first", "second"}))
      << "clearing a button runs nothing, and clicking the checked one changes nothing";
  EXPECT_FALSE(First.Checked());
  EXPECT_TRUE(Second.Checked());
  EXPECT_TRUE(Outside.Checked());
  EXPECT_TRUE(Second.TabStop());
  EXPECT_FALSE(First.TabStop()) << "only the checked button of a group is a tab stop";
}

TEST_F(ControlsTest, CheckBoxRunsItsHandlerOnEveryChange) {
  TCheckBox Box(Form, nullptr, {0, 0, 90, 17});
  int Clicks = 0;
  Box.OnClick = [&](TControl &) { ++Clicks; };
  Box.SetChecked(true);
  // Setting the state the box already has is no change, so the count stays at 1. The click below
  // unchecks the box and makes it 2.
  Box.SetChecked(true);
  EXPECT_EQ(Clicks, 1);
  Box.Click();
  EXPECT_FALSE(Box.Checked());
  EXPECT_EQ(Clicks, 2);
  Box.SetEnabled(false);
  Box.Click();
  EXPECT_FALSE(Box.Checked()) << "a disabled box cannot be clicked";
  EXPECT_EQ(Clicks, 2);
}

TEST_F(ControlsTest, TypingGoesThroughKeyPressAndKeepsTheLimit) {
  TEdit Edit(Form, nullptr, {0, 0, 50, 20});
  Edit.SetMaxLength(4);
  Edit.SetText("0");
  std::string Seen;
  Edit.OnKeyPress = [&](TControl &, char &Key) {
    Seen.push_back(Key);
    if (Key == 'x') Key = 0;
    if (Key == 'u') Key = 'U';
  };
  Edit.SetFocus();
  ASSERT_TRUE(Edit.AllSelected()) << "entering the edit selects its text";
  // The selected "0" is replaced by '1', then '2' follows; 'x' is turned into 0 and types nothing;
  // '3' fits, 'u' becomes 'U' in the fourth place, and '5' is refused by the limit. Seen still
  // holds all six characters, because the handler runs even for a key the limit refuses.
  for (char Key : std::string("12x3u5")) Edit.TypeChar(Key);
  EXPECT_EQ(Edit.Text(), "123U") << "the typed text replaced the old one, up to four characters";
  EXPECT_EQ(Seen, "12x3u5");
  Edit.TypeChar('\b');
  Edit.TypeChar('\r');
  EXPECT_EQ(Edit.Text(), "123") << "a backspace deletes, Enter types nothing";
  Edit.SetText("123456");
  EXPECT_EQ(Edit.Text(), "123456") << "the limit binds the user, not the code";
}

TEST_F(ControlsTest, FocusMovesRunExitThenEnter) {
  TEdit One(Form, nullptr, {0, 0, 50, 20});
  TEdit Two(Form, nullptr, {0, 30, 50, 20});
  Watch(One, "one");
  Watch(Two, "two");
  One.SetFocus();
  Two.SetFocus();
  // Focusing the control that already has the focus must add no event.
  Two.SetFocus();
  EXPECT_EQ(Events, (std::vector<std::string>{"enter one", "exit one", "enter two"}));
  EXPECT_EQ(Form.ActiveControl(), &Two);
  EXPECT_TRUE(Two.Focused());
}

TEST_F(ControlsTest, ControlsThatCannotBeReachedDoNotTakeTheFocus) {
  TPanel Panel(Form, nullptr, {0, 0, 100, 100});
  TEdit Inside(Form, &Panel, {0, 0, 50, 20});
  TEdit Hidden(Form, nullptr, {0, 120, 50, 20});
  TEdit Disabled(Form, nullptr, {0, 150, 50, 20});
  Hidden.SetVisible(false);
  Disabled.SetEnabled(false);
  // Inside is itself visible and enabled, so only its disabled parent keeps the focus from it.
  Panel.SetEnabled(false);
  for (TEdit *Edit : {&Inside, &Hidden, &Disabled}) {
    Edit->SetFocus();
    EXPECT_EQ(Form.ActiveControl(), nullptr);
  }
  // With the panel enabled again, the disabled form is the one obstacle left for Inside.
  Panel.SetEnabled(true);
  Form.SetEnabled(false);
  Inside.SetFocus();
  EXPECT_EQ(Form.ActiveControl(), nullptr) << "a disabled form gives no control the focus";
}

TEST_F(ControlsTest, HidingOrDisablingTheFocusedControlOrItsParentTakesTheFocusAway) {
  // Hide chooses SetVisible(false) over SetEnabled(false); OnParent aims the call at the panel
  // instead of the focused edit.
  struct TCase {
    const char *Name;
    bool Hide;
    bool OnParent;
  };
  const TCase Cases[] = {{"hide", true, false},
                         {"disable", false, false},
                         {"hide parent", true, true},
                         {"disable parent", false, true}};
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // The fixture's event list is shared by the four cases, so it is emptied for each. The
    // controls are made afresh too, since the case before left its target hidden or disabled.
    Events.clear();
    TPanel Panel(Form, nullptr, {0, 0, 100, 100});
    TEdit Edit(Form, &Panel, {0, 0, 50, 20});
    Watch(Edit, "edit");
    Edit.SetFocus();
    TControl &Target = Case.OnParent ? static_cast<TControl &>(Panel) : Edit;
    if (Case.Hide) {
      Target.SetVisible(false);
    } else {
      Target.SetEnabled(false);
    }
    EXPECT_EQ(Form.ActiveControl(), nullptr);
    EXPECT_EQ(Events, (std::vector<std::string>{"enter edit", "exit edit"}));
  }
}

TEST_F(ControlsTest, DestroyingTheFocusedControlRunsNothing) {
  auto Edit = std::make_unique<TEdit>(Form, nullptr, TBounds{0, 0, 50, 20});
  Watch(*Edit, "edit");
  Edit->SetFocus();
  // The edit goes while it is the active control. The form has to forget it, or ActiveControl
  // would point to a destroyed object, and no exit handler may run for a control on its way out.
  Edit.reset();
  EXPECT_EQ(Form.ActiveControl(), nullptr);
  EXPECT_EQ(Events, (std::vector<std::string>{"enter edit"}));
}

TEST_F(ControlsTest, TabWalksContainersInTabOrderAndSkipsWhatCannotTakeTheFocus) {
  TButton Last(Form, nullptr, {0, 0, 10, 10});
  TGroupBox Box(Form, nullptr, {0, 20, 100, 100});
  TRadioButton Radio(Form, &Box, {0, 0, 10, 10});
  TEdit InBox(Form, &Box, {0, 20, 10, 10});
  TEdit Disabled(Form, nullptr, {0, 140, 10, 10});
  TButton First(Form, nullptr, {0, 160, 10, 10});
  TStaticText Text(Form, nullptr, {0, 180, 10, 10});
  // Tab orders count among the children of one parent, and moving one child shifts the others. The
  // form starts with Last, Box, Disabled, First, Text; First to 0 gives First, Last, Box,
  // Disabled, Text, and Box to 1 pushes Last to 2. InBox goes ahead of Radio inside the box.
  First.SetTabOrder(0);
  Box.SetTabOrder(1);
  InBox.SetTabOrder(0);
  Disabled.SetEnabled(false);
  // Tab order now: First, Box (InBox, Radio), Last, Disabled, Text.
  EXPECT_EQ(First.TabOrder(), 0);
  EXPECT_EQ(Box.TabOrder(), 1);
  EXPECT_EQ(Last.TabOrder(), 2);

  std::vector<TWinControl *> Forward;
  TWinControl *At = nullptr;
  // Starting from null gives the first stop. There are three stops, so the fourth step shows the
  // walk wrapping from Last to First; the backward step below wraps the other way.
  for (int I = 0; I < 4; ++I) {
    At = Form.FindNextControl(At, true);
    Forward.push_back(At);
  }
  // The unchecked radio button, the disabled edit, the group box and the static text are not
  // tab stops or cannot take the focus.
  EXPECT_EQ(Forward, (std::vector<TWinControl *>{&First, &InBox, &Last, &First}));
  EXPECT_EQ(Form.FindNextControl(&First, false), &Last);

  // Checking Radio makes it a tab stop, so the step after InBox now lands on it instead of on
  // Last.
  Radio.SetChecked(true);
  Form.SelectNext(&InBox, true);
  EXPECT_EQ(Form.ActiveControl(), &Radio);
}

TEST_F(ControlsTest, PageControlShowsExactlyTheActivePage) {
  TPageControl Pages(Form, nullptr, {0, 0, 240, 217});
  TTabSheet A(Pages);
  TTabSheet B(Pages);
  // The sheet lies inside the 240 wide control with 4 free on either side: 4 + 232 + 4 = 240.
  EXPECT_EQ(A.Bounds().Left, 4);
  EXPECT_EQ(A.Bounds().Width, 232);
  EXPECT_FALSE(A.Visible());
  Pages.SetActivePage(&B);
  EXPECT_TRUE(B.Visible());
  EXPECT_FALSE(A.Visible());
  Pages.SetActivePage(&A);
  EXPECT_TRUE(A.Visible());
  EXPECT_FALSE(B.Visible());
  EXPECT_EQ(Pages.ActivePage(), &A);

  TPageControl OtherPages(Form, nullptr, {0, 0, 240, 217});
  TTabSheet Foreign(OtherPages);
  Pages.SetActivePage(&Foreign);
  EXPECT_EQ(Pages.ActivePage(), &A) << "a page of another control is not taken";
}

TEST_F(ControlsTest, PictureDrawsWithItsPenAndFillsWithItsBrush) {
  TImage Picture(Form, nullptr, {0, 0, 12, 10});
  Picture.SetBrushColor(0x123456);
  Picture.FillAll();
  // Columns run from 0 to 11 and rows from 0 to 9, so these two opposite corners show that the
  // fill reaches both ends.
  EXPECT_EQ(Picture.PixelAt(0, 0), 0x123456u);
  EXPECT_EQ(Picture.PixelAt(11, 9), 0x123456u);
  EXPECT_EQ(Picture.PixelAt(12, 0), 0u) << "outside the picture";
  Picture.SetPenColor(0x0000FF);
  TCanvas Canvas = Picture.Canvas();
  // The line runs along row 5 from x = 1 to x = 6: pixels 1 to 5 take the pen color and pixel 6
  // keeps the brush fill.
  const TCanvasPoint Line[] = {{1, 5}, {6, 5}};
  ASSERT_TRUE(Canvas.Polyline(Line, 2));
  EXPECT_EQ(Picture.PixelAt(1, 5), 0x0000FFu);
  EXPECT_EQ(Picture.PixelAt(5, 5), 0x0000FFu);
  EXPECT_EQ(Picture.PixelAt(6, 5), 0x123456u) << "a line leaves out its end pixel";
}

TEST(MessageBoxTest, TheTestAnswersTheInformationBox) {
  std::vector<std::string> Shown;
  headless::SetMessageBoxHandler([&](const std::string &Text, const std::string &Title) {
    Shown.push_back(Title + ":" + Text);
    return TModalResult::Cancel;
  });
  EXPECT_EQ(ShowInformation(nullptr, "a\nb"), TModalResult::Cancel);
  EXPECT_EQ(Shown, (std::vector<std::string>{"情報:a\nb"}));
  // The handler holds a reference to the local Shown, so it is removed before the test ends. With
  // no handler set, the box answers Ok.
  headless::SetMessageBoxHandler(nullptr);
  EXPECT_EQ(ShowInformation(nullptr, "c"), TModalResult::Ok);
}

}  // namespace
