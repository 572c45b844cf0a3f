/*
 * Lists the existing forms as borrowed pointers and searches them in order, so a form must be
 * removed before it is freed.
 */
#include "platform/Screen.h"

#include <algorithm>

#include "platform/Forms.h"

namespace platform {

TScreen Screen;

TForm *TScreen::FormOfHandle(HWND Wnd) const {
  // Otherwise a null handle would match a form whose window could not be made.
  if (Wnd == nullptr) return nullptr;
  for (TForm *Form : Forms_) {
    if (Form->Handle() == Wnd) return Form;
  }
  return nullptr;
}

TForm *TScreen::FormOfCaption(const std::string &Caption) const {
  for (TForm *Form : Forms_) {
    if (Form->Caption() == Caption) return Form;
  }
  return nullptr;
}

void TScreen::AddForm(TForm &Form) { Forms_.push_back(&Form); }

void TScreen::RemoveForm(const TForm &Form) {
  Forms_.erase(std::remove(Forms_.begin(), Forms_.end(), &Form), Forms_.end());
}

}  // namespace platform
