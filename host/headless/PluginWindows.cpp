/*
 * Finds the form a scripted click is aimed at, gathers the controls that match it and presses the
 * first one that is both shown and enabled. The description and the click take the same path,
 * FormOf and then FindAll, so the text covers the same candidates the click considers. Nothing is
 * kept between calls: the form is searched afresh.
 */
#include "headless/PluginWindows.h"

#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/Screen.h"
#include "platform/WinControl.h"

namespace hostheadless {
namespace {

bool Clickable(platform::TControlKind Kind) {
  return Kind == platform::TControlKind::SpeedButton || Kind == platform::TControlKind::Button ||
         Kind == platform::TControlKind::BitBtn || Kind == platform::TControlKind::CheckBox ||
         Kind == platform::TControlKind::RadioButton;
}

// A ToolButton of 0 or more selects by Tag among speed buttons alone and ignores the caption: 3
// matches a speed button tagged 3, whatever it says. A negative one selects by exact caption among
// the clickable kinds.
bool Matches(const platform::TControl &Control, const hostcore::TControlClick &Click) {
  if (Click.ToolButton >= 0) {
    return Control.Kind() == platform::TControlKind::SpeedButton &&
           Control.Tag() == Click.ToolButton;
  }
  return Clickable(Control.Kind()) && Control.Caption() == Click.Caption;
}

// The matching controls in creation order, depth first.
void FindAll(const platform::TControlChildren &Children, const hostcore::TControlClick &Click,
             std::vector<platform::TControl *> &Found) {
  for (platform::TControl *Control : Children.Controls) {
    if (Matches(*Control, Click)) Found.push_back(Control);
    // A container's children are searched whether or not the container itself matched.
    if (auto *Container = Control->AsWinControl()) {
      FindAll(Container->Children(), Click, Found);
    }
  }
}

platform::TForm *FormOf(HWND SettingsWindow, const hostcore::TControlClick &Click) {
  if (Click.InPasteWindow) return platform::Screen.FormOfCaption(hostcore::kPasteWindowCaption);
  return platform::Screen.FormOfHandle(SettingsWindow);
}

const char *YesNo(bool Value) { return Value ? "yes" : "no"; }

}  // namespace

std::string DescribePluginControl(HWND SettingsWindow, const hostcore::TControlClick &Click) {
  platform::TForm *Form = FormOf(SettingsWindow, Click);
  std::string Text = Click.InPasteWindow ? "paste window" : "settings window";
  if (Form == nullptr) return Text + ": no such form";
  Text += std::string(": shown ") + YesNo(Form->Visible()) + ", enabled " + YesNo(Form->Enabled());
  std::vector<platform::TControl *> Found;
  FindAll(Form->Children(), Click, Found);
  for (const platform::TControl *Control : Found) {
    Text += std::string("; control: visible ") + YesNo(Control->Visible()) + ", shown " +
            YesNo(Control->Showing()) + ", enabled " + YesNo(Control->EnabledInForm());
  }
  return Text;
}

hostcore::TClickResult ClickPluginControl(HWND SettingsWindow,
                                          const hostcore::TControlClick &Click) {
  platform::TForm *Form = FormOf(SettingsWindow, Click);
  if (Form == nullptr) return hostcore::TClickResult::NoWindow;
  std::vector<platform::TControl *> Found;
  FindAll(Form->Children(), Click, Found);
  if (Found.empty()) return hostcore::TClickResult::NotFound;
  // As on Win32: of controls with one caption on different pages, the one shown is meant.
  hostcore::TClickResult Result = hostcore::TClickResult::Hidden;
  // A disabled match does not end the search, since a later one may be pressable: hidden,
  // disabled, enabled gives Clicked, while hidden, disabled gives Disabled.
  for (platform::TControl *Control : Found) {
    if (!Control->Showing()) continue;
    if (!Control->EnabledInForm()) {
      Result = hostcore::TClickResult::Disabled;
      continue;
    }
    // Returning at once presses one control at most and leaves Found unused after the click's
    // handlers have run.
    Control->Click();
    return hostcore::TClickResult::Clicked;
  }
  return Result;
}

}  // namespace hostheadless
