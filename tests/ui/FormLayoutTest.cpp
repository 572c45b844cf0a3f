// Every form the library makes, laid out so that the user can reach each control: each control
// lies inside its parent's client area, no two visible siblings lie on top of each other unless
// the form means them to, and the tab orders each form is designed with run from 0 on each
// parent without a gap and cover its windowed controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Screen.h"
#include "platform/WinControl.h"
#include "ui/PasteFormLayout.h"
#include "ui/RoiFormLayout.h"
#include "ui/UiFixture.h"

namespace {

using platform::TBounds;
using platform::TControl;
using platform::TControlChildren;

bool Overlap(const TBounds &A, const TBounds &B) {
  return A.Left < B.Left + B.Width && B.Left < A.Left + A.Width && A.Top < B.Top + B.Height &&
         B.Top < A.Top + A.Height;
}

std::string Describe(const TControl &Control) {
  const TBounds &B = Control.Bounds();
  return "\"" + Control.Caption() + "\" of kind " + std::to_string(static_cast<int>(Control.Kind())) +
         " at " + std::to_string(B.Left) + ", " + std::to_string(B.Top) + ", " +
         std::to_string(B.Width) + ", " + std::to_string(B.Height);
}

class FormLayoutTest : public uitest::UiTest {
protected:
  struct TException {
    const TControl *First;
    const TControl *Second;
    const char *Why;
  };

  // The pairs of siblings that lie on top of each other by design, each with its reason.
  std::vector<TException> Exceptions() const {
    const TRoiForm &F = *RunSettingsWindow();
    return {
        {&F.VertexChgCheckBox, &F.VertexChgGroupBox,
         "the check box lies across the group box's top edge as its caption"},
        {&F.PosTitleLbl, &F.PosPanel,
         "the readout's top row covers the title's bottom one, so the two read as one box"},
        {&F.VertexMovRadioButton, &F.VertexDelRadioButton,
         "the radio buttons stand 16 pixels apart at 17 high, each on the last row of the one "
         "above"},
        {&F.VertexDelRadioButton, &F.VertexAddRadioButton, "as above"},
    };
  }

  bool MeantToOverlap(const TControl *A, const TControl *B) const {
    for (const TException &E : Exceptions()) {
      if ((A == E.First && B == E.Second) || (A == E.Second && B == E.First)) return true;
    }
    return false;
  }

  // Checks the controls on one parent, whose client area is Width x Height, and those on them.
  void CheckChildren(const TControlChildren &Children, int32_t Width, int32_t Height) {
    const std::vector<TControl *> &Controls = Children.Controls;
    for (const TControl *Control : Controls) {
      SCOPED_TRACE(Describe(*Control));
      const TBounds &B = Control->Bounds();
      EXPECT_GE(B.Left, 0);
      EXPECT_GE(B.Top, 0);
      EXPECT_GT(B.Width, 0);
      EXPECT_GT(B.Height, 0);
      EXPECT_LE(B.Left + B.Width, Width) << "beyond the parent's right edge";
      EXPECT_LE(B.Top + B.Height, Height) << "beyond the parent's bottom edge";
      ++Checked;
    }
    for (size_t I = 0; I < Controls.size(); ++I) {
      for (size_t J = I + 1; J < Controls.size(); ++J) {
        const TControl *A = Controls[I];
        const TControl *B = Controls[J];
        if (!A->Visible() || !B->Visible() || MeantToOverlap(A, B)) continue;
        EXPECT_FALSE(Overlap(A->Bounds(), B->Bounds())) << Describe(*A) << " and " << Describe(*B);
      }
    }
    for (TControl *Control : Controls) {
      platform::TWinControl *Container = Control->AsWinControl();
      if (Container == nullptr) continue;
      CheckChildren(Container->Children(), Control->Bounds().Width, Control->Bounds().Height);
    }
  }

  int32_t Checked = 0;
};

TEST_F(FormLayoutTest, EveryControlOfEveryFormLiesInsideItsParentAndClearOfItsSiblings) {
  // Both windows at once: the settings window and the paste window it opens.
  AddEllipse(0, true);
  RunSettingsWindow()->DispRoiInfo();
  RunSettingsWindow()->OvPasteButton.Click();
  ASSERT_NE(RunPasteWindow(), nullptr);

  const std::vector<platform::TForm *> &Forms = platform::Screen.Forms();
  ASSERT_EQ(Forms.size(), 2u);
  for (const platform::TForm *Form : Forms) {
    SCOPED_TRACE(Form->Caption());
    const platform::TFormStyle &Style = Form->Style();
    Checked = 0;
    CheckChildren(Form->Children(), Style.ClientWidth, Style.ClientHeight);
    EXPECT_GT(Checked, 5) << "the form's controls were walked";
  }

  // An exception that no longer overlaps is a design that changed: the list goes with it.
  for (const TException &E : Exceptions()) {
    SCOPED_TRACE(E.Why);
    EXPECT_EQ(E.First->Parent(), E.Second->Parent());
    EXPECT_TRUE(Overlap(E.First->Bounds(), E.Second->Bounds()));
  }
  // The pages lie on top of each other, one visible at a time; the controls of each, hidden
  // pages' too, were checked on their page.
}

// Each parent's designed tab orders run from 0 without a gap, and every windowed control of
// the form, and only they, have a place in them (the places themselves are held to the
// windows by the tests that compare each control with the design).
template <typename TRow, size_t RowCount>
void ExpectTabOrdersRunFromZero(const TRow (&Design)[RowCount], const platform::TForm &Form) {
  std::vector<std::vector<int32_t>> Orders(RowCount + 1);
  size_t Designed = 0;
  for (const TRow &Row : Design) {
    if (Row.TabOrder == kNoTabOrder) continue;
    Orders[static_cast<size_t>(Row.Parent)].push_back(Row.TabOrder);
    ++Designed;
  }
  for (size_t Parent = 0; Parent < Orders.size(); ++Parent) {
    SCOPED_TRACE(Parent);
    std::vector<int32_t> &List = Orders[Parent];
    std::sort(List.begin(), List.end());
    for (size_t I = 0; I < List.size(); ++I) EXPECT_EQ(List[I], static_cast<int32_t>(I));
  }
  size_t Windowed = 0;
  std::vector<const TControlChildren *> Parents{&Form.Children()};
  for (size_t I = 0; I < Parents.size(); ++I) {
    for (TControl *Control : Parents[I]->Controls) {
      platform::TWinControl *Win = Control->AsWinControl();
      if (Win == nullptr) continue;
      ++Windowed;
      Parents.push_back(&Win->Children());
    }
  }
  EXPECT_EQ(Windowed, Designed);
}

TEST_F(FormLayoutTest, EachFormsTabOrdersRunFromZeroOnEachParent) {
  {
    SCOPED_TRACE("settings window");
    ExpectTabOrdersRunFromZero(kRoiFormDesign, *RunSettingsWindow());
  }
  AddEllipse(0, true);
  RunSettingsWindow()->DispRoiInfo();
  RunSettingsWindow()->OvPasteButton.Click();
  ASSERT_NE(RunPasteWindow(), nullptr);
  SCOPED_TRACE("paste window");
  ExpectTabOrdersRunFromZero(kPasteFormDesign, *RunPasteWindow());
}

}  // namespace
