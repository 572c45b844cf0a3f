#include "headless/PluginWindows.h"

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "ui/PasteForm.h"
#include "ui/RoiForm.h"

namespace hostheadless {
namespace {

bool Clickable(platform::TControlKind Kind) {
  return Kind == platform::TControlKind::SpeedButton || Kind == platform::TControlKind::Button ||
         Kind == platform::TControlKind::BitBtn || Kind == platform::TControlKind::CheckBox ||
         Kind == platform::TControlKind::RadioButton;
}

bool Matches(const platform::TControl &Control, const hostcore::TControlClick &Click) {
  if (Click.ToolButton >= 0) {
    return Control.Kind() == platform::TControlKind::SpeedButton &&
           Control.Tag() == Click.ToolButton;
  }
  return Clickable(Control.Kind()) && Control.Caption() == Click.Caption;
}

// The first matching control in creation order, depth first, as the Win32 host finds the
// first matching child window.
platform::TControl *Find(const platform::TControlChildren &Children,
                         const hostcore::TControlClick &Click) {
  for (platform::TControl *Control : Children.Controls) {
    if (Matches(*Control, Click)) return Control;
    if (auto *Container = dynamic_cast<platform::TWinControl *>(Control)) {
      if (platform::TControl *Found = Find(Container->Children(), Click)) return Found;
    }
  }
  return nullptr;
}

}  // namespace

hostcore::TClickResult ClickPluginControl(const hostcore::TControlClick &Click) {
  platform::TForm *Form = nullptr;
  if (Click.InPasteWindow) {
    Form = PasteForm;
  } else {
    Form = RoiForm;
  }
  if (Form == nullptr) return hostcore::TClickResult::NoWindow;
  platform::TControl *Control = Find(Form->Children(), Click);
  if (Control == nullptr) return hostcore::TClickResult::NotFound;
  if (!Control->Showing()) return hostcore::TClickResult::Hidden;
  if (!Control->EnabledInForm()) return hostcore::TClickResult::Disabled;
  Control->Click();
  return hostcore::TClickResult::Clicked;
}

}  // namespace hostheadless
