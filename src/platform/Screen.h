// The library's screen object: every form that exists, in the order they were made, as a form
// library keeps its screen's forms. A window system lists the same windows itself; a host
// without one finds the plug-in's windows here, by the rules a Win32 host finds them with.
#pragma once

#include <string>
#include <vector>

#include "tamrivel/WinTypes.h"

namespace platform {

class TForm;

class TScreen {
public:
  const std::vector<TForm *> &Forms() const { return Forms_; }
  // The form whose window is Wnd; null for a null handle or one that is no form's.
  TForm *FormOfHandle(HWND Wnd) const;
  // The first form whose caption is Caption (UTF-8), or null.
  TForm *FormOfCaption(const std::string &Caption) const;

  // A form was made or is going. Called by the form itself.
  void AddForm(TForm &Form);
  void RemoveForm(const TForm &Form);

private:
  std::vector<TForm *> Forms_;
};

extern TScreen Screen;

}  // namespace platform
