/*
 * Fills in an edit of the plug-in's settings window by finding it through its tag and sending it
 * keystrokes. The checks run from window to edit to visible to enabled; the first that fails gives
 * the result, and nothing is typed.
 */
#include "headless/PluginEdits.h"

#include "platform/Edit.h"
#include "platform/Forms.h"
#include "platform/Screen.h"
#include "platform/WinControl.h"

namespace hostheadless {
namespace {

// Searches depth first, so the first match wins. Kind is tested before the cast; another control
// with the same tag is passed over, but its children are still searched.
platform::TEdit *FindEdit(const platform::TControlChildren &Children, int32_t Tag) {
  for (platform::TControl *Control : Children.Controls) {
    if (Control->Kind() == platform::TControlKind::Edit && Control->Tag() == Tag) {
      return static_cast<platform::TEdit *>(Control);
    }
    if (auto *Container = Control->AsWinControl()) {
      if (platform::TEdit *Found = FindEdit(Container->Children(), Tag)) return Found;
    }
  }
  return nullptr;
}

}  // namespace

hostcore::TClickResult TypeInPluginEdit(HWND SettingsWindow, int32_t Tag, const std::string &Text) {
  platform::TForm *Form = platform::Screen.FormOfHandle(SettingsWindow);
  if (Form == nullptr) return hostcore::TClickResult::NoWindow;
  platform::TEdit *Edit = FindEdit(Form->Children(), Tag);
  if (Edit == nullptr) return hostcore::TClickResult::NotFound;
  if (!Edit->Showing()) return hostcore::TClickResult::Hidden;
  if (!Edit->EnabledInForm()) return hostcore::TClickResult::Disabled;
  // Entering the edit selects its text, so that what is typed replaces it.
  Edit->SetFocus();
  Edit->SelectAll();
  for (char Key : Text) Edit->TypeChar(Key);
  // The carriage return is the Enter key, sent even when Text is empty.
  Edit->TypeChar('\r');
  return hostcore::TClickResult::Clicked;
}

}  // namespace hostheadless
