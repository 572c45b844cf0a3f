// A page control of the form layer; its pages are TTabSheet controls.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/WinControl.h"

namespace platform {

class TTabSheet;

// A stack of pages of which one is shown. The tabs are hidden: the code chooses the page.
class TPageControl final : public TWinControl {
public:
  TPageControl(TForm &Form, TWinControl *Parent, TBounds Bounds);

  // Where the pages lie, inside the control's border.
  TBounds PageBounds() const;
  const std::vector<TTabSheet *> &Pages() const { return Pages_; }
  TTabSheet *ActivePage() const { return ActivePage_; }
  // Shows Page and hides the others.
  void SetActivePage(TTabSheet *Page);

private:
  friend class TTabSheet;

  std::vector<TTabSheet *> Pages_;
  TTabSheet *ActivePage_ = nullptr;
};

}  // namespace platform
